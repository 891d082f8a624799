#include "saledao.h"

#include "appsettings.h"
#include "customerdao.h"
#include "db.h"
#include "qslog.h"
#include "tablebuilder.h"
#include "userdao.h"
#include "vkexception.h"

#include <QCoreApplication>

using namespace Column;

namespace
{

const QString
    saleColumns = QStringLiteral("t.id,t.started_at,t.finished_at,t.finished_by,t.exported_at,t.canceled_at,t.canceled_by,coalesce(t.canceled_reason,0),t.customer_code,t.customer_no,t.customer_title_address,t.customer_tax_office,t.customer_tax_number,t.customer_urn,t.customer_discount_rate,t.customer_uses_einvoice,t.customer_food_card_firm,t.customer_bonus_was,t.customer_sale_total_was,t.customer_risc_limit_was,t.customer_credit_limit_was,t.invoice_serial,t.invoice_order,t.invoice_open,t.started_by,t.terminal_id,t.printed_at,t.repository_exported_at,t.repository_bonus_exported_at,t.bulk_sale,t.items_amount,t.discount_rate,t.discount_total,t.promotion_total,t.promotion_log,t.amount,t.vat_total,t.payment_total,t.earned_bonus,t.effective_bonus,t.type,t.document_number,t.document_description,coalesce(t.shift_id,-1),t.fmu_serial_no,coalesce(t.fmu_ej_no,-1),coalesce(t.fmu_shift_no,-1),coalesce(t.fmu_receipt_no,-1),t.fmu_export_at,t.fmu_uuid,t.fmu_uuid_ref,t.fmu_uuid_ref_sent_at,coalesce(t.fmu_uuid_retry_left,0),t.fmu_uuid_status,t.paused_at,coalesce(t.server_was_accessible,0),coalesce(t.section_table_id,-1),t.items_locked,t.delivered_by,t.deliverer_claimed_at,t.bill_printed_at,t.bill_printed_by,coalesce(t.bill_person_count,-1),coalesce(t.price_number,-1),t.preferred_payment_name,t.was_paused,coalesce(t.phone_call_id,-1),t.discount_coupons_total,t.discount_coupons_used,t.spent_bonus_total,t.spent_bonus,t.workflow_code,t.workflow_status,t.extsystem_code,coalesce(t.reservation_id,-1),coalesce(t.merged_to_id,-1),t.document_log");

void readSale(const QSqlQuery& q, RDtoSale& s)
{
    int i = 0;
    auto text = [&] { return q.value(i++).toString(); };
    auto number = [&] { return q.value(i++).toLongLong(); };
    auto flag = [&] { return q.value(i++).toInt() == 1; };
    s.id = number();
    s.started_at = text();
    s.finished_at = text();
    s.finished_by = text();
    s.exported_at = text();
    s.canceled_at = text();
    s.canceled_by = text();
    s.canceled_reason = int(number());
    s.customer_code = text();
    s.customer_no = text();
    s.customer_title_address = text();
    s.customer_tax_office = text();
    s.customer_tax_number = text();
    s.customer_urn = text();
    s.customer_discount_rate = int(number());
    s.customer_uses_einvoice = flag();
    s.customer_food_card_firm = flag();
    s.customer_bonus_was = number();
    s.customer_sale_total_was = number();
    s.customer_risc_limit_was = number();
    s.customer_credit_limit_was = number();
    s.invoice_serial = text();
    s.invoice_order = text();
    s.invoice_open = flag();
    s.started_by = text();
    s.terminal_id = text();
    s.printed_at = text();
    s.repository_exported_at = text();
    s.repository_bonus_exported_at = text();
    s.bulk_sale = flag();
    s.items_amount = number();
    s.discount_rate = int(number());
    s.discount_total = number();
    s.promotion_total = number();
    s.promotion_log = text();
    s.amount = number();
    s.vat_total = number();
    s.payment_total = number();
    s.earned_bonus = number();
    s.effective_bonus = number();
    s.type = int(number());
    s.document_number = int(number());
    s.document_description = text();
    s.shift_id = number();
    s.fmu_serial_no = text();
    s.fmu_ej_no = number();
    s.fmu_shift_no = number();
    s.fmu_receipt_no = number();
    s.fmu_export_at = text();
    s.fmu_uuid = text();
    s.fmu_uuid_ref = text();
    s.fmu_uuid_ref_sent_at = text();
    s.fmu_uuid_retry_left = int(number());
    s.fmu_uuid_status = text();
    s.paused_at = text();
    s.server_was_accessible = flag();
    s.section_table_id = number();
    s.items_locked = flag();
    s.delivered_by = text();
    s.deliverer_claimed_at = text();
    s.bill_printed_at = text();
    s.bill_printed_by = text();
    s.bill_person_count = int(number());
    s.price_number = int(number());
    s.preferred_payment_name = text();
    s.was_paused = flag();
    s.phone_call_id = number();
    s.discount_coupons_total = number();
    s.discount_coupons_used = text();
    s.spent_bonus_total = number();
    s.spent_bonus = number();
    s.workflow_code = int(number());
    s.workflow_status = int(number());
    s.extsystem_code = int(number());
    s.reservation_id = number();
    s.merged_to_id = number();
    s.document_log = text();
}
} // namespace

