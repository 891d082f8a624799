/*
 * Runs the payment screen for the sale on screen, in kuruş. start() reads the stored amount and
 * what was paid, loads the terminal's accounts and picks one; addTender() and removeTender() then
 * build a list of tenders checked against settle(). close() sends them to the repository's
 * takePayment() and acts on the outcome: a closed sale clears the screen, opens the drawer and
 * prints the slip, a part payment or a change elsewhere shows the sale again with fresh totals.
 * start() has to run first, since m_saleId, m_amount and m_paid come from it.
 */
#include "repository/paymentactions.h"

#include "core/appsettings.h"
#include "core/qslog.h"
#include "core/vkcodes.h"
#include "core/vkexception.h"
#include "core/vkmoney.h"
#include "core/vkprompt.h"
#include "device/devicefactory.h"
#include "device/drawer/icashdrawerdevice.h"
#include "repository/repositoryfactory.h"
#include "repository/saleactions.h"
#include "repository/salesession.h"

#include <QRegExp>
#include <QScopedValueRollback>
#include <QSet>
#include <algorithm>

namespace
{
// Only cash gives change; the other tenders are charged exactly what they pay.
bool isCash(int paymentType)
{
    return paymentType == PaymentType::Cash;
}

QSet<int> drawerTenders()
{
    // Read again on each call, so a changed setting applies to the next payment.
    return numberListSetting(SettingKey::cashDrawerTenders);
}

QString money(qint64 kurus)
{
    return VkPlatform::formatAmount(kurus, true, 2);
}
} // namespace

PaymentActions::PaymentActions(SaleSession& session, SaleActions& saleActions)
    : m_session(session), m_saleActions(saleActions), m_drawer(&cashDrawer)
{
}

bool PaymentActions::closesSales()
{
    // An explicit setting wins, whether true or false; only its absence falls back to the default.
    if (AppSettings::contains(SettingKey::closeSalesOnTerminal))
        return AppSettings::getBool(SettingKey::closeSalesOnTerminal);
    return closesSalesByDefault();
}

bool PaymentActions::closesSalesByDefault()
{
    return AppSettings::getString(SettingKey::databaseType) == QLatin1String("QSQLITE") ||
           AppSettings::getInt(SettingKey::backofficeType) == BackOfficeType::Demo;
}

qint64 PaymentActions::shareAmount(qint64 amount, qint64 paid, int shares)
{
    // paid is everything the sale received before, not just this share. Amount 1000 in 3 shares,
    // base 333: paid 0 gives 333, paid 333 gives 333, paid 666 reaches the last share and gives
    // the rest, 334.
    const qint64 rest = amount - paid;
    // Nothing left, or paid above the amount: no share is due.
    if (rest <= 0)
        return 0;
    if (shares <= 1)
        return rest;
    const qint64 base = amount / shares;
    // The last share (by what was paid) takes the kuruş the division left over.
    if (base == 0 || paid / base >= shares - 1)
        return rest;
    return std::min(base, rest);
}

void PaymentActions::warning(const QString& text)
{
    VkPrompt::current().warning(tr("Ödeme"), text);
}

bool PaymentActions::reloadDue()
{
    IRepository* repository = Repository::current();
    if (!repository || m_saleId < 0)
        return false;
    // False for a sale already finished or cancelled, and m_amount and m_paid keep their earlier
    // values; an exception from loadSale reaches the caller.
    const std::unique_ptr<RDtoSale> stored = repository->loadSale(m_saleId);
    if (!stored || !stored->finished_at.isEmpty() || !stored->canceled_at.isEmpty())
        return false;
    m_amount = stored->amount;
    m_paid = stored->payment_total;
    return true;
}

bool PaymentActions::start(int preferredType)
{
    // Cleared before any early return so a refused start shows no tenders or account from an
    // earlier sale.
    m_tenders.clear();
    m_accounts.clear();
    m_selected = -1;
    m_shares = 1;
    const RDtoSale* sale = m_session.sale();
    IRepository* repository = Repository::current();
    if (!repository || !sale || sale->id < 0)
        return false;
    m_saleId = sale->id;
    try {
        if (!reloadDue()) {
            warning(tr("Bu satış artık açık değil: başka bir yerde kapatılmış ya da iptal edilmiş."));
            m_session.dropSale();
            return false;
        }
        // A negative due is refused; a due of zero may go on without any account and closes with
        // no tender.
        if (due() < 0) {
            warning(tr("Tutarı sıfırın altında olan bir satış burada kapatılamaz."));
            return false;
        }
        repository->tenderAccounts(m_accounts);
    } catch (const VkException& e) {
        warning(e.message);
        return false;
    }
    if (m_accounts.empty() && due() > 0) {
        warning(tr("Bu terminal için tanımlı ödeme hesabı yok."));
        return false;
    }
    // The first usable account of the preferred type; failing that index 0, even an open account
    // with no customer, which addTender then refuses.
    for (int i = 0; i < int(m_accounts.size()); ++i)
        if (m_accounts[size_t(i)].paymentType == preferredType && accountUsable(i)) {
            m_selected = i;
            break;
        }
    if (m_selected < 0 && !m_accounts.empty())
        m_selected = 0;
    return true;
}

