/*
 * Stores customers in POS_CUSTOMER and creates POS_CUSTOMER_PAYMENT beside it. customerTable lists
 * the customer columns once: createTable, the select lists of findCustomer and findCustomers, and
 * the column and placeholder lists of insert are all built from it. readCustomer maps a selected
 * row to CustomerEntity, and insert binds each field by column name. Adding a column therefore
 * means adding it to customerTable, to readCustomer and to the binds in insert. insert prepares a
 * placeholder for every column but issued_at, so a column without a bind is left unbound. Nothing
 * in this file reads or writes POS_CUSTOMER_PAYMENT.
 */
#include "data/customerdao.h"

#include "data/tablebuilder.h"

using namespace Column;

namespace
{
// POS_CUSTOMER, written once: its CREATE TABLE, select list and insert. issued_at is the store's own.
const ColumnList& customerTable()
{
    // The lambda runs once, on the first call. The order of the col calls is the column order of
    // the CREATE TABLE, the select lists and the insert.
    static const ColumnList columns = [] {
        ColumnList list;
        const ColumnCollector col{list};
        col("code", Txt, 20, primaryKey());
        col("type", Dec, 2, notNull().byDefault(one));
        col("customer_number", Txt, 6);
        col("title_address", Txt, 80, notNull());
        col("tax_office", Txt, 30);
        col("tax_number", Txt, 15);
        col("mersis_no", Txt, 20);
        col("bonus", Amt, 0, notNull().byDefault(zero));
        col("discount_rate", Dec, 3, notNull().byDefault(zero));
        col("special_price_number", Num, 1);
        col("special_code", Txt, 20);
        col("uses_einvoice", Bool, 0, notNull().byDefault(zero));
        col("food_card_firm", Bool, 0, notNull().byDefault(zero));
        // Six money columns with identical settings, all defaulting to zero.
        for (const char* c :
             {"sale_limit", "risc_limit", "credit_limit", "sale_total", "initial_debt", "current_debt"})
            col(c, Amt, 0, notNull().byDefault(zero));
        col("pos_inserted", Bool, 0, notNull().byDefault(zero));
        col("active", Bool, 0, notNull().byDefault(one));
        col("has_banned_products", Bool, 0, notNull().byDefault(zero));
        // Five text columns of width 4 with no default.
        for (const char* c :
             {"special_date_1", "special_date_2", "special_date_3", "special_date_4", "special_date_5"})
            col(c, Txt, 4);
        col("lat_lng", Txt, 30);
        for (const char* c : {"phone_1", "phone_2", "phone_3", "phone_4"})
            col(c, Txt, 15);
        col("email", Txt, 75);
        col("urn", Txt, 250);
        // Kept last; insert skips it, so the table default fills it.
        col("issued_at", Ts, 0, notNull().byDefault(now));
        return list;
    }();
    return columns;
}

// Expects q on a row whose columns carry customerTable's names, as the select lists built from it
// give.
void readCustomer(DaoQuery& q, CustomerEntity& c)
{
    RowReader r(q);
    c.code = r.text("code");
    c.type = r.integer("type");
    c.customer_number = r.text("customer_number");
    c.title_address = r.text("title_address");
    c.tax_office = r.text("tax_office");
    c.tax_number = r.text("tax_number");
    c.mersis_no = r.text("mersis_no");
    c.bonus = r.number("bonus");
    c.discount_rate = r.integer("discount_rate");
    // -1 is the fallback passed for this column, and insert writes NULL for any negative value, so
    // "none" is stored as NULL and read back as -1.
    c.special_price_number = r.integer("special_price_number", -1);
    c.special_code = r.text("special_code");
    c.uses_einvoice = r.flag("uses_einvoice");
    c.food_card_firm = r.flag("food_card_firm");
    c.sale_limit = r.number("sale_limit");
    c.risc_limit = r.number("risc_limit");
    c.credit_limit = r.number("credit_limit");
    c.sale_total = r.number("sale_total");
    c.initial_debt = r.number("initial_debt");
    c.current_debt = r.number("current_debt");
    c.pos_inserted = r.flag("pos_inserted");
    c.active = r.flag("active");
    c.has_banned_products = r.flag("has_banned_products");
    c.special_date_1 = r.text("special_date_1");
    c.special_date_2 = r.text("special_date_2");
    c.special_date_3 = r.text("special_date_3");
    c.special_date_4 = r.text("special_date_4");
    c.special_date_5 = r.text("special_date_5");
    c.lat_lng = r.text("lat_lng");
    c.phone_1 = r.text("phone_1");
    c.phone_2 = r.text("phone_2");
    c.phone_3 = r.text("phone_3");
    c.phone_4 = r.text("phone_4");
    c.email = r.text("email");
    c.urn = r.text("urn");
}
} // namespace

