#pragma once

#include "data/basedao.h"

class VersionDao : public BaseDao
{
public:
    using BaseDao::BaseDao;
    void createTable();
    // Replaces the one row with the version that ran the schema set-up.
    void record(const QString& major, const QString& minor, const QString& patch);
};
