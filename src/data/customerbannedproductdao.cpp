/*
 * Records which products, by PLU, a customer may not buy, in POS_CUSTOMER_BANNED_PRODUCT. isBanned
 * checks whether a row of the pair exists, and insert adds one, leaving id and issued_at to the
 * table.
 */
#include "data/customerbannedproductdao.h"

#include "data/tablebuilder.h"

using namespace Column;

void CustomerBannedProductDao::createTable()
{
    TableBuilder b(connectionName);
    b.createTable(QStringLiteral("POS_CUSTOMER_BANNED_PRODUCT"));
    b.addColumn(QStringLiteral("id"), Int, 0, primaryKey());
    b.addColumn(QStringLiteral("customer_code"), Txt, 20, notNull());
    b.addColumn(QStringLiteral("product_plu"), Txt, 6, notNull());
    b.addColumn(QStringLiteral("issued_at"), Ts, 0, notNull().byDefault(now));
    b.execute();
    // Built after execute; it spans the pair that isBanned searches on.
    b.createIndex(QStringLiteral("UK_POSCUSTBANNEDPROD"), QStringLiteral("customer_code,product_plu"), true);
}

bool CustomerBannedProductDao::isBanned(const QString& customerCode, const QString& plu)
{
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "select id from POS_CUSTOMER_BANNED_PRODUCT t where t.customer_code=:customer_code and t.product_plu=:product_plu limit 1"));
    q.bindValue(QStringLiteral(":customer_code"), customerCode);
    q.bindValue(QStringLiteral(":product_plu"), plu);
    q.exec();
    return q.next();
}

InsertResult CustomerBannedProductDao::insert(const QString& customerCode, const QString& plu)
{
    DaoQuery q(connectionName);
    q.prepare(QStringLiteral(
        "insert into POS_CUSTOMER_BANNED_PRODUCT (customer_code,product_plu) values (:customer_code,:product_plu)"));
    q.bindValue(QStringLiteral(":customer_code"), customerCode);
    q.bindValue(QStringLiteral(":product_plu"), plu);
    // On success the PLU is the key returned; any false from execInsert is reported as a taken
    // key.
    return q.execInsert() ? InsertResult::stored(plu) : InsertResult::taken();
}
