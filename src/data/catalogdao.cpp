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
    b.createIndex(QStringLiteral("IDX_POSBUNDLEDPRODUCT_0"), QStringLiteral("barcode,product_barcode"));
}

void BundledProductDao::bundledProducts(std::vector<BundledProductEntity>& list, const QString& barcode,
                                        int autoSelect, bool all)
{
    QString sql = QStringLiteral(
        "select t.id,t.barcode,t.product_barcode,t.quantity,t.unit_price,t.auto_select,t.selected,t.pos_inserted,t.issued_at,d.code as department_code,d.tax_rate,p.name,p.unit,p.plu,p.lane_number,p.group_code,p.special_code,p.sale_type from POS_BUNDLED_PRODUCT t ");
    sql += all ? QStringLiteral("left") : QStringLiteral("inner");
    sql += QStringLiteral(
        " join POS_PRODUCT p on (t.product_barcode=p.barcode) left outer join POS_DEPARTMENT d on (d.code=p.department_code) where t.barcode=?");
    if (!all)
        sql += QStringLiteral(" and t.auto_select=?");
    if (autoSelect == 0)
        sql += QStringLiteral(" order by p.name");
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    q.prepare(sql);
    q.addBindValue(barcode);
    if (!all)
        q.addBindValue(autoSelect);
    q.exec();
    while (q.next()) {
        BundledProductEntity e;
        e.id = q.value(0).toInt();
        e.barcode = q.value(1).toString();
        e.product_barcode = q.value(2).toString();
        e.quantity = q.value(3).toInt();
        e.unit_price = q.value(4).toInt();
        e.auto_select = q.value(5).toInt() == 1;
        e.selected = q.value(6).toInt() == 1;
        e.pos_inserted = q.value(7).toInt() == 1;
        e.issued_at = q.value(8).toString();
        e.department_code = q.value(9).toString();
        e.tax_rate = q.value(10).toInt();
        e.name = q.value(11).toString();
        e.unit = q.value(12).toString();
        e.plu = q.value(13).toString();
        e.lane_number = q.value(14).toString();
        e.group_code = q.value(15).toString();
        e.special_code = q.value(16).toString();
        e.sale_type = q.value(17).toString();
        list.push_back(e);
    }
}

void BundledProductDao::insert(const BundledProductEntity& e)
{
    DaoQuery q(connectionName);
    q.prepare(QStringLiteral(
        "insert into POS_BUNDLED_PRODUCT (barcode,product_barcode,quantity,unit_price,auto_select,selected,pos_inserted) values (?,?,?,?,?,?,?)"));
    q.addBindValue(e.barcode);
    q.addBindValue(e.product_barcode);
    q.addBindValue(e.quantity);
    q.addBindValue(e.unit_price);
    q.addBindValue(e.auto_select ? 1 : 0);
    q.addBindValue(e.selected ? 1 : 0);
    q.addBindValue(e.pos_inserted ? 1 : 0);
    q.exec();
}

void ImageDao::createTable()
{
    TableBuilder b(connectionName);
    b.createTable(QStringLiteral("POS_IMAGE"));
    b.addColumn(QStringLiteral("type"), Num, 1, notNull());
    b.addColumn(QStringLiteral("item_id"), Txt, 30, notNull());
    b.addColumn(QStringLiteral("order_nr"), Num, 2, notNull().byDefault(zero));
    b.addColumn(QStringLiteral("content"), ColumnKind::LongText);
    b.addColumn(QStringLiteral("active"), Bool, 0, notNull());
    b.execute();
    b.createIndex(QStringLiteral("IDX_POSIMAGE_0"), QStringLiteral("type,item_id,active,order_nr"));
}

void ImageDao::deleteByType(int type)
{
    DaoQuery q(connectionName);
    q.prepare(QStringLiteral("delete from POS_IMAGE where type=?"));
    q.addBindValue(type);
    q.exec();
}

