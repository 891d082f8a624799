#include "data/salepaymentdao.h"

#include "data/tablebuilder.h"

using namespace Column;

void SalePaymentDao::createTable()
{
    TableBuilder b(connectionName);
    b.createTable(QStringLiteral("POS_SALE_PAYMENT"));
    b.addColumn(QStringLiteral("id"), Int, 0, primaryKey());
    b.addColumn(QStringLiteral("sale_id"), Int, 0, notNull().references(QStringLiteral("POS_SALE")));
    b.addColumn(QStringLiteral("type"), Num, 0, notNull());
    b.addColumn(QStringLiteral("credit_key"), Num, 2, notNull());
    b.addColumn(QStringLiteral("card_name"), Txt, 20, notNull());
    b.addColumn(QStringLiteral("payment"), Int, 0, notNull());
    b.addColumn(QStringLiteral("amount"), Int, 0, notNull());
    b.addColumn(QStringLiteral("approval_code"), Txt, 64);
    b.addColumn(QStringLiteral("instalment_count"), Num, 2, notNull().byDefault(zero));
    b.addColumn(QStringLiteral("exchange_rate"), Int, 0, notNull().byDefault(zero));
    b.addColumn(QStringLiteral("foreign_currency_amount"), Int, 0, notNull().byDefault(zero));
    b.addColumn(QStringLiteral("description"), Txt, 250);
    b.addColumn(QStringLiteral("food_card_code"), Txt, 20);
    b.addColumn(QStringLiteral("open_account"), Bool, 0, notNull().byDefault(zero));
    b.addColumn(QStringLiteral("issued_by"), Txt, userKeyLength, notNull());
    b.addColumn(QStringLiteral("issued_at"), Ts, 0, notNull().byDefault(now));
    b.addColumn(QStringLiteral("canceled_by"), Txt, userKeyLength);
    b.addColumn(QStringLiteral("canceled_at"), Ts);
    b.addColumn(QStringLiteral("open_account_customer_code"), Txt, 20);
    b.addColumn(QStringLiteral("fmu_serial_no"), Txt, 16, notNull());
    b.execute();
    b.createIndex(QStringLiteral("IDX_POSSALEPAYMENT_0"), QStringLiteral("sale_id,issued_at"));
}
