/*
 * Stores the lines of a sale in POS_SALE_ITEM and their preparation notes in POS_SALE_ITEM_NOTE,
 * and reads them back through driver queries or, for listItems on SQLite, through SqliteStatement.
 * Lines form a tree through parent_id: quantity changes, cancellations, kitchen and bill stamps,
 * delivery types and clerks reach a line's sub-lines as well as the line. A line is in force while
 * summarized_quantity > 0. Cancelling takes lines out of force and writes a negated offset row,
 * and moveRows and splitOff carry lines to another sale. Money columns are checked against a
 * 32-bit range before writing, and only changeQuantity commits here. The document's totals are not
 * written here: insertItem and addQuantity report through TotalsDelta how a sale's amount and VAT
 * moved.
 */
#include "data/saleitemdao.h"

#include "core/db.h"
#include "core/qslog.h"
#include "core/vkexception.h"
#include "core/vkmoney.h"
#include "data/session.h"
#include "data/sqlitestatement.h"
#include "data/tablebuilder.h"

#include <limits>
#include <optional>

using namespace Column;

namespace
{
// Bounds the absolute initial quantity accepted by insertItem and addQuantity: 999999 or -999999
// passes, 1000000 or -1000000 is refused.
constexpr qint64 maxQuantity = 999999; // numeric(6)

// POS_SALE_ITEM, written once: its CREATE TABLE and the select list of its rows.
const ColumnList& saleItemTable()
{
    // Built by the lambda on the first call; the function-local static makes that happen once.
    // createTable and the select list both read this one list, so a column added here appears in
    // both.
    static const ColumnList columns = [] {
        ColumnList list;
        const ColumnCollector col{list};
        col("id", Int, 0, primaryKey());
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
        return list;
    }();
    return columns;
}

// The select list of a line; the bonus flag comes from the product when the bonus tables are joined.
QString itemColumns(const QString& bonusFlag)
{
    // The select list is built once, with each column prefixed by alias t. Each call copies it
    // before replacing, so the cached text never changes. With bonusFlag "p.bonus_applicable" the
    // column reads "p.bonus_applicable as was_bonus_applicable"; with "t.was_bonus_applicable" it
    // reads "t.was_bonus_applicable as was_bonus_applicable".
    static const QString columns = selectList(saleItemTable(), QStringLiteral("t"));
    return QString(columns).replace(QLatin1String("t.was_bonus_applicable"),
                                    bonusFlag + QLatin1String(" as was_bonus_applicable"));
}

// True when v fits a signed 32-bit column: 2147483647 passes and 2147483648 fails. Callers check
// before writing, so an out-of-range money value or total is refused instead of written.
bool fitsColumn(qint64 v)
{
    return v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max();
}

// An empty string binds as a typed string null, so optional text columns hold null rather than an
// empty text.
QVariant textOrNull(const QString& s)
{
    return s.isEmpty() ? QVariant(QVariant::String) : QVariant(s);
}
QVariant idOrNull(qint64 v)
{
    // Negative ids, the -1 used as "none" throughout this code, bind as a typed 64-bit null.
    return v < 0 ? QVariant(QVariant::LongLong) : QVariant(v);
}
} // namespace

void SaleItemDao::createTable()
{
    {
        // The inner block gives the line table a builder of its own; the note table below starts
        // with a fresh one.
        TableBuilder b(connectionName);
        b.createTable(QStringLiteral("POS_SALE_ITEM"));
        b.addColumns(saleItemTable());
        b.execute();
        // Indexes are added after execute() has created the table.
        b.createIndex(QStringLiteral("IDX_POSSALEITEM_0"), QStringLiteral("sale_id,issued_at"));
        // Merging and cancelling look for a product's lines in a sale, quantity changes for sub-lines.
        b.createIndex(QStringLiteral("IDX_POSSALEITEM_1"), QStringLiteral("sale_id,product_barcode"));
        // Serves the sub-line lookups by parent_id in addQuantity, cancelLine and descendants, and
        // the "parent_id in (...)" clauses of the stamp updates.
        b.createIndex(QStringLiteral("IDX_POSSALEITEM_2"), QStringLiteral("parent_id"));
        // Covers the document totals written after every line change, without reading whole rows.
        b.createIndex(QStringLiteral("IDX_POSSALEITEM_3"), QStringLiteral("sale_id,amount,vat_total"));
    }
    // The preparation notes chosen for a line ("az acılı", "soğansız").
    TableBuilder b(connectionName);
    // Each note row belongs to one line through sale_item_id; addNote also appends the note's name
    // to the line's notes column.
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
    // Reads the product's lines that are still in force, newest first, so a cancellation takes
    // from the latest lines before older ones.
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "select id,initial_quantity,summarized_quantity,discount_rate,discount_total,salesclerk,sale_type from POS_SALE_ITEM where sale_id=:sale_id and product_barcode=:product_barcode and summarized_quantity>0 order by id desc"));
    q.bindValue(QStringLiteral(":sale_id"), saleId);
    q.bindValue(QStringLiteral(":product_barcode"), line.product_barcode);
    q.exec();
    // A line that may be reduced partly: its id and the quantity it still has in force.
    struct Candidate {
        qint64 id, summarized;
    };
    std::vector<Candidate> candidates;
    // Set as soon as any line in force exists, so that "only whole-only lines, none matching" can
    // be told apart from "no lines at all" when the plan falls short.
    bool anyLine = false;
    // The cancelling line carries a negative quantity, and its magnitude is what must be taken
    // back: -2000 gives 2000.
    const qint64 wanted = -line.initial_quantity;
    *matched = -1;
    while (q.next()) {
        anyLine = true;
        RowReader r(q);
        const qint64 id = r.number("id");
        const qint64 initial = r.number("initial_quantity");
        const qint64 summarized = r.number("summarized_quantity");
        const bool discounted = r.integer("discount_rate") != 0 || r.number("discount_total") != 0;
        const bool byClerk = !r.text("salesclerk").isEmpty();
        const QString saleType = r.text("sale_type");
        // Only whole lines can be cancelled when a part of them would leave a discount or a clerk's
        // share behind, and weighed or portioned products cannot be split.
        const bool wholeOnly =
            discounted || byClerk || saleType == QLatin1String("E") || saleType == QLatin1String("P");
        // A whole-only line is used only when its initial quantity equals the quantity wanted, and
        // the first such match ends the search. Candidates collected before it are then ignored.
        if (wholeOnly) {
            if (initial == wanted) {
                *matched = id;
                break;
            }
            continue;
        }
        candidates.push_back({id, summarized});
    }
    q.finish();
    // A matched whole-only line leaves force at once with nothing partial left behind. The caller
    // reads its id through `matched` and copies its money, negated, onto the cancelling row.
    if (*matched >= 0) {
        DaoQuery up(connectionName);
        up.prepare(
            QStringLiteral("update POS_SALE_ITEM set summarized_quantity=:summarized_quantity where id=:id"));
        up.bindValue(QStringLiteral(":summarized_quantity"), 0);
        up.bindValue(QStringLiteral(":id"), *matched);
        up.exec();
        return 0;
    }
    // Plan the whole reduction before writing anything: a cancellation that cannot be met in full
    // must leave every line as it was.
    std::vector<std::pair<qint64, qint64>> plan;
    // Example: wanted is 3000 and the candidates, newest first, have 2000 and 2000 in force. The
    // plan sets the first to 0 and the second to 1000, and remaining reaches 0.
    qint64 remaining = wanted;
    for (const Candidate& c : candidates) {
        if (remaining <= 0)
            break;
        const qint64 take = qMin(c.summarized, remaining);
        plan.emplace_back(c.id, c.summarized - take);
        remaining -= take;
    }
    // A shortfall writes nothing. NothingToReducePartly means lines existed but all were
    // whole-only and none matched exactly; NotEnoughInForce covers no lines at all and too little
    // in force.
    if (remaining > 0)
        return anyLine && candidates.empty() ? SaleItemCode::NothingToReducePartly
                                             : SaleItemCode::NotEnoughInForce;
    DaoQuery up(connectionName);
    up.prepare(
        QStringLiteral("update POS_SALE_ITEM set summarized_quantity=:summarized_quantity where id=:id"));
    // One prepared update is bound again for each planned step, and each step writes a line's new
    // quantity in force.
    for (const auto& step : plan) {
        up.bindValue(QStringLiteral(":summarized_quantity"), step.second);
        up.bindValue(QStringLiteral(":id"), step.first);
        up.exec();
    }
    return 0;
}

