#include "saleitemdao.h"

#include "db.h"
#include "qslog.h"
#include "tablebuilder.h"
#include "userdao.h"
#include "vkexception.h"
#include "vkmoney.h"

#include <limits>
#include <optional>

using namespace Column;

namespace
{
constexpr qint64 maxQuantity = 999999; // numeric(6)

// The select list in column order; fillItem reads it by position.
const QString itemColumns = QStringLiteral(
    "t.id,t.sale_id,t.product_barcode,t.product_name,t.product_plu,t.entered_barcode,t.unit,t.department_code,t.tax_rate,t.lane_number,t.group_code,t.special_code,t.selection_type,t.initial_quantity,coalesce(t.quantity_multiplier,1000),t.summarized_quantity,t.initial_unit_price,t.variants_total_price,t.unit_price,t.total_price,t.discount_rate,t.discount_total,t.discount_approved_by,t.price_number,t.instalment_count,t.was_promotion_applicable,%1,t.was_smilecard_applicable,t.earned_bonus,t.promotion_total,t.promotion_applied_quantity,t.promotion_log,t.amount,t.vat_total,t.serial_no,t.sale_type,t.edited_item,t.treated_item,t.salesclerk,coalesce(t.parent_id,-1),coalesce(t.delivery_type,-1),coalesce(t.moved_from_sale_id,-1),coalesce(t.section_table_id,-1),coalesce(t.section_table_chair,-1),t.kitchen_printed_at,t.kitchen_printed_by,t.kitchen_printer_codes,t.bill_printed_at,t.bill_printed_by,t.payment_performed_at,t.payment_performed_by,t.paid_amount,t.notes,t.medicine_order_number,t.medicine_part_number,t.medicine_last_date,t.medicine_special_code,t.extratip_item,t.issued_at,t.issued_by");

bool fitsColumn(qint64 v)
{
    return v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max();
}

QVariant textOrNull(const QString& s)
{
    return s.isEmpty() ? QVariant(QVariant::String) : QVariant(s);
}
QVariant idOrNull(qint64 v)
{
    return v < 0 ? QVariant(QVariant::LongLong) : QVariant(v);
}
} // namespace

