/*
 * Declares one variation row of a sale line, and the DAO that creates POS_SALE_ITEM_VARIANT, lists
 * a sale's variations by name and appends new ones.
 */
#pragma once

#include "data/basedao.h"

#include <vector>

struct SaleItemVariant {
    qint64 id = -1, sale_item_id = -1;
    QString variation_code, variation_name;
    qint64 price = 0, quantity = 0;
    int unused0 = 0, unused1 = 1;
    QString issued_at;
};

class SaleItemVariantDao : public BaseDao
{
public:
    using BaseDao::BaseDao;
    void createTable();
    std::vector<SaleItemVariant> variantsOfSale(qint64 saleId);
    void insert(qint64 saleItemId, const QString& code, const QString& name, qint64 price, qint64 quantity);
};
