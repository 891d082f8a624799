#pragma once

#include "repository/paymentactions.h"

#include <QWidget>

class QButtonGroup;
class QGridLayout;
class QLabel;
class QListWidget;
class QPushButton;

// The payment page beside the sale: what is due, the tenders of this terminal, quick amounts, the
// tenders taken, equal shares, the change, and "Tamam" that closes the sale. The rules live in
// PaymentActions; this page shows them and passes the touches on.
class PaymentView : public QWidget
{
    Q_OBJECT
public:
    PaymentView(SaleSession& session, SaleActions& saleActions, QWidget* parent = nullptr);
    // Reads the sale and the accounts; false (the reason told) when there is nothing to pay here.
    bool start(int preferredType);
    PaymentActions& actions() { return m_actions; }

signals:
    // The page is finished with: the sale was closed, or the cashier left.
    void done();

private slots:
    void on_btOK_clicked();
    void on_btCancel_clicked();
    void on_btAmount_clicked();
    void on_btRemoveTender_clicked();
    void on_btSharesLess_clicked();
    void on_btSharesMore_clicked();

private:
    void quickClicked(int index);
    void accountClicked(int index);
    void addTender(qint64 payment);
    void fillAccounts();
    void refresh();
    QPushButton* button(const char* name, const char* cssClass);
    void finish();

    PaymentActions m_actions;
    QLabel *m_lbTitle, *m_lbDue, *m_lbInfo, *m_lbShares, *m_lbChangeCaption, *m_lbChange;
    QWidget* m_accountsBox;
    QGridLayout* m_accountsGrid;
    QButtonGroup* m_accountButtons;
    QList<QPushButton*> m_quick;
    QPushButton *m_btAmount, *m_btRemoveTender, *m_btSharesLess, *m_btSharesMore, *m_btCancel, *m_btOK;
    QListWidget* m_tenders;
    // Set once the page said it is done: touches queued behind it change nothing.
    bool m_finished = false;
};
