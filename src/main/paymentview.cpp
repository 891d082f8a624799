/*
 * Touch payment page over m_actions, built from the sale session and sale actions. It shows the
 * amount due and the accounts as an exclusive button group. It also offers up to five quick
 * amounts, a typed amount, the tenders taken, split shares and change. Every user action calls one
 * m_actions method and then refresh, which resets the text and enabled states of the due, info,
 * share, quick, tender, change and OK widgets from m_actions. start must succeed before the page
 * is used, and done is emitted at most once, through finish.
 */
#include "main/paymentview.h"

#include "component/vknumericentry.h"
#include "component/vkscreen.h"
#include "core/vkcodes.h"
#include "core/vkmoney.h"
#include "core/vkprompt.h"
#include "repository/salesession.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace
{
// Amounts are integers in kuruş, shown with two decimals.
QString money(qint64 kurus)
{
    return VkPlatform::formatAmount(kurus, true, 2);
}
} // namespace

PaymentView::PaymentView(SaleSession& session, SaleActions& saleActions, QWidget* parent)
    : QWidget(parent), m_actions(session, saleActions)
{
    setObjectName(QStringLiteral("PaymentView"));
    // Touch target height, at least 40 pixels even when the screen reports a smaller touch size.
    const int finger = std::max(VkScreen::touchSize(), 40);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(8, 6, 8, 6);
    page->setSpacing(6);

    auto* head = new QHBoxLayout;
    m_lbTitle = new QLabel(tr("Ödeme"), this);
    m_lbTitle->setObjectName(QStringLiteral("lbTitle"));
    m_lbDue = new QLabel(this);
    m_lbDue->setObjectName(QStringLiteral("lbDue"));
    m_lbDue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    head->addWidget(m_lbTitle);
    head->addWidget(m_lbDue, 1);
    page->addLayout(head);
    m_lbInfo = new QLabel(this);
    m_lbInfo->setObjectName(QStringLiteral("lbInfo"));
    m_lbInfo->setProperty("cssclass", QStringLiteral("info"));
    m_lbInfo->setWordWrap(true);
    page->addWidget(m_lbInfo);

    m_accountsBox = new QWidget(this);
    m_accountsBox->setObjectName(QStringLiteral("frmTenders"));
    m_accountsGrid = new QGridLayout(m_accountsBox);
    m_accountsGrid->setContentsMargins(0, 0, 0, 0);
    m_accountsGrid->setSpacing(6);
    m_accountButtons = new QButtonGroup(this);
    m_accountButtons->setExclusive(true);
    page->addWidget(m_accountsBox);

    auto* quick = new QGridLayout;
    quick->setSpacing(6);
    // Five quick buttons in a three-column grid: indices 0–2 on row 0, and 3–4 at row 1 columns
    // 0–1. That leaves row 1 column 2 for the amount button.
    for (int i = 0; i < 5; ++i) {
        QPushButton* bt = button(qPrintable(QStringLiteral("btQuick%1").arg(i)), "secondary");
        bt->setMinimumHeight(finger);
        // i is captured by value, so each button asks for its own entry in quickAmounts.
        connect(bt, &QPushButton::clicked, this, [this, i] { quickClicked(i); });
        m_quick << bt;
        quick->addWidget(bt, i / 3, i % 3);
    }
    m_btAmount = button("btAmount", "secondary");
    m_btAmount->setMinimumHeight(finger);
    quick->addWidget(m_btAmount, 1, 2);
    page->addLayout(quick);

    m_tenders = new QListWidget(this);
    m_tenders->setObjectName(QStringLiteral("lwTenders"));
    m_tenders->setMinimumHeight(2 * finger);
    page->addWidget(m_tenders, 1);

    auto* rows = new QHBoxLayout;
    m_btRemoveTender = button("btRemoveTender", "secondary");
    m_btSharesLess = button("btSharesLess", "secondary");
    m_btSharesMore = button("btSharesMore", "secondary");
    m_lbShares = new QLabel(this);
    m_lbShares->setObjectName(QStringLiteral("lbShares"));
    m_lbShares->setAlignment(Qt::AlignCenter);
    m_lbShares->setWordWrap(true);
    for (QPushButton* bt : {m_btRemoveTender, m_btSharesLess, m_btSharesMore})
        bt->setMinimumSize(finger, finger);
    rows->addWidget(m_btRemoveTender, 2);
    rows->addWidget(m_btSharesLess);
    rows->addWidget(m_lbShares, 2);
    rows->addWidget(m_btSharesMore);
    page->addLayout(rows);

    auto* change = new QHBoxLayout;
    m_lbChangeCaption = new QLabel(tr("Para Üstü"), this);
    m_lbChangeCaption->setObjectName(QStringLiteral("lbChangeCaption"));
    m_lbChange = new QLabel(this);
    m_lbChange->setObjectName(QStringLiteral("lbChange"));
    m_lbChange->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    change->addWidget(m_lbChangeCaption);
    change->addWidget(m_lbChange, 1);
    page->addLayout(change);

    auto* bottom = new QHBoxLayout;
    m_btCancel = button("btCancel", "cancelOp");
    m_btOK = button("btOK", "primary");
    for (QPushButton* bt : {m_btCancel, m_btOK})
        bt->setMinimumHeight(std::max(finger, int(1.5 * finger)));
    bottom->addWidget(m_btCancel, 1);
    bottom->addWidget(m_btOK, 2);
    page->addLayout(bottom);

    m_btAmount->setText(tr("Tutar Gir"));
    m_btRemoveTender->setText(tr("Ödemeyi Sil"));
    m_btSharesLess->setText(QStringLiteral("−"));
    m_btSharesMore->setText(QStringLiteral("+"));
    m_btCancel->setText(tr("Vazgeç"));
    m_btOK->setText(tr("Tamam"));
    // Connects each on_<name>_clicked slot to the child with that object name, so the button names
    // above must match the slot names.
    QMetaObject::connectSlotsByName(this);
}