void SaleDao::createTable()
{
    TableBuilder b(connectionName);
    b.createTable(QStringLiteral("POS_SALE"));
    auto col = [&](const char* name, ColumnKind kind, int size = 0,
                   const ColumnOptions& options = ColumnOptions()) {
        b.addColumn(QLatin1String(name), kind, size, options);
    };
    b.addColumn(QStringLiteral("id"), Int, 0, primaryKey());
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
    for (const char* c : {"customer_bonus_was", "customer_sale_total_was", "customer_risc_limit_was",
                          "customer_credit_limit_was"})
        col(c, Int, 0, notNull().byDefault(zero));
    col("invoice_serial", Txt, 4);
    col("invoice_order", Txt, 12);
    col("invoice_open", Bool, 0, notNull().byDefault(zero));
    col("terminal_id", Txt, 5, notNull());
    col("printed_at", Ts);
    col("bulk_sale", Bool, 0, notNull().byDefault(zero));
    col("repository_exported_at", Ts);
    col("repository_bonus_exported_at", Ts);
    col("items_amount", Int, 0, notNull());
    for (const char* c : {"discount_rate", "discount_total", "promotion_total"})
        col(c, Int, 0, notNull().byDefault(zero));
    col("promotion_log", Txt, 500);
    for (const char* c : {"amount", "vat_total", "payment_total", "earned_bonus", "effective_bonus"})
        col(c, Int, 0, notNull().byDefault(zero));
    col("type", Num, 2, notNull().byDefault(zero));
    col("document_number", Num, 6, notNull());
    col("document_description", Txt, 250);
    col("document_log", Txt, 100);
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
    col("merged_to_id", Int, 0, ColumnOptions().references(QStringLiteral("POS_SALE")));
    col("was_paused", Bool, 0, notNull().byDefault(zero));
    col("discount_coupons_total", Int, 0, notNull().byDefault(zero));
    col("discount_coupons_used", Txt, 250);
    col("spent_bonus_total", Int, 0, notNull().byDefault(zero));
    col("spent_bonus", Int, 0, notNull().byDefault(zero));
    col("workflow_code", Num, 3, notNull());
    col("workflow_status", Num, 3, notNull());
    col("extsystem_code", Num, 2, notNull().byDefault(zero));
    b.execute();
    b.createIndex(QStringLiteral("IDX_POSSALE_0"), QStringLiteral("finished_at,canceled_at,fmu_export_at"));
    b.createIndex(QStringLiteral("IDX_POSSALE_1"), QStringLiteral("type,started_at,document_number"));
    b.createIndex(QStringLiteral("IDX_POSSALE_2"), QStringLiteral("type,shift_id,document_number"));
}

int SaleDao::nextDocumentNumber(int type)
{
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    const QString series = QString::number(type).left(1);
    if (!isSqlite()) {
        // Terminals sharing a server take their numbers one at a time: the lock lasts until the
        // transaction that inserts the sale commits.
        q.prepare(QStringLiteral("select pg_advisory_xact_lock(7301, :series)"));
        q.bindValue(QStringLiteral(":series"), series.toInt());
        q.exec();
    }
    q.prepare(QStringLiteral(
        "select coalesce(max(document_number)+1,1) from POS_SALE s where substr(cast(s.type as varchar),1,1)=:series and substr(cast(s.started_at as varchar),1,10)=:day"));
    q.bindValue(QStringLiteral(":series"), series);
    q.bindValue(QStringLiteral(":day"), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    q.exec();
    if (!q.next())
        throw VkDBException(
            QCoreApplication::translate("SaleDao", "The next document number could not be read"),
            connectionName, q.lastQuery(), QString());
    return qMax(1, q.value(0).toInt());
}

qint64 SaleDao::insertSale(const NewSale& n)
{
    const QVariant nullText(QVariant::String), nullInt(QVariant::LongLong);
    DaoQuery q(connectionName);
    q.prepare(QStringLiteral(
        "insert into POS_SALE (type,document_number,customer_code,customer_no,customer_title_address,customer_tax_office,customer_tax_number,customer_urn,price_number,customer_uses_einvoice,customer_food_card_firm,started_by,terminal_id,section_table_id,items_amount,amount,phone_call_id,workflow_code,workflow_status,extsystem_code,invoice_open,bulk_sale) values (:type,:document_number,:customer_code,:customer_no,:customer_title_address,:customer_tax_office,:customer_tax_number,:customer_urn,:price_number,:customer_uses_einvoice,:customer_food_card_firm,:started_by,:terminal_id,:section_table_id,:items_amount,:amount,:phone_call_id,:workflow_code,:workflow_status,:extsystem_code,1,0)"));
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
    bind("price_number",
         c && c->special_price_number >= 0 ? QVariant(c->special_price_number) : QVariant(QVariant::Int));
    bind("customer_uses_einvoice", c && c->uses_einvoice ? 1 : 0);
    bind("customer_food_card_firm", c && c->food_card_firm ? 1 : 0);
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
    return q.lastInsertId().toLongLong();
}

bool SaleDao::loadSale(qint64 saleId, RDtoSale& sale, qint64 sectionTableId)
{
    const QString open =
        QStringLiteral("t.finished_at is null and t.canceled_at is null and t.paused_at is null");
    QString where;
    if (saleId >= 0)
        where = QStringLiteral("t.id = ?");
    else if (sectionTableId < 0)
        where = open + QStringLiteral(" and t.terminal_id=? limit 1");
    else
        // The user's own sale first, then this terminal's, then the oldest. Equality, not a substring
        // test: terminal "T10" must not take "T1"'s sale for its own (nor user "1.10" that of "1.1").
        where =
            QStringLiteral("t.section_table_id=? and ") + open +
            QStringLiteral(
                " order by case when t.started_by=? then 0 else 1 end,case when t.terminal_id=? then 0 else 1 end,t.id limit 1");
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("select ") + saleColumns + QStringLiteral(" from POS_SALE t where ") + where);
    const QString terminal = AppSettings::getString(SettingKey::terminalId);
    if (saleId >= 0) {
        q.addBindValue(saleId);
    } else if (sectionTableId < 0) {
        q.addBindValue(terminal);
    } else {
        q.addBindValue(sectionTableId);
        q.addBindValue(Session::activeUserKey());
        q.addBindValue(terminal);
    }
    q.exec();
    if (!q.next())
        return false;
    readSale(q, sale);
    return true;
}