qint64 SaleItemDao::insertRow(qint64 saleId, const RDtoSaleItem& line, qint64 amount, bool special)
{
    // Writes one row from the line as given, without refusals of its own; insertItem and splitOff
    // check their values first. `amount` is bound as passed, and `special` zeroes the unit price,
    // total price and VAT columns.
    Statement q = statement(QStringLiteral(
        "insert into POS_SALE_ITEM (sale_id, product_barcode, product_name, product_plu, entered_barcode, department_code, lane_number, group_code, special_code,selection_type, tax_rate, unit, initial_quantity,quantity_multiplier, summarized_quantity, initial_unit_price, variants_total_price,unit_price, total_price, amount, vat_total, discount_rate, discount_total, price_number, instalment_count, was_promotion_applicable,was_bonus_applicable,was_smilecard_applicable,serial_no,sale_type,edited_item,extratip_item,salesclerk,parent_id,delivery_type,section_table_id,section_table_chair,kitchen_printed_at,kitchen_printed_by,medicine_order_number,medicine_part_number,medicine_last_date,medicine_special_code,issued_by) values (:sale_id,:product_barcode,:product_name,:product_plu,:entered_barcode,:department_code,:lane_number,:group_code,:special_code,:selection_type,:tax_rate,:unit,:initial_quantity,:quantity_multiplier,:summarized_quantity,:initial_unit_price,:variants_total_price,:unit_price,:total_price,:amount,:vat_total,:discount_rate,:discount_total,:price_number,:instalment_count,:was_promotion_applicable,:was_bonus_applicable,:was_smilecard_applicable,:serial_no,:sale_type,:edited_item,:extratip_item,:salesclerk,:parent_id,:delivery_type,:section_table_id,:section_table_chair,:kitchen_printed_at,:kitchen_printed_by,:medicine_order_number,:medicine_part_number,:medicine_last_date,:medicine_special_code,:issued_by)"));
    // Binds null when isNull holds, otherwise the number. Used for optional numeric columns whose
    // "none" is a negative or below-one value.
    auto orNull = [&q](const char* name, qint64 value, bool isNull) {
        if (isNull)
            q.bindNull(name);
        else
            q.bind(name, value);
    };
    q.bind(":sale_id", saleId);
    q.bind(":product_barcode", line.product_barcode);
    // Names are kept to their column so a long product name never stops a sale.
    q.bind(":product_name", line.product_name.left(20));
    q.bindTextOrNull(":product_plu", line.product_plu);
    // The entered barcode is stored only when it differs from the product's own, so a scan of the
    // product's barcode leaves the column null.
    q.bindTextOrNull(":entered_barcode",
                     line.entered_barcode == line.product_barcode ? QString() : line.entered_barcode);
    q.bind(":department_code", line.department_code);
    q.bindTextOrNull(":lane_number", line.lane_number);
    q.bindTextOrNull(":group_code", line.group_code);
    q.bindTextOrNull(":special_code", line.special_code);
    q.bind(":selection_type", line.selection_type);
    q.bind(":tax_rate", line.tax_rate);
    q.bind(":unit", line.unit.left(4));
    q.bind(":initial_quantity", line.initial_quantity);
    // A special line stores multiplier 1. Otherwise a multiplier below 1 counts as none and is
    // stored null, which readers turn back into 1000.
    orNull(":quantity_multiplier", special ? 1 : line.quantity_multiplier,
           !special && line.quantity_multiplier < 1);
    // A negative (cancelling) quantity is stored with 0 in force, so an offset row never counts as
    // a line in force itself.
    q.bind(":summarized_quantity", qMax<qint64>(line.initial_quantity, 0));
    q.bind(":initial_unit_price", line.initial_unit_price);
    q.bind(":variants_total_price", line.variants_total_price);
    q.bind(":unit_price", special ? 0 : line.unit_price);
    q.bind(":total_price", special ? 0 : line.total_price);
    q.bind(":amount", amount);
    q.bind(":vat_total", special ? 0 : line.vat_total);
    q.bind(":discount_rate", line.discount_rate);
    q.bind(":discount_total", line.discount_total);
    q.bind(":price_number", line.price_number);
    q.bind(":instalment_count", line.instalment_count);
    q.bind(":was_promotion_applicable", line.was_promotion_applicable ? 1 : 0);
    q.bind(":was_bonus_applicable", line.was_bonus_applicable ? 1 : 0);
    q.bind(":was_smilecard_applicable", line.was_smilecard_applicable ? 1 : 0);
    q.bindTextOrNull(":serial_no", line.serial_no);
    // An empty sale type is stored as "H", the same as the column's default.
    q.bind(":sale_type", line.sale_type.isEmpty() ? QStringLiteral("H") : line.sale_type);
    q.bind(":edited_item", line.edited_item ? 1 : 0);
    q.bind(":extratip_item", line.extratip_item ? 1 : 0);
    q.bindTextOrNull(":salesclerk", line.salesclerk);
    orNull(":parent_id", line.parent_id, line.parent_id < 0);
    orNull(":delivery_type", line.delivery_type, line.delivery_type < 0);
    orNull(":section_table_id", line.section_table_id, line.section_table_id < 0);
    orNull(":section_table_chair", line.section_table_chair, line.section_table_chair < 0);
    q.bindTextOrNull(":kitchen_printed_at", line.kitchen_printed_at);
    q.bindTextOrNull(":kitchen_printed_by", line.kitchen_printed_by);
    q.bindTextOrNull(":medicine_order_number", line.medicine_order_number);
    q.bindTextOrNull(":medicine_part_number", line.medicine_part_number);
    q.bindTextOrNull(":medicine_last_date", line.medicine_last_date);
    q.bindTextOrNull(":medicine_special_code", line.medicine_special_code);
    // The active user is written as issuer; issued_at is taken from the column's default of the
    // current time.
    q.bind(":issued_by", Session::activeUserKey());
    q.exec();
    // The new row's id is returned to the caller.
    return q.lastInsertId();
}

