/*
 * Stores and updates sale documents in POS_SALE for one database connection, on SQLite or on a
 * PostgreSQL server. A single column list drives both the table's creation and the select list
 * that loadSale reads back through readSale, so a new column goes into saleTable and readSale
 * together. Sales are numbered per series and day, loaded by id, terminal or table, and their
 * totals kept in step with their lines, refusing an amount below what was already paid. The other
 * methods set single fields, lock lines, move a sale between tables and close it paid or unpaid.
 */
#include "data/saledao.h"

#include "core/appsettings.h"
#include "core/db.h"
#include "core/qslog.h"
#include "core/vkexception.h"
#include "data/customerdao.h"
#include "data/session.h"
#include "data/tablebuilder.h"

#include <QCoreApplication>

using namespace Column;

namespace
{

// POS_SALE, written once: its CREATE TABLE and the select list of its rows.
const ColumnList& saleTable()
{
    // Built on the first call as a function-local static, so initialisation is thread-safe, and
    // shared by createTable and loadSale; each col() call appends one column in table order.
    static const ColumnList columns = [] {
        ColumnList list;
        const ColumnCollector col{list};
        col("id", Int, 0, primaryKey());
        col("started_at", Ts, 0, notNull().byDefault(now));
        col("started_by", Txt, userKeyLength, notNull());
        col("finished_at", Ts);
        col("finished_by", Txt, userKeyLength);
        col("exported_at", Ts);
        col("canceled_at", Ts);
        col("canceled_by", Txt, userKeyLength);
        col("canceled_reason", Num);
        col("customer_code", Txt, 20);
        col("customer_no", Txt, 6);
        col("customer_title_address", Txt, 80);
        col("customer_tax_office", Txt, 15);
        col("customer_tax_number", Txt, 15);
        col("customer_urn", Txt, 250);
        col("customer_discount_rate", Num, 3, notNull().byDefault(zero));
        col("customer_uses_einvoice", Bool, 0, notNull().byDefault(zero));
        col("customer_food_card_firm", Bool, 0, notNull().byDefault(zero));
        // The four customer snapshot columns share one definition: integer, not null, default
        // zero.
        for (const char* c : {"customer_bonus_was", "customer_sale_total_was", "customer_risc_limit_was",
                              "customer_credit_limit_was"})
            col(c, Int, 0, notNull().byDefault(zero));
        col("invoice_serial", Txt, 4);
        col("invoice_order", Txt, 12);
        // The default is zero, but insertSale writes 1 and insertLike copies the source's value.
        col("invoice_open", Bool, 0, notNull().byDefault(zero));
        col("terminal_id", Txt, 5, notNull());
        col("printed_at", Ts);
        col("bulk_sale", Bool, 0, notNull().byDefault(zero));
        col("repository_exported_at", Ts);
        col("repository_bonus_exported_at", Ts);
        // items_amount has no default, so every insert must supply it; both inserts below do.
        col("items_amount", Int, 0, notNull());
        for (const char* c : {"discount_rate", "discount_total", "promotion_total"})
            col(c, Int, 0, notNull().byDefault(zero));
        col("promotion_log", Txt, 500);
        for (const char* c : {"amount", "vat_total", "payment_total", "earned_bonus", "effective_bonus"})
            col(c, Int, 0, notNull().byDefault(zero));
        col("type", Num, 2, notNull().byDefault(zero));
        // document_number has no default either and must be given on every insert.
        col("document_number", Num, 6, notNull());
        col("document_description", Txt, 250);
        col("document_log", Txt, 100);
        // Nullable references: a sale without a shift, call, reservation, table or merge target
        // stores NULL here.
        col("shift_id", Int, 0, ColumnOptions().references(QStringLiteral("POS_SHIFT")));
        col("paused_at", Ts);
        col("server_was_accessible", Bool);
        col("fmu_serial_no", Txt, 16);
        col("fmu_ej_no", Int);
        col("fmu_shift_no", Int);
        col("fmu_receipt_no", Int);
        col("fmu_export_at", Ts);
        col("fmu_uuid", Txt, 36);
        col("fmu_uuid_ref", Txt, 50);
        col("fmu_uuid_ref_sent_at", Ts);
        col("fmu_uuid_retry_left", Num, 2);
        col("fmu_uuid_status", Txt, 10);
        col("phone_call_id", Int, 0, ColumnOptions().references(QStringLiteral("POS_PHONE_CALL")));
        col("reservation_id", Int, 0, ColumnOptions().references(QStringLiteral("POS_RESERVATION")));
        col("section_table_id", Int, 0, ColumnOptions().references(QStringLiteral("POS_SECTION_TABLE")));
        col("items_locked", Bool, 0, notNull().byDefault(zero));
        col("delivered_by", Txt, userKeyLength);
        col("deliverer_claimed_at", Ts);
        col("bill_printed_at", Ts);
        col("bill_printed_by", Txt, userKeyLength);
        col("bill_person_count", Num, 2);
        col("price_number", Num, 3);
        col("preferred_payment_name", Txt, 20);
        // Points back into POS_SALE; closeUnpaid sets it when a sale is merged into another.
        col("merged_to_id", Int, 0, ColumnOptions().references(QStringLiteral("POS_SALE")));
        col("was_paused", Bool, 0, notNull().byDefault(zero));
        col("discount_coupons_total", Int, 0, notNull().byDefault(zero));
        col("discount_coupons_used", Txt, 250);
        col("spent_bonus_total", Int, 0, notNull().byDefault(zero));
        col("spent_bonus", Int, 0, notNull().byDefault(zero));
        // Both workflow columns are required with no default; insertSale binds them and insertLike
        // copies them.
        col("workflow_code", Num, 3, notNull());
        col("workflow_status", Num, 3, notNull());
        col("extsystem_code", Num, 2, notNull().byDefault(zero));
        return list;
    }();
    return columns;
}

// Copies the current row of q into s by column name, so the order of the select list does not
// matter. Nullable keys pass -1 as the fallback, matching RDtoSale's -1 for a NULL key.
void readSale(DaoQuery& q, RDtoSale& s)
{
    RowReader r(q);
    s.id = r.number("id");
    s.started_at = r.text("started_at");
    s.finished_at = r.text("finished_at");
    s.finished_by = r.text("finished_by");
    s.exported_at = r.text("exported_at");
    s.canceled_at = r.text("canceled_at");
    s.canceled_by = r.text("canceled_by");
    s.canceled_reason = r.integer("canceled_reason");
    s.customer_code = r.text("customer_code");
    s.customer_no = r.text("customer_no");
    s.customer_title_address = r.text("customer_title_address");
    s.customer_tax_office = r.text("customer_tax_office");
    s.customer_tax_number = r.text("customer_tax_number");
    s.customer_urn = r.text("customer_urn");
    s.customer_discount_rate = r.integer("customer_discount_rate");
    s.customer_uses_einvoice = r.flag("customer_uses_einvoice");
    s.customer_food_card_firm = r.flag("customer_food_card_firm");
    s.customer_bonus_was = r.number("customer_bonus_was");
    s.customer_sale_total_was = r.number("customer_sale_total_was");
    s.customer_risc_limit_was = r.number("customer_risc_limit_was");
    s.customer_credit_limit_was = r.number("customer_credit_limit_was");
    s.invoice_serial = r.text("invoice_serial");
    s.invoice_order = r.text("invoice_order");
    s.invoice_open = r.flag("invoice_open");
    s.started_by = r.text("started_by");
    s.terminal_id = r.text("terminal_id");
    s.printed_at = r.text("printed_at");
    s.repository_exported_at = r.text("repository_exported_at");
    s.repository_bonus_exported_at = r.text("repository_bonus_exported_at");
    s.bulk_sale = r.flag("bulk_sale");
    s.items_amount = r.number("items_amount");
    s.discount_rate = r.integer("discount_rate");
    s.discount_total = r.number("discount_total");
    s.promotion_total = r.number("promotion_total");
    s.promotion_log = r.text("promotion_log");
    s.amount = r.number("amount");
    s.vat_total = r.number("vat_total");
    s.payment_total = r.number("payment_total");
    s.earned_bonus = r.number("earned_bonus");
    s.effective_bonus = r.number("effective_bonus");
    s.type = r.integer("type");
    s.document_number = r.integer("document_number");
    s.document_description = r.text("document_description");
    s.shift_id = r.number("shift_id", -1);
    s.fmu_serial_no = r.text("fmu_serial_no");
    s.fmu_ej_no = r.number("fmu_ej_no", -1);
    s.fmu_shift_no = r.number("fmu_shift_no", -1);
    s.fmu_receipt_no = r.number("fmu_receipt_no", -1);
    s.fmu_export_at = r.text("fmu_export_at");
    s.fmu_uuid = r.text("fmu_uuid");
    s.fmu_uuid_ref = r.text("fmu_uuid_ref");
    s.fmu_uuid_ref_sent_at = r.text("fmu_uuid_ref_sent_at");
    s.fmu_uuid_retry_left = r.integer("fmu_uuid_retry_left");
    s.fmu_uuid_status = r.text("fmu_uuid_status");
    s.paused_at = r.text("paused_at");
    s.server_was_accessible = r.flag("server_was_accessible");
    s.section_table_id = r.number("section_table_id", -1);
    s.items_locked = r.flag("items_locked");
    s.delivered_by = r.text("delivered_by");
    s.deliverer_claimed_at = r.text("deliverer_claimed_at");
    s.bill_printed_at = r.text("bill_printed_at");
    s.bill_printed_by = r.text("bill_printed_by");
    s.bill_person_count = r.integer("bill_person_count", -1);
    s.price_number = r.integer("price_number", -1);
    s.preferred_payment_name = r.text("preferred_payment_name");
    s.was_paused = r.flag("was_paused");
    s.phone_call_id = r.number("phone_call_id", -1);
    s.discount_coupons_total = r.number("discount_coupons_total");
    s.discount_coupons_used = r.text("discount_coupons_used");
    s.spent_bonus_total = r.number("spent_bonus_total");
    s.spent_bonus = r.number("spent_bonus");
    s.workflow_code = r.integer("workflow_code");
    s.workflow_status = r.integer("workflow_status");
    s.extsystem_code = r.integer("extsystem_code");
    s.reservation_id = r.number("reservation_id", -1);
    s.merged_to_id = r.number("merged_to_id", -1);
    s.document_log = r.text("document_log");
}
} // namespace

