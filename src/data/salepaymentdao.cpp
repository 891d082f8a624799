#include "data/salepaymentdao.h"

#include "data/tablebuilder.h"

using namespace Column;

namespace
{

// POS_SALE_PAYMENT, written once: its CREATE TABLE and the select list of its rows.
const ColumnList& paymentTable()
{
    static const ColumnList columns = [] {
        ColumnList list;
        const ColumnCollector col{list};
        col("id", Int, 0, primaryKey());
        col("sale_id", Int, 0, notNull().references(QStringLiteral("POS_SALE")));
        col("type", Num, 0, notNull());
        col("credit_key", Num, 2, notNull());
        col("card_name", Txt, 20, notNull());
        col("payment", Int, 0, notNull());
        col("amount", Int, 0, notNull());
        col("approval_code", Txt, 64);
        col("instalment_count", Num, 2, notNull().byDefault(zero));
        col("exchange_rate", Int, 0, notNull().byDefault(zero));
        col("foreign_currency_amount", Int, 0, notNull().byDefault(zero));
        col("description", Txt, 250);
        col("food_card_code", Txt, 20);
        col("open_account", Bool, 0, notNull().byDefault(zero));
        col("issued_by", Txt, userKeyLength, notNull());
        col("issued_at", Ts, 0, notNull().byDefault(now));
        col("canceled_by", Txt, userKeyLength);
        col("canceled_at", Ts);
        col("open_account_customer_code", Txt, 20);
        col("fmu_serial_no", Txt, 16, notNull());
        return list;
    }();
    return columns;
}

void readPayment(DaoQuery& q, RDtoSalePayment& p)
{
    RowReader r(q);
    p.id = r.number("id");
    p.sale_id = r.number("sale_id");
    p.type = r.integer("type");
    p.credit_key = r.integer("credit_key");
    p.card_name = r.text("card_name");
    p.payment = r.number("payment");
    p.amount = r.number("amount");
    p.approval_code = r.text("approval_code");
    p.instalment_count = r.integer("instalment_count");
    p.exchange_rate = r.number("exchange_rate");
    p.foreign_currency_amount = r.number("foreign_currency_amount");
    p.description = r.text("description");
    p.food_card_code = r.text("food_card_code");
    p.open_account = r.flag("open_account");
    p.issued_by = r.text("issued_by");
    p.issued_at = r.text("issued_at");
    p.canceled_by = r.text("canceled_by");
    p.canceled_at = r.text("canceled_at");
    p.open_account_customer_code = r.text("open_account_customer_code");
    p.fmu_serial_no = r.text("fmu_serial_no");
}

} // namespace

void SalePaymentDao::createTable()
{
    TableBuilder b(connectionName);
    b.createTable(QStringLiteral("POS_SALE_PAYMENT"));
    b.addColumns(paymentTable());
    b.execute();
    b.createIndex(QStringLiteral("IDX_POSSALEPAYMENT_0"), QStringLiteral("sale_id,issued_at"));
}

QList<RDtoSalePayment> SalePaymentDao::paymentsOfSale(qint64 saleId, bool withCanceled)
{
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("select ") + selectList(paymentTable()) +
              QStringLiteral(" from POS_SALE_PAYMENT where sale_id=:sale_id") +
              (withCanceled ? QString() : QStringLiteral(" and canceled_at is null")) +
              QStringLiteral(" order by id"));
    q.bindValue(QStringLiteral(":sale_id"), saleId);
    q.exec();
    QList<RDtoSalePayment> out;
    while (q.next()) {
        RDtoSalePayment p;
        readPayment(q, p);
        out << p;
    }
    return out;
}