void PaymentActions::selectAccount(int index)
{
    if (index >= 0 && index < int(m_accounts.size()))
        m_selected = index;
}

bool PaymentActions::accountUsable(int index) const
{
    if (index < 0 || index >= int(m_accounts.size()))
        return false;
    if (m_accounts[size_t(index)].paymentType != PaymentType::OpenAccount)
        return true;
    const RDtoSale* sale = m_session.sale();
    return sale && !sale->customer_code.isEmpty();
}

qint64 PaymentActions::settle() const
{
    return shareAmount(m_amount, m_paid, m_shares);
}

void PaymentActions::setShares(int shares)
{
    // One to 99 shares; anything outside is pulled to the nearest end.
    m_shares = qBound(1, shares, 99);
}

qint64 PaymentActions::tendered() const
{
    qint64 sum = 0;
    for (const Tender& t : m_tenders)
        sum += t.payment;
    return sum;
}

qint64 PaymentActions::remaining() const
{
    return std::max<qint64>(0, settle() - tendered());
}

qint64 PaymentActions::change() const
{
    qint64 fixed = 0, cash = 0;
    for (const Tender& t : m_tenders)
        (isCash(t.type) ? cash : fixed) += t.payment;
    // Cash only covers what the non-cash tenders left of settle(). Settle 15000, card 10000, cash
    // 20000: change is 20000 - 5000 = 15000.
    return std::max<qint64>(0, cash - std::max<qint64>(0, settle() - fixed));
}

QList<qint64> PaymentActions::quickAmounts() const
{
    QList<qint64> out;
    const qint64 missing = remaining();
    if (missing <= 0)
        return out;
    out << missing;
    // Each step is rounded up from what is missing. Missing 12345 gives 12345, 13000, 15000,
    // 20000; the 20000 step repeats 20000 and is skipped, and an exact multiple is never offered
    // twice.
    for (qint64 step : {1000, 5000, 10000, 20000}) {
        const qint64 up = (missing + step - 1) / step * step;
        if (up > missing && !out.contains(up))
            out << up;
    }
    return out;
}

bool PaymentActions::canClose() const
{
    // At least one tender unless nothing is to be settled.
    return remaining() == 0 && (!m_tenders.isEmpty() || settle() == 0);
}

QString PaymentActions::addTender(qint64 payment)
{
    if (m_selected < 0)
        return tr("Önce bir ödeme türü seçin.");
    if (payment <= 0)
        return tr("Tutar sıfırdan büyük olmalı.");
    const TenderAccount& account = m_accounts[size_t(m_selected)];
    if (account.paymentType == PaymentType::OpenAccount) {
        const RDtoSale* sale = m_session.sale();
        if (!sale || sale->customer_code.isEmpty())
            return tr("Açık hesaba yazmak için önce satışa bir müşteri seçin.");
    }
    // Cash may go above what is missing, the excess being change, but none is taken once nothing
    // is missing; non-cash tenders together may not pass settle().
    if (isCash(account.paymentType)) {
        if (remaining() == 0)
            return tr("Tutar zaten karşılandı; para üstü için ödemeyi değiştirin.");
    } else {
        qint64 fixed = 0;
        for (const Tender& t : m_tenders)
            if (!isCash(t.type))
                fixed += t.payment;
        if (fixed + payment > settle())
            return tr("%1 ile en çok %2 ödenebilir; fazlası yalnız nakitte para üstü olur.")
                .arg(account.name, money(std::max<qint64>(0, settle() - fixed)));
    }
    m_tenders.append({account.key, account.name, account.paymentType, payment});
    return QString();
}

void PaymentActions::removeTender(int index)
{
    if (index >= 0 && index < m_tenders.size())
        m_tenders.removeAt(index);
}

QString PaymentActions::refusalText(const PaymentOutcome& outcome) const
{
    switch (outcome.result) {
    case PaymentResult::InvalidAmount:
        return tr("Tutar sıfırdan büyük ve kalan tutardan küçük ya da ona eşit olmalı.");
    case PaymentResult::NoAccount:
        return tr("Bu ödeme türünün bu terminalde bir hesabı yok.");
    case PaymentResult::NoCustomer:
        return tr("Açık hesaba yazmak için önce satışa bir müşteri seçin.");
    case PaymentResult::CardAboveDue:
        return tr("Kartla ödenen tutar kalan tutarı aşamaz; para üstü yalnız nakitte verilir.");
    case PaymentResult::Overpaid:
        return tr("Tutar zaten karşılandı; fazla ödemeyi kaldırın.");
    case PaymentResult::NotCovered:
        return tr("Ödemeler tutarı karşılamıyor: %1 eksik.").arg(money(remaining()));
    default:
        return tr("Ödeme kaydedilemedi.");
    }
}

