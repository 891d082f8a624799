#pragma once

#include "data/basedao.h"

#include <memory>
#include <vector>

class ActiveUser;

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

class UserDao : public BaseDao
{
public:
    using BaseDao::BaseDao;
    void createTable();
    int activeUserCount();
    void deleteImported(int type = -1);
    // "1.0042": type 1, code "0042". Null for an empty or malformed key.
    std::unique_ptr<UserEntity> findUser(const QString& userKey);
    void users(int type, std::vector<UserEntity>& list);
    void prepareInsert(DaoQuery& query);
    // Reports a taken key when type and code exist already.
    InsertResult insert(DaoQuery& query, const UserEntity& entity);
    std::unique_ptr<ActiveUser> login(const QString& code, const QString& password);
    static QString userKey(const UserEntity& entity);
    // Lower-case hexadecimal MD5 of the trimmed password.
    static QString passwordHash(const QString& password);
};
