#include "data/salepaymentdao.h"

#include "data/rdtosale.h"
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

qint64 SalePaymentDao::insertPayment(const RDtoSalePayment& p)
{
    DaoQuery& q = prepared(QStringLiteral(
        "insert into POS_SALE_PAYMENT (sale_id,type,credit_key,card_name,payment,amount,approval_code,instalment_count,exchange_rate,foreign_currency_amount,description,food_card_code,open_account,issued_by,open_account_customer_code,fmu_serial_no) values (:sale_id,:type,:credit_key,:card_name,:payment,:amount,:approval_code,:instalment_count,:exchange_rate,:foreign_currency_amount,:description,:food_card_code,:open_account,:issued_by,:open_account_customer_code,:fmu_serial_no)"));
    q.bindValue(QStringLiteral(":sale_id"), p.sale_id);
    q.bindValue(QStringLiteral(":type"), p.type);
    q.bindValue(QStringLiteral(":credit_key"), p.credit_key);
    q.bindValue(QStringLiteral(":card_name"), p.card_name);
    q.bindValue(QStringLiteral(":payment"), p.payment);
    q.bindValue(QStringLiteral(":amount"), p.amount);
    q.bindTextOrNull(QStringLiteral(":approval_code"), p.approval_code);
    q.bindValue(QStringLiteral(":instalment_count"), p.instalment_count);
    q.bindValue(QStringLiteral(":exchange_rate"), p.exchange_rate);
    q.bindValue(QStringLiteral(":foreign_currency_amount"), p.foreign_currency_amount);
    q.bindTextOrNull(QStringLiteral(":description"), p.description);
    q.bindTextOrNull(QStringLiteral(":food_card_code"), p.food_card_code);
    q.bindValue(QStringLiteral(":open_account"), p.open_account ? 1 : 0);
    q.bindValue(QStringLiteral(":issued_by"), p.issued_by);
    q.bindTextOrNull(QStringLiteral(":open_account_customer_code"), p.open_account_customer_code);
    // Not null in the shared table; a till without a fiscal unit has no serial to give.
    q.bindValue(QStringLiteral(":fmu_serial_no"),
                p.fmu_serial_no.isNull() ? QString(QLatin1String("")) : p.fmu_serial_no);
    q.exec();
    const qint64 id = q.lastInsertId().toLongLong();
    q.finish();
    return id;
}

qint64 SalePaymentDao::appliedTotal(qint64 saleId)
{
    DaoQuery& q = prepared(QStringLiteral(
        "select coalesce(sum(amount),0) from POS_SALE_PAYMENT where sale_id=:sale_id and canceled_at is null"));
    q.bindValue(QStringLiteral(":sale_id"), saleId);
    q.exec();
    const qint64 total = q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    return total;
}
