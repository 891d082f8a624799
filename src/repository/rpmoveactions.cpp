#include "core/appsettings.h"
#include "core/vkcodes.h"
#include "data/basedao.h"
#include "data/saleitemdao.h"
#include "data/salesyncdao.h"
#include "data/sectiontabledao.h"
#include "repository/rpbasesqlops.h"

#include <algorithm>
#include <limits>

// Lines that leave their sale: to another table, to a new sale on the same table, or out of the house
// when the whole document is deleted.

namespace
{
bool isOpen(const RDtoSale& sale)
{
    return sale.finished_at.isEmpty() && sale.canceled_at.isEmpty();
}

// Writers to a table's sales queue on the table's row, as terminals opening the table do, before any
// of them holds a sale. PostgreSQL also checks a sale's table key again when one transaction writes
// the sale twice: holding the row first keeps that check from waiting for a terminal that waits for
// this sale. Several rows go in id order; SQLite's write transaction holds the whole file already.
void holdTables(const QString& connection, QList<qint64> tableIds)
{
    if (Db::isSqlite(connection))
        return;
    std::sort(tableIds.begin(), tableIds.end());
    qint64 last = -1;
    for (qint64 id : tableIds) {
        if (id < 0 || id == last)
            continue;
        last = id;
        DaoQuery q(connection);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("select id from POS_SECTION_TABLE where id=:id for update"));
        q.bindValue(QStringLiteral(":id"), id);
        q.exec();
        q.finish();
    }
}

QString tableLabel(SectionTableDao& tables, qint64 tableId)
{
    if (tableId < 0 || tableId > std::numeric_limits<int>::max())
        return QString();
    const std::unique_ptr<SectionTableEntity> table = tables.findById(int(tableId));
    if (!table)
        return QString();
    return table->displayLabel.isEmpty() ? table->name : table->displayLabel;
}

qint64 newSaleLike(SaleDao& sales, const RDtoSale& source, qint64 tableId)
{
    QString terminal = AppSettings::getString(SettingKey::terminalId);
    if (terminal.isEmpty())
        terminal = source.terminal_id;
    return sales.insertLike(source.id, sales.nextDocumentNumber(source.type), tableId, terminal);
}

// Takes each line (id, thousandths; 0 or all in force: the whole line) from `fromSale` to `toSale`.
// A whole line goes as it is, with its sub-lines and its history. Of a part of a line, or of a line an
// earlier cancelling entry reduced, a copy travels and the original keeps the rest, so that the
// cancelling line still offsets what it cancelled.
EditResult takeLines(SaleItemDao& items, qint64 fromSale, const QList<QPair<qint64, qint64>>& wanted,
                     qint64 toSale, qint64 tableId, QList<qint64>& landed)
{
    for (const auto& w : wanted) {
        const std::unique_ptr<RDtoSaleItem> line = items.readItem(w.first);
        if (!line)
            return EditResult::Stale;
        const qint64 inForce = line->summarized_quantity;
        const qint64 take = w.second <= 0 || w.second >= inForce ? inForce : w.second;
        const QList<qint64> below = items.descendants({line->id});
        const bool tied = !below.isEmpty() || items.hasVariants(line->id);
        if (take == inForce && (line->initial_quantity == inForce || tied)) {
            QList<qint64> rows = below;
            rows.prepend(line->id);
            items.moveRows(fromSale, &rows, toSale, tableId, fromSale);
            landed << line->id;
            continue;
        }
        // Sub-lines and variants belong to the whole portion: a part of it has none to take along.
        if (tied)
            return EditResult::Invalid;
        const qint64 copy = items.splitOff(line->id, take, toSale, tableId, fromSale);
        if (copy < 0)
            return EditResult::Failed;
        landed << copy;
    }
    return EditResult::Done;
}
} // namespace

