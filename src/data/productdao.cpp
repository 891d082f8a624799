#include "productdao.h"

#include "db.h"
#include "tablebuilder.h"
#include "vkdates.h"

using namespace Column;

void ProductDao::createTable()
{
    {
        TableBuilder b(connectionName);
        b.createTable(QStringLiteral("POS_PRODUCT"));
        b.addColumn(QStringLiteral("barcode"), Txt, 30, primaryKey());
        b.addColumn(QStringLiteral("parent_barcode"), Txt, 30,
                    ColumnOptions().references(QStringLiteral("POS_PRODUCT"), QStringLiteral("barcode")));
        b.addColumn(QStringLiteral("plu"), Txt, 6);
        b.addColumn(QStringLiteral("department_code"), Txt, 2,
                    ColumnOptions().references(QStringLiteral("POS_DEPARTMENT"), QStringLiteral("code")));
        b.addColumn(QStringLiteral("name"), Txt, 20, notNull());
        b.addColumn(QStringLiteral("unit"), Txt, 6, notNull());
        b.addColumn(QStringLiteral("price"), Amt);
        b.addColumn(QStringLiteral("bulk_department_code"), Txt, 2);
        b.addColumn(QStringLiteral("bulk_price"), Amt);
        b.addColumn(QStringLiteral("sale_type"), Txt, 1, notNull());
        b.addColumn(QStringLiteral("lane_number"), Txt, 4);
        b.addColumn(QStringLiteral("group_code"), Txt, 4);
        b.addColumn(QStringLiteral("listing_order_no"), Dec, 5);
        b.addColumn(QStringLiteral("promotion_applicable"), Bool, 0, notNull().byDefault(one));
        b.addColumn(QStringLiteral("bonus_applicable"), Bool, 0, notNull().byDefault(one));
        b.addColumn(QStringLiteral("smilecard_applicable"), Bool, 0, notNull().byDefault(zero));
        b.addColumn(QStringLiteral("no_sale_reason"), Txt, 100);
        b.addColumn(QStringLiteral("customer_category"), Txt, 1);
        b.addColumn(QStringLiteral("active"), Bool, 0, notNull().byDefault(one));
        b.addColumn(QStringLiteral("issued_at"), Ts, 0, notNull().byDefault(now));
        b.addColumn(QStringLiteral("special_code"), Txt, 4);
        b.addColumn(QStringLiteral("update_price_after"), Ts);
        b.addColumn(QStringLiteral("update_price_value"), Amt);
        for (const char* flag :
             {"has_notes", "has_variants", "has_bundles", "has_prices", "has_images", "uses_multiplier"})
            b.addColumn(QLatin1String(flag), Bool, 0, notNull().byDefault(zero));
        b.addColumn(QStringLiteral("kitchen_printer_codes"), Txt, 20);
        b.addColumn(QStringLiteral("pos_inserted"), Bool, 0, notNull().byDefault(zero));
        for (const char* v : {"color", "size", "drop", "capacity"})
            b.addColumn(QStringLiteral("variant_%1_code").arg(QLatin1String(v)), Txt, 20);
        for (const char* v : {"color", "size", "drop", "capacity"})
            b.addColumn(QStringLiteral("variant_%1_name").arg(QLatin1String(v)), Txt, 100);
        b.execute();
        b.createIndex(QStringLiteral("IDX_POSPRODUCT_0"), QStringLiteral("plu"));
        b.createIndex(QStringLiteral("IDX_POSPRODUCT_1"), QStringLiteral("name"));
        b.createIndex(QStringLiteral("IDX_POSPRODUCT_2"), QStringLiteral("parent_barcode"));
    }
    {
        TableBuilder b(connectionName);
        b.createTable(QStringLiteral("POS_PRODUCT_PRICE"));
        b.addColumn(QStringLiteral("id"), Int, 0, primaryKey());
        b.addColumn(QStringLiteral("barcode"), Txt, 30,
                    notNull().references(QStringLiteral("POS_PRODUCT"), QStringLiteral("barcode")));
        b.addColumn(QStringLiteral("price_number"), Num, 3);
        b.addColumn(QStringLiteral("price"), Amt, 0, notNull());
        b.addColumn(QStringLiteral("instalment_count"), Num, 3, notNull().byDefault(zero));
        b.addColumn(QStringLiteral("valid_after"), Ts, 0, notNull().byDefault(now));
        b.execute();
        b.createIndex(QStringLiteral("UK_POS_PRODUCT_PRICE"), QStringLiteral("barcode,price_number"), true);
    }
    {
        TableBuilder b(connectionName);
        b.createTable(QStringLiteral("POS_PRODUCT_MULTIPLIER"));
        b.addColumn(QStringLiteral("barcode"), Txt, 30,
                    ColumnOptions().references(QStringLiteral("POS_PRODUCT"), QStringLiteral("barcode")));
        b.addColumn(QStringLiteral("quantity_multiplier"), Dec, 6, notNull());
        b.execute();
        b.createIndex(QStringLiteral("UK_POS_PRODUCT_MULTIPLIER"),
                      QStringLiteral("barcode,quantity_multiplier"), true);
    }
    {
        // The preparation notes themselves: the note lines of products refer to them.
        TableBuilder b(connectionName);
        b.createTable(QStringLiteral("POS_NOTE"));
        b.addColumn(QStringLiteral("code"), Txt, 4, primaryKey());
        b.addColumn(QStringLiteral("name"), Txt, 100, notNull());
        b.addColumn(QStringLiteral("pos_inserted"), Bool, 0, notNull().byDefault(zero));
        b.addColumn(QStringLiteral("issued_at"), Ts, 0, notNull().byDefault(now));
        b.execute();
    }
    {
        TableBuilder b(connectionName);
        b.createTable(QStringLiteral("POS_PRODUCT_NOTE"));
        b.addColumn(QStringLiteral("id"), Int, 0, primaryKey());
        b.addColumn(QStringLiteral("barcode"), Txt, 30,
                    notNull().references(QStringLiteral("POS_PRODUCT"), QStringLiteral("barcode")));
        b.addColumn(QStringLiteral("note_code"), Txt, 4,
                    notNull().references(QStringLiteral("POS_NOTE"), QStringLiteral("code")));
        b.addColumn(QStringLiteral("group_name"), Txt, 100);
        b.addColumn(QStringLiteral("price"), Amt);
        b.addColumn(QStringLiteral("pos_inserted"), Bool, 0, notNull().byDefault(zero));
        b.addColumn(QStringLiteral("issued_at"), Ts, 0, notNull().byDefault(now));
        b.execute();
        b.createIndex(QStringLiteral("IDX_POSPRODUCTNOTE_0"), QStringLiteral("barcode,group_name"));
    }
    {
        TableBuilder b(connectionName);
        b.createTable(QStringLiteral("POS_PRODUCT_BUNDLE"));
        b.addColumn(QStringLiteral("id"), Int, 0, primaryKey());
        b.addColumn(QStringLiteral("barcode"), Txt, 30,
                    notNull().references(QStringLiteral("POS_PRODUCT"), QStringLiteral("barcode")));
        b.addColumn(QStringLiteral("product_barcode"), Txt, 30,
                    notNull().references(QStringLiteral("POS_PRODUCT"), QStringLiteral("barcode")));
        b.addColumn(QStringLiteral("group_name"), Txt, 100);
        b.addColumn(QStringLiteral("quantity"), Int, 0, notNull());
        b.addColumn(QStringLiteral("unit_price"), Amt, 0, notNull());
        b.addColumn(QStringLiteral("auto_select"), Bool, 0, notNull().byDefault(zero));
        b.addColumn(QStringLiteral("selected"), Bool, 0, notNull().byDefault(zero));
        b.addColumn(QStringLiteral("pos_inserted"), Bool, 0, notNull().byDefault(zero));
        b.addColumn(QStringLiteral("issued_at"), Ts, 0, notNull().byDefault(now));
        b.execute();
        b.createIndex(QStringLiteral("UK_POSPRODUCTBUNDLE"), QStringLiteral("barcode,product_barcode"), true);
    }
}

