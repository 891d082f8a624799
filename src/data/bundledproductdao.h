#pragma once

#include "data/basedao.h"

#include <QHash>
#include <QStringList>
#include <vector>

class BundledProductEntity : public BaseEntity
{
public:
    int id = 0;
    QString barcode, product_barcode;
    int quantity = 0, unit_price = 0;
    bool auto_select = false, selected = false, pos_inserted = false;
    QString issued_at;
    // of the component product
    QString department_code;
    int tax_rate = 0;
    QString name, unit, plu, lane_number, group_code, special_code, sale_type;
};

class BundledProductDao : public BaseDao
{
public:
    using BaseDao::BaseDao;
    void createTable();
    // Components of a bundle; `all` includes those whose product is missing and ignores autoSelect.
    void bundledProducts(std::vector<BundledProductEntity>& list, const QString& barcode, int autoSelect,
                         bool all);
    void insert(const BundledProductEntity& entity);
};
