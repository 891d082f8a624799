#pragma once

#include "data/basedao.h"

class CustomerBannedProductDao : public BaseDao
{
public:
    using BaseDao::BaseDao;
    void createTable();
    bool isBanned(const QString& customerCode, const QString& plu);
    // Reports a taken key when the pair exists already.
    InsertResult insert(const QString& customerCode, const QString& plu);
};
