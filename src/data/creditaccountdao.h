#pragma once

#include "data/basedao.h"

class CreditAccountDao : public BaseDao
{
public:
    using BaseDao::BaseDao;
    void createTable();
};
