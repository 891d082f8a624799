/*
 * Keeps the till's payment accounts in POS_CREDIT_ACCOUNT. A row either names one terminal or has
 * a null terminal_id and is shared by all terminals. accounts merges the two kinds key by key for
 * one terminal. hasOwnAccounts tells whether any rows name a terminal. insert writes one row and
 * routes terminal_id and the other optional texts through bindTextOrNull.
 */
#include "data/creditaccountdao.h"

#include "data/tablebuilder.h"

using namespace Column;

void CreditAccountDao::createTable()
{
    TableBuilder b(connectionName);
    b.createTable(QStringLiteral("POS_CREDIT_ACCOUNT"));
    b.addColumn(QStringLiteral("key"), Dec, 2, notNull());
    b.addColumn(QStringLiteral("name"), Txt, 20, notNull());
    b.addColumn(QStringLiteral("iban"), Txt, 26);
    b.addColumn(QStringLiteral("bank_acquirer_id"), Txt, 4);
    b.addColumn(QStringLiteral("no_card_payment"), Bool, 0, notNull().byDefault(zero));
    b.addColumn(QStringLiteral("open_account"), Bool, 0, notNull().byDefault(zero));
    b.addColumn(QStringLiteral("terminal_id"), Txt, 5);
    b.addColumn(QStringLiteral("color"), Txt, 10);
    b.addColumn(QStringLiteral("active"), Bool, 0, notNull().byDefault(one));
    b.addColumn(QStringLiteral("pos_inserted"), Bool, 0, notNull().byDefault(one));
    b.execute();
    // Built after execute, so the table exists before it is indexed.
    b.createIndex(QStringLiteral("UK_POSCREDITACCOUNT"), QStringLiteral("key,terminal_id"), true);
}

void CreditAccountDao::accounts(const QString& terminalId, std::vector<CreditAccountEntity>& list)
{
    // The output vector is replaced, not appended to.
    list.clear();
    DaoQuery& q = prepared(QStringLiteral(
        "select key,name,iban,bank_acquirer_id,no_card_payment,open_account,terminal_id,color,active,pos_inserted from POS_CREDIT_ACCOUNT where active=1 and (terminal_id=:terminal or terminal_id is null) order by key,terminal_id"));
    q.bindValue(QStringLiteral(":terminal"), terminalId);
    q.exec();
    while (q.next()) {
        RowReader r(q);
        CreditAccountEntity e;
        e.key = r.integer("key");
        e.name = r.text("name");
        e.iban = r.text("iban");
        e.bank_acquirer_id = r.text("bank_acquirer_id");
        e.no_card_payment = r.flag("no_card_payment");
        e.open_account = r.flag("open_account");
        e.terminal_id = r.text("terminal_id");
        e.color = r.text("color");
        e.active = r.flag("active");
        e.pos_inserted = r.flag("pos_inserted");
        // The terminal's own account of a key replaces the shared one.
        if (!list.empty() && list.back().key == e.key) {
            if (!e.terminal_id.isEmpty())
                list.back() = e;
            continue;
        }
        list.push_back(e);
    }
    q.finish();
}

bool CreditAccountDao::hasOwnAccounts(const QString& terminalId)
{
    // A terminal without an id keeps its accounts without one.
    DaoQuery& q = prepared(QStringLiteral(
        "select count(*) from POS_CREDIT_ACCOUNT where terminal_id=:terminal or (:none=1 and terminal_id is null)"));
    q.bindValue(QStringLiteral(":terminal"), terminalId);
    q.bindValue(QStringLiteral(":none"), terminalId.isEmpty() ? 1 : 0);
    q.exec();
    // An empty result counts as none.
    const bool any = q.next() && q.value(0).toLongLong() > 0;
    q.finish();
    return any;
}

void CreditAccountDao::insert(const CreditAccountEntity& a)
{
    DaoQuery& q = prepared(QStringLiteral(
        "insert into POS_CREDIT_ACCOUNT (key,name,iban,bank_acquirer_id,no_card_payment,open_account,terminal_id,color,active,pos_inserted) values (:key,:name,:iban,:bank_acquirer_id,:no_card_payment,:open_account,:terminal_id,:color,:active,:pos_inserted)"));
    q.bindValue(QStringLiteral(":key"), a.key);
    q.bindValue(QStringLiteral(":name"), a.name);
    q.bindTextOrNull(QStringLiteral(":iban"), a.iban);
    q.bindTextOrNull(QStringLiteral(":bank_acquirer_id"), a.bank_acquirer_id);
    q.bindValue(QStringLiteral(":no_card_payment"), a.no_card_payment ? 1 : 0);
    q.bindValue(QStringLiteral(":open_account"), a.open_account ? 1 : 0);
    q.bindTextOrNull(QStringLiteral(":terminal_id"), a.terminal_id);
    q.bindTextOrNull(QStringLiteral(":color"), a.color);
    q.bindValue(QStringLiteral(":active"), a.active ? 1 : 0);
    q.bindValue(QStringLiteral(":pos_inserted"), a.pos_inserted ? 1 : 0);
    q.exec();
    q.finish();
}
