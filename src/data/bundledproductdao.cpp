/*
 * Keeps the components of bundle products in POS_BUNDLED_PRODUCT and reads them joined to their
 * product and department rows. bundledProducts appends one entity per component to the caller's
 * list, and insert writes one component.
 */
#include "data/bundledproductdao.h"

#include "data/tablebuilder.h"

using namespace Column;

void BundledProductDao::createTable()
{
    TableBuilder b(connectionName);
    b.createTable(QStringLiteral("POS_BUNDLED_PRODUCT"));
    b.addColumn(QStringLiteral("id"), Int, 0, primaryKey());
    b.addColumn(QStringLiteral("barcode"), Txt, 20, notNull());
    b.addColumn(QStringLiteral("product_barcode"), Txt, 20, notNull());
    b.addColumn(QStringLiteral("quantity"), Int, 0, notNull());
    b.addColumn(QStringLiteral("unit_price"), Amt, 0, notNull());
    b.addColumn(QStringLiteral("auto_select"), Bool, 0, notNull().byDefault(zero));
    b.addColumn(QStringLiteral("selected"), Bool, 0, notNull().byDefault(zero));
    b.addColumn(QStringLiteral("pos_inserted"), Bool, 0, notNull().byDefault(zero));
    b.addColumn(QStringLiteral("issued_at"), Ts, 0, notNull().byDefault(now));
    b.execute();
    // The index serves the barcode look-up in bundledProducts.
    b.createIndex(QStringLiteral("IDX_POSBUNDLEDPRODUCT_0"), QStringLiteral("barcode,product_barcode"));
}

void BundledProductDao::bundledProducts(std::vector<BundledProductEntity>& list, const QString& barcode,
                                        int autoSelect, bool all)
{
    QString sql = QStringLiteral(
        "select t.id,t.barcode,t.product_barcode,t.quantity,t.unit_price,t.auto_select,t.selected,t.pos_inserted,t.issued_at,d.code as department_code,d.tax_rate,p.name,p.unit,p.plu,p.lane_number,p.group_code,p.special_code,p.sale_type from POS_BUNDLED_PRODUCT t ");
    // With all, a left join keeps components whose product row is missing. Their product and
    // department fields then come back empty, and tax_rate comes back as 0.
    sql += all ? QStringLiteral("left") : QStringLiteral("inner");
    sql += QStringLiteral(
        " join POS_PRODUCT p on (t.product_barcode=p.barcode) left outer join POS_DEPARTMENT d on (d.code=p.department_code) where t.barcode=:barcode");
    // Without all, only components with the given auto_select value are returned. With all, that
    // value is neither bound nor filtered on.
    if (!all)
        sql += QStringLiteral(" and t.auto_select=:auto_select");
    // Only autoSelect 0 sorts by product name; any other value leaves the database's order. For
    // example, all=false with autoSelect=1 gives an inner join filtered on auto_select=1 with no
    // order by.
    if (autoSelect == 0)
        sql += QStringLiteral(" order by p.name");
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    q.prepare(sql);
    q.bindValue(QStringLiteral(":barcode"), barcode);
    if (!all)
        q.bindValue(QStringLiteral(":auto_select"), autoSelect);
    q.exec();
    // Rows are appended, so the list keeps whatever the caller already had in it.
    while (q.next()) {
        BundledProductEntity e;
        RowReader r(q);
        e.id = r.integer("id");
        e.barcode = r.text("barcode");
        e.product_barcode = r.text("product_barcode");
        e.quantity = r.integer("quantity");
        e.unit_price = r.integer("unit_price");
        // Flags read true only for a stored 1; a null from the join reads false.
        e.auto_select = r.flag("auto_select");
        e.selected = r.flag("selected");
        e.pos_inserted = r.flag("pos_inserted");
        e.issued_at = r.text("issued_at");
        e.department_code = r.text("department_code");
        e.tax_rate = r.integer("tax_rate");
        e.name = r.text("name");
        e.unit = r.text("unit");
        e.plu = r.text("plu");
        e.lane_number = r.text("lane_number");
        e.group_code = r.text("group_code");
        e.special_code = r.text("special_code");
        e.sale_type = r.text("sale_type");
        list.push_back(e);
    }
}

void BundledProductDao::insert(const BundledProductEntity& e)
{
    DaoQuery q(connectionName);
    // id and issued_at are not bound, so the table supplies them; a failure throws from exec.
    q.prepare(QStringLiteral(
        "insert into POS_BUNDLED_PRODUCT (barcode,product_barcode,quantity,unit_price,auto_select,selected,pos_inserted) values (:barcode,:product_barcode,:quantity,:unit_price,:auto_select,:selected,:pos_inserted)"));
    q.bindValue(QStringLiteral(":barcode"), e.barcode);
    q.bindValue(QStringLiteral(":product_barcode"), e.product_barcode);
    q.bindValue(QStringLiteral(":quantity"), e.quantity);
    q.bindValue(QStringLiteral(":unit_price"), e.unit_price);
    q.bindValue(QStringLiteral(":auto_select"), e.auto_select ? 1 : 0);
    q.bindValue(QStringLiteral(":selected"), e.selected ? 1 : 0);
    q.bindValue(QStringLiteral(":pos_inserted"), e.pos_inserted ? 1 : 0);
    q.exec();
}
