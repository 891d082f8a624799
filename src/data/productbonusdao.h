/*
 * Declares the DAO that only creates the product bonus table.
 */
#pragma once

#include "data/basedao.h"

class ProductBonusDao : public BaseDao
{
public:
    using BaseDao::BaseDao;
    void createTable();
};
