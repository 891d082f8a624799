#pragma once

#include "data/basedao.h"

class PhoneCallDao : public BaseDao
{
public:
    using BaseDao::BaseDao;
    void createTable();
};
