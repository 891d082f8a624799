#pragma once

#include "basedao.h"

class ParameterDao : public BaseDao
{
public:
    using BaseDao::BaseDao;
    void createTable();
};
