/*
 * Owns the product tables: products, their numbered prices, quantity multipliers, preparation
 * notes, note lines and bundles. Imports call deleteImported() and then insert each product
 * through either a DaoQuery prepared with prepareInsert() or a SqliteStatement prepared from
 * insertSql(). Both paths go through one binding template, so they write the same columns. At sale
 * time findProduct() looks a scanned code up by barcode or PLU, computes the price in SQL and
 * joins the department for its tax rate, while prices() lists the numbered prices already in
 * force. The look-up query is built once per bulk flag and kept on the DAO between calls.
 */
#include "data/productdao.h"

#include "core/db.h"
#include "core/vkdates.h"
#include "data/sqlitestatement.h"
#include "data/tablebuilder.h"

using namespace Column;

void ProductDao::createTable()
{
    {
        TableBuilder b(connectionName);
        b.createTable(QStringLiteral("POS_PRODUCT"));
        // Every other product table keys its rows to this barcode.
        b.addColumn(QStringLiteral("barcode"), Txt, 30, primaryKey());
        // A product may point at another product row as its parent; the column is nullable.
        b.addColumn(QStringLiteral("parent_barcode"), Txt, 30,
                    ColumnOptions().references(QStringLiteral("POS_PRODUCT"), QStringLiteral("barcode")));
        b.addColumn(QStringLiteral("plu"), Txt, 6);
        // findProduct() joins POS_DEPARTMENT on this code and takes tax_rate from there.
        b.addColumn(QStringLiteral("department_code"), Txt, 2,
                    ColumnOptions().references(QStringLiteral("POS_DEPARTMENT"), QStringLiteral("code")));
        b.addColumn(QStringLiteral("name"), Txt, 20, notNull());
        b.addColumn(QStringLiteral("unit"), Txt, 6, notNull());
        b.addColumn(QStringLiteral("price"), Amt);
        // When set, a bulk look-up in findProduct() uses this department and bulk_price instead of
        // the regular ones.
        b.addColumn(QStringLiteral("bulk_department_code"), Txt, 2);
        b.addColumn(QStringLiteral("bulk_price"), Amt);
        b.addColumn(QStringLiteral("sale_type"), Txt, 1, notNull());
        b.addColumn(QStringLiteral("lane_number"), Txt, 4);
        b.addColumn(QStringLiteral("group_code"), Txt, 4);
        b.addColumn(QStringLiteral("listing_order_no"), Dec, 5);
        b.addColumn(QStringLiteral("promotion_applicable"), Bool, 0, notNull().byDefault(one));
        b.addColumn(QStringLiteral("bonus_applicable"), Bool, 0, notNull().byDefault(one));
        // Defaults to 0, unlike the other two applicable flags, and insertSql() leaves it at that
        // default.
        b.addColumn(QStringLiteral("smilecard_applicable"), Bool, 0, notNull().byDefault(zero));
        b.addColumn(QStringLiteral("no_sale_reason"), Txt, 100);
        b.addColumn(QStringLiteral("customer_category"), Txt, 1);
        b.addColumn(QStringLiteral("active"), Bool, 0, notNull().byDefault(one));
        b.addColumn(QStringLiteral("issued_at"), Ts, 0, notNull().byDefault(now));
        b.addColumn(QStringLiteral("special_code"), Txt, 4);
        // findProduct() switches from price to update_price_value once the current time reaches
        // update_price_after.
        b.addColumn(QStringLiteral("update_price_after"), Ts);
        b.addColumn(QStringLiteral("update_price_value"), Amt);
        // Six flags, each defaulting to 0. has_prices is not written by insertSql(), so an insert
        // leaves it at 0.
        for (const char* flag :
             {"has_notes", "has_variants", "has_bundles", "has_prices", "has_images", "uses_multiplier"})
            b.addColumn(QLatin1String(flag), Bool, 0, notNull().byDefault(zero));
        b.addColumn(QStringLiteral("kitchen_printer_codes"), Txt, 20);
        b.addColumn(QStringLiteral("pos_inserted"), Bool, 0, notNull().byDefault(zero));
        // Four variant dimensions, each with a 20-character code column and a 100-character name
        // column, such as variant_color_code and variant_color_name.
        for (const char* v : {"color", "size", "drop", "capacity"})
            b.addColumn(QStringLiteral("variant_%1_code").arg(QLatin1String(v)), Txt, 20);
        for (const char* v : {"color", "size", "drop", "capacity"})
            b.addColumn(QStringLiteral("variant_%1_name").arg(QLatin1String(v)), Txt, 100);
        b.execute();
        // Plain, non-unique indexes on plu, name and parent_barcode.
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
        // valid_after defaults to the insert time, and prices() only returns rows whose
        // valid_after has passed.
        b.addColumn(QStringLiteral("valid_after"), Ts, 0, notNull().byDefault(now));
        b.execute();
        // Unique per barcode and price number, so a second row with the same number for one
        // product is rejected.
        b.createIndex(QStringLiteral("UK_POS_PRODUCT_PRICE"), QStringLiteral("barcode,price_number"), true);
    }
    {
        TableBuilder b(connectionName);
        b.createTable(QStringLiteral("POS_PRODUCT_MULTIPLIER"));
        b.addColumn(QStringLiteral("barcode"), Txt, 30,
                    ColumnOptions().references(QStringLiteral("POS_PRODUCT"), QStringLiteral("barcode")));
        b.addColumn(QStringLiteral("quantity_multiplier"), Dec, 6, notNull());
        b.execute();
        // Each barcode and multiplier pair is stored once.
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
        // note_code must name a POS_NOTE row, so a note exists before any line that uses it.
        b.addColumn(QStringLiteral("note_code"), Txt, 4,
                    notNull().references(QStringLiteral("POS_NOTE"), QStringLiteral("code")));
        b.addColumn(QStringLiteral("group_name"), Txt, 100);
        b.addColumn(QStringLiteral("price"), Amt);
        b.addColumn(QStringLiteral("pos_inserted"), Bool, 0, notNull().byDefault(zero));
        b.addColumn(QStringLiteral("issued_at"), Ts, 0, notNull().byDefault(now));
        b.execute();
        // The index orders a product's note lines by group_name.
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
        // Each barcode and product_barcode pair is stored once.
        b.createIndex(QStringLiteral("UK_POSPRODUCTBUNDLE"), QStringLiteral("barcode,product_barcode"), true);
    }
}

