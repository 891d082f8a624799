/*
 * Locks a sale row for its writer and reports the sale's state, and fingerprints the open sales on
 * section tables. Both lock queries read id, items_locked and a computed closed flag, and stateOf
 * turns that single row into a State. tableMarker folds each open, unpaused sale that has a table,
 * together with its lines' aggregates, into one string; a change in that string shows another
 * terminal's edit.
 */
#include "data/salesyncdao.h"

namespace
{
SaleSyncDao::State stateOf(Statement& q, qint64* saleId)
{
    const bool found = q.next();
    qint64 id = -1;
    bool locked = false, closed = false;
    if (found) {
        id = q.number("id");
        locked = q.flag("items_locked");
        closed = q.flag("closed");
    }
    q.finish();
    if (saleId)
        *saleId = id;
    // Closed outranks the lock: a finished sale whose items_locked is also set answers Closed. No
    // row answers Missing, with *saleId left at -1.
    if (!found)
        return SaleSyncDao::State::Missing;
    if (closed)
        return SaleSyncDao::State::Closed;
    return locked ? SaleSyncDao::State::ItemsLocked : SaleSyncDao::State::Open;
}
} // namespace

SaleSyncDao::State SaleSyncDao::lockSale(qint64 saleId)
{
    // Every line entry asks this first: a kept text, not one composed per call.
    static const QString sqlite = QStringLiteral(
        "select id,items_locked,case when finished_at is null and canceled_at is null then 0 else 1 end as closed from POS_SALE where id=:id");
    // On a server database, for update holds the row until the transaction ends.
    static const QString server = sqlite + QStringLiteral(" for update");
    Statement q = statement(isSqlite() ? sqlite : server);
    q.bind(":id", saleId);
    return stateOf(q, nullptr);
}

SaleSyncDao::State SaleSyncDao::lockSaleOfItem(qint64 itemId, qint64* saleId)
{
    static const QString sqlite = QStringLiteral(
        "select s.id,s.items_locked,case when s.finished_at is null and s.canceled_at is null then 0 else 1 end as closed from POS_SALE s where s.id=(select i.sale_id from POS_SALE_ITEM i where i.id=:item)");
    // "of s" limits the row lock to the sale. When the item is gone, the subselect yields null, no
    // sale matches and the answer is Missing.
    static const QString server = sqlite + QStringLiteral(" for update of s");
    Statement q = statement(isSqlite() ? sqlite : server);
    q.bind(":item", itemId);
    return stateOf(q, saleId);
}

QString SaleSyncDao::tableMarker(qint64 sectionTableId)
{
    // Aggregates only: the open sales are found through the index on finished_at and canceled_at,
    // their lines through the one on sale_id.
    DaoQuery& q = prepared(QStringLiteral(
        "select s.id,s.section_table_id,s.items_locked,case when s.bill_printed_at is null then 0 else 1 end,s.amount,s.vat_total,s.discount_total,s.terminal_id,s.started_by,count(i.id),coalesce(max(i.id),0),coalesce(sum(i.initial_quantity),0),coalesce(sum(i.summarized_quantity),0),coalesce(sum(i.amount),0),count(i.kitchen_printed_at),count(i.bill_printed_at) from POS_SALE s left join POS_SALE_ITEM i on i.sale_id=s.id where s.finished_at is null and s.canceled_at is null and s.paused_at is null and s.section_table_id is not null and (s.section_table_id=:table or :all=1) group by s.id,s.section_table_id,s.items_locked,s.bill_printed_at,s.amount,s.vat_total,s.discount_total,s.terminal_id,s.started_by order by s.id"));
    q.bindValue(QStringLiteral(":table"), sectionTableId);
    // :all is 1 for a negative table id, which makes the table test true for every sale.
    q.bindValue(QStringLiteral(":all"), sectionTableId < 0 ? 1 : 0);
    q.exec();
    QStringList parts;
    const int columns = 16;
    while (q.next()) {
        QStringList row;
        for (int c = 0; c < columns; ++c)
            row << q.value(c).toString();
        // Each row becomes its 16 values joined by commas, and rows are joined by semicolons in
        // sale id order. Two open sales give "values;values", and no open sale gives an empty
        // string.
        parts << row.join(QLatin1Char(','));
    }
    q.finish();
    return parts.join(QLatin1Char(';'));
}
