#pragma once

#include "basedao.h"

class PhoneCallDao : public BaseDao
{
public:
    using BaseDao::BaseDao;
    void createTable();
};
