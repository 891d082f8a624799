/*
 * Creates and fills the menu tables: POS_MENU_GROUP holds the groups, and POS_MENU_GROUP_ITEM
 * lists each group's barcodes in order. Imports first call deleteImported(), which keeps rows with
 * pos_inserted set. They then prepare the group and item inserts once and bind each row onto the
 * same query. Items can also be written through a SqliteStatement prepared from insertItemSql(),
 * so both paths run the same SQL.
 */
#include "data/menugroupdao.h"

#include "data/sqlitestatement.h"
#include "data/tablebuilder.h"

using namespace Column;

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
        // Unique over code, sub-group flag and active flag; group_code alone is already the
        // primary key.
        b.createIndex(QStringLiteral("UK_POSRETAILGROUP"), QStringLiteral("group_code,sub_group,active"),
                      true);
    }
    {
        TableBuilder b(connectionName);
        b.createTable(QStringLiteral("POS_MENU_GROUP_ITEM"));
        // Each item row must name an existing group, which is why deleteImported() removes items
        // before their groups.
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
    // Only imported groups are deleted; groups added on the POS keep their rows.
    q.exec(QStringLiteral("delete from POS_MENU_GROUP where pos_inserted=0"));
}

void MenuGroupDao::prepareInsertGroup(DaoQuery& query)
{
    query.prepare(QStringLiteral(
        "insert into POS_MENU_GROUP (group_code,name,group_path,order_no,sub_group,pos_inserted,has_image) values (:group_code,:name,:group_path,:order_no,:sub_group,:pos_inserted,:has_image)"));
}

InsertResult MenuGroupDao::insertGroup(DaoQuery& q, const MenuGroupEntity& e)
{
    q.bindValue(QStringLiteral(":group_code"), e.group_code);
    q.bindValue(QStringLiteral(":name"), e.name);
    // An empty path defaults to the code plus a dot; group A1, for example, gets the path "A1.".
    q.bindValue(QStringLiteral(":group_path"),
                e.group_path.isEmpty() ? e.group_code + QLatin1Char('.') : e.group_path);
    q.bindValue(QStringLiteral(":order_no"), e.order_no);
    // Booleans are bound as 1 or 0. active is not bound, so new groups take its default of 1.
    q.bindValue(QStringLiteral(":sub_group"), e.sub_group ? 1 : 0);
    q.bindValue(QStringLiteral(":pos_inserted"), e.pos_inserted ? 1 : 0);
    q.bindValue(QStringLiteral(":has_image"), e.has_image ? 1 : 0);
    // A failed insert reports the code as taken instead of stored.
    return q.execInsert() ? InsertResult::stored(e.group_code) : InsertResult::taken();
}

QString MenuGroupDao::insertItemSql()
{
    // Shared by prepareInsertItem() and the SqliteStatement overload of insertItem(), so both bind
    // the same placeholders.
    return QStringLiteral(
        "insert into POS_MENU_GROUP_ITEM (group_code,barcode,order_no) values (:group_code,:barcode,:order_no)");
}

void MenuGroupDao::prepareInsertItem(DaoQuery& query)
{
    query.prepare(insertItemSql());
}

QString MenuGroupDao::insertItem(DaoQuery& q, const QString& groupCode, const QString& barcode, int orderNo)
{
    q.bindValue(QStringLiteral(":group_code"), groupCode);
    q.bindValue(QStringLiteral(":barcode"), barcode);
    q.bindValue(QStringLiteral(":order_no"), orderNo);
    q.exec();
    // Returns the barcode whether or not the insert succeeded.
    return barcode;
}

void MenuGroupDao::insertItem(SqliteStatement& s, const QString& groupCode, const QString& barcode,
                              int orderNo)
{
    s.bind(":group_code", groupCode);
    s.bind(":barcode", barcode);
    // The order number is widened to qint64 for the statement's integer binding.
    s.bind(":order_no", qint64(orderNo));
    s.exec();
}