void ProductDao::deleteImported()
{
    DaoQuery q(connectionName);
    // The child rows of imported products are removed first because each of these tables refers to
    // POS_PRODUCT by barcode. POS_NOTE itself is not touched.
    for (const char* table :
         {"POS_PRODUCT_NOTE", "POS_PRODUCT_BUNDLE", "POS_PRODUCT_PRICE", "POS_PRODUCT_MULTIPLIER"})
        q.exec(QStringLiteral(
                   "delete from %1 where barcode in (select barcode from POS_PRODUCT where pos_inserted=0)")
                   .arg(QLatin1String(table)));
    // Products entered on the POS (pos_inserted=1) survive, together with their child rows.
    q.exec(QStringLiteral("delete from POS_PRODUCT where pos_inserted=0"));
}

QString ProductDao::insertSql()
{
    // Placeholder names must match those bound in bindProduct(). Columns left out, such as
    // lane_number, has_prices and smilecard_applicable, get their defaults or null.
    return QStringLiteral(
        "insert into POS_PRODUCT (barcode, parent_barcode, plu, name, department_code, price, bulk_department_code, bulk_price, unit, sale_type, group_code, listing_order_no, active, has_notes, has_variants, has_bundles, has_images,uses_multiplier, promotion_applicable,bonus_applicable, pos_inserted,kitchen_printer_codes,variant_color_code,variant_color_name,variant_size_code,variant_size_name,variant_drop_code,variant_drop_name,variant_capacity_code,variant_capacity_name) values (:barcode,:parent_barcode,:plu,:name,:department_code,:price,:bulk_department_code,:bulk_price,:unit,:sale_type,:group_code,:listing_order_no,:active,:has_notes,:has_variants,:has_bundles,:has_images,:uses_multiplier,:promotion_applicable,:bonus_applicable,:pos_inserted,:kitchen_printer_codes,:variant_color_code,:variant_color_name,:variant_size_code,:variant_size_name,:variant_drop_code,:variant_drop_name,:variant_capacity_code,:variant_capacity_name)");
}

void ProductDao::prepareInsert(DaoQuery& query)
{
    query.prepare(insertSql());
}

