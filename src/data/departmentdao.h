#pragma once

#include "data/basedao.h"

class DepartmentEntity : public BaseEntity
{
public:
    QString code, name;
    int tax_rate = 0;
    bool subtotal_for_food = false, subtotal_for_non_food = false;
};

class DepartmentDao : public BaseDao
{
public:
    using BaseDao::BaseDao;
    void createTable();
    void deleteAll();
    // The department of a VAT rate (percent), created with a new random code when there is none.
    QString codeForTaxRate(int taxRate, const QString& name);
    // Reports a taken key when the code exists already.
    InsertResult insert(const DepartmentEntity& entity);
};