void ProductDao::deleteImported()
{
    DaoQuery q(connectionName);
    for (const char* table :
         {"POS_PRODUCT_NOTE", "POS_PRODUCT_BUNDLE", "POS_PRODUCT_PRICE", "POS_PRODUCT_MULTIPLIER"})
        q.exec(QStringLiteral(
                   "delete from %1 where barcode in (select barcode from POS_PRODUCT where pos_inserted=0)")
                   .arg(QLatin1String(table)));
    q.exec(QStringLiteral("delete from POS_PRODUCT where pos_inserted=0"));
}

void ProductDao::prepareInsert(DaoQuery& query)
{
    query.prepare(QStringLiteral(
        "insert into POS_PRODUCT (barcode, parent_barcode, plu, name, department_code, price, bulk_department_code, bulk_price, unit, sale_type, group_code, listing_order_no, active, has_notes, has_variants, has_bundles, has_images,uses_multiplier, promotion_applicable,bonus_applicable, pos_inserted,variant_color_code,variant_color_name,variant_size_code,variant_size_name,variant_drop_code,variant_drop_name,variant_capacity_code,variant_capacity_name) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
}

QString ProductDao::insert(DaoQuery& q, const ProductEntity& e)
{
    const QVariant nullText(QVariant::String);
    q.addBindValue(e.barcode);
    q.bindTextOrNull(e.parent_barcode.trimmed());
    q.bindTextOrNull(e.plu);
    q.addBindValue(e.name);
    q.bindTextOrNull(e.department_code);
    q.addBindValue(e.price);
    q.bindTextOrNull(e.bulk_department_code);
    q.addBindValue(e.bulk_price ? QVariant(*e.bulk_price) : QVariant(QVariant::Int));
    q.addBindValue(e.unit);
    q.addBindValue(e.sale_type);
    q.bindTextOrNull(e.group_code);
    q.addBindValue(e.listing_order_no);
    for (bool flag : {e.active, e.has_notes, e.has_variants, e.has_bundles, e.has_images, e.uses_multiplier,
                      e.promotion_applicable, e.bonus_applicable, e.pos_inserted})
        q.addBindValue(flag ? 1 : 0);
    for (const QString* v :
         {&e.variant_color_code, &e.variant_color_name, &e.variant_size_code, &e.variant_size_name,
          &e.variant_drop_code, &e.variant_drop_name, &e.variant_capacity_code, &e.variant_capacity_name})
        q.bindTextOrNull(*v);
    return q.execInsert() ? e.barcode : QStringLiteral("!");
}

std::unique_ptr<ProductEntity> ProductDao::findProduct(const QString& code, bool bulk)
{
    auto& q = m_find[bulk ? 1 : 0];
    if (!q) {
        const QString d = Db::datetimeSql(connectionName, QStringLiteral("t.update_price_after"));
        const QString n = Db::currentTimestampSql(connectionName);
        const QString timed = QStringLiteral("case when ") + d + QStringLiteral("<=") + n +
                              QStringLiteral(" then t.update_price_value else t.price end");
        const QString price =
            bulk ? QString(QStringLiteral("COALESCE(t.bulk_price,") + timed + QLatin1Char(')'))
                 : QString(QLatin1Char('(') + timed + QLatin1Char(')'));
        const QString join = bulk
                                 ? QStringLiteral("d.code=COALESCE(t.bulk_department_code,t.department_code)")
                                 : QStringLiteral("d.code=t.department_code");
        q = std::make_unique<DaoQuery>(connectionName);
        q->setForwardOnly(true);
        q->prepare(
            QStringLiteral("select t.barcode,t.plu,t.department_code,t.name,t.unit,") + price +
            QStringLiteral(
                ",t.sale_type,t.lane_number,t.group_code,t.no_sale_reason,t.has_variants,t.has_bundles,t.has_prices,t.uses_multiplier,t.special_code,t.promotion_applicable,t.bonus_applicable,t.smilecard_applicable,d.tax_rate from POS_PRODUCT t left outer join POS_DEPARTMENT d on (") +
            join + QStringLiteral(") where (t.barcode=? or t.plu=?) and t.active=1"));
    }
    q->addBindValue(code);
    q->addBindValue(code.startsWith(QLatin1Char('?')) ? code.mid(1) : QStringLiteral("\u00e9"));
    q->exec();
    std::unique_ptr<ProductEntity> e;
    if (q->next()) {
        e = std::make_unique<ProductEntity>();
        e->barcode = q->value(0).toString();
        e->plu = q->value(1).toString();
        e->department_code = q->value(2).toString();
        e->name = q->value(3).toString();
        e->unit = q->value(4).toString();
        e->price = q->value(5).toInt();
        e->sale_type = q->value(6).toString();
        e->lane_number = q->value(7).toString();
        e->group_code = q->value(8).toString();
        e->no_sale_reason = q->value(9).toString();
        e->has_variants = q->value(10).toInt() == 1;
        e->has_bundles = q->value(11).toInt() == 1;
        e->has_prices = q->value(12).toInt() == 1;
        e->uses_multiplier = q->value(13).toInt() == 1;
        e->special_code = q->value(14).toString();
        e->promotion_applicable = q->value(15).toInt() == 1;
        e->bonus_applicable = q->value(16).toInt() == 1;
        e->smilecard_applicable = q->value(17).toInt() == 1;
        e->tax_rate = q->value(18).toInt();
    }
    q->finish();
    return e;
}

bool ProductDao::prices(const QString& barcode, std::vector<ProductPriceEntity>& list)
{
    list.clear();
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    q.prepare(
        QStringLiteral(
            "select t.id, t.barcode, t.price_number, t.price, t.instalment_count, t.valid_after from POS_PRODUCT_PRICE t where t.barcode=? and ") +
        Db::datetimeSql(connectionName, QStringLiteral("t.valid_after")) + QStringLiteral("<=") +
        Db::currentTimestampSql(connectionName) +
        QStringLiteral(" order by t.price_number,t.valid_after desc"));
    q.addBindValue(barcode);
    q.exec();
    while (q.next()) {
        ProductPriceEntity p;
        p.id = q.value(0).toInt();
        p.barcode = q.value(1).toString();
        p.price_number = q.value(2).toInt();
        p.price = q.value(3).toInt();
        p.instalment_count = q.value(4).toInt();
        p.valid_after = q.value(5).toString();
        list.push_back(p);
    }
    return !list.empty();
}

void ProductDao::insertPrice(const ProductPriceEntity& e)
{
    DaoQuery q(connectionName);
    q.prepare(QStringLiteral(
        "insert into POS_PRODUCT_PRICE (barcode,price_number,price,instalment_count,valid_after) values (?,?,?,?,?)"));
    q.addBindValue(e.barcode);
    q.addBindValue(e.price_number);
    q.addBindValue(e.price);
    q.addBindValue(e.instalment_count);
    q.addBindValue(e.valid_after.isEmpty() ? VkPlatform::nowIso() : e.valid_after);
    q.exec();
}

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
    b.createIndex(QStringLiteral("IDX_POSPRODUCTBONUS_0"),
                  QStringLiteral("valid_from,valid_until,barcode,plu"));
}