namespace
{
// Binds one product onto any binder that offers bind, bindTextOrNull, bindNull and insert, so the
// DaoQuery and SqliteStatement paths share a single list of columns. It returns the binder's
// insert result.
template <class Binder> bool bindProduct(Binder& b, const ProductEntity& e)
{
    // Boolean fields by member pointer; each is bound below as 1 or 0 under its placeholder.
    static const std::pair<const char*, bool ProductEntity::*> flags[] = {
        {":active", &ProductEntity::active},
        {":has_notes", &ProductEntity::has_notes},
        {":has_variants", &ProductEntity::has_variants},
        {":has_bundles", &ProductEntity::has_bundles},
        {":has_images", &ProductEntity::has_images},
        {":uses_multiplier", &ProductEntity::uses_multiplier},
        {":promotion_applicable", &ProductEntity::promotion_applicable},
        {":bonus_applicable", &ProductEntity::bonus_applicable},
        {":pos_inserted", &ProductEntity::pos_inserted}};
    static const std::pair<const char*, QString ProductEntity::*> variants[] = {
        {":variant_color_code", &ProductEntity::variant_color_code},
        {":variant_color_name", &ProductEntity::variant_color_name},
        {":variant_size_code", &ProductEntity::variant_size_code},
        {":variant_size_name", &ProductEntity::variant_size_name},
        {":variant_drop_code", &ProductEntity::variant_drop_code},
        {":variant_drop_name", &ProductEntity::variant_drop_name},
        {":variant_capacity_code", &ProductEntity::variant_capacity_code},
        {":variant_capacity_name", &ProductEntity::variant_capacity_name}};
    b.bind(":barcode", e.barcode);
    // Trimmed first, so a parent barcode made only of spaces is bound like an empty one.
    b.bindTextOrNull(":parent_barcode", e.parent_barcode.trimmed());
    b.bindTextOrNull(":plu", e.plu);
    b.bind(":name", e.name);
    b.bindTextOrNull(":department_code", e.department_code);
    // Amounts are bound as 64-bit integers, and findProduct() reads price back with integer().
    b.bind(":price", qint64(e.price));
    b.bindTextOrNull(":bulk_department_code", e.bulk_department_code);
    // A missing bulk price is stored as NULL, which lets the COALESCE in findProduct() fall back
    // to the regular price.
    if (e.bulk_price)
        b.bind(":bulk_price", qint64(*e.bulk_price));
    else
        b.bindNull(":bulk_price");
    b.bind(":unit", e.unit);
    b.bind(":sale_type", e.sale_type);
    b.bindTextOrNull(":group_code", e.group_code);
    b.bind(":listing_order_no", qint64(e.listing_order_no));
    // NULL, not an empty text: the kitchen routing takes every product whose codes are not null.
    b.bindTextOrNull(":kitchen_printer_codes", e.kitchen_printer_codes);
    for (const auto& f : flags)
        b.bind(f.first, qint64(e.*f.second ? 1 : 0));
    // Empty variant texts are bound the same way as the other optional texts.
    for (const auto& v : variants)
        b.bindTextOrNull(v.first, e.*v.second);
    return b.insert();
}
} // namespace

// The driver path; a failed insert reports the barcode as taken.
InsertResult ProductDao::insert(DaoQuery& q, const ProductEntity& e)
{
    DriverBinder b(q);
    return bindProduct(b, e) ? InsertResult::stored(e.barcode) : InsertResult::taken();
}

// The same binding, run directly on a SQLite statement.
InsertResult ProductDao::insert(SqliteStatement& s, const ProductEntity& e)
{
    SqliteBinder b(s);
    return bindProduct(b, e) ? InsertResult::stored(e.barcode) : InsertResult::taken();
}

namespace
{
// Fills a product from either a RowReader or a SqliteStatement, both read by column name. price is
// the computed "price" column of the look-up query, and tax_rate comes from the joined department.
template <class Row> std::unique_ptr<ProductEntity> readFound(Row& r)
{
    auto e = std::make_unique<ProductEntity>();
    e->barcode = r.text("barcode");
    e->plu = r.text("plu");
    e->department_code = r.text("department_code");
    e->name = r.text("name");
    e->unit = r.text("unit");
    e->price = r.integer("price");
    e->sale_type = r.text("sale_type");
    e->lane_number = r.text("lane_number");
    e->group_code = r.text("group_code");
    e->no_sale_reason = r.text("no_sale_reason");
    e->has_variants = r.flag("has_variants");
    e->has_bundles = r.flag("has_bundles");
    e->has_prices = r.flag("has_prices");
    e->uses_multiplier = r.flag("uses_multiplier");
    e->special_code = r.text("special_code");
    e->promotion_applicable = r.flag("promotion_applicable");
    e->bonus_applicable = r.flag("bonus_applicable");
    e->smilecard_applicable = r.flag("smilecard_applicable");
    e->tax_rate = r.integer("tax_rate");
    return e;
}
} // namespace

