#include "userdao.h"

#include "db.h"
#include "serviceaccount.h"
#include "tablebuilder.h"
#include "vkexception.h"

#include <QCryptographicHash>

using namespace Column;

namespace
{
// POS_USER, written once: its CREATE TABLE and the select list of its rows.
const ColumnList& userTable()
{
    static const ColumnList columns = {
        {"type", Dec, 1, notNull()},
        {"code", Txt, userCodeLength, notNull()},
        {"name", Txt, 20, notNull()},
        {"password", Txt, 32, notNull()},
        {"authorization_level", Txt, 1, notNull()},
        {"discount_percent_limit", Num, 2},
        {"pos_inserted", Bool, 0, notNull().byDefault(zero)},
        {"active", Bool, 0, notNull().byDefault(one)},
        {"gmaps_api_key", Txt, 45},
        {"inserted_at", Ts, 0, notNull().byDefault(now)},
    };
    return columns;
}

void readUser(DaoQuery& q, UserEntity& u)
{
    RowReader r(q);
    u.code = r.text("code");
    u.name = r.text("name");
    u.password = r.text("password");
    u.type = r.integer("type");
    u.authorizationLevel = r.text("authorization_level");
    u.discountPercentLimit = r.integer("discount_percent_limit");
    u.posInserted = r.flag("pos_inserted");
    u.active = r.flag("active");
    u.gmapsApiKey = r.text("gmaps_api_key");
    u.insertedAt = r.text("inserted_at");
}
// The rights of POS_EXTRA_AUTHORIZATION in groups of eight, in the order of
// ExtraAuthorizationEntity::group().
const char* const groupColumns[] = {"group_a", "group_b", "group_c", "group_d", "group_e"};
} // namespace

void UserDao::createTable()
{
    TableBuilder b(connectionName);
    b.createTable(QStringLiteral("POS_USER"));
    b.addColumns(userTable());
    b.execute();
    b.createIndex(QStringLiteral("UK_POSUSER"), QStringLiteral("type,code"), true);
}

int UserDao::activeUserCount()
{
    try {
        DaoQuery q(connectionName);
        q.setForwardOnly(true);
        q.exec(QStringLiteral("select count(code) as users from POS_USER where active=1"));
        return q.next() ? RowReader(q).integer("users") : 0;
    } catch (const VkException&) {
        return -1;
    }
}

void UserDao::deleteImported(int type)
{
    DaoQuery q(connectionName);
    QString sql = QStringLiteral("delete from POS_USER where pos_inserted=0");
    if (type > -1)
        sql += QStringLiteral(" and type=:type");
    q.prepare(sql);
    if (type > -1)
        q.bindValue(QStringLiteral(":type"), type);
    q.exec();
}

std::unique_ptr<UserEntity> UserDao::findUser(const QString& userKey)
{
    const int dot = userKey.indexOf(QLatin1Char('.'));
    if (userKey.isEmpty() || dot < 0)
        return nullptr;
    bool ok = false;
    const int type = userKey.left(dot).toInt(&ok);
    if (!ok)
        return nullptr;
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("select ") + selectList(userTable()) +
              QStringLiteral(" from POS_USER where type=:type and code=:code"));
    q.bindValue(QStringLiteral(":type"), type);
    q.bindValue(QStringLiteral(":code"), userKey.mid(dot + 1));
    q.exec();
    if (!q.next())
        return nullptr;
    auto u = std::make_unique<UserEntity>();
    readUser(q, *u);
    return u;
}

void UserDao::users(int type, std::vector<UserEntity>& list)
{
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    QString sql = QStringLiteral("select ") + selectList(userTable()) + QStringLiteral(" from POS_USER");
    if (type > -1)
        sql += QStringLiteral(" where type=:type");
    q.prepare(sql + QStringLiteral(" order by type,code"));
    if (type > -1)
        q.bindValue(QStringLiteral(":type"), type);
    q.exec();
    while (q.next()) {
        UserEntity u;
        readUser(q, u);
        list.push_back(u);
    }
}

void UserDao::prepareInsert(DaoQuery& query)
{
    query.prepare(QStringLiteral(
        "insert into POS_USER (code,name,password,type,authorization_level,discount_percent_limit,pos_inserted,active,gmaps_api_key) values (:code,:name,:password,:type,:authorization_level,:discount_percent_limit,:pos_inserted,:active,:gmaps_api_key)"));
}