qint64 SaleItemDao::insertItem(qint64 saleId, int saleType, const RDtoSaleItem& line, TotalsDelta* added)
{
    // Refusals come back as negative SaleItemCode values before anything is written. A zero total
    // price is accepted only for selection_type 3.
    if (line.tax_rate < 0)
        return SaleItemCode::NegativeTax;
    if (line.total_price == 0 && line.selection_type != 3)
        return SaleItemCode::ZeroPrice;
    // A line of sale type "T" is stored with zero amount, unit price, total price and VAT.
    const bool special = line.sale_type == QLatin1String("T");
    // Example: total_price 5000 with discount_total 500 gives amount 4500.
    const qint64 amount = special ? 0 : line.total_price - line.discount_total;
    // Any quantity or money value outside its column refuses the whole line, and the error log
    // names the product.
    if (std::llabs(line.initial_quantity) > maxQuantity || !fitsColumn(line.total_price) ||
        !fitsColumn(amount) || !fitsColumn(line.vat_total) || !fitsColumn(line.unit_price) ||
        !fitsColumn(line.initial_unit_price)) {
        QLOG_ERROR() << "Sale line refused: quantity or amount beyond its column" << line.product_barcode
                     << line.initial_quantity << line.total_price;
        return SaleItemCode::Failed;
    }
    // The cancellation and the insert happen together or not at all. A lone insert needs no
    // savepoint on SQLite (a failed statement undoes itself there); PostgreSQL always needs one.
    const bool cancelling = line.initial_quantity < 0 && saleType != 11 && saleType != 12;
    std::optional<Savepoint> sp;
    if (cancelling || !isSqlite())
        sp.emplace(connectionName, "vk_item");
    qint64 matched = -1;
    if (cancelling) {
        // A negative code means cancel() changed no line, and no row is inserted.
        const qint64 code = cancel(saleId, line, &matched);
        if (code < 0)
            return code;
    }
    // The cancelling row itself is written with its own values first; a matched line's money
    // replaces them below.
    const qint64 id = insertRow(saleId, line, amount, special);
    if (matched >= 0) {
        // The cancelling line offsets the matched one exactly, discount and VAT included.
        auto m = readItem(matched);
        DaoQuery up(connectionName);
        up.prepare(QStringLiteral(
            "update POS_SALE_ITEM set discount_rate=:discount_rate,discount_total=:discount_total,initial_unit_price=:initial_unit_price,variants_total_price=:variants_total_price,unit_price=:unit_price,total_price=:total_price,amount=:amount,vat_total=:vat_total where id=:id"));
        up.bindValue(QStringLiteral(":discount_rate"), -m->discount_rate);
        up.bindValue(QStringLiteral(":discount_total"), -m->discount_total);
        up.bindValue(QStringLiteral(":initial_unit_price"), m->initial_unit_price);
        up.bindValue(QStringLiteral(":variants_total_price"), m->variants_total_price);
        up.bindValue(QStringLiteral(":unit_price"), m->unit_price);
        up.bindValue(QStringLiteral(":total_price"), -m->total_price);
        up.bindValue(QStringLiteral(":amount"), -m->amount);
        up.bindValue(QStringLiteral(":vat_total"), -m->vat_total);
        up.bindValue(QStringLiteral(":id"), id);
        up.exec();
    }
    // Released only when a savepoint was opened, that is for a cancellation or outside SQLite.
    if (sp)
        sp->release();
    // Only an ordinary insert reports what it added; a cancellation leaves `added` as it was.
    if (added && !cancelling && id >= 0) {
        added->saleId = saleId;
        added->amount = amount;
        added->vat = special ? 0 : line.vat_total;
    }
    return id;
}

qint64 SaleItemDao::findMergeCandidate(qint64 saleId, const QString& barcode, qint64 multiplier)
{
    // Finds the newest line that a new scan of the same product can add to. It must be a top-level
    // line in force, never edited or treated, without notes, not sent to kitchen or bill, not
    // paid, and of none of the sale types E, B, P or T. coalesce(max(id),-1) returns one row even
    // when nothing qualifies, giving -1.
    static const QString sql = QStringLiteral(
        "select coalesce(max(id),-1) as id from POS_SALE_ITEM where sale_id=:sale_id and parent_id is null and product_barcode=:product_barcode and coalesce(quantity_multiplier,1000)=:quantity_multiplier and edited_item=0 and summarized_quantity>0 and treated_item=0 and notes is null and bill_printed_at is null and kitchen_printed_at is null and payment_performed_at is null and sale_type!='E' and sale_type!='B' and sale_type!='P' and sale_type!='T'");
    Statement q = statement(sql);
    q.bind(":sale_id", saleId);
    q.bind(":product_barcode", barcode);
    // A multiplier of 0 or less is looked up as 1000, the same value the SQL uses for a stored
    // null, so a line stored without a multiplier merges with a request without one.
    q.bind(":quantity_multiplier", multiplier <= 0 ? 1000 : multiplier);
    qint64 id = -1;
    if (q.next())
        id = q.number("id", -1);
    q.finish();
    return id;
}

void SaleItemDao::writeQuantities(const RDtoSaleItem& i)
{
    // Writes only the quantity and money columns of a line read earlier; every other column keeps
    // its stored value.
    Statement up = statement(QStringLiteral(
        "update POS_SALE_ITEM set initial_quantity=:initial_quantity,summarized_quantity=:summarized_quantity,total_price=:total_price,discount_rate=:discount_rate,discount_total=:discount_total,amount=:amount,vat_total=:vat_total where id=:id"));
    up.bind(":initial_quantity", i.initial_quantity);
    up.bind(":summarized_quantity", i.summarized_quantity);
    up.bind(":total_price", i.total_price);
    up.bind(":discount_rate", i.discount_rate);
    up.bind(":discount_total", i.discount_total);
    up.bind(":amount", i.amount);
    up.bind(":vat_total", i.vat_total);
    up.bind(":id", i.id);
    up.exec();
}

qint64 SaleItemDao::addQuantity(qint64 itemId, qint64 delta, bool skipSubLines, TotalsDelta* moved)
{
    // Reads only the columns the arithmetic needs. An unknown id returns -1 with nothing written.
    auto line = readForQuantity(itemId);
    if (!line)
        return -1;
    // Quantities stay within their column and never fall below zero.
    const qint64 newSummarized = line->summarized_quantity + delta;
    // Example: summarized 1000 with delta -2000 gives -1000 and is refused. So is a change that
    // would take the absolute initial quantity past maxQuantity.
    if (newSummarized < 0 || line->initial_quantity + delta < 0 ||
        std::llabs(line->initial_quantity + delta) > maxQuantity)
        return -1;
    struct Sub {
        qint64 id, initial, summarized, unitPrice;
        int taxRate;
        qint64 amount, vat;
    };
    std::vector<Sub> subs;
    // With skipSubLines the sub-lines keep their quantities, and only the parent changes.
    if (!skipSubLines) {
        // Sub-lines (menu parts) whose quantity still equals the parent's follow it, each by its own
        // per-parent quantity. Rounded and priced here so both dialects store whole kuruş and the
        // VAT keeps up with the amount.
        Statement r = statement(QStringLiteral(
            "select id,initial_quantity,summarized_quantity,unit_price,tax_rate,amount,vat_total from POS_SALE_ITEM where parent_id=:parent_id and summarized_quantity=:summarized_quantity"));
        r.bind(":parent_id", itemId);
        // Only sub-lines whose quantity in force equals the parent's before the change are
        // selected; one changed on its own is left as it is.
        r.bind(":summarized_quantity", line->summarized_quantity);
        while (r.next()) {
            Sub sub;
            sub.id = r.number("id");
            sub.initial = r.number("initial_quantity");
            sub.summarized = r.number("summarized_quantity");
            sub.unitPrice = r.number("unit_price");
            sub.taxRate = r.integer("tax_rate");
            sub.amount = r.number("amount");
            sub.vat = r.number("vat_total");
            subs.push_back(sub);
        }
        r.finish();
    }
    // Several rows change together only with sub-lines; PostgreSQL needs the savepoint anyway.
    std::optional<Savepoint> sp;
    // With no sub-lines on SQLite a single update is written, so no savepoint is opened.
    if (!subs.empty() || !isSqlite())
        sp.emplace(connectionName, "vk_quantity");
    TotalsDelta change;
    change.saleId = line->sale_id;
    {
        // Example: delta 2000 gives factor 2.0. A sub-line with initial 1000 and 1000 in force
        // moves to 1000 + round(1000 × 2.0) = 3000, and at unit_price 1500 its total becomes
        // round(1500 × 3000 / 1000) = 4500.
        const double factor = double(delta) / 1000.0;
        for (const Sub& sub : subs) {
            const qint64 summarized =
                sub.summarized + VkPlatform::roundHalfAway(double(sub.initial) * factor);
            const qint64 total =
                VkPlatform::roundHalfAway(double(sub.unitPrice) * double(summarized) / 1000.0);
            Statement up = statement(QStringLiteral(
                "update POS_SALE_ITEM set summarized_quantity=:summarized_quantity,total_price=:total_price,amount=:amount,vat_total=:vat_total where id=:id"));
            // VAT is recomputed as included in the new total at the sub-line's own tax rate, and
            // the amount is set equal to the total.
            const qint64 vat = VkPlatform::includedTax(double(total), sub.taxRate, 2);
            up.bind(":summarized_quantity", summarized);
            up.bind(":total_price", total);
            up.bind(":amount", total);
            up.bind(":vat_total", vat);
            up.bind(":id", sub.id);
            up.exec();
            // Accumulates each sub-line's movement so the caller can move the document totals
            // without a full sum.
            change.amount += total - sub.amount;
            change.vat += vat - sub.vat;
        }
    }
    // The old money is kept so the reported change is the difference of this update alone.
    const qint64 oldAmount = line->amount, oldVat = line->vat_total;
    line->initial_quantity += delta;
    line->summarized_quantity = newSummarized;
    // Lowering the quantity clears discount_total before prices are recomputed; raising it keeps
    // the discount.
    if (delta < 0)
        line->discount_total = 0;
    // The line's own methods recompute prices and then amounts from the new quantities; the order
    // matters because the amounts are derived from the prices.
    line->computePrices();
    line->computeAmounts();
    // A result outside 32 bits returns -1 before the parent row is written.
    if (!fitsColumn(line->total_price) || !fitsColumn(line->amount) || !fitsColumn(line->vat_total))
        return -1;
    writeQuantities(*line);
    if (sp)
        sp->release();
    // The reported change is the sub-lines' movement plus the parent's, in amount and in VAT.
    if (moved) {
        change.amount += line->amount - oldAmount;
        change.vat += line->vat_total - oldVat;
        *moved = change;
    }
    // Success returns the line's own id.
    return itemId;
}

