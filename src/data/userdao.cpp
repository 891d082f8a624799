/*
 * Stores and reads POS_USER rows. One static ColumnList drives both the CREATE TABLE and every
 * select list, and readUser maps a selected row to a UserEntity by column name. A user is
 * identified by the key "type.code", which findUser splits back into its parts. login checks the
 * built-in service account first; otherwise it looks for an active row that matches the code and
 * the hashed password. Passwords are stored as the hex MD5 of their trimmed text.
 */
#include "data/userdao.h"

#include "core/db.h"
#include "core/serviceaccount.h"
#include "core/vkexception.h"
#include "data/session.h"
#include "data/tablebuilder.h"

#include <QCryptographicHash>

using namespace Column;

namespace
{
// POS_USER, written once: its CREATE TABLE and the select list of its rows.
const ColumnList& userTable()
{
    // Built once on first use; this order is the column order of the CREATE TABLE and of every
    // select list.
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
} // namespace

void UserDao::createTable()
{
    TableBuilder b(connectionName);
    b.createTable(QStringLiteral("POS_USER"));
    b.addColumns(userTable());
    b.execute();
    // The pair type and code is unique, matching the "type.code" user key.
    b.createIndex(QStringLiteral("UK_POSUSER"), QStringLiteral("type,code"), true);
}

int UserDao::activeUserCount()
{
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    q.exec(QStringLiteral("select count(code) as users from POS_USER where active=1"));
    // A count query yields one row, so the 0 is only a fallback when no row comes back.
    return q.next() ? RowReader(q).integer("users") : 0;
}

void UserDao::deleteImported(int type)
{
    DaoQuery q(connectionName);
    // Only rows with pos_inserted=0 are deleted, so rows marked 1 stay; a type below 0 deletes
    // across all types.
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
    // Example: "1.abc" gives dot 1, type 1, code "abc". A key without a dot, or with a non-numeric
    // prefix such as "x.abc", gives nullptr. Everything after the first dot is the code.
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
    // Ordered by type, then code.
    q.prepare(sql + QStringLiteral(" order by type,code"));
    if (type > -1)
        q.bindValue(QStringLiteral(":type"), type);
    q.exec();
    while (q.next()) {
        UserEntity u;
        readUser(q, u);
        // Rows are appended; entries already in the list stay.
        list.push_back(u);
    }
}

void UserDao::prepareInsert(DaoQuery& query)
{
    query.prepare(QStringLiteral(
        "insert into POS_USER (code,name,password,type,authorization_level,discount_percent_limit,pos_inserted,active,gmaps_api_key) values (:code,:name,:password,:type,:authorization_level,:discount_percent_limit,:pos_inserted,:active,:gmaps_api_key)"));
}

InsertResult UserDao::insert(DaoQuery& q, const UserEntity& e)
{
    // Texts are trimmed, and one that becomes empty is stored as NULL.
    q.bindTextOrNull(QStringLiteral(":code"), e.code.trimmed());
    q.bindTextOrNull(QStringLiteral(":name"), e.name.trimmed());
    // A blank password is stored as NULL; otherwise only its hash is stored.
    q.bindTextOrNull(QStringLiteral(":password"),
                     e.password.trimmed().isEmpty() ? QString() : passwordHash(e.password));
    q.bindValue(QStringLiteral(":type"), e.type);
    q.bindTextOrNull(QStringLiteral(":authorization_level"), e.authorizationLevel.trimmed());
    // Limits below 1 are stored as NULL.
    q.bindValue(QStringLiteral(":discount_percent_limit"),
                e.discountPercentLimit < 1 ? QVariant(QVariant::Int) : QVariant(e.discountPercentLimit));
    q.bindValue(QStringLiteral(":pos_inserted"), e.posInserted ? 1 : 0);
    q.bindValue(QStringLiteral(":active"), e.active ? 1 : 0);
    q.bindTextOrNull(QStringLiteral(":gmaps_api_key"), e.gmapsApiKey.trimmed());
    // A false execInsert becomes taken; otherwise the row is reported stored under the untrimmed
    // code.
    return q.execInsert() ? InsertResult::stored(e.code) : InsertResult::taken();
}

std::unique_ptr<ActiveUser> UserDao::login(const QString& code, const QString& password)
{
    // The service account is checked before the database, so it can log in even when POS_USER is
    // empty; only active and builtIn are set on its user.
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
    // A blank password binds NULL; in SQL, password=NULL is never true, so such a login finds no
    // row.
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
    // Example: type 1 and code "abc" give "1.abc", which findUser splits back.
    return QString::number(e.type) + QLatin1Char('.') + e.code;
}

QString UserDao::passwordHash(const QString& password)
{
    // Trimmed again here, so " a " and "a" hash alike.
    return QString::fromLatin1(
        QCryptographicHash::hash(password.trimmed().toUtf8(), QCryptographicHash::Md5).toHex());
}
