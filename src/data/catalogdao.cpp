/*
 * Defines the catalogue tables for bundle components, item images and menu groups with their
 * items, and the statements that fill and read them. Imports follow one pattern: a prepare call
 * readies the insert once on a query, and each row then binds and runs it through the matching
 * insert call on that same query. Images for a list of items are read in one statement. Imported
 * menu groups are cleared together with their items.
 */
#include "catalogdao.h"

#include "tablebuilder.h"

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
    // The index matches the barcode filter that bundledProducts applies.
    b.createIndex(QStringLiteral("IDX_POSBUNDLEDPRODUCT_0"), QStringLiteral("barcode,product_barcode"));
}

void BundledProductDao::bundledProducts(std::vector<BundledProductEntity>& list, const QString& barcode,
                                        int autoSelect, bool all)
{
    QString sql = QStringLiteral(
        "select t.id,t.barcode,t.product_barcode,t.quantity,t.unit_price,t.auto_select,t.selected,t.pos_inserted,t.issued_at,d.code as department_code,d.tax_rate,p.name,p.unit,p.plu,p.lane_number,p.group_code,p.special_code,p.sale_type from POS_BUNDLED_PRODUCT t ");
    // A left join keeps components with no product row; those come back with empty product fields
    // and a tax_rate of 0.
    sql += all ? QStringLiteral("left") : QStringLiteral("inner");
    sql += QStringLiteral(
        " join POS_PRODUCT p on (t.product_barcode=p.barcode) left outer join POS_DEPARTMENT d on (d.code=p.department_code) where t.barcode=:barcode");
    if (!all)
        sql += QStringLiteral(" and t.auto_select=:auto_select");
    // Only autoSelect 0 orders by name. With all=false and autoSelect=1, the query is an inner
    // join on auto_select=1 with no order by.
    if (autoSelect == 0)
        sql += QStringLiteral(" order by p.name");
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    q.prepare(sql);
    q.bindValue(QStringLiteral(":barcode"), barcode);
    if (!all)
        q.bindValue(QStringLiteral(":auto_select"), autoSelect);
    q.exec();
    // Each row is appended to the caller's list, which is not cleared first.
    while (q.next()) {
        BundledProductEntity e;
        RowReader r(q);
        e.id = r.integer("id");
        e.barcode = r.text("barcode");
        e.product_barcode = r.text("product_barcode");
        e.quantity = r.integer("quantity");
        e.unit_price = r.integer("unit_price");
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
    // id and issued_at are left to the table; any failure throws.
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

void ImageDao::createTable()
{
    // Images are keyed by type and item id, and order_nr ranks several images of one item.
    TableBuilder b(connectionName);
    b.createTable(QStringLiteral("POS_IMAGE"));
    b.addColumn(QStringLiteral("type"), Num, 1, notNull());
    b.addColumn(QStringLiteral("item_id"), Txt, 30, notNull());
    b.addColumn(QStringLiteral("order_nr"), Num, 2, notNull().byDefault(zero));
    // content is the only column that may be null.
    b.addColumn(QStringLiteral("content"), ColumnKind::LongText);
    b.addColumn(QStringLiteral("active"), Bool, 0, notNull());
    b.execute();
    // The index covers both the filter and the ordering used by images().
    b.createIndex(QStringLiteral("IDX_POSIMAGE_0"), QStringLiteral("type,item_id,active,order_nr"));
}

void ImageDao::deleteByType(int type)
{
    DaoQuery q(connectionName);
    // Removes every image of the type, whether active or not.
    q.prepare(QStringLiteral("delete from POS_IMAGE where type=:type"));
    q.bindValue(QStringLiteral(":type"), type);
    q.exec();
}

void ImageDao::prepareInsert(DaoQuery& query)
{
    query.prepare(QStringLiteral(
        "insert into POS_IMAGE (type,item_id,order_nr,content,active) values (:type,:item_id,:order_nr,:content,:active)"));
}

// Needs a query prepared by prepareInsert. It uses a plain exec, so any failure throws; the item
// id is returned as the row's key.
QString ImageDao::insert(DaoQuery& q, const ImageEntity& e)
{
    q.bindValue(QStringLiteral(":type"), e.type);
    q.bindValue(QStringLiteral(":item_id"), e.item_id);
    q.bindValue(QStringLiteral(":order_nr"), e.order_nr);
    q.bindValue(QStringLiteral(":content"), e.content);
    q.bindValue(QStringLiteral(":active"), e.active ? 1 : 0);
    q.exec();
    return e.item_id;
}

QHash<QString, QString> ImageDao::images(int type, const QStringList& itemIds)
{
    QHash<QString, QString> result;
    // An empty list answers an empty hash without touching the database.
    if (itemIds.isEmpty())
        return result;
    QStringList marks;
    // One placeholder per id: three ids give "in (:item_0,:item_1,:item_2)", bound below in the
    // same order.
    for (int i = 0; i < itemIds.size(); ++i)
        marks << QStringLiteral(":item_%1").arg(i);
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
                  "select item_id,content from POS_IMAGE where active=1 and type=:type and item_id in (") +
              marks.join(QLatin1Char(',')) + QStringLiteral(") order by order_nr"));
    q.bindValue(QStringLiteral(":type"), type);
    for (int i = 0; i < itemIds.size(); ++i)
        q.bindValue(marks.at(i), itemIds.at(i));
    q.exec();
    // Rows come in order_nr order, so the highest order number of each item is the one kept.
    while (q.next()) {
        RowReader r(q);
        const QString item = r.text("item_id");
        // QHash::insert replaces an earlier value for the same item, which is how the last row
        // read wins.
        result.insert(item, r.text("content"));
    }
    return result;
}