qint64 SaleItemDao::changeQuantity(qint64 itemId, qint64 delta, bool skipSubLines)
{
    // Commits after addQuantity whatever it returned, and reports no totals change to the caller.
    const qint64 result = addQuantity(itemId, delta, skipSubLines);
    Db::commit(connectionName, true);
    return result;
}

std::unique_ptr<RDtoSaleItem> SaleItemDao::readForQuantity(qint64 itemId)
{
    // Only what the arithmetic needs: merging runs on every scan and this is most of its reading.
    Statement r = statement(QStringLiteral(
        "select id,sale_id,initial_quantity,summarized_quantity,quantity_multiplier,initial_unit_price,variants_total_price,discount_rate,discount_total,promotion_total,treated_item,tax_rate,unit_price,amount,vat_total from POS_SALE_ITEM where id=:id"));
    r.bind(":id", itemId);
    std::unique_ptr<RDtoSaleItem> item;
    // An unknown id yields a null pointer.
    if (r.next()) {
        item = std::make_unique<RDtoSaleItem>();
        item->id = r.number("id");
        item->sale_id = r.number("sale_id");
        item->initial_quantity = r.number("initial_quantity");
        item->summarized_quantity = r.number("summarized_quantity");
        // A null multiplier reads as 1000, the same default as fillItemFrom.
        item->quantity_multiplier = r.number("quantity_multiplier", 1000);
        item->initial_unit_price = r.number("initial_unit_price");
        item->variants_total_price = r.number("variants_total_price");
        item->discount_rate = r.integer("discount_rate");
        item->discount_total = r.number("discount_total");
        item->promotion_total = r.number("promotion_total");
        item->treated_item = r.flag("treated_item");
        item->tax_rate = r.integer("tax_rate");
        item->unit_price = r.number("unit_price");
        item->amount = r.number("amount");
        item->vat_total = r.number("vat_total");
    }
    r.finish();
    return item;
}

std::unique_ptr<RDtoSaleItem> SaleItemDao::readItem(qint64 itemId)
{
    ItemQuery what;
    what.itemId = itemId;
    // Sale id -1 leaves the sale out of the SQL, so the item id alone selects the row. The full
    // select list is read, without the bonus and clerk-name joins unless the default ItemQuery
    // asks for them.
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
    // Prepares and runs the query held by the caller, unlike itemQuery, which runs the query
    // returned by prepared().
    q.setForwardOnly(true);
    q.prepare(itemSql(saleId, what));
    bindItemQuery(q, saleId, what);
    q.exec();
}

DaoQuery& SaleItemDao::itemQuery(qint64 saleId, const ItemQuery& what)
{
    // The returned query comes from prepared(), not from the caller; callers in this code finish
    // it once they have read its rows.
    DaoQuery& q = prepared(itemSql(saleId, what));
    bindItemQuery(q, saleId, what);
    q.exec();
    return q;
}

void SaleItemDao::bindItemQuery(DaoQuery& q, qint64 saleId, const ItemQuery& what)
{
    // Binds exactly the names that itemSql adds for the same saleId and ItemQuery, so a filter
    // added in one must be added in the other. listItems repeats these binds for SQLite.
    if (saleId >= 0)
        q.bindValue(QStringLiteral(":sale_id"), saleId);
    if (what.parentId >= 0)
        q.bindValue(QStringLiteral(":parent_id"), what.parentId);
    if (!what.barcode.isEmpty())
        q.bindValue(QStringLiteral(":product_barcode"), what.barcode);
    if (what.itemId >= 0)
        q.bindValue(QStringLiteral(":id"), what.itemId);
}

QString SaleItemDao::itemSql(qint64 saleId, const ItemQuery& what) const
{
    const bool withBonus = what.withBonus, withClerkName = what.withClerkName;
    const QString& barcode = what.barcode;
    const int quantityMode = int(what.quantityMode);
    const qint64 parentId = what.parentId, itemId = what.itemId;
    const bool newestFirst = what.newestFirst;
    // Mode 3 joins the notes, which gives one row for each note, and distinct folds them back into
    // one row per line. Only lines with at least one note are returned.
    QString sql = quantityMode == 3 ? QStringLiteral("select distinct ") : QStringLiteral("select ");
    // Both branches give the same column names, so fillItemFrom reads every query alike; a select
    // without joins yields nulls for the bonus and clerk-name columns.
    sql += itemColumns(withBonus ? QStringLiteral("p.bonus_applicable")
                                 : QStringLiteral("t.was_bonus_applicable"));
    sql += withBonus
               ? QStringLiteral(",b.bonus_1,b.bonus_2,b.bonus_3,b.bonus_4,b.bonus_5")
               : QStringLiteral(
                     ",null as bonus_1,null as bonus_2,null as bonus_3,null as bonus_4,null as bonus_5");
    sql += withClerkName ? QStringLiteral(",c.name as salesclerkname")
                         : QStringLiteral(",null as salesclerkname");
    sql += QStringLiteral(" from POS_SALE_ITEM t");
    if (quantityMode == 3)
        sql += QStringLiteral(" join POS_SALE_ITEM_NOTE v on (t.id=v.sale_item_id)");
    // A line gets bonus values only when its product is bonus-applicable and a bonus row for its
    // PLU is valid at the current time. Otherwise the left joins give nulls.
    if (withBonus)
        sql +=
            QStringLiteral(
                " left join POS_PRODUCT p on (t.product_barcode=p.barcode) left join POS_PRODUCT_BONUS b on (p.bonus_applicable=1 and p.plu=b.plu and ") +
            Db::currentTimestampSql(connectionName) +
            QStringLiteral(" between b.valid_from and b.valid_until)");
    if (withClerkName)
        sql += QStringLiteral(" left join POS_USER c on (t.salesclerk=c.type||'.'||c.code)");
    // "1=1" lets every filter below begin with "and", whichever filters apply.
    sql += QStringLiteral(" where 1=1");
    if (saleId >= 0)
        sql += QStringLiteral(" and t.sale_id=:sale_id");
    if (parentId >= 0)
        sql += QStringLiteral(" and t.parent_id=:parent_id");
    if (!barcode.isEmpty())
        sql += QStringLiteral(" and t.product_barcode=:product_barcode");
    if (itemId >= 0)
        sql += QStringLiteral(" and t.id=:id");
    // Mode 1 keeps lines with zero in force and drops negative quantities; modes 2 and 3 keep only
    // lines in force.
    if (quantityMode == 1)
        sql += QStringLiteral(" and t.summarized_quantity>=0");
    else if (quantityMode == 2 || quantityMode == 3)
        sql += QStringLiteral(" and t.summarized_quantity>0");
    // Without newestFirst, top-level lines come first in id order, since coalesce turns their null
    // parent into -1, followed by sub-lines grouped by parent id.
    sql += newestFirst ? QStringLiteral(" order by t.id desc")
                       : QStringLiteral(" order by coalesce(t.parent_id,-1),t.id");
    return sql;
}

