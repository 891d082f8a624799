#include "customerdao.h"

#include "tablebuilder.h"

using namespace Column;

namespace
{
const QString customerColumns = QStringLiteral(
    "code,type,customer_number,title_address,tax_office,tax_number,mersis_no,bonus,discount_rate,special_price_number,special_code,uses_einvoice,food_card_firm,sale_limit,risc_limit,credit_limit,sale_total,initial_debt,current_debt,pos_inserted,active,has_banned_products,special_date_1,special_date_2,special_date_3,special_date_4,special_date_5,lat_lng,phone_1,phone_2,phone_3,phone_4,email,urn");
} // namespace

void CustomerDao::createTable()
{
    {
        TableBuilder b(connectionName);
        b.createTable(QStringLiteral("POS_CUSTOMER"));
        b.addColumn(QStringLiteral("code"), Txt, 20, primaryKey());
        b.addColumn(QStringLiteral("type"), Dec, 2, notNull().byDefault(one));
        b.addColumn(QStringLiteral("customer_number"), Txt, 6);
        b.addColumn(QStringLiteral("title_address"), Txt, 80, notNull());
        b.addColumn(QStringLiteral("tax_office"), Txt, 30);
        b.addColumn(QStringLiteral("tax_number"), Txt, 15);
        b.addColumn(QStringLiteral("mersis_no"), Txt, 20);
        b.addColumn(QStringLiteral("bonus"), Amt, 0, notNull().byDefault(zero));
        b.addColumn(QStringLiteral("discount_rate"), Dec, 3, notNull().byDefault(zero));
        b.addColumn(QStringLiteral("special_price_number"), Num, 1);
        b.addColumn(QStringLiteral("special_code"), Txt, 20);
        b.addColumn(QStringLiteral("uses_einvoice"), Bool, 0, notNull().byDefault(zero));
        b.addColumn(QStringLiteral("food_card_firm"), Bool, 0, notNull().byDefault(zero));
        for (const char* c :
             {"sale_limit", "risc_limit", "credit_limit", "sale_total", "initial_debt", "current_debt"})
            b.addColumn(QLatin1String(c), Amt, 0, notNull().byDefault(zero));
        b.addColumn(QStringLiteral("pos_inserted"), Bool, 0, notNull().byDefault(zero));
        b.addColumn(QStringLiteral("active"), Bool, 0, notNull().byDefault(one));
        b.addColumn(QStringLiteral("has_banned_products"), Bool, 0, notNull().byDefault(zero));
        for (int i = 1; i <= 5; ++i)
            b.addColumn(QStringLiteral("special_date_%1").arg(i), Txt, 4);
        b.addColumn(QStringLiteral("lat_lng"), Txt, 30);
        for (int i = 1; i <= 4; ++i)
            b.addColumn(QStringLiteral("phone_%1").arg(i), Txt, 15);
        b.addColumn(QStringLiteral("email"), Txt, 75);
        b.addColumn(QStringLiteral("urn"), Txt, 250);
        b.addColumn(QStringLiteral("issued_at"), Ts, 0, notNull().byDefault(now));
        b.execute();
        b.createIndex(
            QStringLiteral("IDX_POSCUSTOMER_0"),
            QStringLiteral(
                "active,title_address,code,customer_number,special_code,phone_1,phone_2,phone_3,phone_4"));
    }
    TableBuilder b(connectionName);
    b.createTable(QStringLiteral("POS_CUSTOMER_PAYMENT"));
    b.addColumn(QStringLiteral("id"), Int, 0, primaryKey());
    b.addColumn(QStringLiteral("customer_code"), Txt, 20, notNull());
    b.addColumn(QStringLiteral("type"), Num, 1, notNull());
    b.addColumn(QStringLiteral("credit_key"), Dec, 2, notNull());
    b.addColumn(QStringLiteral("card_name"), Txt, 20, notNull());
    b.addColumn(QStringLiteral("payment"), Amt, 0, notNull());
    b.addColumn(QStringLiteral("amount"), Amt, 0, notNull());
    b.addColumn(QStringLiteral("approval_code"), Txt, 40);
    b.addColumn(QStringLiteral("instalment_count"), Dec, 2, notNull().byDefault(zero));
    b.addColumn(QStringLiteral("exchange_rate"), Amt, 0, notNull().byDefault(zero));
    b.addColumn(QStringLiteral("foreign_currency_amount"), Amt, 0, notNull().byDefault(zero));
    b.addColumn(QStringLiteral("description"), Txt, 250);
    b.addColumn(QStringLiteral("food_card_code"), Txt, 20);
    b.addColumn(QStringLiteral("open_account_ignore"), Bool, 0, notNull().byDefault(zero));
    b.addColumn(QStringLiteral("issued_by"), Txt, userKeyLength, notNull());
    b.addColumn(QStringLiteral("issued_at"), Ts, 0, notNull().byDefault(now));
    b.execute();
}