void ImageDao::prepareInsert(DaoQuery& query)
{
    query.prepare(
        QStringLiteral("insert into POS_IMAGE (type,item_id,order_nr,content,active) values (?,?,?,?,?)"));
}

QString ImageDao::insert(DaoQuery& q, const ImageEntity& e)
{
    q.addBindValue(e.type);
    q.addBindValue(e.item_id);
    q.addBindValue(e.order_nr);
    q.addBindValue(e.content);
    q.addBindValue(e.active ? 1 : 0);
    q.exec();
    return e.item_id;
}

QHash<QString, QString> ImageDao::images(int type, const QStringList& itemIds)
{
    QHash<QString, QString> result;
    if (itemIds.isEmpty())
        return result;
    QStringList marks;
    for (int i = 0; i < itemIds.size(); ++i)
        marks << QStringLiteral("?");
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    q.prepare(
        QStringLiteral("select item_id,content from POS_IMAGE where active=1 and type=? and item_id in (") +
        marks.join(QLatin1Char(',')) + QStringLiteral(") order by order_nr"));
    q.addBindValue(type);
    for (const QString& id : itemIds)
        q.addBindValue(id);
    q.exec();
    // Rows come in order_nr order, so the highest order number of each item is the one kept.
    while (q.next())
        result.insert(q.value(0).toString(), q.value(1).toString());
    return result;
}

void MenuGroupDao::createTable()
{
    {
        TableBuilder b(connectionName);
        b.createTable(QStringLiteral("POS_MENU_GROUP"));
        b.addColumn(QStringLiteral("group_code"), Txt, menuGroupCodeLength, primaryKey());
        b.addColumn(QStringLiteral("name"), Txt, 100, notNull());
        b.addColumn(QStringLiteral("group_path"), Txt, 200);
        b.addColumn(QStringLiteral("order_no"), Int, 0, notNull().byDefault(zero));
        b.addColumn(QStringLiteral("sub_group"), Bool, 0, notNull().byDefault(zero));
        b.addColumn(QStringLiteral("pos_inserted"), Bool, 0, notNull().byDefault(zero));
        b.addColumn(QStringLiteral("has_image"), Bool, 0, notNull().byDefault(zero));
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
    DaoQuery q(connectionName);
    // Items of imported groups go first: they refer to the groups.
    q.exec(QStringLiteral(
        "delete from POS_MENU_GROUP_ITEM where group_code in (select group_code from POS_MENU_GROUP where pos_inserted=0)"));
    q.exec(QStringLiteral("delete from POS_MENU_GROUP where pos_inserted=0"));
}

void MenuGroupDao::prepareInsertGroup(DaoQuery& query)
{
    query.prepare(QStringLiteral(
        "insert into POS_MENU_GROUP (group_code,name,group_path,order_no,sub_group,pos_inserted,has_image) values (?,?,?,?,?,?,?)"));
}

QString MenuGroupDao::insertGroup(DaoQuery& q, const MenuGroupEntity& e)
{
    q.addBindValue(e.group_code);
    q.addBindValue(e.name);
    q.addBindValue(e.group_path.isEmpty() ? e.group_code + QLatin1Char('.') : e.group_path);
    q.addBindValue(e.order_no);
    q.addBindValue(e.sub_group ? 1 : 0);
    q.addBindValue(e.pos_inserted ? 1 : 0);
    q.addBindValue(e.has_image ? 1 : 0);
    return q.execInsert() ? e.group_code : QStringLiteral("!");
}

void MenuGroupDao::prepareInsertItem(DaoQuery& query)
{
    query.prepare(
        QStringLiteral("insert into POS_MENU_GROUP_ITEM (group_code,barcode,order_no) values (?,?,?)"));
}

QString MenuGroupDao::insertItem(DaoQuery& q, const QString& groupCode, const QString& barcode, int orderNo)
{
    q.addBindValue(groupCode);
    q.addBindValue(barcode);
    q.addBindValue(orderNo);
    q.exec();
    return barcode;
}