namespace
{
// Repeating columns share one string per run of equal rows where SQLite's rows are read.
QString sharedText(RowReader& r, const char* column)
{
    // The driver's rows have nothing to share, so this reads plain text. Overload resolution on
    // the row type picks this or the SQLite version inside fillItemFrom.
    return r.text(column);
}

QString sharedText(SqliteStatement& s, const char* column)
{
    // Columns that repeat across rows, such as unit, sale type, clerk and stamps, are read through
    // this so equal values can share one string.
    return s.sharedText(column);
}

// One reading of a line for both paths: the driver's rows and SQLite's own.
template <class Row> void fillItemFrom(Row& r, RDtoSaleItem& it)
{
    it.id = r.number("id");
    it.sale_id = r.number("sale_id");
    it.product_barcode = r.text("product_barcode");
    it.product_name = r.text("product_name");
    it.product_plu = r.text("product_plu");
    it.entered_barcode = r.text("entered_barcode");
    it.unit = sharedText(r, "unit");
    it.department_code = sharedText(r, "department_code");
    it.tax_rate = r.integer("tax_rate");
    it.lane_number = r.text("lane_number");
    it.group_code = r.text("group_code");
    it.special_code = r.text("special_code");
    it.selection_type = r.integer("selection_type");
    it.initial_quantity = r.number("initial_quantity");
    it.quantity_multiplier = r.number("quantity_multiplier", 1000);
    it.summarized_quantity = r.number("summarized_quantity");
    it.initial_unit_price = r.number("initial_unit_price");
    it.variants_total_price = r.number("variants_total_price");
    it.unit_price = r.number("unit_price");
    it.total_price = r.number("total_price");
    it.discount_rate = r.integer("discount_rate");
    it.discount_total = r.number("discount_total");
    it.discount_approved_by = r.text("discount_approved_by");
    it.price_number = r.integer("price_number");
    it.instalment_count = r.integer("instalment_count");
    it.was_promotion_applicable = r.flag("was_promotion_applicable");
    it.was_bonus_applicable = r.flag("was_bonus_applicable");
    it.was_smilecard_applicable = r.flag("was_smilecard_applicable");
    it.earned_bonus = r.number("earned_bonus");
    it.promotion_total = r.number("promotion_total");
    it.promotion_applied_quantity = r.number("promotion_applied_quantity");
    it.promotion_log = r.text("promotion_log");
    it.amount = r.number("amount");
    it.vat_total = r.number("vat_total");
    it.serial_no = r.text("serial_no");
    it.sale_type = sharedText(r, "sale_type");
    it.edited_item = r.flag("edited_item");
    it.treated_item = r.flag("treated_item");
    it.salesclerk = sharedText(r, "salesclerk");
    it.parent_id = r.number("parent_id", -1);
    it.delivery_type = r.integer("delivery_type", -1);
    it.moved_from_sale_id = r.number("moved_from_sale_id", -1);
    it.section_table_id = r.number("section_table_id", -1);
    it.section_table_chair = r.integer("section_table_chair", -1);
    it.kitchen_printed_at = sharedText(r, "kitchen_printed_at");
    it.kitchen_printed_by = sharedText(r, "kitchen_printed_by");
    it.kitchen_printer_codes = sharedText(r, "kitchen_printer_codes");
    it.bill_printed_at = sharedText(r, "bill_printed_at");
    it.bill_printed_by = sharedText(r, "bill_printed_by");
    it.payment_performed_at = r.text("payment_performed_at");
    it.payment_performed_by = r.text("payment_performed_by");
    it.paid_amount = r.number("paid_amount");
    it.notes = r.text("notes");
    it.medicine_order_number = r.text("medicine_order_number");
    it.medicine_part_number = r.text("medicine_part_number");
    it.medicine_last_date = r.text("medicine_last_date");
    it.medicine_special_code = r.text("medicine_special_code");
    it.extratip_item = r.flag("extratip_item");
    it.issued_at = sharedText(r, "issued_at");
    it.issued_by = sharedText(r, "issued_by");
    it.bonus_1 = r.text("bonus_1");
    it.bonus_2 = r.text("bonus_2");
    it.bonus_3 = r.text("bonus_3");
    it.bonus_4 = r.text("bonus_4");
    it.bonus_5 = r.text("bonus_5");
    it.salesclerkname = sharedText(r, "salesclerkname");
}
} // namespace

void SaleItemDao::fillItem(DaoQuery& q, RDtoSaleItem& it)
{
    RowReader r(q);
    fillItemFrom(r, it);
}

bool SaleItemDao::listItems(QList<RDtoSaleItem*>& list, qint64 saleId, const ItemQuery& what)
{
    // Always reads newest first, whatever `what` asks for.
    ItemQuery newest = what;
    newest.newestFirst = true;
    // Rows are appended to the list's existing entries, and the return value says whether this
    // call appended any.
    const int before = list.size();
    // On SQLite the rows are read directly from SQLite; other databases take the driver path
    // below.
    if (sqliteDb()) {
        // A long check is opened often (every table touched): its rows come straight from SQLite.
        SqliteStatement& s = preparedSqlite(itemSql(saleId, newest));
        if (saleId >= 0)
            s.bind(":sale_id", saleId);
        if (newest.parentId >= 0)
            s.bind(":parent_id", newest.parentId);
        if (!newest.barcode.isEmpty())
            s.bind(":product_barcode", newest.barcode);
        if (newest.itemId >= 0)
            s.bind(":id", newest.itemId);
        try {
            while (s.next()) {
                // Each item is appended before it is filled, so a throw while filling still leaves
                // the new item in the caller's list. The list holds raw pointers, and nothing here
                // deletes them.
                auto* item = new RDtoSaleItem;
                list.append(item);
                fillItemFrom(s, *item);
            }
        } catch (...) {
            // The statement is finished on the error path too before the exception goes on.
            s.finish();
            throw;
        }
        s.finish();
        return list.size() > before;
    }
    DaoQuery& q = itemQuery(saleId, newest);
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
        "insert into POS_SALE_ITEM_NOTE (sale_item_id,note_code,note_name,price) values (:sale_item_id,:note_code,:note_name,:price)"));
    q.bindValue(QStringLiteral(":sale_item_id"), itemId);
    q.bindValue(QStringLiteral(":note_code"), textOrNull(noteCode));
    q.bindValue(QStringLiteral(":note_name"), noteName);
    q.bindValue(QStringLiteral(":price"), price);
    q.exec();
    DaoQuery up(connectionName);
    // Appends the note's name to the line's notes. coalesce turns a null list into an empty start,
    // so adding "soğansız" and then "az acılı" gives "soğansız, az acılı". A line with notes is no
    // longer a merge candidate.
    up.prepare(QStringLiteral("update POS_SALE_ITEM set notes=coalesce(notes||', ','')||:note where id=:id"));
    up.bindValue(QStringLiteral(":note"), noteName);
    up.bindValue(QStringLiteral(":id"), itemId);
    up.exec();
}

