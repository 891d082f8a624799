#pragma once

#include "basedao.h"

class ShiftDao : public BaseDao
{
public:
    using BaseDao::BaseDao;
    void createTable();
};