void MenuGroupDao::createTable()
{
    {
        // The group table is built first because the item table below refers to it.
        TableBuilder b(connectionName);
        b.createTable(QStringLiteral("POS_MENU_GROUP"));
        b.addColumn(QStringLiteral("group_code"), Txt, menuGroupCodeLength, primaryKey());
        b.addColumn(QStringLiteral("name"), Txt, 100, notNull());
        b.addColumn(QStringLiteral("group_path"), Txt, 200);
        b.addColumn(QStringLiteral("order_no"), Int, 0, notNull().byDefault(zero));
        b.addColumn(QStringLiteral("sub_group"), Bool, 0, notNull().byDefault(zero));
        b.addColumn(QStringLiteral("pos_inserted"), Bool, 0, notNull().byDefault(zero));
        b.addColumn(QStringLiteral("has_image"), Bool, 0, notNull().byDefault(zero));
        // active defaults to 1 and insertGroup does not bind it, so inserted groups start active.
        b.addColumn(QStringLiteral("active"), Bool, 0, notNull().byDefault(one));
        b.addColumn(QStringLiteral("issued_at"), Ts, 0, notNull().byDefault(now));
        b.execute();
        b.createIndex(QStringLiteral("UK_POSRETAILGROUP"), QStringLiteral("group_code,sub_group,active"),
                      true);
    }
    {
        TableBuilder b(connectionName);
        b.createTable(QStringLiteral("POS_MENU_GROUP_ITEM"));
        b.addColumn(QStringLiteral("group_code"), Txt, menuGroupCodeLength,
                    notNull().references(QStringLiteral("POS_MENU_GROUP"), QStringLiteral("group_code")));
        b.addColumn(QStringLiteral("barcode"), Txt, 20, notNull());
        b.addColumn(QStringLiteral("order_no"), Int, 0, notNull().byDefault(zero));
        b.execute();
        // The menu is read group by group in item order.
        b.createIndex(QStringLiteral("IDX_POSMENUGROUPITEM_0"), QStringLiteral("group_code,order_no"));
    }
}

void MenuGroupDao::deleteImported()
{
    // Both deletes are writes through exec(sql), so the first opens a transaction when none is
    // open and the second runs inside it.
    DaoQuery q(connectionName);
    // Items of imported groups go first: they refer to the groups.
    q.exec(QStringLiteral(
        "delete from POS_MENU_GROUP_ITEM where group_code in (select group_code from POS_MENU_GROUP where pos_inserted=0)"));
    // Only groups with pos_inserted=0 go; groups with pos_inserted set to 1 stay, and so do their
    // items.
    q.exec(QStringLiteral("delete from POS_MENU_GROUP where pos_inserted=0"));
}

void MenuGroupDao::prepareInsertGroup(DaoQuery& query)
{
    query.prepare(QStringLiteral(
        "insert into POS_MENU_GROUP (group_code,name,group_path,order_no,sub_group,pos_inserted,has_image) values (:group_code,:name,:group_path,:order_no,:sub_group,:pos_inserted,:has_image)"));
}

QString MenuGroupDao::insertGroup(DaoQuery& q, const MenuGroupEntity& e)
{
    q.bindValue(QStringLiteral(":group_code"), e.group_code);
    q.bindValue(QStringLiteral(":name"), e.name);
    // An empty path becomes the code followed by a dot, so group A1 stores "A1.".
    q.bindValue(QStringLiteral(":group_path"),
                e.group_path.isEmpty() ? e.group_code + QLatin1Char('.') : e.group_path);
    q.bindValue(QStringLiteral(":order_no"), e.order_no);
    q.bindValue(QStringLiteral(":sub_group"), e.sub_group ? 1 : 0);
    q.bindValue(QStringLiteral(":pos_inserted"), e.pos_inserted ? 1 : 0);
    q.bindValue(QStringLiteral(":has_image"), e.has_image ? 1 : 0);
    // A code already taken answers "!" instead of the code, and the transaction stays usable for
    // the next row; other failures throw.
    return q.execInsert() ? e.group_code : QStringLiteral("!");
}

void MenuGroupDao::prepareInsertItem(DaoQuery& query)
{
    query.prepare(QStringLiteral(
        "insert into POS_MENU_GROUP_ITEM (group_code,barcode,order_no) values (:group_code,:barcode,:order_no)"));
}

// Needs a query from prepareInsertItem. It uses a plain exec, so every failure throws; the barcode
// is returned as the row's key.
QString MenuGroupDao::insertItem(DaoQuery& q, const QString& groupCode, const QString& barcode, int orderNo)
{
    q.bindValue(QStringLiteral(":group_code"), groupCode);
    q.bindValue(QStringLiteral(":barcode"), barcode);
    q.bindValue(QStringLiteral(":order_no"), orderNo);
    q.exec();
    return barcode;
}
