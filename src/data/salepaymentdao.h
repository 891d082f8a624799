#pragma once

#include "data/basedao.h"

class SalePaymentDao : public BaseDao
{
public:
    using BaseDao::BaseDao;
    void createTable();
};