QPushButton* PaymentView::button(const char* name, const char* cssClass)
{
    auto* bt = new QPushButton(this);
    bt->setObjectName(QLatin1String(name));
    bt->setProperty("cssclass", QLatin1String(cssClass));
    // No button built here takes focus, so touching one does not move keyboard focus.
    bt->setFocusPolicy(Qt::NoFocus);
    return bt;
}

// Returns false and builds nothing when m_actions refuses to start; otherwise it makes the account
// buttons and fills the page.
bool PaymentView::start(int preferredType)
{
    if (!m_actions.start(preferredType))
        return false;
    fillAccounts();
    refresh();
    return true;
}

void PaymentView::fillAccounts()
{
    const int finger = std::max(VkScreen::touchSize(), 40);
    const auto& accounts = m_actions.accounts();
    // Up to three accounts share one row; four or more go two per row, so five accounts fill rows
    // of 2, 2 and 1.
    const int columns = accounts.size() > 3 ? 2 : 3;
    for (int i = 0; i < int(accounts.size()); ++i) {
        QPushButton* bt =
            button(qPrintable(QStringLiteral("btTender%1").arg(accounts[size_t(i)].key)), "secondary");
        bt->setText(accounts[size_t(i)].name);
        bt->setCheckable(true);
        // An account m_actions cannot use is shown disabled but still takes its index as button
        // id.
        bt->setEnabled(m_actions.accountUsable(i));
        bt->setMinimumHeight(finger);
        // The id equals the account index, which is how refresh finds the button for
        // selectedAccount.
        m_accountButtons->addButton(bt, i);
        m_accountsGrid->addWidget(bt, i / columns, i % columns);
        connect(bt, &QPushButton::clicked, this, [this, i] { accountClicked(i); });
    }
}

void PaymentView::accountClicked(int index)
{
    m_actions.selectAccount(index);
    refresh();
}

void PaymentView::addTender(qint64 payment)
{
    // A refused tender comes back as a message and is shown as a warning; the page refreshes
    // either way.
    const QString refused = m_actions.addTender(payment);
    if (!refused.isEmpty())
        VkPrompt::current().warning(tr("Ödeme"), refused);
    refresh();
}

void PaymentView::quickClicked(int index)
{
    const QList<qint64> amounts = m_actions.quickAmounts();
    // An index past the current quick amounts does nothing; refresh hides those buttons anyway.
    if (index < amounts.size())
        addTender(amounts.at(index));
}

void PaymentView::on_btAmount_clicked()
{
    const int selected = m_actions.selectedAccount();
    VkNumericEntry entry(this);
    entry.addMode(VkNumericEntry::CashIn);
    entry.setMode(VkNumericEntry::CashIn);
    entry.setTitle(selected >= 0 ? tr("%1 tutarı").arg(m_actions.accounts()[size_t(selected)].name)
                                 : tr("Tutar"));
    // exec runs an event loop in which the page can be deleted, so the pointer is checked before
    // members are touched again.
    const QPointer<PaymentView> self(this);
    if (entry.exec() != QDialog::Accepted || !self)
        return;
    addTender(VkNumericEntry::numberOf(VkNumericEntry::CashIn, entry.value()));
}

