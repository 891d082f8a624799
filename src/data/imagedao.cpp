/*
 * Keeps images of items in POS_IMAGE, keyed by type and item id, with an order number per image.
 * Imports clear a type with deleteByType(), prepare one insert with prepareInsert(), then call
 * insert() for each image on that same query. images() looks up the images of many items in a
 * single query.
 */
#include "data/imagedao.h"

#include "data/tablebuilder.h"

using namespace Column;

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
    // The index leads with the columns images() filters on and ends with order_nr, the column it
    // sorts by.
    b.createIndex(QStringLiteral("IDX_POSIMAGE_0"), QStringLiteral("type,item_id,active,order_nr"));
}

void ImageDao::deleteByType(int type)
{
    DaoQuery q(connectionName);
    q.prepare(QStringLiteral("delete from POS_IMAGE where type=:type"));
    q.bindValue(QStringLiteral(":type"), type);
    q.exec();
}

void ImageDao::prepareInsert(DaoQuery& query)
{
    query.prepare(QStringLiteral(
        "insert into POS_IMAGE (type,item_id,order_nr,content,active) values (:type,:item_id,:order_nr,:content,:active)"));
}

QString ImageDao::insert(DaoQuery& q, const ImageEntity& e)
{
    q.bindValue(QStringLiteral(":type"), e.type);
    q.bindValue(QStringLiteral(":item_id"), e.item_id);
    q.bindValue(QStringLiteral(":order_nr"), e.order_nr);
    q.bindValue(QStringLiteral(":content"), e.content);
    q.bindValue(QStringLiteral(":active"), e.active ? 1 : 0);
    q.exec();
    // Returns the item id whether or not the insert succeeded.
    return e.item_id;
}

QHash<QString, QString> ImageDao::images(int type, const QStringList& itemIds)
{
    QHash<QString, QString> result;
    // An empty list would produce an empty "in ()" clause, so the query is skipped.
    if (itemIds.isEmpty())
        return result;
    QStringList marks;
    // One placeholder per id; three ids, for example, give :item_0,:item_1,:item_2.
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
        result.insert(item, r.text("content"));
    }
    return result;
}