void PaymentActions::openDrawer(const QList<int>& paymentTypes)
{
    const QSet<int> wanted = drawerTenders();
    bool open = false;
    for (int type : paymentTypes)
        open = open || wanted.contains(type);
    if (!open)
        return;
    // The source may be empty (no drawer) or answer null; in both cases nothing opens.
    ICashDrawerDevice* drawer = m_drawer ? m_drawer() : nullptr;
    if (!drawer)
        return;
    // The payment is stored already: a drawer that does not answer is told, nothing is undone.
    QString why;
    // A false answer and an exception end in the same logged warning.
    try {
        if (!drawer->open())
            why = tr("Çekmece yanıt vermedi");
    } catch (const VkException& e) {
        why = e.message;
    }
    if (!why.isEmpty()) {
        QLOG_WARN() << "Cash drawer did not open:" << why;
        warning(tr("Ödeme kaydedildi, ama çekmece açılamadı: %1").arg(why));
    }
}

PaymentResult PaymentActions::close()
{
    // A second touch on "Tamam" while the first closing prints or waits for the drawer.
    if (m_closing)
        return PaymentResult::NotOpen;
    // Resets m_closing to false on every return below.
    const QScopedValueRollback<bool> closing(m_closing, true);
    IRepository* repository = Repository::current();
    if (!repository || m_saleId < 0)
        return PaymentResult::NotOpen;
    // Checked again here, since close() can be reached without the screen's own check.
    if (!canClose()) {
        PaymentOutcome o;
        o.result = PaymentResult::NotCovered;
        warning(refusalText(o));
        return o.result;
    }
    PaymentRequest request;
    request.saleId = m_saleId;
    request.due = due();
    request.settle = settle();
    for (const Tender& t : m_tenders)
        request.tenders.append({t.key, t.payment});
    PaymentOutcome outcome = repository->takePayment(request);
    if (outcome.result == PaymentResult::Failed) {
        // A lost server may have committed before the answer was lost: the stored sale says which.
        bool closedAfterAll = false;
        // Closed only when the stored sale is finished and paid in full; a read that fails is
        // logged and counted as not closed.
        try {
            const std::unique_ptr<RDtoSale> stored = repository->loadSale(m_saleId);
            closedAfterAll =
                stored && !stored->finished_at.isEmpty() && stored->payment_total >= stored->amount;
        } catch (const VkException& e) {
            QLOG_WARN() << "Sale could not be read after a failed payment:" << e.message;
        }
        if (!closedAfterAll) {
            warning(
                tr("Ödeme kaydedilemedi; hiçbir şey saklanmadı ve satış açık. Yeniden deneyebilirsiniz.") +
                (outcome.reason.isEmpty() ? QString() : QStringLiteral("\n") + outcome.reason));
            return PaymentResult::Failed;
        }
        // The types come from the local tenders, so the drawer opens as for a normal close.
        outcome.result = PaymentResult::Closed;
        outcome.paymentTypes.clear();
        for (const Tender& t : m_tenders)
            outcome.paymentTypes << t.type;
    }
    switch (outcome.result) {
    case PaymentResult::Closed: {
        // Kept before m_saleId is cleared, because the slip is printed for this sale afterwards.
        const qint64 saleId = m_saleId;
        m_tenders.clear();
        m_saleId = -1;
        // Back to a new counter sale first: the slip's print dialog runs an event loop, and the closed
        // sale must not be on screen for a touch to change.
        m_session.dropSale();
        openDrawer(outcome.paymentTypes);
        m_saleActions.printInformationSlip(saleId);
        return PaymentResult::Closed;
    }
    case PaymentResult::PartPaid:
        m_tenders.clear();
        // m_saleId stays, so the next tenders pay the same sale against the totals reloadDue()
        // reads back.
        m_session.showSale(m_saleId, m_session.table());
        reloadDue();
        openDrawer(outcome.paymentTypes);
        return PaymentResult::PartPaid;
    case PaymentResult::NotOpen:
        warning(tr("Bu satış artık açık değil: başka bir yerde kapatılmış ya da iptal edilmiş."));
        m_saleId = -1;
        m_session.dropSale();
        return PaymentResult::NotOpen;
    case PaymentResult::Changed:
        warning(tr(
            "Satış başka bir yerde değişti; kalan tutar yenilendi. Ödemeyi kontrol edip yeniden deneyin."));
        m_tenders.clear();
        m_session.showSale(m_saleId, m_session.table());
        reloadDue();
        return PaymentResult::Changed;
    default:
        // Every other result, refusals included, is told with its text and handed back unchanged.
        warning(refusalText(outcome));
        return outcome.result;
    }
}