void PaymentView::on_btRemoveTender_clicked()
{
    int row = m_tenders->currentRow();
    // Without a chosen row the last tender goes: the one most likely typed wrong.
    if (row < 0)
        row = m_tenders->count() - 1;
    // The remove button is disabled while there are no tenders, so row -1 only reaches here with
    // an empty list if clicked before a refresh.
    m_actions.removeTender(row);
    refresh();
}

void PaymentView::on_btSharesLess_clicked()
{
    // Going below one share is kept off by refresh, which disables this button at one share.
    m_actions.setShares(m_actions.shares() - 1);
    refresh();
}

void PaymentView::on_btSharesMore_clicked()
{
    m_actions.setShares(m_actions.shares() + 1);
    refresh();
}

void PaymentView::finish()
{
    // Keeps done from being emitted twice, for example by Cancel after OK.
    if (m_finished)
        return;
    m_finished = true;
    emit done();
}

void PaymentView::on_btCancel_clicked()
{
    finish();
}

void PaymentView::on_btOK_clicked()
{
    if (m_finished)
        return;
    // The closing may print and so run an event loop: this page may be gone when it returns.
    const QPointer<PaymentView> self(this);
    const PaymentResult result = m_actions.close();
    if (!self)
        return;
    // Closed or NotOpen end the page; any other result keeps it open and refreshes to show what is
    // still missing.
    if (result == PaymentResult::Closed || result == PaymentResult::NotOpen) {
        finish();
        return;
    }
    refresh();
}

void PaymentView::refresh()
{
    // Large: what this payment must bring in (all that is due, or one share of it).
    m_lbDue->setText(money(m_actions.settle()));
    QStringList info;
    if (m_actions.paidBefore() > 0)
        info << tr("Önceden ödenen: %1").arg(money(m_actions.paidBefore()));
    if (m_actions.shares() > 1)
        info << tr("Kalan: %1").arg(money(m_actions.due()));
    info << tr("Alınan: %1").arg(money(m_actions.tendered()));
    if (m_actions.remaining() > 0)
        info << tr("Eksik: %1").arg(money(m_actions.remaining()));
    // With 5000 paid earlier, two shares and 3000 tendered, the line lists the earlier payment,
    // the remaining due, the amount taken and, if short, the shortfall, separated by three spaces.
    m_lbInfo->setText(info.join(QStringLiteral("   ")));
    m_lbShares->setText(m_actions.shares() > 1 ? tr("%1 kişiye böl").arg(m_actions.shares())
                                               : tr("Bölünmedi"));
    m_btSharesLess->setEnabled(m_actions.shares() > 1);

    const int selected = m_actions.selectedAccount();
    // button(-1) returns null when no account is selected, so no button is checked then.
    if (QAbstractButton* bt = m_accountButtons->button(selected))
        bt->setChecked(true);
    const bool cash =
        selected >= 0 && m_actions.accounts()[size_t(selected)].paymentType == PaymentType::Cash;
    // Round-ups only make sense where change can be given.
    const QList<qint64> amounts = m_actions.quickAmounts();
    for (int i = 0; i < m_quick.size(); ++i) {
        // Quick amount 0, the exact amount shown as "Tam", is offered for any account, the rest
        // only for a cash account; with four amounts and a card selected, only button 0 is
        // visible.
        const bool shown = i < amounts.size() && (cash || i == 0);
        m_quick[i]->setVisible(shown);
        if (shown)
            m_quick[i]->setText(i == 0 ? tr("Tam: %1").arg(money(amounts.at(i))) : money(amounts.at(i)));
    }

    // The list is rebuilt on each refresh, so row i is tender i when removeTender is called.
    m_tenders->clear();
    for (const PaymentActions::Tender& t : m_actions.tenders()) {
        auto* item = new QListWidgetItem(QStringLiteral("%1   %2").arg(t.name, money(t.payment)), m_tenders);
        item->setSizeHint(QSize(0, std::max(VkScreen::touchSize(), 40)));
    }
    m_btRemoveTender->setEnabled(!m_actions.tenders().isEmpty());
    m_lbChange->setText(money(m_actions.change()));
    // OK follows canClose, so a payment that cannot close cannot be confirmed.
    m_btOK->setEnabled(m_actions.canClose());
}