namespace
{
// Ids go into the statement as numbers written here, never as text from outside.
QString idList(const QList<qint64>& ids)
{
    QStringList out;
    out.reserve(ids.size());
    for (qint64 id : ids)
        out << QString::number(id);
    return out.join(QLatin1Char(','));
}
} // namespace

std::vector<SaleItemDao::KitchenRow> SaleItemDao::kitchenRouting(qint64 saleId, const QList<qint64>* itemIds,
                                                                 bool includePrinted)
{
    std::vector<KitchenRow> rows;
    // A null list means every line of the sale, while an empty list means none and returns without
    // a query.
    if (itemIds && itemIds->isEmpty())
        return rows;
    // Only lines with a positive initial quantity (cancelling rows are negative) whose product
    // names kitchen printers are returned. tree_path comes through the sale's table and has no
    // value when the sale has no table.
    QString sql = QStringLiteral(
        "select t.id,r.kitchen_printer_codes,c.tree_path from POS_SALE_ITEM t join POS_PRODUCT r on (t.product_barcode=r.barcode and r.kitchen_printer_codes is not null) join POS_SALE s on (t.sale_id=s.id) left join POS_SECTION_TABLE c on (s.section_table_id=c.id) where t.sale_id=:sale_id and t.initial_quantity>0");
    if (itemIds)
        sql += QStringLiteral(" and t.id in (") + idList(*itemIds) + QLatin1Char(')');
    // Unless already printed lines are wanted, only lines in force and not yet stamped are
    // returned.
    if (!includePrinted)
        sql += QStringLiteral(" and t.kitchen_printed_at is null and t.summarized_quantity>0");
    sql += QStringLiteral(" order by t.id");
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    q.prepare(sql);
    q.bindValue(QStringLiteral(":sale_id"), saleId);
    q.exec();
    while (q.next()) {
        RowReader r(q);
        KitchenRow row;
        row.id = r.number("id");
        row.printerCodes = r.text("kitchen_printer_codes");
        row.treePath = r.text("tree_path");
        rows.push_back(row);
    }
    return rows;
}

void SaleItemDao::markKitchenPrinted(qint64 saleId, const QList<qint64>& itemIds, bool clear)
{
    if (itemIds.isEmpty())
        return;
    const QString ids = idList(itemIds);
    // A cleared stamp names nobody: a user without a time would read as a half-sent line.
    DaoQuery q(connectionName);
    // Stamps the given lines and their direct sub-lines, one level only (parent_id in the list),
    // limited to this sale.
    q.prepare(QStringLiteral("update POS_SALE_ITEM set kitchen_printed_at=") +
              (clear ? QStringLiteral("null") : Db::currentTimestampSql(connectionName)) +
              QStringLiteral(",kitchen_printed_by=:user where sale_id=:sale_id and ((id in (") + ids +
              QStringLiteral(")) or (parent_id in (") + ids + QStringLiteral(")))"));
    // Clearing writes a null user together with the null time.
    q.bindValue(QStringLiteral(":user"),
                clear ? QVariant(QVariant::String) : QVariant(Session::activeUserKey()));
    q.bindValue(QStringLiteral(":sale_id"), saleId);
    q.exec();
}

void SaleItemDao::markBillPrinted(qint64 saleId, const QList<qint64>* itemIds)
{
    if (itemIds && itemIds->isEmpty())
        return;
    QString sql = QStringLiteral("update POS_SALE_ITEM set bill_printed_at=") +
                  Db::currentTimestampSql(connectionName) +
                  QStringLiteral(",bill_printed_by=:user where sale_id=:sale_id");
    // A null list stamps every line of the sale; a list stamps those lines and their direct
    // sub-lines.
    if (itemIds) {
        const QString ids = idList(*itemIds);
        sql += QStringLiteral(" and ((id in (") + ids + QStringLiteral(")) or (parent_id in (") + ids +
               QStringLiteral(")))");
    }
    DaoQuery q(connectionName);
    q.prepare(sql);
    q.bindValue(QStringLiteral(":user"), Session::activeUserKey());
    q.bindValue(QStringLiteral(":sale_id"), saleId);
    q.exec();
}

int SaleItemDao::countTopLevel(qint64 saleId, const QList<qint64>& itemIds, bool inForceOnly)
{
    if (itemIds.isEmpty())
        return 0;
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    // Counts only top-level lines of this sale among the ids, so sub-line ids and ids of other
    // sales do not count. inForceOnly also leaves out lines with nothing in force.
    q.prepare(
        QStringLiteral(
            "select count(*) as n from POS_SALE_ITEM where sale_id=:sale_id and parent_id is null and id in (") +
        idList(itemIds) + QLatin1Char(')') +
        (inForceOnly ? QStringLiteral(" and summarized_quantity>0") : QString()));
    q.bindValue(QStringLiteral(":sale_id"), saleId);
    q.exec();
    return q.next() ? RowReader(q).integer("n") : 0;
}

qint64 SaleItemDao::cancelLine(qint64 itemId, qint64 parentId)
{
    // A missing line, or one with nothing in force, is refused before anything is written.
    auto line = readItem(itemId);
    if (!line || line->summarized_quantity <= 0)
        return SaleItemCode::NotEnoughInForce;
    // Sub-lines still in force are collected before the parent changes, so the recursion below
    // knows which ones to cancel.
    std::vector<qint64> subs;
    {
        DaoQuery q(connectionName);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral(
            "select id from POS_SALE_ITEM where parent_id=:parent_id and summarized_quantity>0 order by id"));
        q.bindValue(QStringLiteral(":parent_id"), itemId);
        q.exec();
        while (q.next())
            subs.push_back(RowReader(q).number("id"));
    }
    DaoQuery up(connectionName);
    // The line leaves force before its offset row is written. Because the offset's quantity is
    // negative, insertRow stores it with 0 in force.
    up.prepare(QStringLiteral("update POS_SALE_ITEM set summarized_quantity=0 where id=:id"));
    up.bindValue(QStringLiteral(":id"), itemId);
    up.exec();

    RDtoSaleItem offset = *line;
    // The offset row hangs under parentId: the caller's value for the top line, or the parent's
    // offset row for each sub-line in the recursion.
    offset.parent_id = parentId;
    offset.initial_quantity = -line->summarized_quantity;
    // The line is whole when nothing of it was cancelled before, that is when its quantity in
    // force still equals its initial quantity.
    if (line->summarized_quantity == line->initial_quantity) {
        // The whole line: its own money negated, so the two add up to nothing to the kuruş.
        offset.discount_rate = -line->discount_rate;
        offset.discount_total = -line->discount_total;
        offset.total_price = -line->total_price;
        offset.amount = -line->amount;
        offset.vat_total = -line->vat_total;
    } else {
        // What earlier cancellations left: priced for the quantity still in force.
        offset.discount_total =
            -VkPlatform::roundHalfAway(double(line->discount_total) * double(line->summarized_quantity) /
                                       double(line->initial_quantity));
        // Example: discount_total 300 on initial 3000 with 1000 still in force gives -round(300 ×
        // 1000 / 3000) = -100. The rate is dropped, and prices and amounts are recomputed for the
        // negative quantity.
        offset.discount_rate = 0;
        offset.computePrices();
        offset.computeAmounts();
    }
    const bool special = line->sale_type == QLatin1String("T");
    const qint64 id = insertRow(line->sale_id, offset, offset.amount, special);
    // Each sub-line in force is cancelled the same way, its offset placed under this new row, and
    // its own sub-lines follow in turn.
    for (qint64 sub : subs)
        cancelLine(sub, id);
    // Returns the id of the offset row written for this line.
    return id;
}