// The indexes are created after execute(), once the table exists.
void SaleDao::createTable()
{
    TableBuilder b(connectionName);
    b.createTable(QStringLiteral("POS_SALE"));
    b.addColumns(saleTable());
    b.execute();
    // Index 0 covers the finished, canceled and exported stamps; indexes 1 and 2 lead with type
    // and end with document_number, by start time or by shift.
    b.createIndex(QStringLiteral("IDX_POSSALE_0"), QStringLiteral("finished_at,canceled_at,fmu_export_at"));
    b.createIndex(QStringLiteral("IDX_POSSALE_1"), QStringLiteral("type,started_at,document_number"));
    b.createIndex(QStringLiteral("IDX_POSSALE_2"), QStringLiteral("type,shift_id,document_number"));
}

int SaleDao::nextDocumentNumber(int type)
{
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    // The series is the first digit of the type, so types 21 and 25 share series "2" and one
    // numbering.
    const QString series = QString::number(type).left(1);
    if (!isSqlite()) {
        // Terminals sharing a server take their numbers one at a time: the lock lasts until the
        // transaction that inserts the sale commits.
        q.prepare(QStringLiteral("select pg_advisory_xact_lock(7301, :series)"));
        // The lock takes the series as an integer, while the query below compares it as text.
        q.bindValue(QStringLiteral(":series"), series.toInt());
        q.exec();
    }
    // Numbering restarts each day: started_at is cast to text and its first ten characters are
    // compared with today as yyyy-MM-dd. With 41 as today's highest number the result is 42; with
    // no sale today coalesce gives 1.
    q.prepare(QStringLiteral(
        "select coalesce(max(document_number)+1,1) as next_number from POS_SALE s where substr(cast(s.type as varchar),1,1)=:series and substr(cast(s.started_at as varchar),1,10)=:day"));
    q.bindValue(QStringLiteral(":series"), series);
    q.bindValue(QStringLiteral(":day"), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    q.exec();
    // An empty result throws, naming the connection and the query text.
    if (!q.next())
        throw VkDBException(
            QCoreApplication::translate("SaleDao", "The next document number could not be read"),
            connectionName, q.lastQuery());
    // qMax keeps the result at 1 or more even if the column reads as 0 or less.
    return qMax(1, RowReader(q).integer("next_number"));
}

// Inserts a new open sale and returns its id. Empty customer texts go in as NULL, as do all
// customer texts when there is no customer; the table and call ids go in as NULL when negative.
qint64 SaleDao::insertSale(const NewSale& n)
{
    // Typed null QVariants: a null string and a null 64-bit integer.
    const QVariant nullText(QVariant::String), nullInt(QVariant::LongLong);
    DaoQuery q(connectionName);
    // invoice_open is fixed at 1 and bulk_sale at 0 in the statement text; items_amount and amount
    // both start at the given price.
    q.prepare(QStringLiteral(
        "insert into POS_SALE (type,document_number,customer_code,customer_no,customer_title_address,customer_tax_office,customer_tax_number,customer_urn,price_number,customer_uses_einvoice,customer_food_card_firm,started_by,terminal_id,section_table_id,items_amount,amount,phone_call_id,workflow_code,workflow_status,extsystem_code,invoice_open,bulk_sale) values (:type,:document_number,:customer_code,:customer_no,:customer_title_address,:customer_tax_office,:customer_tax_number,:customer_urn,:price_number,:customer_uses_einvoice,:customer_food_card_firm,:started_by,:terminal_id,:section_table_id,:items_amount,:amount,:phone_call_id,:workflow_code,:workflow_status,:extsystem_code,1,0)"));
    // Prefixes the colon, so bind("type", ...) binds :type.
    auto bind = [&](const char* name, const QVariant& v) {
        q.bindValue(QLatin1Char(':') + QLatin1String(name), v);
    };
    auto textOrNull = [&](const QString& t) { return t.isEmpty() ? nullText : QVariant(t); };
    const CustomerEntity* c = n.customer;
    bind("type", n.type);
    bind("document_number", n.documentNumber);
    bind("customer_code", c ? textOrNull(c->code) : nullText);
    bind("customer_no", c ? textOrNull(c->customer_number) : nullText);
    bind("customer_title_address", c ? textOrNull(c->title_address) : nullText);
    bind("customer_tax_office", c ? textOrNull(c->tax_office) : nullText);
    bind("customer_tax_number", c ? textOrNull(c->tax_number) : nullText);
    bind("customer_urn", c ? textOrNull(c->urn) : nullText);
    // A special price number of 0 or more is kept; a negative one, or no customer, leaves
    // price_number NULL.
    bind("price_number",
         c && c->special_price_number >= 0 ? QVariant(c->special_price_number) : QVariant(QVariant::Int));
    bind("customer_uses_einvoice", c && c->uses_einvoice ? 1 : 0);
    bind("customer_food_card_firm", c && c->food_card_firm ? 1 : 0);
    // started_by is the session's active user key, not a field of NewSale.
    bind("started_by", Session::activeUserKey());
    bind("terminal_id", n.terminalId);
    bind("section_table_id", n.sectionTableId < 0 ? nullInt : QVariant(n.sectionTableId));
    bind("items_amount", n.price);
    bind("amount", n.price);
    bind("phone_call_id", n.phoneCallId < 0 ? nullInt : QVariant(n.phoneCallId));
    bind("workflow_code", n.workflowCode);
    bind("workflow_status", n.workflowStatus);
    bind("extsystem_code", n.extsystemCode);
    q.exec();
    // The new id comes from the driver's last insert id.
    return q.lastInsertId().toLongLong();
}

// Fills sale from one row and returns whether a row was found. A saleId of 0 or more loads that
// sale whatever its state; otherwise a negative sectionTableId loads an open sale of this
// terminal, and a table id loads that table's open sale by the ranking below.
bool SaleDao::loadSale(qint64 saleId, RDtoSale& sale, qint64 sectionTableId)
{
    // The statement texts are built once: composing the long column list on every load cost as much as
    // running the statement. The kept prepared statement then keeps its column positions as well.
    static const QString head = QStringLiteral("select ") + selectList(saleTable(), QStringLiteral("t")) +
                                QStringLiteral(" from POS_SALE t where ");
    // Open means not finished, not canceled and not paused.
    static const QString open =
        QStringLiteral("t.finished_at is null and t.canceled_at is null and t.paused_at is null");
    static const QString byId = head + QStringLiteral("t.id = :id");
    // With limit 1 and no order, which of several open sales on the terminal comes back is left to
    // the database.
    static const QString byTerminal = head + open + QStringLiteral(" and t.terminal_id=:terminal_id limit 1");
    // The user's own sale first, then this terminal's, then the oldest. Equality, not a substring test:
    // terminal "T10" must not take "T1"'s sale for its own (nor user "1.10" that of "1.1").
    static const QString byTable =
        head + QStringLiteral("t.section_table_id=:section_table_id and ") + open +
        QStringLiteral(
            " order by case when t.started_by=:started_by then 0 else 1 end,case when t.terminal_id=:terminal_id then 0 else 1 end,t.id limit 1");
    // The choice of statement and the bindings below follow the same three cases, so a change to
    // one must be matched in the other.
    DaoQuery& q = prepared(saleId >= 0 ? byId : sectionTableId < 0 ? byTerminal : byTable);
    // The terminal comes from the application settings, not from the caller.
    const QString terminal = AppSettings::getString(SettingKey::terminalId);
    if (saleId >= 0) {
        q.bindValue(QStringLiteral(":id"), saleId);
    } else if (sectionTableId < 0) {
        q.bindValue(QStringLiteral(":terminal_id"), terminal);
    } else {
        q.bindValue(QStringLiteral(":section_table_id"), sectionTableId);
        q.bindValue(QStringLiteral(":started_by"), Session::activeUserKey());
        q.bindValue(QStringLiteral(":terminal_id"), terminal);
    }
    q.exec();
    // No read snapshot may outlive the operation, not even when reading the row fails.
    try {
        // finish() runs on both the normal and the throwing path.
        const bool found = q.next();
        if (found)
            readSale(q, sale);
        q.finish();
        return found;
    } catch (...) {
        q.finish();
        throw;
    }
}

// Recomputes the totals from the lines, as RDtoSale::recomputeTotals does in memory: items_amount
// and vat_total are the line sums, amount is that sum minus discount_total, and promotion_total is
// zeroed. Lines of 1200 and 800 with a discount of 100 give items_amount 2000 and amount 1900.
void SaleDao::updateTotals(qint64 saleId)
{
    // coalesce makes a sale with no lines sum to 0 rather than NULL.
    DaoQuery& sums = prepared(QStringLiteral(
        "select coalesce(sum(amount),0) as amount,coalesce(sum(vat_total),0) as vat_total from POS_SALE_ITEM where sale_id=:sale_id"));
    sums.bindValue(QStringLiteral(":sale_id"), saleId);
    sums.exec();
    sums.next();
    RowReader r(sums);
    const qint64 amount = r.number("amount"), vat = r.number("vat_total");
    // The sum query is finished before the update runs on the same connection.
    sums.finish();
    DaoQuery& up = prepared(QStringLiteral(
        "update POS_SALE set items_amount=:items_amount,vat_total=:vat_total,amount=:amount-discount_total,promotion_total=0 where id=:id"));
    up.bindValue(QStringLiteral(":items_amount"), amount);
    up.bindValue(QStringLiteral(":vat_total"), vat);
    up.bindValue(QStringLiteral(":amount"), amount);
    up.bindValue(QStringLiteral(":id"), saleId);
    up.exec();
    // The check reads the updated row, so it runs after the update has executed.
    refuseBelowPaid(saleId);
}

// Shifts the totals by one change instead of summing all lines: items_amount and amount move by
// amount, vat_total by vat. A line of 1250 with 208 VAT raises both amounts by 1250 and vat_total
// by 208.
void SaleDao::addToTotals(qint64 saleId, qint64 amount, qint64 vat)
{
    // A change of zero in both values writes nothing.
    if (amount == 0 && vat == 0)
        return;
    Statement up = statement(QStringLiteral(
        "update POS_SALE set items_amount=items_amount+:items_delta,vat_total=vat_total+:vat_delta,amount=amount+:amount_delta where id=:id"));
    up.bind(":items_delta", amount);
    up.bind(":vat_delta", vat);
    up.bind(":amount_delta", amount);
    up.bind(":id", saleId);
    up.exec();
    // Only a decrease can take amount below payment_total, so the check runs only then.
    if (amount < 0)
        refuseBelowPaid(saleId);
}

// Throws when the sale's amount is below its payment_total, e.g. amount 900 against 1000 paid; an
// equal amount passes, and so does a missing sale, since it counts zero rows.
void SaleDao::refuseBelowPaid(qint64 saleId)
{
    DaoQuery& q =
        prepared(QStringLiteral("select count(*) from POS_SALE where id=:id and amount<payment_total"));
    q.bindValue(QStringLiteral(":id"), saleId);
    q.exec();
    const bool below = q.next() && q.value(0).toLongLong() > 0;
    q.finish();
    if (below)
        throw VkException(QCoreApplication::translate(
            "SaleDao", "Bu satıştan ödeme alındı; tutarı alınan ödemenin altına inemez."));
}

// Sets or clears items_locked; with markBillPrinted it also stamps bill_printed_at with the
// database's current time and bill_printed_by with the session user.
void SaleDao::setItemsLocked(qint64 saleId, bool locked, bool markBillPrinted)
{
    DaoQuery q(connectionName);
    QString sql = QStringLiteral("update POS_SALE set items_locked=:locked");
    if (markBillPrinted)
        sql += QStringLiteral(",bill_printed_at=") + Db::currentTimestampSql(connectionName) +
               QStringLiteral(",bill_printed_by=:user");
    q.prepare(sql + QStringLiteral(" where id=:id"));
    q.bindValue(QStringLiteral(":locked"), locked ? 1 : 0);
    if (markBillPrinted)
        q.bindValue(QStringLiteral(":user"), Session::activeUserKey());
    q.bindValue(QStringLiteral(":id"), saleId);
    q.exec();
}

namespace
{
// The open sales a waiter picks from, with the lines and the starting user's name.
QString openSalesSql(const QString& condition, const QString& order)
{
    // The left join on lines makes count(i.id) 0 for a sale with no lines, and the join on
    // POS_USER matches started_by written as type.code, e.g. "1.10" for type 1, code 10. Condition
    // and order are pasted into the text, so callers pass fixed SQL and bind their values
    // separately; paused sales are not excluded here.
    return QStringLiteral(
               "select s.id,s.document_number,s.started_at,s.started_by,u.name as started_by_name,s.customer_title_address,s.amount,count(i.id) as line_count from POS_SALE s left join POS_SALE_ITEM i on (i.sale_id=s.id) left join POS_USER u on (s.started_by=u.type||'.'||u.code) where s.finished_at is null and s.canceled_at is null and ") +
           condition +
           QStringLiteral(
               " group by s.id,s.document_number,s.started_at,s.started_by,u.name,s.customer_title_address,s.amount order by ") +
           order;
}

// Executes the prepared query and appends one WaitingSale per row, keeping whatever list held
// before.
void readOpenSales(DaoQuery& q, std::vector<WaitingSale>& list)
{
    q.exec();
    while (q.next()) {
        RowReader r(q);
        WaitingSale w;
        w.id = r.number("id");
        w.documentNumber = r.integer("document_number");
        w.startedAt = r.text("started_at");
        w.startedBy = r.text("started_by");
        w.startedByName = r.text("started_by_name");
        w.customerTitle = r.text("customer_title_address");
        w.amount = r.number("amount");
        w.lineCount = r.integer("line_count");
        list.push_back(std::move(w));
    }
}
} // namespace

// This terminal's open sales that are on no table, newest first, leaving out exceptSaleId.
void SaleDao::waitingSales(std::vector<WaitingSale>& list, const QString& terminalId, qint64 exceptSaleId)
{
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    q.prepare(openSalesSql(
        QStringLiteral("s.terminal_id=:terminal and s.section_table_id is null and s.id<>:except"),
        QStringLiteral("s.started_at desc,s.id desc")));
    q.bindValue(QStringLiteral(":terminal"), terminalId);
    q.bindValue(QStringLiteral(":except"), exceptSaleId);
    readOpenSales(q, list);
}

// Every open sale on the table, oldest id first.
void SaleDao::tableSales(std::vector<WaitingSale>& list, qint64 sectionTableId)
{
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    // Paused ones too: a check set aside on a table is still that table's.
    q.prepare(openSalesSql(QStringLiteral("s.section_table_id=:table"), QStringLiteral("s.id")));
    q.bindValue(QStringLiteral(":table"), sectionTableId);
    readOpenSales(q, list);
}

// ---- the waiter's edits of the document in place ----

void SaleDao::setEditedField(qint64 saleId, EditedField field, const QVariant& value)
{
    // The column comes from this table, never from the caller's text.
    QString column;
    // Each enum value maps to one POS_SALE column; a new value needs its own case here.
    switch (field) {
    case EditedField::DiscountRate:
        column = QStringLiteral("discount_rate");
        break;
    case EditedField::Description:
        column = QStringLiteral("document_description");
        break;
    case EditedField::PersonCount:
        column = QStringLiteral("bill_person_count");
        break;
    case EditedField::PriceNumber:
        column = QStringLiteral("price_number");
        break;
    }
    DaoQuery q(connectionName);
    // Only the value is bound; the column name is spliced into the text, which is why it must come
    // from the switch.
    q.prepare(QStringLiteral("update POS_SALE set ") + column + QStringLiteral("=:value where id=:id"));
    q.bindValue(QStringLiteral(":value"), value);
    q.bindValue(QStringLiteral(":id"), saleId);
    q.exec();
}

// ---- sales that lines move to, and sales closed without payment ----

qint64 SaleDao::insertLike(qint64 sourceSaleId, int documentNumber, qint64 sectionTableId,
                           const QString& terminalId)
{
    // Creates an empty sale copying the source's type, customer snapshot, price number, workflow
    // and invoice and bulk flags, with the given number, the session user, the given terminal and
    // table, and zero totals. Unlike insertSale, it also copies customer_discount_rate.
    DaoQuery q(connectionName);
    q.prepare(QStringLiteral(
        "insert into POS_SALE (type,document_number,customer_code,customer_no,customer_title_address,customer_tax_office,customer_tax_number,customer_urn,customer_discount_rate,customer_uses_einvoice,customer_food_card_firm,price_number,started_by,terminal_id,section_table_id,items_amount,amount,workflow_code,workflow_status,extsystem_code,invoice_open,bulk_sale) select type,:document_number,customer_code,customer_no,customer_title_address,customer_tax_office,customer_tax_number,customer_urn,customer_discount_rate,customer_uses_einvoice,customer_food_card_firm,price_number,:started_by,:terminal_id,:section_table_id,0,0,workflow_code,workflow_status,extsystem_code,invoice_open,bulk_sale from POS_SALE where id=:id"));
    q.bindValue(QStringLiteral(":document_number"), documentNumber);
    q.bindValue(QStringLiteral(":started_by"), Session::activeUserKey());
    q.bindValue(QStringLiteral(":terminal_id"), terminalId);
    // A negative table id stores NULL, so the new sale is listed by waitingSales for its terminal
    // rather than on a table.
    q.bindValue(QStringLiteral(":section_table_id"),
                sectionTableId < 0 ? QVariant(QVariant::LongLong) : QVariant(sectionTableId));
    q.bindValue(QStringLiteral(":id"), sourceSaleId);
    q.exec();
    return q.lastInsertId().toLongLong();
}

// Moves the sale to another table, or with a negative id takes it off any table.
void SaleDao::setSectionTable(qint64 saleId, qint64 sectionTableId)
{
    DaoQuery q(connectionName);
    q.prepare(QStringLiteral("update POS_SALE set section_table_id=:table where id=:id"));
    q.bindValue(QStringLiteral(":table"),
                sectionTableId < 0 ? QVariant(QVariant::LongLong) : QVariant(sectionTableId));
    q.bindValue(QStringLiteral(":id"), saleId);
    q.exec();
}

// Closes the sale as canceled, stamping the session user, the database time and the reason;
// mergedToId links it to the sale it went into, or stays NULL when negative. A canceled sale drops
// out of loadSale's open look-ups and the open-sale lists.
void SaleDao::closeUnpaid(qint64 saleId, int reason, qint64 mergedToId)
{
    DaoQuery q(connectionName);
    q.prepare(QStringLiteral("update POS_SALE set canceled_at=") + Db::currentTimestampSql(connectionName) +
              QStringLiteral(",canceled_by=:user,canceled_reason=:reason,merged_to_id=:merged where id=:id"));
    q.bindValue(QStringLiteral(":user"), Session::activeUserKey());
    q.bindValue(QStringLiteral(":reason"), reason);
    q.bindValue(QStringLiteral(":merged"),
                mergedToId < 0 ? QVariant(QVariant::LongLong) : QVariant(mergedToId));
    q.bindValue(QStringLiteral(":id"), saleId);
    q.exec();
}

// Records the total paid; with finish it also stamps finished_at and finished_by, which drops the
// sale from the open-sale lists and from loadSale's terminal and table look-ups.
void SaleDao::setPaid(qint64 saleId, qint64 paymentTotal, bool finish)
{
    DaoQuery q(connectionName);
    q.prepare(finish ? QStringLiteral("update POS_SALE set payment_total=:total,finished_at=") +
                           Db::currentTimestampSql(connectionName) +
                           QStringLiteral(",finished_by=:user where id=:id")
                     : QStringLiteral("update POS_SALE set payment_total=:total where id=:id"));
    q.bindValue(QStringLiteral(":total"), paymentTotal);
    if (finish)
        q.bindValue(QStringLiteral(":user"), Session::activeUserKey());
    q.bindValue(QStringLiteral(":id"), saleId);
    q.exec();
}
