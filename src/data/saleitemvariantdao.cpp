/*
 * Keeps the variations chosen for sale lines in POS_SALE_ITEM_VARIANT. createTable builds the
 * table, which has to exist after POS_SALE_ITEM because each row references a line. insert appends
 * one row per variation and variantsOfSale reads back every variation of a sale's lines. Neither
 * writer commits, and issued_at always comes from the column default.
 */
#include "data/saleitemvariantdao.h"

#include "data/tablebuilder.h"

using namespace Column;

void SaleItemVariantDao::createTable()
{
    TableBuilder b(connectionName);
    b.createTable(QStringLiteral("POS_SALE_ITEM_VARIANT"));
    b.addColumn(QStringLiteral("id"), Int, 0, primaryKey());
    b.addColumn(QStringLiteral("sale_item_id"), Int, 0,
                notNull().references(QStringLiteral("POS_SALE_ITEM")));
    b.addColumn(QStringLiteral("variation_code"), Txt, 4, notNull());
    b.addColumn(QStringLiteral("variation_name"), Txt, 40, notNull());
    b.addColumn(QStringLiteral("price"), Int, 0, notNull().byDefault(zero));
    b.addColumn(QStringLiteral("quantity"), Num, 6, notNull().byDefault(zero));
    b.addColumn(QStringLiteral("issued_at"), Ts, 0, notNull().byDefault(now));
    b.execute();
}

std::vector<SaleItemVariant> SaleItemVariantDao::variantsOfSale(qint64 saleId)
{
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    // Joins through POS_SALE_ITEM so that one sale id finds the variations of all of its lines,
    // whatever their quantity in force. Rows come sorted by variation name, not grouped by line.
    q.prepare(QStringLiteral(
        "select v.id,v.sale_item_id,v.variation_code,v.variation_name,v.price,v.quantity,0 as unused0,1 as unused1,v.issued_at from POS_SALE_ITEM_VARIANT v,POS_SALE_ITEM i where i.sale_id=:sale_id and v.sale_item_id=i.id order by v.variation_name"));
    q.bindValue(QStringLiteral(":sale_id"), saleId);
    q.exec();
    std::vector<SaleItemVariant> list;
    while (q.next()) {
        SaleItemVariant v;
        RowReader r(q);
        v.id = r.number("id");
        v.sale_item_id = r.number("sale_item_id");
        v.variation_code = r.text("variation_code");
        v.variation_name = r.text("variation_name");
        v.price = r.number("price");
        v.quantity = r.number("quantity");
        // The query's constant columns give unused0 the value 0 and unused1 the value 1, the same
        // values the struct starts with.
        v.unused0 = r.integer("unused0");
        v.unused1 = r.integer("unused1");
        v.issued_at = r.text("issued_at");
        list.push_back(v);
    }
    return list;
}

void SaleItemVariantDao::insert(qint64 saleItemId, const QString& code, const QString& name, qint64 price,
                                qint64 quantity)
{
    DaoQuery q(connectionName);
    // issued_at is left to its default, and the new id is not read back.
    q.prepare(QStringLiteral(
        "insert into POS_SALE_ITEM_VARIANT (sale_item_id,variation_code,variation_name,price,quantity) values (:sale_item_id,:variation_code,:variation_name,:price,:quantity)"));
    q.bindValue(QStringLiteral(":sale_item_id"), saleItemId);
    q.bindValue(QStringLiteral(":variation_code"), code);
    q.bindValue(QStringLiteral(":variation_name"), name);
    q.bindValue(QStringLiteral(":price"), price);
    q.bindValue(QStringLiteral(":quantity"), quantity);
    q.exec();
}
