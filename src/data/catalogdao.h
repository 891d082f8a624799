/*
 * Declares the row types and data-access classes for bundle components, item images and menu
 * groups, each DAO creating its own table through createTable. ImageDao and MenuGroupDao pair a
 * prepare method with an insert that takes a DaoQuery, so a caller prepares a query first and then
 * passes that same query to each insert.
 */
#pragma once

#include "basedao.h"

#include <QHash>
#include <QStringList>
#include <vector>

class BundledProductEntity : public BaseEntity
{
public:
    int id = 0;
    QString barcode, product_barcode;
    int quantity = 0, unit_price = 0;
    // auto_select is the flag that the autoSelect argument of bundledProducts filters on, unless
    // its `all` argument is set.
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

class ImageEntity : public BaseEntity
{
public:
    // type is the value that deleteByType and images select rows by.
    int type = 0;
    QString item_id;
    // Among an item's active images, the one with the highest order_nr is the one images returns.
    int order_nr = 0;
    QString content;
    bool active = true;
};

class ImageDao : public BaseDao
{
public:
    using BaseDao::BaseDao;
    void createTable();
    void deleteByType(int type);
    void prepareInsert(DaoQuery& query);
    QString insert(DaoQuery& query, const ImageEntity& entity);
    // Item id -> content of its active image with the highest order number.
    QHash<QString, QString> images(int type, const QStringList& itemIds);
};

class MenuGroupEntity : public BaseEntity
{
public:
    QString group_code, name, group_path;
    int order_no = 0;
    bool sub_group = false, pos_inserted = false, has_image = false, active = true;
};

class MenuGroupDao : public BaseDao
{
public:
    using BaseDao::BaseDao;
    void createTable();
    void deleteImported();
    void prepareInsertGroup(DaoQuery& query);
    QString insertGroup(DaoQuery& query, const MenuGroupEntity& entity);
    void prepareInsertItem(DaoQuery& query);
    // Puts the product with this barcode into the group at orderNo, using the query that
    // prepareInsertItem was given.
    QString insertItem(DaoQuery& query, const QString& groupCode, const QString& barcode, int orderNo);
};