EditResult RPBaseSql::moveItems(qint64 saleId, const QList<qint64>* itemIds, qint64 targetTableId,
                                MoveResult* result)
{
    const QList<qint64> ids = itemIds ? distinctIds(*itemIds) : QList<qint64>();
    if (itemIds && ids.isEmpty())
        return EditResult::Invalid;
    if (targetTableId < 0 || targetTableId > std::numeric_limits<int>::max())
        return EditResult::NotAllowed;
    MoveResult out;
    const EditResult r = editOperation("Moving lines", [&]() -> EditResult {
        SaleDao& sales = dao(m_sale);
        SaleItemDao& items = dao(m_saleItem);
        SaleSyncDao& sync = dao(m_saleSync);
        if (!dao(m_sectionTable).findById(int(targetTableId)))
            return EditResult::NotAllowed;
        RDtoSale source;
        if (!sales.loadSale(saleId, source))
            return EditResult::Stale;
        if (source.section_table_id == targetTableId)
            return EditResult::NotAllowed;
        // Both tables first, then both sales, each in id order: two terminals moving between
        // the same tables in opposite directions never wait for each other in a circle.
        holdTables(m_connection, {source.section_table_id, targetTableId});
        RDtoSale target;
        const bool occupied = sales.loadSale(-1, target, targetTableId);
        QList<qint64> order{saleId};
        if (occupied && target.id != saleId)
            order << target.id;
        std::sort(order.begin(), order.end());
        for (qint64 id : order) {
            const EditResult state = lockState(sync.lockSale(id));
            if (state != EditResult::Done)
                return state;
        }
        // As stored now, after any writer this one waited for.
        const qint64 heldTable = source.section_table_id;
        if (!sales.loadSale(saleId, source) || !isOpen(source) || source.section_table_id != heldTable)
            return EditResult::Stale;
        if (occupied && (!sales.loadSale(target.id, target) || !isOpen(target) ||
                         target.section_table_id != targetTableId))
            return EditResult::Stale;
        const QList<qint64> inForce = items.topLevelInForce(saleId);
        for (qint64 id : ids)
            if (!inForce.contains(id))
                return EditResult::Stale;
        const bool whole = !itemIds || ids.size() == inForce.size();
        out.fromLabel = tableLabel(dao(m_sectionTable), source.section_table_id);
        out.joined = occupied;
        QList<qint64> landed;
        if (whole && !occupied) {
            // A free table: the document itself goes there.
            sales.setSectionTable(saleId, targetTableId);
            items.moveRows(saleId, nullptr, saleId, targetTableId, -1);
            out.targetSaleId = saleId;
            landed = inForce;
        } else {
            out.targetSaleId = occupied ? target.id : newSaleLike(sales, source, targetTableId);
            if (whole) {
                // Cancelled lines and their cancelling lines too: the history travels.
                items.moveRows(saleId, nullptr, out.targetSaleId, targetTableId, saleId);
                landed = inForce;
            } else {
                QList<QPair<qint64, qint64>> wanted;
                for (qint64 id : ids)
                    wanted.append({id, 0});
                const EditResult taken =
                    takeLines(items, saleId, wanted, out.targetSaleId, targetTableId, landed);
                if (taken != EditResult::Done)
                    return taken;
            }
            sales.updateTotals(saleId);
            sales.updateTotals(out.targetSaleId);
            if (whole) {
                // Closed so that it leaves the tiles; merged_to_id says where its lines are.
                sales.closeUnpaid(saleId, CancelReason::Merged, out.targetSaleId);
                out.sourceClosed = true;
            }
        }
        out.sentIds = items.sentInForce(landed);
        return EditResult::Done;
    });
    if (r == EditResult::Done && result)
        *result = out;
    return r;
}

EditResult RPBaseSql::splitItems(qint64 saleId, const QHash<qint64, qint64>& quantities, qint64* newSaleId)
{
    if (quantities.isEmpty())
        return EditResult::Invalid;
    QList<qint64> ids = quantities.keys();
    std::sort(ids.begin(), ids.end());
    for (qint64 id : ids)
        if (quantities.value(id) < 0)
            return EditResult::Invalid;
    qint64 created = -1;
    const EditResult r = editOperation("Splitting lines", [&]() -> EditResult {
        SaleDao& sales = dao(m_sale);
        SaleItemDao& items = dao(m_saleItem);
        RDtoSale source;
        if (!sales.loadSale(saleId, source))
            return EditResult::Stale;
        const qint64 table = source.section_table_id;
        holdTables(m_connection, {table});
        const EditResult state = lockState(dao(m_saleSync).lockSale(saleId));
        if (state != EditResult::Done)
            return state;
        if (!sales.loadSale(saleId, source) || !isOpen(source) || source.section_table_id != table)
            return EditResult::Stale;
        const QList<qint64> inForce = items.topLevelInForce(saleId);
        bool everyLineWhole = ids.size() == inForce.size();
        QList<QPair<qint64, qint64>> wanted;
        for (qint64 id : ids) {
            if (!inForce.contains(id))
                return EditResult::Stale;
            const qint64 q = quantities.value(id);
            if (q > 0) {
                const std::unique_ptr<RDtoSaleItem> line = items.readItem(id);
                if (!line)
                    return EditResult::Stale;
                if (q < line->summarized_quantity)
                    everyLineWhole = false;
            }
            wanted.append({id, q});
        }
        // Nothing would be left behind: that is a move, not a split.
        if (everyLineWhole)
            return EditResult::NotAllowed;
        created = newSaleLike(sales, source, source.section_table_id);
        QList<qint64> landed;
        const EditResult taken = takeLines(items, saleId, wanted, created, source.section_table_id, landed);
        if (taken != EditResult::Done)
            return taken;
        sales.updateTotals(saleId);
        sales.updateTotals(created);
        return EditResult::Done;
    });
    if (r == EditResult::Done && newSaleId)
        *newSaleId = created;
    return r;
}

EditResult RPBaseSql::cancelSale(qint64 saleId)
{
    return editOperation("Deleting a sale", [&]() -> EditResult {
        SaleDao& sales = dao(m_sale);
        SaleItemDao& items = dao(m_saleItem);
        RDtoSale sale;
        if (!sales.loadSale(saleId, sale))
            return EditResult::Stale;
        const qint64 table = sale.section_table_id;
        holdTables(m_connection, {table});
        const EditResult state = lockState(dao(m_saleSync).lockSale(saleId));
        if (state != EditResult::Done)
            return state;
        if (!sales.loadSale(saleId, sale) || !isOpen(sale) || sale.section_table_id != table)
            return EditResult::Stale;
        // Each line the way a deletion takes it: offset, never erased, so the day's records
        // still show what was ordered and taken back.
        for (qint64 id : items.topLevelInForce(saleId))
            if (items.cancelLine(id, -1) < 0)
                return EditResult::Failed;
        sales.updateTotals(saleId);
        sales.closeUnpaid(saleId, CancelReason::Deleted, -1);
        return EditResult::Done;
    });
}
