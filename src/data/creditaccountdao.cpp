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
    b.createIndex(QStringLiteral("UK_POSCREDITACCOUNT"), QStringLiteral("key,terminal_id"), true);
}