std::unique_ptr<CustomerEntity> CustomerDao::findCustomer(const QString& code)
{
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    QString columns = customerColumns;
    columns.replace(QLatin1Char(','), QStringLiteral(",t.")).prepend(QStringLiteral("t."));
    q.prepare(QStringLiteral("select ") + columns + QStringLiteral(" from POS_CUSTOMER t where t.code = ?"));
    q.addBindValue(code);
    q.exec();
    if (!q.next())
        return nullptr;
    auto c = std::make_unique<CustomerEntity>();
    int i = 0;
    auto text = [&] { return q.value(i++).toString(); };
    auto number = [&] { return q.value(i++).toLongLong(); };
    auto flag = [&] { return q.value(i++).toInt() == 1; };
    c->code = text();
    c->type = int(number());
    c->customer_number = text();
    c->title_address = text();
    c->tax_office = text();
    c->tax_number = text();
    c->mersis_no = text();
    c->bonus = number();
    c->discount_rate = int(number());
    c->special_price_number = q.value(i).isNull() ? -1 : q.value(i).toInt();
    ++i;
    c->special_code = text();
    c->uses_einvoice = flag();
    c->food_card_firm = flag();
    c->sale_limit = number();
    c->risc_limit = number();
    c->credit_limit = number();
    c->sale_total = number();
    c->initial_debt = number();
    c->current_debt = number();
    c->pos_inserted = flag();
    c->active = flag();
    c->has_banned_products = flag();
    for (QString* d :
         {&c->special_date_1, &c->special_date_2, &c->special_date_3, &c->special_date_4, &c->special_date_5,
          &c->lat_lng, &c->phone_1, &c->phone_2, &c->phone_3, &c->phone_4, &c->email, &c->urn})
        *d = text();
    return c;
}

void CustomerDao::insert(const CustomerEntity& c)
{
    DaoQuery q(connectionName);
    q.prepare(
        QStringLiteral("insert into POS_CUSTOMER (") + customerColumns +
        QStringLiteral(") values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    q.addBindValue(c.code);
    q.addBindValue(c.type);
    q.bindTextOrNull(c.customer_number);
    q.addBindValue(c.title_address);
    q.bindTextOrNull(c.tax_office);
    q.bindTextOrNull(c.tax_number);
    q.bindTextOrNull(c.mersis_no);
    q.addBindValue(c.bonus);
    q.addBindValue(c.discount_rate);
    q.addBindValue(c.special_price_number < 0 ? QVariant(QVariant::Int) : QVariant(c.special_price_number));
    q.bindTextOrNull(c.special_code);
    q.addBindValue(c.uses_einvoice ? 1 : 0);
    q.addBindValue(c.food_card_firm ? 1 : 0);
    for (qint64 v :
         {c.sale_limit, c.risc_limit, c.credit_limit, c.sale_total, c.initial_debt, c.current_debt})
        q.addBindValue(v);
    for (bool f : {c.pos_inserted, c.active, c.has_banned_products})
        q.addBindValue(f ? 1 : 0);
    for (const QString* d :
         {&c.special_date_1, &c.special_date_2, &c.special_date_3, &c.special_date_4, &c.special_date_5,
          &c.lat_lng, &c.phone_1, &c.phone_2, &c.phone_3, &c.phone_4, &c.email, &c.urn})
        q.bindTextOrNull(*d);
    q.exec();
}

void CustomerBannedProductDao::createTable()
{
    TableBuilder b(connectionName);
    b.createTable(QStringLiteral("POS_CUSTOMER_BANNED_PRODUCT"));
    b.addColumn(QStringLiteral("id"), Int, 0, primaryKey());
    b.addColumn(QStringLiteral("customer_code"), Txt, 20, notNull());
    b.addColumn(QStringLiteral("product_plu"), Txt, 6, notNull());
    b.addColumn(QStringLiteral("issued_at"), Ts, 0, notNull().byDefault(now));
    b.execute();
    b.createIndex(QStringLiteral("UK_POSCUSTBANNEDPROD"), QStringLiteral("customer_code,product_plu"), true);
}

bool CustomerBannedProductDao::isBanned(const QString& customerCode, const QString& plu)
{
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "select id from POS_CUSTOMER_BANNED_PRODUCT t where t.customer_code=? and t.product_plu=? limit 1"));
    q.addBindValue(customerCode);
    q.addBindValue(plu);
    q.exec();
    return q.next();
}