void SaleItemDao::createTable()
{
    {
        TableBuilder b(connectionName);
        b.createTable(QStringLiteral("POS_SALE_ITEM"));
        auto col = [&](const char* name, ColumnKind kind, int size = 0,
                       const ColumnOptions& options = ColumnOptions()) {
            b.addColumn(QLatin1String(name), kind, size, options);
        };
        b.addColumn(QStringLiteral("id"), Int, 0, primaryKey());
        col("sale_id", Int, 0, notNull().references(QStringLiteral("POS_SALE")));
        col("product_barcode", Txt, 20, notNull());
        col("product_name", Txt, 20, notNull());
        col("product_plu", Txt, 6);
        col("entered_barcode", Txt, 20);
        col("unit", Txt, 4, notNull());
        col("department_code", Txt, 2, notNull());
        col("tax_rate", Num, 3, notNull().byDefault(zero));
        col("lane_number", Txt, 4);
        col("group_code", Txt, 4);
        col("special_code", Txt, 4);
        col("selection_type", Num, 2, notNull().byDefault(QStringLiteral("9")));
        col("initial_quantity", Num, 6, notNull());
        col("quantity_multiplier", Num, 6);
        col("summarized_quantity", Num, 6, notNull());
        col("initial_unit_price", Int, 0, notNull().byDefault(zero));
        col("variants_total_price", Int, 0, notNull().byDefault(zero));
        col("unit_price", Int, 0, notNull());
        col("total_price", Int, 0, notNull());
        col("discount_rate", Num, 3, notNull().byDefault(zero));
        col("discount_total", Int, 0, notNull().byDefault(zero));
        col("discount_approved_by", Txt, userKeyLength);
        col("price_number", Num, 3, notNull().byDefault(zero));
        col("instalment_count", Num, 2, notNull().byDefault(zero));
        col("was_promotion_applicable", Bool, 0, notNull());
        col("was_bonus_applicable", Bool, 0, notNull());
        col("was_smilecard_applicable", Bool, 0, notNull());
        col("earned_bonus", Int, 0, notNull().byDefault(zero));
        col("promotion_total", Int, 0, notNull().byDefault(zero));
        col("promotion_applied_quantity", Num, 6, notNull().byDefault(zero));
        col("promotion_log", Txt, 500);
        col("amount", Int, 0, notNull().byDefault(zero));
        col("vat_total", Int, 0, notNull().byDefault(zero));
        col("serial_no", Txt, 50);
        col("sale_type", Txt, 1, notNull().byDefault(QStringLiteral("H")));
        col("edited_item", Bool, 0, notNull().byDefault(zero));
        col("treated_item", Bool, 0, notNull().byDefault(zero));
        col("salesclerk", Txt, userKeyLength);
        col("parent_id", Int, 0, ColumnOptions().references(QStringLiteral("POS_SALE_ITEM")));
        col("delivery_type", Num, 1);
        col("moved_from_sale_id", Int, 0, ColumnOptions().references(QStringLiteral("POS_SALE")));
        col("section_table_id", Int, 0, ColumnOptions().references(QStringLiteral("POS_SECTION_TABLE")));
        col("section_table_chair", Num, 2);
        col("kitchen_printed_at", Ts);
        col("kitchen_printed_by", Txt, userKeyLength);
        col("kitchen_printer_codes", Txt, 20);
        col("bill_printed_at", Ts);
        col("bill_printed_by", Txt, userKeyLength);
        col("payment_performed_at", Ts);
        col("payment_performed_by", Txt, userKeyLength);
        col("paid_amount", Int, 0, notNull().byDefault(zero));
        col("notes", Txt, 200);
        col("medicine_order_number", Txt, 20);
        col("medicine_part_number", Txt, 20);
        col("medicine_last_date", Txt, 6);
        col("medicine_special_code", Txt, 30);
        col("extratip_item", Bool, 0, notNull().byDefault(zero));
        col("issued_at", Ts, 0, notNull().byDefault(now));
        col("issued_by", Txt, userKeyLength, notNull());
        b.execute();
        b.createIndex(QStringLiteral("IDX_POSSALEITEM_0"), QStringLiteral("sale_id,issued_at"));
        // Merging and cancelling look for a product's lines in a sale, quantity changes for sub-lines.
        b.createIndex(QStringLiteral("IDX_POSSALEITEM_1"), QStringLiteral("sale_id,product_barcode"));
        b.createIndex(QStringLiteral("IDX_POSSALEITEM_2"), QStringLiteral("parent_id"));
        // Covers the document totals written after every line change, without reading whole rows.
        b.createIndex(QStringLiteral("IDX_POSSALEITEM_3"), QStringLiteral("sale_id,amount,vat_total"));
    }
    // The preparation notes chosen for a line ("az acılı", "soğansız").
    TableBuilder b(connectionName);
    b.createTable(QStringLiteral("POS_SALE_ITEM_NOTE"));
    b.addColumn(QStringLiteral("id"), Int, 0, primaryKey());
    b.addColumn(QStringLiteral("sale_item_id"), Int, 0,
                notNull().references(QStringLiteral("POS_SALE_ITEM")));
    b.addColumn(QStringLiteral("note_code"), Txt, 4);
    b.addColumn(QStringLiteral("note_name"), Txt, 100, notNull());
    b.addColumn(QStringLiteral("price"), Int, 0, notNull().byDefault(zero));
    b.addColumn(QStringLiteral("issued_at"), Ts, 0, notNull().byDefault(now));
    b.execute();
    b.createIndex(QStringLiteral("IDX_POSSALEITEMNOTE_0"), QStringLiteral("sale_item_id"));
}

