#pragma once

#include "data/basedao.h"

#include <memory>
#include <optional>
#include <vector>

// One row of POS_PRODUCT as the import writes it, and as a look-up reads it.
class ProductEntity : public BaseEntity
{
public:
    QString barcode, parent_barcode, plu, name, department_code;
    int price = 0;
    QString bulk_department_code;
    std::optional<int> bulk_price;
    QString unit, sale_type, lane_number, group_code;
    int listing_order_no = 0;
    QString no_sale_reason;
    bool active = true, has_notes = false, has_variants = false, has_bundles = false, has_prices = false,
         has_images = false, uses_multiplier = false, promotion_applicable = true, bonus_applicable = true,
         smilecard_applicable = false, pos_inserted = false;
    QString special_code;
    QString kitchen_printer_codes; // "1" or "1,3": the printers that prepare it; empty: none
    QString variant_color_code, variant_color_name, variant_size_code, variant_size_name, variant_drop_code,
        variant_drop_name, variant_capacity_code, variant_capacity_name;
    int tax_rate = 0; // from the department, on look-up
};

class ProductPriceEntity : public BaseEntity
{
public:
    int id = 0;
    QString barcode;
    int price_number = 0, price = 0, instalment_count = 0;
    QString valid_after;
};

class ProductDao : public BaseDao
{
public:
    using BaseDao::BaseDao;
    // POS_PRODUCT with its prices, multipliers, notes and bundle components.
    void createTable();
    void deleteImported();
    static QString insertSql();
    void prepareInsert(DaoQuery& query);
    // Reports a taken key when the barcode exists already.
    InsertResult insert(DaoQuery& query, const ProductEntity& entity);
    // The same on SQLite's own handle (an import of a big catalogue), prepared from insertSql().
    static InsertResult insert(SqliteStatement& statement, const ProductEntity& entity);
    // A barcode, or "?" followed by a PLU; only active products. Bulk mode takes the bulk price and
    // the bulk department's tax rate where they are set.
    std::unique_ptr<ProductEntity> findProduct(const QString& code, bool bulk);
    // The prices in force, grouped by price number, the most recent first within each number.
    bool prices(const QString& barcode, std::vector<ProductPriceEntity>& list);
    void insertPrice(const ProductPriceEntity& entity);

private:
    std::unique_ptr<DaoQuery> m_find[2];
    QString m_findSql[2];
};
