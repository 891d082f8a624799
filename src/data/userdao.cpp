#include "userdao.h"

#include "db.h"
#include "serviceaccount.h"
#include "tablebuilder.h"
#include "vkexception.h"

#include <QCryptographicHash>

using namespace Column;

namespace
{
const QString userColumns = QStringLiteral(
    "code,name,password,type,authorization_level,discount_percent_limit,pos_inserted,active,gmaps_api_key,inserted_at");

void readUser(const QSqlQuery& q, UserEntity& u)
{
    u.code = q.value(0).toString();
    u.name = q.value(1).toString();
    u.password = q.value(2).toString();
    u.type = q.value(3).toInt();
    u.authorizationLevel = q.value(4).toString();
    u.discountPercentLimit = q.value(5).toInt();
    u.posInserted = q.value(6).toInt() == 1;
    u.active = q.value(7).toInt() == 1;
    u.gmapsApiKey = q.value(8).toString();
    u.insertedAt = q.value(9).toString();
}
} // namespace

void UserDao::createTable()
{
    TableBuilder b(connectionName);
    b.createTable(QStringLiteral("POS_USER"));
    b.addColumn(QStringLiteral("type"), Dec, 1, notNull());
    b.addColumn(QStringLiteral("code"), Txt, userCodeLength, notNull());
    b.addColumn(QStringLiteral("name"), Txt, 20, notNull());
    b.addColumn(QStringLiteral("password"), Txt, 32, notNull());
    b.addColumn(QStringLiteral("authorization_level"), Txt, 1, notNull());
    b.addColumn(QStringLiteral("discount_percent_limit"), ColumnKind::Numeric, 2);
    b.addColumn(QStringLiteral("pos_inserted"), Bool, 0, notNull().byDefault(zero));
    b.addColumn(QStringLiteral("active"), Bool, 0, notNull().byDefault(one));
    b.addColumn(QStringLiteral("gmaps_api_key"), Txt, 45);
    b.addColumn(QStringLiteral("inserted_at"), Ts, 0, notNull().byDefault(now));
    b.execute();
    b.createIndex(QStringLiteral("UK_POSUSER"), QStringLiteral("type,code"), true);
}

int UserDao::activeUserCount()
{
    try {
        DaoQuery q(connectionName);
        q.setForwardOnly(true);
        q.exec(QStringLiteral("select count(code) from POS_USER where active=1"));
        return q.next() ? q.value(0).toInt() : 0;
    } catch (const VkException&) {
        return -1;
    }
}

void UserDao::deleteImported(int type)
{
    DaoQuery q(connectionName);
    QString sql = QStringLiteral("delete from POS_USER where pos_inserted=0");
    if (type > -1)
        sql += QStringLiteral(" and type=?");
    q.prepare(sql);
    if (type > -1)
        q.addBindValue(type);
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
    q.prepare(QStringLiteral("select ") + userColumns +
              QStringLiteral(" from POS_USER where type=? and code=?"));
    q.addBindValue(type);
    q.addBindValue(userKey.mid(dot + 1));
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
    QString sql = QStringLiteral("select ") + userColumns + QStringLiteral(" from POS_USER");
    if (type > -1)
        sql += QStringLiteral(" where type=?");
    q.prepare(sql + QStringLiteral(" order by type,code"));
    if (type > -1)
        q.addBindValue(type);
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
        "insert into POS_USER (code,name,password,type,authorization_level,discount_percent_limit,pos_inserted,active,gmaps_api_key) values (?,?,?,?,?,?,?,?,?)"));
}

QString UserDao::insert(DaoQuery& q, const UserEntity& e)
{
    q.bindTextOrNull(e.code.trimmed());
    q.bindTextOrNull(e.name.trimmed());
    q.bindTextOrNull(e.password.trimmed().isEmpty() ? QString() : passwordHash(e.password));
    q.addBindValue(e.type);
    q.bindTextOrNull(e.authorizationLevel.trimmed());
    q.addBindValue(e.discountPercentLimit < 1 ? QVariant(QVariant::Int) : QVariant(e.discountPercentLimit));
    q.addBindValue(e.posInserted ? 1 : 0);
    q.addBindValue(e.active ? 1 : 0);
    q.bindTextOrNull(e.gmapsApiKey.trimmed());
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
        QStringLiteral("select ") + userColumns +
        QStringLiteral(" from POS_USER where active=1 and code=? and password=? order by type limit 1"));
    q.addBindValue(code.trimmed());
    q.addBindValue(trimmed.isEmpty() ? QVariant(QVariant::String) : QVariant(passwordHash(trimmed)));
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
    QStringList columns, marks{QStringLiteral("?")};
    for (const char* name : AuthorizationEntity::rightNames()) {
        columns << QLatin1String(name);
        marks << QStringLiteral("?");
    }
    query.prepare(QStringLiteral("insert into POS_AUTHORIZATION (code,") + columns.join(QLatin1Char(',')) +
                  QStringLiteral(",inserted_at) values (") + marks.join(QLatin1Char(',')) + QLatin1Char(',') +
                  Db::currentTimestampSql(connectionName) + QLatin1Char(')'));
}

QString AuthorizationDao::insert(DaoQuery& q, const AuthorizationEntity& e)
{
    q.addBindValue(e.code);
    for (bool r : e.rights)
        q.addBindValue(r ? 1 : 0);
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
              QStringLiteral(" from POS_AUTHORIZATION where code=?"));
    q.addBindValue(code);
    q.exec();
    if (!q.next())
        return nullptr;
    auto e = std::make_unique<AuthorizationEntity>();
    e->code = q.value(0).toString();
    for (int i = 0; i < AuthorizationEntity::rightCount; ++i)
        e->rights[size_t(i)] = q.value(i + 1).toInt() == 1;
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
    for (const char* g : {"group_a", "group_b", "group_c", "group_d", "group_e"})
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
        "insert into POS_EXTRA_AUTHORIZATION (code,group_a,group_b,group_c,group_d,group_e) values (?,?,?,?,?,?)"));
    q.addBindValue(e.code.trimmed());
    for (int i = 0; i < 5; ++i)
        q.addBindValue(e.group(i));
    return q.execInsert() ? e.code.trimmed() : QString();
}

std::unique_ptr<ExtraAuthorizationEntity> ExtraAuthorizationDao::find(const QString& code)
{
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "select code,group_a,group_b,group_c,group_d,group_e from POS_EXTRA_AUTHORIZATION where code=?"));
    q.addBindValue(code);
    q.exec();
    if (!q.next())
        return nullptr;
    auto e = std::make_unique<ExtraAuthorizationEntity>();
    e->code = q.value(0).toString();
    for (int i = 0; i < 5; ++i)
        e->setGroup(i, q.value(i + 1).toInt());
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
