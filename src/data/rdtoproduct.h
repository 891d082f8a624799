#pragma once

#include <QList>
#include <QString>

// A product as the menu and item entry carry it. Money in kuruş, multiplier in thousandths.
class RDtoProduct
{
public:
    QString name, plu, barcode, image, unit, sale_type, department_code, entered_code, lane_number,
        group_code, no_sale_reason, special_code;
    bool promotion_applicable = true, bonus_applicable = true, smilecard_applicable = false;
    bool has_bundles = false, has_variants = false, has_prices = false, uses_multiplier = false;
    int price = 0;
    int tax_rate = 0;
    int unit_count = 0;
    int multiplier = 1000;
};

// A leaf of the menu: its products (owned).
class RDtoProductGroup
{
public:
    QString name, group_code;
    QList<RDtoProduct*> products;
    ~RDtoProductGroup() { qDeleteAll(products); }
};

// The menu root (the back office's source) and its categories; a category holds groups.
class RDtoProductCategory
{
public:
    QString group_code, name, group_path;
    QList<RDtoProductCategory*> categories;
    QList<RDtoProductGroup*> groups;
    ~RDtoProductCategory()
    {
        qDeleteAll(categories);
        qDeleteAll(groups);
    }
    int productCount() const;
};

struct RDtoProductPrice {
    int priceNumber = 0;
    int price = 0;
    int instalmentCount = 0;
};