QString UserDao::insert(DaoQuery& q, const UserEntity& e)
{
    q.bindTextOrNull(QStringLiteral(":code"), e.code.trimmed());
    q.bindTextOrNull(QStringLiteral(":name"), e.name.trimmed());
    q.bindTextOrNull(QStringLiteral(":password"),
                     e.password.trimmed().isEmpty() ? QString() : passwordHash(e.password));
    q.bindValue(QStringLiteral(":type"), e.type);
    q.bindTextOrNull(QStringLiteral(":authorization_level"), e.authorizationLevel.trimmed());
    q.bindValue(QStringLiteral(":discount_percent_limit"),
                e.discountPercentLimit < 1 ? QVariant(QVariant::Int) : QVariant(e.discountPercentLimit));
    q.bindValue(QStringLiteral(":pos_inserted"), e.posInserted ? 1 : 0);
    q.bindValue(QStringLiteral(":active"), e.active ? 1 : 0);
    q.bindTextOrNull(QStringLiteral(":gmaps_api_key"), e.gmapsApiKey.trimmed());
    return q.execInsert() ? e.code : QStringLiteral("!");
}

std::unique_ptr<ActiveUser> UserDao::login(const QString& code, const QString& password)
{
    if (ServiceAccount::matches(code, password)) {
        auto u = std::make_unique<ActiveUser>();
        u->active = true;
        u->builtIn = 1;
        return u;
    }
    const QString trimmed = password.trimmed();
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    q.prepare(
        QStringLiteral("select ") + selectList(userTable()) +
        QStringLiteral(
            " from POS_USER where active=1 and code=:code and password=:password order by type limit 1"));
    q.bindValue(QStringLiteral(":code"), code.trimmed());
    q.bindValue(QStringLiteral(":password"),
                trimmed.isEmpty() ? QVariant(QVariant::String) : QVariant(passwordHash(trimmed)));
    q.exec();
    if (!q.next())
        return nullptr;
    auto u = std::make_unique<ActiveUser>();
    readUser(q, *u);
    return u;
}

QString UserDao::userKey(const UserEntity& e)
{
    return QString::number(e.type) + QLatin1Char('.') + e.code;
}

QString UserDao::passwordHash(const QString& password)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(password.trimmed().toUtf8(), QCryptographicHash::Md5).toHex());
}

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

static int rightIndex(const char* name)
{
    const auto& names = AuthorizationEntity::rightNames();
    for (int i = 0; i < AuthorizationEntity::rightCount; ++i)
        if (qstrcmp(names[size_t(i)], name) == 0)
            return i;
    Q_ASSERT_X(false, "AuthorizationEntity", name);
    return -1;
}

bool& AuthorizationEntity::right(const char* name)
{
    static bool unknown = false;
    const int i = rightIndex(name);
    return i < 0 ? (unknown = false) : rights[size_t(i)];
}

bool AuthorizationEntity::right(const char* name) const
{
    const int i = rightIndex(name);
    return i >= 0 && rights[size_t(i)];
}

void AuthorizationDao::createTable()
{
    TableBuilder b(connectionName);
    b.createTable(QStringLiteral("POS_AUTHORIZATION"));
    b.addColumn(QStringLiteral("code"), Txt, 1, primaryKey());
    for (const char* name : AuthorizationEntity::rightNames())
        b.addColumn(QLatin1String(name), Bool, 0, notNull().byDefault(zero));
    b.addColumn(QStringLiteral("inserted_at"), Ts, 0, notNull().byDefault(now));
    b.execute();
}

void AuthorizationDao::deleteAll()
{
    DaoQuery q(connectionName);
    q.exec(QStringLiteral("delete from POS_AUTHORIZATION"));
}

void AuthorizationDao::prepareInsert(DaoQuery& query)
{
    QStringList columns, marks{QStringLiteral(":code")};
    for (const char* name : AuthorizationEntity::rightNames()) {
        columns << QLatin1String(name);
        marks << QLatin1Char(':') + QLatin1String(name);
    }
    query.prepare(QStringLiteral("insert into POS_AUTHORIZATION (code,") + columns.join(QLatin1Char(',')) +
                  QStringLiteral(",inserted_at) values (") + marks.join(QLatin1Char(',')) + QLatin1Char(',') +
                  Db::currentTimestampSql(connectionName) + QLatin1Char(')'));
}

