/*
 * Declares the DAO that creates the shift table, using BaseDao's constructors.
 */
#pragma once

#include "data/basedao.h"

class ShiftDao : public BaseDao
{
public:
    using BaseDao::BaseDao;
    void createTable();
};