void SaleItemDao::setDeliveryType(qint64 saleId, const QList<qint64>& itemIds, int deliveryType)
{
    if (itemIds.isEmpty())
        return;
    const QString ids = idList(itemIds);
    DaoQuery q(connectionName);
    // Sets the delivery type of the given lines and their direct sub-lines, limited to this sale.
    q.prepare(
        QStringLiteral(
            "update POS_SALE_ITEM set delivery_type=:delivery_type where sale_id=:sale_id and ((id in (") +
        ids + QStringLiteral(")) or (parent_id in (") + ids + QStringLiteral(")))"));
    q.bindValue(QStringLiteral(":delivery_type"), deliveryType);
    q.bindValue(QStringLiteral(":sale_id"), saleId);
    q.exec();
}

void SaleItemDao::setNotes(qint64 itemId, const QString& notes)
{
    DaoQuery q(connectionName);
    q.prepare(QStringLiteral("update POS_SALE_ITEM set notes=:notes where id=:id"));
    // Empty notes are stored as null, which makes the line a merge candidate again as far as notes
    // go.
    q.bindValue(QStringLiteral(":notes"), notes.isEmpty() ? QVariant(QVariant::String) : QVariant(notes));
    q.bindValue(QStringLiteral(":id"), itemId);
    q.exec();
}

// ---- the waiter's edits of lines in place ----

void SaleItemDao::linesInForce(qint64 saleId, std::vector<RDtoSaleItem>& lines)
{
    // The vector is cleared first, so it ends up holding only the sale's lines in force, as
    // copies.
    lines.clear();
    ItemQuery what;
    what.quantityMode = QuantityMode::Positive;
    DaoQuery& q = itemQuery(saleId, what);
    while (q.next()) {
        RDtoSaleItem item;
        fillItem(q, item);
        lines.push_back(item);
    }
    q.finish();
}

bool SaleItemDao::writeEditedMoney(const RDtoSaleItem& i)
{
    // Any money value outside 32 bits returns false before anything is written, so the row stays
    // as it was.
    for (qint64 v :
         {i.initial_unit_price, i.unit_price, i.total_price, i.discount_total, i.amount, i.vat_total})
        if (!fitsColumn(v))
            return false;
    // The statement is kept by prepared() and bound again for each edited line.
    DaoQuery& up = prepared(QStringLiteral(
        "update POS_SALE_ITEM set initial_unit_price=:initial_unit_price,unit_price=:unit_price,total_price=:total_price,discount_rate=:discount_rate,discount_total=:discount_total,discount_approved_by=:discount_approved_by,price_number=:price_number,amount=:amount,vat_total=:vat_total,edited_item=:edited_item,treated_item=:treated_item where id=:id"));
    up.bindValue(QStringLiteral(":initial_unit_price"), i.initial_unit_price);
    up.bindValue(QStringLiteral(":unit_price"), i.unit_price);
    up.bindValue(QStringLiteral(":total_price"), i.total_price);
    up.bindValue(QStringLiteral(":discount_rate"), i.discount_rate);
    up.bindValue(QStringLiteral(":discount_total"), i.discount_total);
    up.bindValue(QStringLiteral(":discount_approved_by"), textOrNull(i.discount_approved_by));
    up.bindValue(QStringLiteral(":price_number"), i.price_number);
    up.bindValue(QStringLiteral(":amount"), i.amount);
    up.bindValue(QStringLiteral(":vat_total"), i.vat_total);
    up.bindValue(QStringLiteral(":edited_item"), i.edited_item ? 1 : 0);
    up.bindValue(QStringLiteral(":treated_item"), i.treated_item ? 1 : 0);
    up.bindValue(QStringLiteral(":id"), i.id);
    up.exec();
    return true;
}

void SaleItemDao::setSalesclerk(qint64 saleId, const QList<qint64>& itemIds, const QString& userKey)
{
    if (itemIds.isEmpty())
        return;
    const QString ids = idList(itemIds);
    DaoQuery q(connectionName);
    q.prepare(QStringLiteral(
                  "update POS_SALE_ITEM set salesclerk=:salesclerk where sale_id=:sale_id and ((id in (") +
              ids + QStringLiteral(")) or (parent_id in (") + ids + QStringLiteral(")))"));
    // An empty user key clears the clerk of the given lines and their direct sub-lines.
    q.bindValue(QStringLiteral(":salesclerk"), textOrNull(userKey));
    q.bindValue(QStringLiteral(":sale_id"), saleId);
    q.exec();
}

QList<int> SaleItemDao::priceNumbers(qint64 saleId)
{
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    // Lists the price numbers above 0 that are already valid and have a price for some product in
    // force in the sale, in ascending order.
    q.prepare(
        QStringLiteral(
            "select distinct p.price_number from POS_PRODUCT_PRICE p join POS_SALE_ITEM t on (t.product_barcode=p.barcode) where t.sale_id=:sale_id and t.summarized_quantity>0 and p.price_number>0 and ") +
        Db::datetimeSql(connectionName, QStringLiteral("p.valid_after")) + QStringLiteral("<=") +
        Db::currentTimestampSql(connectionName) + QStringLiteral(" order by p.price_number"));
    q.bindValue(QStringLiteral(":sale_id"), saleId);
    q.exec();
    QList<int> numbers;
    while (q.next())
        numbers << RowReader(q).integer("price_number");
    return numbers;
}

QHash<QString, qint64> SaleItemDao::listPrices(qint64 saleId, int priceNumber)
{
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    // Price number 0 means the product's own price; any other number reads that price list where
    // it is already valid.
    if (priceNumber == 0) {
        q.prepare(QStringLiteral(
            "select distinct p.barcode,p.price from POS_PRODUCT p join POS_SALE_ITEM t on (t.product_barcode=p.barcode) where t.sale_id=:sale_id and t.summarized_quantity>0"));
    } else {
        q.prepare(
            QStringLiteral(
                "select distinct p.barcode,p.price from POS_PRODUCT_PRICE p join POS_SALE_ITEM t on (t.product_barcode=p.barcode) where t.sale_id=:sale_id and t.summarized_quantity>0 and p.price_number=:price_number and ") +
            Db::datetimeSql(connectionName, QStringLiteral("p.valid_after")) + QStringLiteral("<=") +
            Db::currentTimestampSql(connectionName));
        q.bindValue(QStringLiteral(":price_number"), priceNumber);
    }
    q.bindValue(QStringLiteral(":sale_id"), saleId);
    q.exec();
    QHash<QString, qint64> prices;
    while (q.next()) {
        RowReader r(q);
        // Keyed by barcode; when more than one price row comes back for a barcode, the last row
        // read replaces the earlier ones.
        prices.insert(r.text("barcode"), r.number("price"));
    }
    return prices;
}

// ---- lines that leave their sale ----

QList<qint64> SaleItemDao::topLevelInForce(qint64 saleId)
{
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    // Ids of the sale's top-level lines in force, in id order.
    q.prepare(QStringLiteral(
        "select id from POS_SALE_ITEM where sale_id=:sale_id and parent_id is null and summarized_quantity>0 order by id"));
    q.bindValue(QStringLiteral(":sale_id"), saleId);
    q.exec();
    QList<qint64> ids;
    while (q.next())
        ids << RowReader(q).number("id");
    return ids;
}

QList<qint64> SaleItemDao::descendants(const QList<qint64>& ids)
{
    // Walks the tree one level per query. For ids {10} with children 11 and 12 and grandchild 13,
    // the result is [11, 12, 13]; the given ids themselves are never in it.
    QList<qint64> out, level = ids;
    while (!level.isEmpty()) {
        DaoQuery q(connectionName);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("select id from POS_SALE_ITEM where parent_id in (") + idList(level) +
                  QStringLiteral(") order by id"));
        q.exec();
        level.clear();
        while (q.next()) {
            const qint64 id = RowReader(q).number("id");
            // A row is never its own ancestor; the guard keeps a damaged tree from looping.
            if (!out.contains(id) && !ids.contains(id)) {
                out << id;
                level << id;
            }
        }
    }
    return out;
}