qint64 SaleItemDao::cancel(qint64 saleId, const RDtoSaleItem& line, qint64* matched)
{
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "select id,initial_quantity,summarized_quantity,discount_rate,discount_total,salesclerk,sale_type from POS_SALE_ITEM where sale_id=? and product_barcode=? and summarized_quantity>0 order by id desc"));
    q.addBindValue(saleId);
    q.addBindValue(line.product_barcode);
    q.exec();
    struct Candidate {
        qint64 id, summarized;
    };
    std::vector<Candidate> candidates;
    bool anyLine = false;
    const qint64 wanted = -line.initial_quantity;
    *matched = -1;
    while (q.next()) {
        anyLine = true;
        const qint64 id = q.value(0).toLongLong();
        const qint64 initial = q.value(1).toLongLong();
        const QString saleType = q.value(6).toString();
        const bool wholeOnly = q.value(3).toInt() != 0 || q.value(4).toLongLong() != 0 ||
                               !q.value(5).toString().isEmpty() || saleType == QLatin1String("E") ||
                               saleType == QLatin1String("P");
        if (wholeOnly) {
            if (initial == wanted) {
                *matched = id;
                break;
            }
            continue;
        }
        candidates.push_back({id, q.value(2).toLongLong()});
    }
    q.finish();
    if (*matched >= 0) {
        DaoQuery up(connectionName);
        up.prepare(QStringLiteral("update POS_SALE_ITEM set summarized_quantity=? where id=?"));
        up.addBindValue(0);
        up.addBindValue(*matched);
        up.exec();
        return 0;
    }
    // Plan the whole reduction before writing anything: a cancellation that cannot be met in full
    // must leave every line as it was.
    std::vector<std::pair<qint64, qint64>> plan;
    qint64 remaining = wanted;
    for (const Candidate& c : candidates) {
        if (remaining <= 0)
            break;
        const qint64 take = qMin(c.summarized, remaining);
        plan.emplace_back(c.id, c.summarized - take);
        remaining -= take;
    }
    if (remaining > 0)
        return anyLine && candidates.empty() ? SaleItemCode::NothingToReducePartly
                                             : SaleItemCode::NotEnoughInForce;
    DaoQuery up(connectionName);
    up.prepare(QStringLiteral("update POS_SALE_ITEM set summarized_quantity=? where id=?"));
    for (const auto& step : plan) {
        up.addBindValue(step.second);
        up.addBindValue(step.first);
        up.exec();
    }
    return 0;
}

