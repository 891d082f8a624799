#pragma once

#include "basedao.h"

class CustomerBannedProductDao : public BaseDao
{
public:
    using BaseDao::BaseDao;
    void createTable();
    bool isBanned(const QString& customerCode, const QString& plu);
    // "!" when the pair exists already.
    QString insert(const QString& customerCode, const QString& plu);
};
