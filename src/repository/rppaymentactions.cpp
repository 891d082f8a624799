/*
 * Lists a terminal's tender accounts, imports them once per terminal, and takes a payment on a
 * sale. Each account gets a payment type from its own flags and a settings list of meal card keys.
 * takePayment checks the amounts before opening a write operation. Inside it, it locks the sale,
 * works out the due amount again from the stored payments, and matches each tender to an account.
 * Tenders other than cash are applied in full, and cash covers the rest in the order given. It
 * then writes one payment row per tender and marks the sale paid, and closed once the stored total
 * reaches its amount.
 */
#include "core/appsettings.h"
#include "core/vkcodes.h"
#include "core/vktext.h"
#include "data/creditaccountdao.h"
#include "data/saledao.h"
#include "data/saleitemdao.h"
#include "data/salepaymentdao.h"
#include "data/salesyncdao.h"
#include "data/session.h"
#include "repository/paymentactions.h"
#include "repository/rpbasesqlops.h"

#include <QRegExp>
#include <QSet>
#include <algorithm>

// Taking payment at the till: the tenders, what they applied, and the sale closed, all in one
// transaction, writing the rows a program sharing the database expects.

namespace
{
// Imported account names are cleaned to this width, and the card name on each payment row is cut
// to it.
constexpr int cardNameWidth = 20;

// Reads the setting again on each call, so a changed list applies to the next tender without a
// restart.
QSet<int> mealCardKeys()
{
    return numberListSetting(SettingKey::mealCardAccountKeys);
}

// Only cash gives change: every other tender is charged exactly what it pays.
bool givesChange(int paymentType)
{
    return paymentType == PaymentType::Cash;
}
} // namespace