qint64 SaleItemDao::insertItem(qint64 saleId, int saleType, const RDtoSaleItem& line)
{
    if (line.tax_rate < 0)
        return SaleItemCode::NegativeTax;
    if (line.total_price == 0 && line.selection_type != 3)
        return SaleItemCode::ZeroPrice;
    const bool special = line.sale_type == QLatin1String("T");
    const qint64 amount = special ? 0 : line.total_price - line.discount_total;
    if (std::llabs(line.initial_quantity) > maxQuantity || !fitsColumn(line.total_price) ||
        !fitsColumn(amount) || !fitsColumn(line.vat_total) || !fitsColumn(line.unit_price) ||
        !fitsColumn(line.initial_unit_price)) {
        QLOG_ERROR() << "Sale line refused: quantity or amount beyond its column" << line.product_barcode
                     << line.initial_quantity << line.total_price;
        return SaleItemCode::Failed;
    }
    try {
        // The cancellation and the insert happen together or not at all. A lone insert needs no
        // savepoint on SQLite (a failed statement undoes itself there); PostgreSQL always needs one.
        const bool cancelling = line.initial_quantity < 0 && saleType != 11 && saleType != 12;
        std::optional<Savepoint> sp;
        if (cancelling || !isSqlite())
            sp.emplace(connectionName, "vk_item");
        qint64 matched = -1;
        if (cancelling) {
            const qint64 code = cancel(saleId, line, &matched);
            if (code < 0)
                return code;
        }
        DaoQuery& q = prepared(QStringLiteral(
            "insert into POS_SALE_ITEM (sale_id, product_barcode, product_name, product_plu, entered_barcode, department_code, lane_number, group_code, special_code,selection_type, tax_rate, unit, initial_quantity,quantity_multiplier, summarized_quantity, initial_unit_price, variants_total_price,unit_price, total_price, amount, vat_total, discount_rate, discount_total, price_number, instalment_count, was_promotion_applicable,was_bonus_applicable,was_smilecard_applicable,serial_no,sale_type,edited_item,extratip_item,salesclerk,parent_id,delivery_type,section_table_id,section_table_chair,kitchen_printed_at,kitchen_printed_by,medicine_order_number,medicine_part_number,medicine_last_date,medicine_special_code,issued_by) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
        q.addBindValue(saleId);
        q.addBindValue(line.product_barcode);
        // Names are kept to their column so a long product name never stops a sale.
        q.addBindValue(line.product_name.left(20));
        q.addBindValue(textOrNull(line.product_plu));
        q.addBindValue(line.entered_barcode == line.product_barcode ? QVariant(QVariant::String)
                                                                    : textOrNull(line.entered_barcode));
        q.addBindValue(line.department_code);
        q.addBindValue(textOrNull(line.lane_number));
        q.addBindValue(textOrNull(line.group_code));
        q.addBindValue(textOrNull(line.special_code));
        q.addBindValue(line.selection_type);
        q.addBindValue(line.tax_rate);
        q.addBindValue(line.unit.left(4));
        q.addBindValue(line.initial_quantity);
        q.addBindValue(special                        ? QVariant(1)
                       : line.quantity_multiplier < 1 ? QVariant(QVariant::LongLong)
                                                      : QVariant(line.quantity_multiplier));
        q.addBindValue(qMax<qint64>(line.initial_quantity, 0));
        q.addBindValue(line.initial_unit_price);
        q.addBindValue(line.variants_total_price);
        q.addBindValue(special ? 0 : line.unit_price);
        q.addBindValue(special ? 0 : line.total_price);
        q.addBindValue(amount);
        q.addBindValue(special ? 0 : line.vat_total);
        q.addBindValue(line.discount_rate);
        q.addBindValue(line.discount_total);
        q.addBindValue(line.price_number);
        q.addBindValue(line.instalment_count);
        q.addBindValue(line.was_promotion_applicable ? 1 : 0);
        q.addBindValue(line.was_bonus_applicable ? 1 : 0);
        q.addBindValue(line.was_smilecard_applicable ? 1 : 0);
        q.addBindValue(textOrNull(line.serial_no));
        q.addBindValue(line.sale_type.isEmpty() ? QStringLiteral("H") : line.sale_type);
        q.addBindValue(line.edited_item ? 1 : 0);
        q.addBindValue(line.extratip_item ? 1 : 0);
        q.addBindValue(textOrNull(line.salesclerk));
        q.addBindValue(idOrNull(line.parent_id));
        q.addBindValue(line.delivery_type < 0 ? QVariant(QVariant::Int) : QVariant(line.delivery_type));
        q.addBindValue(idOrNull(line.section_table_id));
        q.addBindValue(line.section_table_chair < 0 ? QVariant(QVariant::Int)
                                                    : QVariant(line.section_table_chair));
        q.addBindValue(textOrNull(line.kitchen_printed_at));
        q.addBindValue(textOrNull(line.kitchen_printed_by));
        q.addBindValue(textOrNull(line.medicine_order_number));
        q.addBindValue(textOrNull(line.medicine_part_number));
        q.addBindValue(textOrNull(line.medicine_last_date));
        q.addBindValue(textOrNull(line.medicine_special_code));
        q.addBindValue(Session::activeUserKey());
        q.exec();
        const qint64 id = q.lastInsertId().toLongLong();
        if (matched >= 0) {
            // The cancelling line offsets the matched one exactly, discount and VAT included.
            auto m = readItem(matched);
            DaoQuery up(connectionName);
            up.prepare(QStringLiteral(
                "update POS_SALE_ITEM set discount_rate=?,discount_total=?,initial_unit_price=?,variants_total_price=?,unit_price=?,total_price=?,amount=?,vat_total=? where id=?"));
            up.addBindValue(-m->discount_rate);
            up.addBindValue(-m->discount_total);
            up.addBindValue(m->initial_unit_price);
            up.addBindValue(m->variants_total_price);
            up.addBindValue(m->unit_price);
            up.addBindValue(-m->total_price);
            up.addBindValue(-m->amount);
            up.addBindValue(-m->vat_total);
            up.addBindValue(id);
            up.exec();
        }
        if (sp)
            sp->release();
        return id;
    } catch (const VkDBException&) {
        return SaleItemCode::Failed;
    }
}

qint64 SaleItemDao::findMergeCandidate(qint64 saleId, const QString& barcode, qint64 multiplier)
{
    QString sql = QStringLiteral(
        "select coalesce(max(id),-1) from POS_SALE_ITEM where sale_id=? and parent_id is null and product_barcode=? and coalesce(quantity_multiplier,1000)=? and edited_item=0 and summarized_quantity>0 and treated_item=0 and notes is null and bill_printed_at is null and kitchen_printed_at is null and payment_performed_at is null");
    for (const char* letter : {"E", "B", "P", "T"})
        sql += QStringLiteral(" and sale_type!='") + QLatin1String(letter) + QLatin1Char('\'');
    DaoQuery& q = prepared(sql);
    q.addBindValue(saleId);
    q.addBindValue(barcode);
    q.addBindValue(multiplier <= 0 ? 1000.0 : double(multiplier));
    q.exec();
    const qint64 id = q.next() ? q.value(0).toLongLong() : -1;
    q.finish();
    return id;
}

void SaleItemDao::writeQuantities(const RDtoSaleItem& i)
{
    DaoQuery& up = prepared(QStringLiteral(
        "update POS_SALE_ITEM set initial_quantity=?,summarized_quantity=?,total_price=?,discount_rate=?,discount_total=?,amount=?,vat_total=? where id=?"));
    up.addBindValue(i.initial_quantity);
    up.addBindValue(i.summarized_quantity);
    up.addBindValue(i.total_price);
    up.addBindValue(i.discount_rate);
    up.addBindValue(i.discount_total);
    up.addBindValue(i.amount);
    up.addBindValue(i.vat_total);
    up.addBindValue(i.id);
    up.exec();
}

qint64 SaleItemDao::addQuantity(qint64 itemId, qint64 delta, bool skipSubLines, TotalsDelta* moved)
{
    try {
        auto line = readForQuantity(itemId);
        if (!line)
            return -1;
        // Quantities stay within their column and never fall below zero.
        const qint64 newSummarized = line->summarized_quantity + delta;
        if (newSummarized < 0 || line->initial_quantity + delta < 0 ||
            std::llabs(line->initial_quantity + delta) > maxQuantity)
            return -1;
        struct Sub {
            qint64 id, initial, summarized, unitPrice;
            int taxRate;
            qint64 amount, vat;
        };
        std::vector<Sub> subs;
        if (!skipSubLines) {
            // Sub-lines (menu parts) whose quantity still equals the parent's follow it, each by its own
            // per-parent quantity. Rounded and priced here so both dialects store whole kuruş and the
            // VAT keeps up with the amount.
            DaoQuery& q = prepared(QStringLiteral(
                "select id,initial_quantity,summarized_quantity,unit_price,tax_rate,amount,vat_total from POS_SALE_ITEM where parent_id=? and summarized_quantity=?"));
            q.addBindValue(itemId);
            q.addBindValue(line->summarized_quantity);
            q.exec();
            while (q.next())
                subs.push_back({q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toLongLong(),
                                q.value(3).toLongLong(), q.value(4).toInt(), q.value(5).toLongLong(),
                                q.value(6).toLongLong()});
            q.finish();
        }
        // Several rows change together only with sub-lines; PostgreSQL needs the savepoint anyway.
        std::optional<Savepoint> sp;
        if (!subs.empty() || !isSqlite())
            sp.emplace(connectionName, "vk_quantity");
        TotalsDelta change;
        change.saleId = line->sale_id;
        {
            const double factor = double(delta) / 1000.0;
            for (const Sub& sub : subs) {
                const qint64 summarized =
                    sub.summarized + VkPlatform::roundHalfAway(double(sub.initial) * factor);
                const qint64 total =
                    VkPlatform::roundHalfAway(double(sub.unitPrice) * double(summarized) / 1000.0);
                DaoQuery& up = prepared(QStringLiteral(
                    "update POS_SALE_ITEM set summarized_quantity=?,total_price=?,amount=?,vat_total=? where id=?"));
                const qint64 vat = VkPlatform::includedTax(double(total), sub.taxRate, 2);
                up.addBindValue(summarized);
                up.addBindValue(total);
                up.addBindValue(total);
                up.addBindValue(vat);
                up.addBindValue(sub.id);
                up.exec();
                change.amount += total - sub.amount;
                change.vat += vat - sub.vat;
            }
        }
        const qint64 oldAmount = line->amount, oldVat = line->vat_total;
        line->initial_quantity += delta;
        line->summarized_quantity = newSummarized;
        if (delta < 0)
            line->discount_total = 0;
        line->computePrices();
        line->computeAmounts();
        if (!fitsColumn(line->total_price) || !fitsColumn(line->amount) || !fitsColumn(line->vat_total))
            return -1;
        writeQuantities(*line);
        if (sp)
            sp->release();
        if (moved) {
            change.amount += line->amount - oldAmount;
            change.vat += line->vat_total - oldVat;
            *moved = change;
        }
        return itemId;
    } catch (const VkDBException&) {
        return -1;
    }
}

qint64 SaleItemDao::changeQuantity(qint64 itemId, qint64 delta, bool skipSubLines)
{
    const qint64 result = addQuantity(itemId, delta, skipSubLines);
    Db::commit(connectionName, true);
    return result;
}

std::unique_ptr<RDtoSaleItem> SaleItemDao::readForQuantity(qint64 itemId)
{
    // Only what the arithmetic needs: merging runs on every scan and this is most of its reading.
    DaoQuery& q = prepared(QStringLiteral(
        "select id,sale_id,initial_quantity,summarized_quantity,coalesce(quantity_multiplier,1000),initial_unit_price,variants_total_price,discount_rate,discount_total,promotion_total,treated_item,tax_rate,unit_price,amount,vat_total from POS_SALE_ITEM where id=?"));
    q.addBindValue(itemId);
    q.exec();
    std::unique_ptr<RDtoSaleItem> item;
    if (q.next()) {
        item = std::make_unique<RDtoSaleItem>();
        item->id = q.value(0).toLongLong();
        item->sale_id = q.value(1).toLongLong();
        item->initial_quantity = q.value(2).toLongLong();
        item->summarized_quantity = q.value(3).toLongLong();
        item->quantity_multiplier = q.value(4).toLongLong();
        item->initial_unit_price = q.value(5).toLongLong();
        item->variants_total_price = q.value(6).toLongLong();
        item->discount_rate = q.value(7).toInt();
        item->discount_total = q.value(8).toLongLong();
        item->promotion_total = q.value(9).toLongLong();
        item->treated_item = q.value(10).toInt() == 1;
        item->tax_rate = q.value(11).toInt();
        item->unit_price = q.value(12).toLongLong();
        item->amount = q.value(13).toLongLong();
        item->vat_total = q.value(14).toLongLong();
    }
    q.finish();
    return item;
}

std::unique_ptr<RDtoSaleItem> SaleItemDao::readItem(qint64 itemId)
{
    ItemQuery what;
    what.itemId = itemId;
    DaoQuery& q = itemQuery(-1, what);
    std::unique_ptr<RDtoSaleItem> item;
    if (q.next()) {
        item = std::make_unique<RDtoSaleItem>();
        fillItem(q, *item);
    }
    q.finish();
    return item;
}

void SaleItemDao::queryItems(DaoQuery& q, qint64 saleId, const ItemQuery& what)
{
    q.setForwardOnly(true);
    q.prepare(itemSql(saleId, what));
    bindItemQuery(q, saleId, what);
    q.exec();
}

DaoQuery& SaleItemDao::itemQuery(qint64 saleId, const ItemQuery& what)
{
    DaoQuery& q = prepared(itemSql(saleId, what));
    bindItemQuery(q, saleId, what);
    q.exec();
    return q;
}

void SaleItemDao::bindItemQuery(DaoQuery& q, qint64 saleId, const ItemQuery& what)
{
    if (saleId >= 0)
        q.addBindValue(saleId);
    if (what.parentId >= 0)
        q.addBindValue(what.parentId);
    if (!what.barcode.isEmpty())
        q.addBindValue(what.barcode);
    if (what.itemId >= 0)
        q.addBindValue(what.itemId);
}

QString SaleItemDao::itemSql(qint64 saleId, const ItemQuery& what) const
{
    const bool withBonus = what.withBonus, withClerkName = what.withClerkName;
    const QString& barcode = what.barcode;
    const int quantityMode = int(what.quantityMode);
    const qint64 parentId = what.parentId, itemId = what.itemId;
    const bool newestFirst = what.newestFirst;
    QString sql = quantityMode == 3 ? QStringLiteral("select distinct ") : QStringLiteral("select ");
    sql += itemColumns.arg(withBonus ? QStringLiteral("p.bonus_applicable")
                                     : QStringLiteral("t.was_bonus_applicable"));
    sql += withBonus ? QStringLiteral(",b.bonus_1,b.bonus_2,b.bonus_3,b.bonus_4,b.bonus_5")
                     : QStringLiteral(",null,null,null,null,null");
    sql += withClerkName ? QStringLiteral(",c.name as salesclerkname")
                         : QStringLiteral(",null as salesclerkname");
    sql += QStringLiteral(" from POS_SALE_ITEM t");
    if (quantityMode == 3)
        sql += QStringLiteral(" join POS_SALE_ITEM_NOTE v on (t.id=v.sale_item_id)");
    if (withBonus)
        sql +=
            QStringLiteral(
                " left join POS_PRODUCT p on (t.product_barcode=p.barcode) left join POS_PRODUCT_BONUS b on (p.bonus_applicable=1 and p.plu=b.plu and ") +
            Db::currentTimestampSql(connectionName) +
            QStringLiteral(" between b.valid_from and b.valid_until)");
    if (withClerkName)
        sql += QStringLiteral(" left join POS_USER c on (t.salesclerk=c.type||'.'||c.code)");
    sql += QStringLiteral(" where 1=1");
    if (saleId >= 0)
        sql += QStringLiteral(" and t.sale_id = ?");
    if (parentId >= 0)
        sql += QStringLiteral(" and t.parent_id = ?");
    if (!barcode.isEmpty())
        sql += QStringLiteral(" and t.product_barcode=?");
    if (itemId >= 0)
        sql += QStringLiteral(" and t.id=?");
    if (quantityMode == 1)
        sql += QStringLiteral(" and t.summarized_quantity>=0");
    else if (quantityMode == 2 || quantityMode == 3)
        sql += QStringLiteral(" and t.summarized_quantity>0");
    sql += newestFirst ? QStringLiteral(" order by t.id desc")
                       : QStringLiteral(" order by coalesce(t.parent_id,-1),t.id");
    return sql;
}

void SaleItemDao::fillItem(const QSqlQuery& q, RDtoSaleItem& it)
{
    int i = 0;
    auto text = [&] { return q.value(i++).toString(); };
    auto number = [&] { return q.value(i++).toLongLong(); };
    auto flag = [&] { return q.value(i++).toInt() == 1; };
    it.id = number();
    it.sale_id = number();
    it.product_barcode = text();
    it.product_name = text();
    it.product_plu = text();
    it.entered_barcode = text();
    it.unit = text();
    it.department_code = text();
    it.tax_rate = int(number());
    it.lane_number = text();
    it.group_code = text();
    it.special_code = text();
    it.selection_type = int(number());
    it.initial_quantity = number();
    it.quantity_multiplier = number();
    it.summarized_quantity = number();
    it.initial_unit_price = number();
    it.variants_total_price = number();
    it.unit_price = number();
    it.total_price = number();
    it.discount_rate = int(number());
    it.discount_total = number();
    it.discount_approved_by = text();
    it.price_number = int(number());
    it.instalment_count = int(number());
    it.was_promotion_applicable = flag();
    it.was_bonus_applicable = flag();
    it.was_smilecard_applicable = flag();
    it.earned_bonus = number();
    it.promotion_total = number();
    it.promotion_applied_quantity = number();
    it.promotion_log = text();
    it.amount = number();
    it.vat_total = number();
    it.serial_no = text();
    it.sale_type = text();
    it.edited_item = flag();
    it.treated_item = flag();
    it.salesclerk = text();
    it.parent_id = number();
    it.delivery_type = int(number());
    it.moved_from_sale_id = number();
    it.section_table_id = number();
    it.section_table_chair = int(number());
    it.kitchen_printed_at = text();
    it.kitchen_printed_by = text();
    it.kitchen_printer_codes = text();
    it.bill_printed_at = text();
    it.bill_printed_by = text();
    it.payment_performed_at = text();
    it.payment_performed_by = text();
    it.paid_amount = number();
    it.notes = text();
    it.medicine_order_number = text();
    it.medicine_part_number = text();
    it.medicine_last_date = text();
    it.medicine_special_code = text();
    it.extratip_item = flag();
    it.issued_at = text();
    it.issued_by = text();
    it.bonus_1 = text();
    it.bonus_2 = text();
    it.bonus_3 = text();
    it.bonus_4 = text();
    it.bonus_5 = text();
    it.salesclerkname = text();
}

bool SaleItemDao::listItems(QList<RDtoSaleItem*>& list, qint64 saleId, const ItemQuery& what)
{
    ItemQuery newest = what;
    newest.newestFirst = true;
    DaoQuery& q = itemQuery(saleId, newest);
    const int before = list.size();
    while (q.next()) {
        auto* item = new RDtoSaleItem;
        fillItem(q, *item);
        list.append(item);
    }
    q.finish();
    return list.size() > before;
}

void SaleItemDao::addNote(qint64 itemId, const QString& noteCode, const QString& noteName, qint64 price)
{
    DaoQuery q(connectionName);
    q.prepare(QStringLiteral(
        "insert into POS_SALE_ITEM_NOTE (sale_item_id,note_code,note_name,price) values (?,?,?,?)"));
    q.addBindValue(itemId);
    q.addBindValue(textOrNull(noteCode));
    q.addBindValue(noteName);
    q.addBindValue(price);
    q.exec();
    DaoQuery up(connectionName);
    up.prepare(QStringLiteral("update POS_SALE_ITEM set notes=coalesce(notes||', ','')||? where id=?"));
    up.addBindValue(noteName);
    up.addBindValue(itemId);
    up.exec();
}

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
    q.prepare(QStringLiteral(
        "select v.id,v.sale_item_id,v.variation_code,v.variation_name,v.price,v.quantity,0,1,v.issued_at from POS_SALE_ITEM_VARIANT v,POS_SALE_ITEM i where i.sale_id=? and v.sale_item_id=i.id order by v.variation_name"));
    q.addBindValue(saleId);
    q.exec();
    std::vector<SaleItemVariant> list;
    while (q.next()) {
        SaleItemVariant v;
        v.id = q.value(0).toLongLong();
        v.sale_item_id = q.value(1).toLongLong();
        v.variation_code = q.value(2).toString();
        v.variation_name = q.value(3).toString();
        v.price = q.value(4).toLongLong();
        v.quantity = q.value(5).toLongLong();
        v.unused0 = q.value(6).toInt();
        v.unused1 = q.value(7).toInt();
        v.issued_at = q.value(8).toString();
        list.push_back(v);
    }
    return list;
}

void SaleItemVariantDao::insert(qint64 saleItemId, const QString& code, const QString& name, qint64 price,
                                qint64 quantity)
{
    DaoQuery q(connectionName);
    q.prepare(QStringLiteral(
        "insert into POS_SALE_ITEM_VARIANT (sale_item_id,variation_code,variation_name,price,quantity) values (?,?,?,?,?)"));
    q.addBindValue(saleItemId);
    q.addBindValue(code);
    q.addBindValue(name);
    q.addBindValue(price);
    q.addBindValue(quantity);
    q.exec();
}