QString CustomerBannedProductDao::insert(const QString& customerCode, const QString& plu)
{
    DaoQuery q(connectionName);
    q.prepare(
        QStringLiteral("insert into POS_CUSTOMER_BANNED_PRODUCT (customer_code,product_plu) values (?,?)"));
    q.addBindValue(customerCode);
    q.addBindValue(plu);
    return q.execInsert() ? plu : QStringLiteral("!");
}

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

void PhoneCallDao::createTable()
{
    TableBuilder b(connectionName);
    b.createTable(QStringLiteral("POS_PHONE_CALL"));
    b.addColumn(QStringLiteral("id"), Int, 0, primaryKey());
    b.addColumn(QStringLiteral("line_number"), Num, 1, notNull());
    b.addColumn(QStringLiteral("caller_number"), Txt, 15, notNull());
    b.addColumn(QStringLiteral("terminal_id"), Txt, 3, notNull());
    b.addColumn(QStringLiteral("user_key"), Txt, userKeyLength, notNull());
    b.addColumn(QStringLiteral("customer_code"), Txt, 20);
    b.addColumn(QStringLiteral("active"), Bool, 0, notNull().byDefault(one));
    b.addColumn(QStringLiteral("issued_at"), Ts, 0, notNull().byDefault(now));
    b.execute();
}

void ReservationDao::createTable()
{
    {
        TableBuilder b(connectionName);
        b.createTable(QStringLiteral("POS_RESERVATION"));
        b.addColumn(QStringLiteral("id"), Int, 0, primaryKey());
        b.addColumn(QStringLiteral("customer_code"), Txt, 15, notNull());
        b.addColumn(QStringLiteral("terminal_id"), Txt, 3, notNull());
        b.addColumn(QStringLiteral("user_key"), Txt, userKeyLength, notNull());
        b.addColumn(QStringLiteral("phone_call_id"), Int, 0,
                    ColumnOptions().references(QStringLiteral("POS_PHONE_CALL")));
        b.addColumn(QStringLiteral("person_count"), Num, 3, notNull().byDefault(one));
        b.addColumn(QStringLiteral("starts_at"), Ts, 0, notNull());
        b.addColumn(QStringLiteral("canceled_at"), Ts);
        b.addColumn(QStringLiteral("canceled_by"), Txt, userKeyLength);
        b.addColumn(QStringLiteral("discount_rate"), Num, 2, notNull().byDefault(zero));
        b.addColumn(QStringLiteral("issued_at"), Ts, 0, notNull().byDefault(now));
        b.execute();
    }
    {
        TableBuilder b(connectionName);
        b.createTable(QStringLiteral("POS_RESERVATION_TABLE"));
        b.addColumn(QStringLiteral("id"), Int, 0, primaryKey());
        b.addColumn(QStringLiteral("reservation_id"), Int, 0,
                    notNull().references(QStringLiteral("POS_RESERVATION")));
        b.addColumn(QStringLiteral("section_table_id"), Int, 0,
                    notNull().references(QStringLiteral("POS_SECTION_TABLE")));
        b.execute();
    }
    TableBuilder b(connectionName);
    b.createTable(QStringLiteral("POS_RESERVATION_ITEM"));
    b.addColumn(QStringLiteral("id"), Int, 0, primaryKey());
    b.addColumn(QStringLiteral("reservation_id"), Int, 0,
                notNull().references(QStringLiteral("POS_RESERVATION")));
    b.addColumn(QStringLiteral("barcode"), Txt, 20, notNull());
    b.addColumn(QStringLiteral("quantity"), Dec, 6, notNull());
    b.addColumn(QStringLiteral("quantity_multiplier"), Dec, 6);
    b.addColumn(QStringLiteral("unit_price"), Amt, 0, notNull().byDefault(zero));
    b.execute();
}