std::unique_ptr<ProductEntity> ProductDao::findProduct(const QString& code, bool bulk)
{
    // One cached query text per bulk flag, built on first use: index 0 for regular sales, 1 for
    // bulk.
    QString& sql = m_findSql[bulk ? 1 : 0];
    if (sql.isEmpty()) {
        // Date parsing and the current time are expressed for this connection's database.
        const QString d = Db::datetimeSql(connectionName, QStringLiteral("t.update_price_after"));
        const QString n = Db::currentTimestampSql(connectionName);
        // While update_price_after is null or still in the future the comparison does not hold, so
        // the regular price is used.
        const QString timed = QStringLiteral("case when ") + d + QStringLiteral("<=") + n +
                              QStringLiteral(" then t.update_price_value else t.price end");
        // Bulk sales take bulk_price when it is set and the timed price otherwise.
        const QString price =
            bulk ? QString(QStringLiteral("COALESCE(t.bulk_price,") + timed + QLatin1Char(')'))
                 : QString(QLatin1Char('(') + timed + QLatin1Char(')'));
        // The department, and with it tax_rate, follows the same choice: the bulk department when
        // set, the regular one otherwise. The outer join keeps products that have no department.
        const QString join = bulk
                                 ? QStringLiteral("d.code=COALESCE(t.bulk_department_code,t.department_code)")
                                 : QStringLiteral("d.code=t.department_code");
        // Only active products match, either by barcode or by PLU.
        sql =
            QStringLiteral("select t.barcode,t.plu,t.department_code,t.name,t.unit,") + price +
            QStringLiteral(
                " as price,t.sale_type,t.lane_number,t.group_code,t.no_sale_reason,t.has_variants,t.has_bundles,t.has_prices,t.uses_multiplier,t.special_code,t.promotion_applicable,t.bonus_applicable,t.smilecard_applicable,d.tax_rate from POS_PRODUCT t left outer join POS_DEPARTMENT d on (") +
            join + QStringLiteral(") where (t.barcode=:barcode or t.plu=:plu) and t.active=1");
    }
    // A PLU is asked for as "?1234"; anything else cannot match a PLU.
    const QString plu = code.startsWith(QLatin1Char('?')) ? code.mid(1) : QStringLiteral("\u00e9");
    std::unique_ptr<ProductEntity> e;
    if (sqliteDb()) {
        // Every scan runs this: straight on SQLite it costs what the look-up itself costs.
        SqliteStatement& s = preparedSqlite(sql);
        s.bind(":barcode", code);
        s.bind(":plu", plu);
        // The statement is finished on every exit, a throw included, so the cached statement can
        // run again on the next scan.
        try {
            // Only the first matching row is read.
            if (s.next())
                e = readFound(s);
        } catch (...) {
            s.finish();
            throw;
        }
        s.finish();
        return e;
    }
    // On the other drivers, one DaoQuery per bulk flag is created and prepared on first use and
    // then reused, rebinding only the two values.
    auto& q = m_find[bulk ? 1 : 0];
    if (!q) {
        q = std::make_unique<DaoQuery>(connectionName);
        q->setForwardOnly(true);
        q->prepare(sql);
    }
    q->bindValue(QStringLiteral(":barcode"), code);
    q->bindValue(QStringLiteral(":plu"), plu);
    q->exec();
    if (q->next()) {
        RowReader r(*q);
        e = readFound(r);
    }
    // Finishing releases the pending result, so the next exec on the reused query starts clean.
    q->finish();
    return e;
}

bool ProductDao::prices(const QString& barcode, std::vector<ProductPriceEntity>& list)
{
    // The list is cleared first, so the return value reflects only this barcode's rows.
    list.clear();
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    // Only prices already valid are read. Within each price number the newest valid_after comes
    // first, followed by the older rows.
    q.prepare(
        QStringLiteral(
            "select t.id, t.barcode, t.price_number, t.price, t.instalment_count, t.valid_after from POS_PRODUCT_PRICE t where t.barcode=:barcode and ") +
        Db::datetimeSql(connectionName, QStringLiteral("t.valid_after")) + QStringLiteral("<=") +
        Db::currentTimestampSql(connectionName) +
        QStringLiteral(" order by t.price_number,t.valid_after desc"));
    q.bindValue(QStringLiteral(":barcode"), barcode);
    q.exec();
    while (q.next()) {
        ProductPriceEntity p;
        RowReader r(q);
        p.id = r.integer("id");
        p.barcode = r.text("barcode");
        p.price_number = r.integer("price_number");
        p.price = r.integer("price");
        p.instalment_count = r.integer("instalment_count");
        p.valid_after = r.text("valid_after");
        list.push_back(p);
    }
    // True when at least one price is in force.
    return !list.empty();
}

void ProductDao::insertPrice(const ProductPriceEntity& e)
{
    DaoQuery q(connectionName);
    q.prepare(QStringLiteral(
        "insert into POS_PRODUCT_PRICE (barcode,price_number,price,instalment_count,valid_after) values (:barcode,:price_number,:price,:instalment_count,:valid_after)"));
    q.bindValue(QStringLiteral(":barcode"), e.barcode);
    q.bindValue(QStringLiteral(":price_number"), e.price_number);
    q.bindValue(QStringLiteral(":price"), e.price);
    q.bindValue(QStringLiteral(":instalment_count"), e.instalment_count);
    // An empty valid_after means valid from now, taken from the platform clock as ISO text.
    q.bindValue(QStringLiteral(":valid_after"),
                e.valid_after.isEmpty() ? VkPlatform::nowIso() : e.valid_after);
    q.exec();
}
