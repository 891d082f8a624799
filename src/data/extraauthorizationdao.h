/*
 * Declares the entity holding one code's extra rights and the DAO that creates, clears, inserts
 * and finds its POS_EXTRA_AUTHORIZATION rows.
 */
#pragma once

#include "data/basedao.h"

#include <QMap>
#include <memory>

class ExtraAuthorizationEntity : public BaseEntity
{
public:
    // The highest right number; group() and setGroup() ignore any right above it.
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