void CustomerDao::createTable()
{
    {
        TableBuilder b(connectionName);
        b.createTable(QStringLiteral("POS_CUSTOMER"));
        b.addColumns(customerTable());
        b.execute();
        // A non-unique index led by active, the column that activeTitles filters on, followed by
        // the columns customers are searched by.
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
    // The t alias is the prefix that selectList is given for the column names.
    q.prepare(QStringLiteral("select ") + selectList(customerTable(), QStringLiteral("t")) +
              QStringLiteral(" from POS_CUSTOMER t where t.code = :code"));
    q.bindValue(QStringLiteral(":code"), code);
    q.exec();
    // An unknown code gives nullptr.
    if (!q.next())
        return nullptr;
    auto c = std::make_unique<CustomerEntity>();
    readCustomer(q, *c);
    return c;
}

void CustomerDao::insert(const CustomerEntity& c)
{
    DaoQuery q(connectionName);
    QStringList names, placeholders;
    // Each column but issued_at gets a placeholder of its own name, e.g. code and :code.
    for (const ColumnDef& d : customerTable())
        if (qstrcmp(d.name, "issued_at") != 0) {
            names << QLatin1String(d.name);
            placeholders << QLatin1Char(':') + QLatin1String(d.name);
        }
    q.prepare(QStringLiteral("insert into POS_CUSTOMER (") + names.join(QLatin1Char(',')) +
              QStringLiteral(") values (") + placeholders.join(QLatin1Char(',')) + QLatin1Char(')'));
    // Both helpers add the ':' so the names match the placeholders built above.
    auto bind = [&](const char* name, const QVariant& v) {
        q.bindValue(QLatin1Char(':') + QLatin1String(name), v);
    };
    auto textOrNull = [&](const char* name, const QString& t) {
        q.bindTextOrNull(QLatin1Char(':') + QLatin1String(name), t);
    };
    bind("code", c.code);
    bind("type", c.type);
    textOrNull("customer_number", c.customer_number);
    bind("title_address", c.title_address);
    textOrNull("tax_office", c.tax_office);
    textOrNull("tax_number", c.tax_number);
    textOrNull("mersis_no", c.mersis_no);
    bind("bonus", c.bonus);
    bind("discount_rate", c.discount_rate);
    // A negative number, -1 by default, becomes a null Int variant, so the column is stored as
    // NULL.
    bind("special_price_number",
         c.special_price_number < 0 ? QVariant(QVariant::Int) : QVariant(c.special_price_number));
    textOrNull("special_code", c.special_code);
    // Flags are stored as 1 or 0.
    bind("uses_einvoice", c.uses_einvoice ? 1 : 0);
    bind("food_card_firm", c.food_card_firm ? 1 : 0);
    bind("sale_limit", c.sale_limit);
    bind("risc_limit", c.risc_limit);
    bind("credit_limit", c.credit_limit);
    bind("sale_total", c.sale_total);
    bind("initial_debt", c.initial_debt);
    bind("current_debt", c.current_debt);
    bind("pos_inserted", c.pos_inserted ? 1 : 0);
    bind("active", c.active ? 1 : 0);
    bind("has_banned_products", c.has_banned_products ? 1 : 0);
    textOrNull("special_date_1", c.special_date_1);
    textOrNull("special_date_2", c.special_date_2);
    textOrNull("special_date_3", c.special_date_3);
    textOrNull("special_date_4", c.special_date_4);
    textOrNull("special_date_5", c.special_date_5);
    textOrNull("lat_lng", c.lat_lng);
    textOrNull("phone_1", c.phone_1);
    textOrNull("phone_2", c.phone_2);
    textOrNull("phone_3", c.phone_3);
    textOrNull("phone_4", c.phone_4);
    textOrNull("email", c.email);
    textOrNull("urn", c.urn);
    q.exec();
}

// Appends to list without clearing it first.
void CustomerDao::activeTitles(std::vector<CustomerTitle>& list)
{
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "select t.code,t.title_address,t.customer_number from POS_CUSTOMER t where t.active = :active"));
    q.bindValue(QStringLiteral(":active"), 1);
    q.exec();
    while (q.next()) {
        RowReader r(q);
        list.push_back({r.text("code"), r.text("title_address"), r.text("customer_number")});
    }
}

void CustomerDao::findCustomers(const QStringList& codes, std::vector<CustomerEntity>& list)
{
    // An empty list returns at once and leaves list unchanged, since an "in ()" with no values is
    // not valid SQL.
    if (codes.isEmpty())
        return;
    QStringList placeholders;
    // One placeholder per code: two codes give ":c0,:c1", each bound below to the code at the same
    // index.
    for (int i = 0; i < codes.size(); ++i)
        placeholders << QStringLiteral(":c%1").arg(i);
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("select ") + selectList(customerTable(), QStringLiteral("t")) +
              QStringLiteral(" from POS_CUSTOMER t where t.code in (") + placeholders.join(QLatin1Char(',')) +
              QLatin1Char(')'));
    for (int i = 0; i < codes.size(); ++i)
        q.bindValue(placeholders.at(i), codes.at(i));
    q.exec();
    // Codes with no customer are simply absent. A code given twice still yields its row once,
    // since "in" only tests membership.
    while (q.next()) {
        // Rows are appended to whatever list already holds.
        list.emplace_back();
        readCustomer(q, list.back());
    }
}