// Splits on runs of commas, semicolons and whitespace and keeps only the parts that parse as
// integers, with duplicates collapsed: "3, 7;x 7" gives {3, 7}. An empty or unset setting gives an
// empty set.
QSet<int> numberListSetting(SettingName key)
{
    QSet<int> numbers;
    for (const QString& part :
         AppSettings::getString(key).split(QRegExp(QStringLiteral("[,;\\s]+")), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = part.toInt(&ok);
        if (ok)
            numbers.insert(n);
    }
    return numbers;
}

// The checks run in a fixed order. An account flagged both open_account and no_card_payment counts
// as OpenAccount, and a no-card account counts as Cash even if its key is in the meal card list.
// Anything left over is a Card.
int paymentTypeOf(const CreditAccountEntity& account)
{
    if (account.open_account)
        return PaymentType::OpenAccount;
    if (account.no_card_payment)
        return PaymentType::Cash;
    if (mealCardKeys().contains(account.key))
        return PaymentType::FoodCard;
    return PaymentType::Card;
}

// The list is cleared first, so it comes back empty when the terminal has no accounts. Only
// accounts read for the configured terminal id are listed.
void RPBaseSql::tenderAccounts(std::vector<TenderAccount>& list)
{
    list.clear();
    std::vector<CreditAccountEntity> accounts;
    const QString terminal = AppSettings::getString(SettingKey::terminalId);
    readOperation([&] { dao(m_creditAccount).accounts(terminal, accounts); });
    for (const CreditAccountEntity& a : accounts)
        list.push_back({a.key, a.name, paymentTypeOf(a)});
}

// Returns false for an empty list, or when the terminal already has accounts of its own, so a
// second import adds nothing. Each account is taken by value, so the terminal id and cleaned name
// are set on a copy and the caller's vector is left as it was.
bool RPBaseSql::importCreditAccounts(const std::vector<CreditAccountEntity>& accounts,
                                     const QString& terminalId)
{
    if (accounts.empty())
        return false;
    return writeOperation(
        [&] {
            CreditAccountDao& dao_ = dao(m_creditAccount);
            // Checked inside the same write operation as the inserts, so the check and the inserts
            // act on the same state.
            if (dao_.hasOwnAccounts(terminalId))
                return false;
            for (CreditAccountEntity a : accounts) {
                a.terminal_id = terminalId;
                a.name = VkPlatform::cleanText(a.name, cardNameWidth);
                dao_.insert(a);
            }
            return true;
        },
        [](bool stored) { return stored; });
}

// The result codes tell the caller why a payment did not go through. Any exception thrown during
// the write becomes Failed, with a reason taken from the exception.
PaymentOutcome RPBaseSql::takePayment(const PaymentRequest& request)
{
    PaymentOutcome out;
    // Sets the result on the shared outcome and returns a copy of it, for refusals made before any
    // database work.
    const auto refuse = [&out](PaymentResult r) {
        out.result = r;
        return out;
    };
    // A sale with nothing left to pay (every line a treat) closes without a tender; otherwise every
    // tender hands over something and the part settled lies within what is due.
    const bool nothingDue = request.due == 0 && request.settle == 0 && request.tenders.isEmpty();
    // Unless all three are zero, the part settled must lie in (0, due] and every tender must be
    // positive. For example, due 500 with settle 600 is refused before the sale is even read.
    if (!nothingDue) {
        if (request.tenders.isEmpty() || request.settle <= 0 || request.settle > request.due)
            return refuse(PaymentResult::InvalidAmount);
        for (const TenderInput& t : request.tenders)
            if (t.payment <= 0)
                return refuse(PaymentResult::InvalidAmount);
    }
    const QString terminal = AppSettings::getString(SettingKey::terminalId);
    try {
        out = writeOperation(
            [&]() -> PaymentOutcome {
                PaymentOutcome o;
                o.result = PaymentResult::Failed;
                // Two touches on "Tamam" or two terminals closing one table queue here; the second finds
                // the sale closed, or less due than it showed.
                const SaleSyncDao::State state = dao(m_saleSync).lockSale(request.saleId);
                // Refused before the sale is read, when the lock reports the sale gone or already
                // closed.
                if (state == SaleSyncDao::State::Missing || state == SaleSyncDao::State::Closed) {
                    o.result = PaymentResult::NotOpen;
                    return o;
                }
                RDtoSale sale;
                if (!dao(m_sale).loadSale(request.saleId, sale)) {
                    o.result = PaymentResult::NotOpen;
                    return o;
                }
                SalePaymentDao& payments = dao(m_salePayment);
                // The due amount is the sale amount less what stored payments applied. With amount
                // 1000 and 300 already paid it is 700, so a request made while the screen still
                // showed 1000 gets Changed.
                const qint64 paid = payments.appliedTotal(request.saleId);
                const qint64 due = sale.amount - paid;
                if (due != request.due) {
                    o.result = PaymentResult::Changed;
                    return o;
                }
                std::vector<CreditAccountEntity> accounts;
                // The accounts are read inside the transaction. Each Row keeps a pointer into this
                // vector, so the vector must stay unchanged until the payment rows are written.
                dao(m_creditAccount).accounts(terminal, accounts);
                struct Row {
                    const CreditAccountEntity* account;
                    int type;
                    qint64 payment, applied;
                };
                std::vector<Row> rows;
                // The sum of tenders that give no change; they must fit inside the amount being
                // settled.
                qint64 fixed = 0;
                for (const TenderInput& t : request.tenders) {
                    const auto it =
                        std::find_if(accounts.begin(), accounts.end(),
                                     [&](const CreditAccountEntity& a) { return a.key == t.creditKey; });
                    if (it == accounts.end()) {
                        o.result = PaymentResult::NoAccount;
                        return o;
                    }
                    const int type = paymentTypeOf(*it);
                    // An open account charges the sale's customer, so a sale without a customer
                    // code cannot use one; that code is copied onto the payment row.
                    if (type == PaymentType::OpenAccount && sale.customer_code.isEmpty()) {
                        o.result = PaymentResult::NoCustomer;
                        return o;
                    }
                    rows.push_back({&*it, type, t.payment, 0});
                    if (!givesChange(type))
                        fixed += t.payment;
                }
                if (fixed > request.settle) {
                    o.result = PaymentResult::CardAboveDue;
                    return o;
                }
                // Cash takes what the other tenders leave, in the order given; the rest is change.
                qint64 left = request.settle - fixed;
                // With settle 1000, a card of 400, and cash of 500 then 300: left starts at 600,
                // the first cash applies 500 (left 100), and the second applies 100 with 200
                // change.
                for (Row& r : rows) {
                    if (!givesChange(r.type)) {
                        r.applied = r.payment;
                        continue;
                    }
                    r.applied = std::min(r.payment, left);
                    // A cash tender that would apply nothing, because earlier tenders already
                    // covered the amount, is refused rather than stored as pure change.
                    if (r.applied <= 0) {
                        o.result = PaymentResult::Overpaid;
                        return o;
                    }
                    left -= r.applied;
                    o.change += r.payment - r.applied;
                }
                // For example, settle 1000 with a card of 400 and cash of 500 leaves 100
                // uncovered.
                if (left > 0) {
                    o.result = PaymentResult::NotCovered;
                    return o;
                }
                const QString user = Session::activeUserKey();
                for (const Row& r : rows) {
                    RDtoSalePayment p;
                    p.sale_id = request.saleId;
                    p.type = r.type;
                    p.credit_key = r.account->key;
                    p.card_name = r.account->name.left(cardNameWidth);
                    // payment is what the tender handed over and amount is what it applied; for
                    // cash the difference is the change.
                    p.payment = r.payment;
                    p.amount = r.applied;
                    p.open_account = r.type == PaymentType::OpenAccount;
                    if (p.open_account)
                        p.open_account_customer_code = sale.customer_code;
                    p.issued_by = user;
                    payments.insertPayment(p);
                    o.paymentTypes << r.type;
                }
                // Read back from the stored rows, so earlier part payments count. When nothing is
                // due and no rows are written, a sale of amount 0 still closes.
                o.paymentTotal = payments.appliedTotal(request.saleId);
                const bool closing = o.paymentTotal >= sale.amount;
                dao(m_sale).setPaid(request.saleId, o.paymentTotal, closing);
                // The sale's lines are marked paid only when the sale closes, never on a part
                // payment.
                if (closing)
                    dao(m_saleItem).markPaymentPerformed(request.saleId);
                o.result = closing ? PaymentResult::Closed : PaymentResult::PartPaid;
                return o;
            },
            [](const PaymentOutcome& o) {
                return o.result == PaymentResult::Closed || o.result == PaymentResult::PartPaid;
            });
    } catch (const VkException& e) {
        QLOG_ERROR() << "Payment failed:" << e.message;
        PaymentOutcome failed;
        failed.result = PaymentResult::Failed;
        // A database exception supplies its own reason; any other exception supplies its message.
        const auto* db = dynamic_cast<const VkDBException*>(&e);
        failed.reason = db ? db->reason() : e.message;
        return failed;
    }
    // Any result other than Closed or PartPaid is returned without change, total or payment types,
    // so a refused payment never shows figures.
    if (out.result != PaymentResult::Closed && out.result != PaymentResult::PartPaid) {
        out.change = 0;
        out.paymentTotal = 0;
        out.paymentTypes.clear();
    }
    return out;
}
