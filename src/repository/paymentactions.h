#pragma once

#include "core/appsettings.h"
#include "repository/irepository.h"

#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <vector>

// The numbers a list setting holds ("1, 3" or "1;3"); what is not a number is left out.
QSet<int> numberListSetting(SettingName key);

class ICashDrawerDevice;
class SaleActions;
class SaleSession;

// The rules of the payment screen for the sale on screen: what is due, the tenders taken so far,
// quick amounts, equal shares, and the closing with its drawer and slip. The screen shows what this
// holds and tells it what was touched; a test drives it without a window.
class PaymentActions
{
    Q_DECLARE_TR_FUNCTIONS(PaymentActions)
public:
    PaymentActions(SaleSession& session, SaleActions& saleActions);

    // Whether this till takes payment and closes its sales itself (the setting, or its default: on for
    // an SQLite till and the demo, off for a server that other programs share).
    static bool closesSales();
    static bool closesSalesByDefault();

    // The split of `amount` into `shares` equal parts, the last one taking the kuruş left over: what
    // the next share pays once `paid` of it was paid already.
    static qint64 shareAmount(qint64 amount, qint64 paid, int shares);

    // Reads the sale on screen as stored and the terminal's accounts; the account of `preferredType`
    // is chosen first. False, with the reason told, when there is nothing to pay here.
    bool start(int preferredType);

    const std::vector<TenderAccount>& accounts() const { return m_accounts; }
    int selectedAccount() const { return m_selected; } // index into accounts(), -1 when none
    void selectAccount(int index);
    // An open account needs the sale's customer; every other account takes any sale.
    bool accountUsable(int index) const;

    struct Tender {
        int key = 0;
        QString name;
        int type = 0;
        qint64 payment = 0;
    };
    const QList<Tender>& tenders() const { return m_tenders; }
    // Adds a tender of the selected account; an empty text when it was taken, otherwise the refusal.
    QString addTender(qint64 payment);
    void removeTender(int index);

    qint64 saleAmount() const { return m_amount; }
    qint64 paidBefore() const { return m_paid; }
    // What the sale still needs, and what this payment settles: all of it, or the next share.
    qint64 due() const { return m_amount - m_paid; }
    qint64 settle() const;
    void setShares(int shares);
    int shares() const { return m_shares; }
    qint64 tendered() const;
    // What is still missing for this payment, and the cash to hand back.
    qint64 remaining() const;
    qint64 change() const;
    // Exact, then the next round amounts of 10, 50, 100 and 200 TL above what is missing.
    QList<qint64> quickAmounts() const;
    bool canClose() const;

    // Stores the payment; reports every refusal and failure to the user. Closed: the drawer opened
    // for its tenders, the information slip printed, and the screen back to a new counter sale.
    // PartPaid: the sale shown again with what is left.
    PaymentResult close();
    bool isClosing() const { return m_closing; }

    using DrawerSource = std::function<ICashDrawerDevice*()>;
    void setDrawer(DrawerSource drawer) { m_drawer = std::move(drawer); }

private:
    void warning(const QString& text);
    QString refusalText(const PaymentOutcome& outcome) const;
    void openDrawer(const QList<int>& paymentTypes);
    bool reloadDue();

    SaleSession& m_session;
    SaleActions& m_saleActions;
    DrawerSource m_drawer;
    std::vector<TenderAccount> m_accounts;
    QList<Tender> m_tenders;
    qint64 m_saleId = -1, m_amount = 0, m_paid = 0;
    int m_selected = -1;
    int m_shares = 1;
    bool m_closing = false;
};
