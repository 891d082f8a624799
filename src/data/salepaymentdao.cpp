/*
 * Stores the tenders taken on a sale in POS_SALE_PAYMENT. One column list, built on first use,
 * serves both the CREATE TABLE and the select list. readPayment maps a selected row onto an
 * RDtoSalePayment by column name, so the table and the reader stay in step. paymentsOfSale reads a
 * sale's tenders, insertPayment appends one and answers its id, and appliedTotal sums those whose
 * canceled_at is still null.
 */
#include "data/salepaymentdao.h"

#include "data/rdtosale.h"
#include "data/tablebuilder.h"

using namespace Column;

namespace
{

// POS_SALE_PAYMENT, written once: its CREATE TABLE and the select list of its rows.
const ColumnList& paymentTable()
{
    // A function-local static built by a lambda: the list is made once, on the first call, and
    // every later caller gets the same object.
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

// Reads by column name rather than by position, so it fits any select that names these columns,
// such as the one built from paymentTable().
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
    // The index on sale_id then issued_at serves the per-sale reads and the sum below, both of
    // which filter on sale_id.
    b.createIndex(QStringLiteral("IDX_POSSALEPAYMENT_0"), QStringLiteral("sale_id,issued_at"));
}

QList<RDtoSalePayment> SalePaymentDao::paymentsOfSale(qint64 saleId, bool withCanceled)
{
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    // The cancelled filter is appended only when withCanceled is false, so one select text serves
    // both kinds of call.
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

qint64 SalePaymentDao::insertPayment(const RDtoSalePayment& p)
{
    // Takes the statement from prepared() instead of building a fresh query. issued_at,
    // canceled_by and canceled_at are not listed, so the row gets the database's time default and
    // null cancel marks, and appliedTotal counts it from the start.
    DaoQuery& q = prepared(QStringLiteral(
        "insert into POS_SALE_PAYMENT (sale_id,type,credit_key,card_name,payment,amount,approval_code,instalment_count,exchange_rate,foreign_currency_amount,description,food_card_code,open_account,issued_by,open_account_customer_code,fmu_serial_no) values (:sale_id,:type,:credit_key,:card_name,:payment,:amount,:approval_code,:instalment_count,:exchange_rate,:foreign_currency_amount,:description,:food_card_code,:open_account,:issued_by,:open_account_customer_code,:fmu_serial_no)"));
    q.bindValue(QStringLiteral(":sale_id"), p.sale_id);
    q.bindValue(QStringLiteral(":type"), p.type);
    q.bindValue(QStringLiteral(":credit_key"), p.credit_key);
    q.bindValue(QStringLiteral(":card_name"), p.card_name);
    q.bindValue(QStringLiteral(":payment"), p.payment);
    q.bindValue(QStringLiteral(":amount"), p.amount);
    // Optional texts go through bindTextOrNull, while card_name and issued_by, which are declared
    // not null, are bound as they are.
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
    // The id is read before finish(), which ends this run and leaves the prepared statement ready
    // for the next call.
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
    // The aggregate yields one row even for a sale with no tenders; the fallback of 0 covers a run
    // that returns none.
    const qint64 total = q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    return total;
}
