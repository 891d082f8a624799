#pragma once

#include "basedao.h"

class ProductBonusDao : public BaseDao
{
public:
    using BaseDao::BaseDao;
    void createTable();
};