QString AuthorizationDao::insert(DaoQuery& q, const AuthorizationEntity& e)
{
    q.bindValue(QStringLiteral(":code"), e.code);
    const auto& names = AuthorizationEntity::rightNames();
    for (size_t i = 0; i < names.size(); ++i)
        q.bindValue(QLatin1Char(':') + QLatin1String(names[i]), e.rights[i] ? 1 : 0);
    return q.execInsert() ? e.code : QStringLiteral("!");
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
    if (!q.next())
        return nullptr;
    auto e = std::make_unique<AuthorizationEntity>();
    RowReader r(q);
    e->code = r.text("code");
    const auto& names = AuthorizationEntity::rightNames();
    for (size_t i = 0; i < names.size(); ++i)
        e->rights[i] = r.flag(names[i]);
    return e;
}

void ExtraAuthorizationEntity::setRight(int n, bool grant)
{
    if (grant)
        granted.insert(n, true);
    else
        granted.remove(n);
}

bool ExtraAuthorizationEntity::hasRight(int n) const
{
    return granted.value(n, false);
}

int ExtraAuthorizationEntity::group(int index) const
{
    int bits = 0;
    for (auto it = granted.cbegin(); it != granted.cend(); ++it) {
        const int n = it.key();
        if (it.value() && n >= 1 && n <= maxRight && (n - 1) / 8 == index)
            bits |= 1 << ((n - 1) % 8);
    }
    return bits;
}

void ExtraAuthorizationEntity::setGroup(int index, int bits)
{
    for (int bit = 0; bit < 8; ++bit) {
        const int n = index * 8 + bit + 1;
        if (n <= maxRight)
            setRight(n, bits & (1 << bit));
    }
}

void ExtraAuthorizationDao::createTable()
{
    TableBuilder b(connectionName);
    b.createTable(QStringLiteral("POS_EXTRA_AUTHORIZATION"));
    b.addColumn(QStringLiteral("code"), Txt, 5, primaryKey());
    for (const char* g : groupColumns)
        b.addColumn(QLatin1String(g), Dec, 6, notNull().byDefault(zero));
    b.addColumn(QStringLiteral("inserted_at"), Ts, 0, notNull().byDefault(now));
    b.execute();
}

void ExtraAuthorizationDao::deleteAll()
{
    DaoQuery q(connectionName);
    q.exec(QStringLiteral("delete from POS_EXTRA_AUTHORIZATION"));
}

QString ExtraAuthorizationDao::insert(const ExtraAuthorizationEntity& e)
{
    DaoQuery q(connectionName);
    q.prepare(QStringLiteral(
        "insert into POS_EXTRA_AUTHORIZATION (code,group_a,group_b,group_c,group_d,group_e) values (:code,:group_a,:group_b,:group_c,:group_d,:group_e)"));
    q.bindValue(QStringLiteral(":code"), e.code.trimmed());
    for (int i = 0; i < 5; ++i)
        q.bindValue(QLatin1Char(':') + QLatin1String(groupColumns[i]), e.group(i));
    return q.execInsert() ? e.code.trimmed() : QString();
}

std::unique_ptr<ExtraAuthorizationEntity> ExtraAuthorizationDao::find(const QString& code)
{
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "select code,group_a,group_b,group_c,group_d,group_e from POS_EXTRA_AUTHORIZATION where code=:code"));
    q.bindValue(QStringLiteral(":code"), code);
    q.exec();
    if (!q.next())
        return nullptr;
    auto e = std::make_unique<ExtraAuthorizationEntity>();
    RowReader r(q);
    e->code = r.text("code");
    for (int i = 0; i < 5; ++i)
        e->setGroup(i, r.integer(groupColumns[i]));
    return e;
}

namespace Session
{
static std::unique_ptr<ActiveUser> g_user;
const ActiveUser* activeUser()
{
    return g_user.get();
}
void setActiveUser(std::unique_ptr<ActiveUser> user)
{
    g_user = std::move(user);
}
QString activeUserKey()
{
    return g_user ? UserDao::userKey(*g_user) : QString();
}
} // namespace Session
