/*
 * Stores one row of on/off cashier rights per authorization code in POS_AUTHORIZATION, with one
 * boolean column per right. AuthorizationEntity::rightNames() is the single list that fixes the
 * column names, their order in the table and each right's index in the entity's rights array.
 * createTable, prepareInsert, insert and find all walk that list in the same order. An import
 * calls prepareInsert once on a query and then insert for each row on that query; find reads one
 * code back.
 */
#include "data/authorizationdao.h"

#include "core/db.h"
#include "data/tablebuilder.h"

using namespace Column;

namespace
{
// Finds a right's position by comparing names one by one against rightNames(). An unknown name
// trips the assertion in debug builds and otherwise yields -1.
int rightIndex(const char* name)
{
    const auto& names = AuthorizationEntity::rightNames();
    for (int i = 0; i < AuthorizationEntity::rightCount; ++i)
        if (qstrcmp(names[size_t(i)], name) == 0)
            return i;
    Q_ASSERT_X(false, "AuthorizationEntity", name);
    return -1;
}
} // namespace

// The array's size is rightCount, so adding a right means adding its name here and raising
// rightCount by one. The name then becomes both a column and an index into rights.
const std::array<const char*, AuthorizationEntity::rightCount>& AuthorizationEntity::rightNames()
{
    static const std::array<const char*, rightCount> names = {"discount_item",
                                                              "discount_amount",
                                                              "cancel_product",
                                                              "cancel_document",
                                                              "price_list",
                                                              "sell_from_price_list",
                                                              "cash_draw_open",
                                                              "select_customer",
                                                              "enter_product_price",
                                                              "enter_credit_card_no",
                                                              "prepare_expense_slip",
                                                              "report_expense_slip",
                                                              "report_x",
                                                              "report_z",
                                                              "report_fmc",
                                                              "finish_zero_amount_document",
                                                              "key_edit",
                                                              "document_pause",
                                                              "repeat_invoice",
                                                              "cash_in",
                                                              "sell_to_diplomatics",
                                                              "convert_slip_to_invoice",
                                                              "sell_when_cash_drawer_open",
                                                              "sell_with_quantity",
                                                              "instalment_sale",
                                                              "exchange_rate_list",
                                                              "no_server_z_report",
                                                              "enter_customer_card_no",
                                                              "cash_out",
                                                              "free_price",
                                                              "copy_export_data",
                                                              "update_time",
                                                              "prepare_waybill",
                                                              "price_list_barcode",
                                                              "accept_score",
                                                              "print_last_from_ecu",
                                                              "cancel_address",
                                                              "finish_cash_without_amount",
                                                              "cancel_payment",
                                                              "cashier_report",
                                                              "edit_customer_account"};
    return names;
}

bool& AuthorizationEntity::right(const char* name)
{
    // An unknown name hands out this shared dummy, reset to false on each call, so writes through
    // it change no right.
    static bool unknown = false;
    const int i = rightIndex(name);
    return i < 0 ? (unknown = false) : rights[size_t(i)];
}

bool AuthorizationEntity::right(const char* name) const
{
    // An unknown name reads as false.
    const int i = rightIndex(name);
    return i >= 0 && rights[size_t(i)];
}

void AuthorizationDao::createTable()
{
    TableBuilder b(connectionName);
    b.createTable(QStringLiteral("POS_AUTHORIZATION"));
    // The code is a one-character text and the table's key.
    b.addColumn(QStringLiteral("code"), Txt, 1, primaryKey());
    // Each right becomes a NOT NULL boolean column defaulting to zero, in rightNames() order.
    for (const char* name : AuthorizationEntity::rightNames())
        b.addColumn(QLatin1String(name), Bool, 0, notNull().byDefault(zero));
    b.addColumn(QStringLiteral("inserted_at"), Ts, 0, notNull().byDefault(now));
    b.execute();
}

void AuthorizationDao::deleteAll()
{
    DaoQuery q(connectionName);
    // A write through exec(sql), so DaoQuery opens a transaction first when none is open.
    q.exec(QStringLiteral("delete from POS_AUTHORIZATION"));
}

void AuthorizationDao::prepareInsert(DaoQuery& query)
{
    // marks starts with :code while columns does not, because the statement text names code
    // itself. Both lists then grow in rightNames() order, so the nth column matches the nth
    // placeholder after :code.
    QStringList columns, marks{QStringLiteral(":code")};
    for (const char* name : AuthorizationEntity::rightNames()) {
        columns << QLatin1String(name);
        marks << QLatin1Char(':') + QLatin1String(name);
    }
    // inserted_at takes the connection's own current-timestamp expression instead of a bound
    // value. With the first two rights the text reads "insert into POS_AUTHORIZATION
    // (code,discount_item,discount_amount,...,inserted_at) values
    // (:code,:discount_item,:discount_amount,...," followed by that expression.
    query.prepare(QStringLiteral("insert into POS_AUTHORIZATION (code,") + columns.join(QLatin1Char(',')) +
                  QStringLiteral(",inserted_at) values (") + marks.join(QLatin1Char(',')) + QLatin1Char(',') +
                  Db::currentTimestampSql(connectionName) + QLatin1Char(')'));
}

InsertResult AuthorizationDao::insert(DaoQuery& q, const AuthorizationEntity& e)
{
    // Needs a query prepared by prepareInsert, because the placeholders bound here are the ones it
    // named.
    q.bindValue(QStringLiteral(":code"), e.code);
    const auto& names = AuthorizationEntity::rightNames();
    for (size_t i = 0; i < names.size(); ++i)
        q.bindValue(QLatin1Char(':') + QLatin1String(names[i]), e.rights[i] ? 1 : 0);
    // A code already in the table answers taken() and leaves the transaction usable; any other
    // failure throws from execInsert.
    return q.execInsert() ? InsertResult::stored(e.code) : InsertResult::taken();
}

std::unique_ptr<AuthorizationEntity> AuthorizationDao::find(const QString& code)
{
    QStringList columns;
    for (const char* name : AuthorizationEntity::rightNames())
        columns << QLatin1String(name);
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("select code,") + columns.join(QLatin1Char(',')) +
              QStringLiteral(" from POS_AUTHORIZATION where code=:code"));
    q.bindValue(QStringLiteral(":code"), code);
    q.exec();
    // No row for the code answers null rather than an empty entity.
    if (!q.next())
        return nullptr;
    auto e = std::make_unique<AuthorizationEntity>();
    // One reader for the single row. Its columns are asked for in select order, which is also the
    // order the reader records their positions in.
    RowReader r(q);
    e->code = r.text("code");
    const auto& names = AuthorizationEntity::rightNames();
    for (size_t i = 0; i < names.size(); ++i)
        e->rights[i] = r.flag(names[i]);
    return e;
}