void SaleDao::updateTotals(qint64 saleId)
{
    DaoQuery& sums = prepared(QStringLiteral(
        "select coalesce(sum(amount),0),coalesce(sum(vat_total),0) from POS_SALE_ITEM where sale_id=?"));
    sums.addBindValue(saleId);
    sums.exec();
    sums.next();
    const qint64 amount = sums.value(0).toLongLong(), vat = sums.value(1).toLongLong();
    sums.finish();
    DaoQuery& up = prepared(QStringLiteral(
        "update POS_SALE set items_amount=?,vat_total=?,amount=?-discount_total,promotion_total=0 where id=?"));
    up.addBindValue(amount);
    up.addBindValue(vat);
    up.addBindValue(amount);
    up.addBindValue(saleId);
    up.exec();
}

void SaleDao::addToTotals(qint64 saleId, qint64 amount, qint64 vat)
{
    if (amount == 0 && vat == 0)
        return;
    DaoQuery& up = prepared(QStringLiteral(
        "update POS_SALE set items_amount=items_amount+?,vat_total=vat_total+?,amount=amount+? where id=?"));
    up.addBindValue(amount);
    up.addBindValue(vat);
    up.addBindValue(amount);
    up.addBindValue(saleId);
    up.exec();
}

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

void SalePaymentDao::createTable()
{
    TableBuilder b(connectionName);
    b.createTable(QStringLiteral("POS_SALE_PAYMENT"));
    b.addColumn(QStringLiteral("id"), Int, 0, primaryKey());
    b.addColumn(QStringLiteral("sale_id"), Int, 0, notNull().references(QStringLiteral("POS_SALE")));
    b.addColumn(QStringLiteral("type"), Num, 0, notNull());
    b.addColumn(QStringLiteral("credit_key"), Num, 2, notNull());
    b.addColumn(QStringLiteral("card_name"), Txt, 20, notNull());
    b.addColumn(QStringLiteral("payment"), Int, 0, notNull());
    b.addColumn(QStringLiteral("amount"), Int, 0, notNull());
    b.addColumn(QStringLiteral("approval_code"), Txt, 64);
    b.addColumn(QStringLiteral("instalment_count"), Num, 2, notNull().byDefault(zero));
    b.addColumn(QStringLiteral("exchange_rate"), Int, 0, notNull().byDefault(zero));
    b.addColumn(QStringLiteral("foreign_currency_amount"), Int, 0, notNull().byDefault(zero));
    b.addColumn(QStringLiteral("description"), Txt, 250);
    b.addColumn(QStringLiteral("food_card_code"), Txt, 20);
    b.addColumn(QStringLiteral("open_account"), Bool, 0, notNull().byDefault(zero));
    b.addColumn(QStringLiteral("issued_by"), Txt, userKeyLength, notNull());
    b.addColumn(QStringLiteral("issued_at"), Ts, 0, notNull().byDefault(now));
    b.addColumn(QStringLiteral("canceled_by"), Txt, userKeyLength);
    b.addColumn(QStringLiteral("canceled_at"), Ts);
    b.addColumn(QStringLiteral("open_account_customer_code"), Txt, 20);
    b.addColumn(QStringLiteral("fmu_serial_no"), Txt, 16, notNull());
    b.execute();
    b.createIndex(QStringLiteral("IDX_POSSALEPAYMENT_0"), QStringLiteral("sale_id,issued_at"));
}
