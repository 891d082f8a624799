/*
 * Declares the DAO that only creates the parameter table.
 */
#pragma once

#include "data/basedao.h"

class ParameterDao : public BaseDao
{
public:
    using BaseDao::BaseDao;
    void createTable();
};
