/*
 * Creates POS_PRODUCT_BONUS, which holds up to five bonus amounts for a product barcode or PLU,
 * valid within a from-until window whose ends both default to the insert time.
 */
#include "data/productbonusdao.h"

#include "data/tablebuilder.h"

using namespace Column;

void ProductBonusDao::createTable()
{
    TableBuilder b(connectionName);
    b.createTable(QStringLiteral("POS_PRODUCT_BONUS"));
    b.addColumn(QStringLiteral("id"), Int, 0, primaryKey());
    b.addColumn(QStringLiteral("valid_from"), Ts, 0, notNull().byDefault(now));
    b.addColumn(QStringLiteral("valid_until"), Ts, 0, notNull().byDefault(now));
    b.addColumn(QStringLiteral("barcode"), Txt, 30,
                ColumnOptions().references(QStringLiteral("POS_PRODUCT"), QStringLiteral("barcode")));
    b.addColumn(QStringLiteral("plu"), Txt, 6);
    for (int i = 1; i <= 5; ++i)
        b.addColumn(QStringLiteral("bonus_%1").arg(i), Amt);
    b.addColumn(QStringLiteral("issued_at"), Ts, 0, notNull().byDefault(now));
    b.execute();
    // The index leads with the validity window, followed by barcode and PLU.
    b.createIndex(QStringLiteral("IDX_POSPRODUCTBONUS_0"),
                  QStringLiteral("valid_from,valid_until,barcode,plu"));
}
