#pragma once

#include "basedao.h"

#include <QMap>
#include <array>
#include <memory>
#include <vector>

class UserEntity : public BaseEntity
{
public:
    QString code, name, password; // password as stored: the MD5 of the trimmed text
    int type = 0;
    QString authorizationLevel;
    int discountPercentLimit = 0;
    bool active = true, posInserted = false;
    QString gmapsApiKey, insertedAt;
};

// The logged-in user: a row of POS_USER or the built-in service account.
class ActiveUser : public UserEntity
{
public:
    int builtIn = 0;
};

class UserDao : public BaseDao
{
public:
    using BaseDao::BaseDao;
    void createTable();
    // -1 when the statement fails.
    int activeUserCount();
    void deleteImported(int type = -1);
    // "1.0042": type 1, code "0042". Null for an empty or malformed key.
    std::unique_ptr<UserEntity> findUser(const QString& userKey);
    void users(int type, std::vector<UserEntity>& list);
    void prepareInsert(DaoQuery& query);
    // "!" when type and code exist already.
    QString insert(DaoQuery& query, const UserEntity& entity);
    std::unique_ptr<ActiveUser> login(const QString& code, const QString& password);
    static QString userKey(const UserEntity& entity);
    // Lower-case hexadecimal MD5 of the trimmed password.
    static QString passwordHash(const QString& password);
};

class AuthorizationEntity : public BaseEntity
{
public:
    static constexpr int rightCount = 41;
    // Column names of the rights, in table order.
    static const std::array<const char*, rightCount>& rightNames();
    QString code;
    std::array<bool, rightCount> rights{};
    bool& right(const char* name);
    bool right(const char* name) const;
};

class AuthorizationDao : public BaseDao
{
public:
    using BaseDao::BaseDao;
    void createTable();
    void deleteAll();
    void prepareInsert(DaoQuery& query);
    QString insert(DaoQuery& query, const AuthorizationEntity& entity);
    std::unique_ptr<AuthorizationEntity> find(const QString& code);
};

class ExtraAuthorizationEntity : public BaseEntity
{
public:
    static constexpr int maxRight = 34;
    QString code;
    QMap<int, bool> granted;
    void setRight(int n, bool grant);
    bool hasRight(int n) const;
    // Rights 1-8 in group 0 ("group_a"), ..., 33-34 in group 4; right n is bit (n-1) mod 8.
    int group(int index) const;
    void setGroup(int index, int bits);
};

class ExtraAuthorizationDao : public BaseDao
{
public:
    using BaseDao::BaseDao;
    void createTable();
    void deleteAll();
    QString insert(const ExtraAuthorizationEntity& entity);
    std::unique_ptr<ExtraAuthorizationEntity> find(const QString& code);
};

// The logged-in user of the process: set by the repository's login, read wherever a row records who did it.
namespace Session
{
const ActiveUser* activeUser();
void setActiveUser(std::unique_ptr<ActiveUser> user);
// "type.code" of the active user; empty when nobody is logged in.
QString activeUserKey();
} // namespace Session