bool SaleItemDao::hasVariants(qint64 itemId)
{
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    // True when at least one variant row refers to the line.
    q.prepare(QStringLiteral("select count(*) as n from POS_SALE_ITEM_VARIANT where sale_item_id=:id"));
    q.bindValue(QStringLiteral(":id"), itemId);
    q.exec();
    return q.next() && RowReader(q).integer("n") > 0;
}

void SaleItemDao::moveRows(qint64 fromSaleId, const QList<qint64>* ids, qint64 toSaleId,
                           qint64 sectionTableId, qint64 movedFromSaleId)
{
    // A null list moves every line of the source sale. An empty list moves nothing, and sub-lines
    // move only when their ids are listed.
    if (ids && ids->isEmpty())
        return;
    QString sql = QStringLiteral("update POS_SALE_ITEM set sale_id=:to,section_table_id=:table");
    // moved_from_sale_id is written only when a source is given; otherwise each row keeps its
    // value.
    if (movedFromSaleId >= 0)
        sql += QStringLiteral(",moved_from_sale_id=:moved");
    sql += QStringLiteral(" where sale_id=:from");
    if (ids)
        sql += QStringLiteral(" and id in (") + idList(*ids) + QLatin1Char(')');
    DaoQuery q(connectionName);
    q.prepare(sql);
    q.bindValue(QStringLiteral(":to"), toSaleId);
    // A table id of -1 clears the moved lines' table.
    q.bindValue(QStringLiteral(":table"), idOrNull(sectionTableId));
    if (movedFromSaleId >= 0)
        q.bindValue(QStringLiteral(":moved"), movedFromSaleId);
    q.bindValue(QStringLiteral(":from"), fromSaleId);
    q.exec();
}

qint64 SaleItemDao::splitOff(qint64 itemId, qint64 quantity, qint64 toSaleId, qint64 sectionTableId,
                             qint64 movedFromSaleId)
{
    std::unique_ptr<RDtoSaleItem> line = readItem(itemId);
    // Splitting needs a positive quantity no larger than what is in force; otherwise nothing is
    // written.
    if (!line || quantity <= 0 || quantity > line->summarized_quantity)
        return SaleItemCode::Failed;
    RDtoSaleItem copy = *line;
    const qint64 before = line->initial_quantity;
    // An amount discount (and a promotion) is shared by quantity; a rate discount follows the money.
    const auto share = [&](qint64 total) {
        // Example: before 3000, quantity 1000 and discount_total 300 give the copy round(300 ×
        // 1000 / 3000) = 100 and leave 200 on the original. An initial quantity of 0 shares
        // nothing.
        return before == 0 ? 0 : VkPlatform::roundHalfAway(double(total) * double(quantity) / double(before));
    };
    // With a nonzero rate, discount_total is not shared here, and both lines keep the rate going
    // into their recomputation.
    if (line->discount_rate == 0) {
        copy.discount_total = share(line->discount_total);
        line->discount_total -= copy.discount_total;
    }
    copy.promotion_total = share(line->promotion_total);
    line->promotion_total -= copy.promotion_total;
    line->initial_quantity -= quantity;
    line->summarized_quantity -= quantity;
    copy.initial_quantity = quantity;
    copy.summarized_quantity = quantity;
    // The copy becomes a top-level line at the target table.
    copy.parent_id = -1;
    copy.section_table_id = sectionTableId;
    // Both the reduced original and the copy are recomputed from their new quantities.
    for (RDtoSaleItem* l : {line.get(), &copy}) {
        l->computePrices();
        l->computeAmounts();
    }
    // The copy's money is checked before anything is written, so a refusal leaves the original
    // unchanged.
    if (!fitsColumn(copy.total_price) || !fitsColumn(copy.amount))
        return SaleItemCode::Failed;
    writeQuantities(*line);
    // writeQuantities does not write promotion_total. The original needs its own write only when a
    // share moved, because a zero share leaves its value as it was.
    if (copy.promotion_total != 0) {
        DaoQuery promo(connectionName);
        promo.prepare(QStringLiteral("update POS_SALE_ITEM set promotion_total=:promotion where id=:id"));
        promo.bindValue(QStringLiteral(":promotion"), line->promotion_total);
        promo.bindValue(QStringLiteral(":id"), itemId);
        promo.exec();
    }
    const bool special = line->sale_type == QLatin1String("T");
    // The copy goes to the target sale; a special line is written with zero amount, as in
    // insertItem.
    const qint64 id = insertRow(toSaleId, copy, special ? 0 : copy.amount, special);
    // What insertRow leaves out travels from the original: the bill and treat marks, the notes, the
    // time of the order that the kitchen ticket shows as the first order.
    DaoQuery marks(connectionName);
    // Each copied column is read by a subselect from the original row, bound as :orig.
    const QString from = QStringLiteral(" from POS_SALE_ITEM o where o.id=:orig)");
    QString sql =
        QStringLiteral("update POS_SALE_ITEM set promotion_total=:promotion,moved_from_sale_id=:moved");
    for (const char* column :
         {"bill_printed_at", "bill_printed_by", "treated_item", "notes", "discount_approved_by",
          "kitchen_printer_codes", "issued_at", "issued_by", "promotion_log"})
        sql += QLatin1Char(',') + QLatin1String(column) + QStringLiteral("=(select o.") +
               QLatin1String(column) + from;
    marks.prepare(sql + QStringLiteral(" where id=:id"));
    // The copy's share of the promotion is written here because insertRow does not write
    // promotion_total.
    marks.bindValue(QStringLiteral(":promotion"), copy.promotion_total);
    // A moved-from sale of -1 is stored as null.
    marks.bindValue(QStringLiteral(":moved"), idOrNull(movedFromSaleId));
    marks.bindValue(QStringLiteral(":orig"), itemId);
    marks.bindValue(QStringLiteral(":id"), id);
    marks.exec();
    DaoQuery notes(connectionName);
    // The original's note rows are copied to the new line in their original order.
    notes.prepare(QStringLiteral(
        "insert into POS_SALE_ITEM_NOTE (sale_item_id,note_code,note_name,price) select :copy,note_code,note_name,price from POS_SALE_ITEM_NOTE where sale_item_id=:orig order by id"));
    notes.bindValue(QStringLiteral(":copy"), id);
    notes.bindValue(QStringLiteral(":orig"), itemId);
    notes.exec();
    return id;
}

QList<qint64> SaleItemDao::sentInForce(const QList<qint64>& ids)
{
    QList<qint64> out;
    if (ids.isEmpty())
        return out;
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    // Keeps those of the given ids that are top-level, in force and already sent to the kitchen,
    // in id order.
    q.prepare(
        QStringLiteral("select id from POS_SALE_ITEM where id in (") + idList(ids) +
        QStringLiteral(
            ") and parent_id is null and summarized_quantity>0 and kitchen_printed_at is not null order by id"));
    q.exec();
    while (q.next())
        out << RowReader(q).number("id");
    return out;
}

void SaleItemDao::markPaymentPerformed(qint64 saleId)
{
    DaoQuery q(connectionName);
    // Stamps only lines without a payment stamp, so earlier stamps keep their time and user.
    q.prepare(QStringLiteral("update POS_SALE_ITEM set payment_performed_at=") +
              Db::currentTimestampSql(connectionName) +
              QStringLiteral(
                  ",payment_performed_by=:user where sale_id=:sale_id and payment_performed_at is null"));
    q.bindValue(QStringLiteral(":user"), Session::activeUserKey());
    q.bindValue(QStringLiteral(":sale_id"), saleId);
    q.exec();
}
