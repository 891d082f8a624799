/*
 * Declares the authorization row, whose rights are a fixed-size boolean array indexed like
 * rightNames(), and the DAO that creates, fills, clears and reads its table.
 */
#pragma once

#include "data/basedao.h"

#include <array>
#include <memory>

class AuthorizationEntity : public BaseEntity
{
public:
    static constexpr int rightCount = 41;
    // Column names of the rights, in table order.
    static const std::array<const char*, rightCount>& rightNames();
    QString code;
    // Value-initialized, so every right starts false.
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
    InsertResult insert(DaoQuery& query, const AuthorizationEntity& entity);
    std::unique_ptr<AuthorizationEntity> find(const QString& code);
};
