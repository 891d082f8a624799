#include "core/qslog.h"
#include "core/vkcodes.h"
#include "core/vkprompt.h"
#include "repository/irepository.h"
#include "repository/repositoryfactory.h"
#include "repository/saleactions.h"
#include "repository/saleasker.h"
#include "repository/salerights.h"
#include "repository/salesession.h"

#include <QScopedValueRollback>

// Lines that leave the sale on screen: to another table ("trnf"), to a new sale on the same table
// ("fork"), and the whole document deleted ("trsh").

bool SaleActions::moveAction(const QString& action, const QList<qint64>* itemIds, ActionOutcome& outcome)
{
    const bool transfer = action == QLatin1String("trnf");
    const bool fork = action == QLatin1String("fork") && itemIds;
    const bool trash = action == QLatin1String("trsh") && !itemIds;
    if (!transfer && !fork && !trash)
        return false;
    RDtoSale* sale = m_session.sale();
    IRepository* repository = Repository::current();
    if (!sale || !repository || sale->id < 0 || (itemIds && itemIds->isEmpty()))
        return true;
    if (!granted(trash ? Right::DeleteItem : Right::Transfer))
        return true;
    const qint64 saleId = sale->id;
    const SectionTableSelection* table = m_session.table();

    // Says why nothing changed and shows the sale as it is stored now.
    const auto refused = [&](EditResult result, const QString& notAllowed, const QString& invalid) {
        switch (result) {
        case EditResult::Locked:
            warning(tr("Document was locked. Please Unlock before editing!"));
            break;
        case EditResult::Stale:
            warning(tr("Satırlar başka bir terminalde değişti; ekran yenilendi."));
            break;
        case EditResult::NotAllowed:
            warning(notAllowed);
            break;
        case EditResult::Invalid:
            warning(invalid);
            break;
        default:
            warning(tr("İşlem kaydedilemedi."));
            break;
        }
        m_session.showSale(saleId, table);
        // Moved or deleted elsewhere: what the table holds now.
        if (!m_session.sale() || !m_session.sale()->canceled_at.isEmpty() ||
            !m_session.sale()->finished_at.isEmpty())
            m_session.showSale(table ? -2 : -1, table);
        outcome.clearSelection = true;
    };

    if (transfer) {
        if (sale->section_table_id < 0) {
            warning(tr("Yalnızca masadaki bir satış taşınabilir."));
            return true;
        }
        const qint64 fromTable = sale->section_table_id;
        const qint64 target = m_asker.chooseTable(tr("Masa Değiştir"), fromTable);
        if (target < 0)
            return true;
        if (target == fromTable) {
            warning(tr("Satış zaten bu masada."));
            return true;
        }
        MoveResult moved;
        const EditResult result = repository->moveItems(saleId, itemIds, target, &moved);
        if (result == EditResult::Locked && !sale->items_locked) {
            // This check was open when the move began: the lock is the chosen table's.
            const std::unique_ptr<RDtoSale> now = repository->loadSale(saleId, -1);
            if (now && !now->items_locked) {
                warning(tr("Seçilen masanın adisyonu basılmış; önce o masada kilidi açınız."));
                m_session.showSale(saleId, table);
                outcome.clearSelection = true;
                return true;
            }
        }
        if (result != EditResult::Done) {
            refused(result, tr("Masa bulunamadı."), tr("İşlem kaydedilemedi."));
            return true;
        }
        // The session switches to the new table before the selection it pointed to goes.
        auto to = std::make_unique<SectionTableSelection>();
        to->tableId = target;
        m_session.showSale(moved.targetSaleId, to.get());
        m_movedTo = std::move(to);
        outcome.clearSelection = true;
        outcome.closeSlipActions = !itemIds;
        // The kitchen's runner carries a dish to the table on its ticket: what was cooked for the old
        // table is announced once for the new one. The lines keep their marks, so the next ordinary
        // send prints only what the kitchen never had.
        if (!moved.sentIds.isEmpty()) {
            const QScopedValueRollback<bool> sending(m_sending, true);
            KitchenJob job;
            job.itemIds = &moved.sentIds;
            job.includePrinted = true;
            job.mark = false;
            job.movedFrom = &moved.fromLabel;
            reportFailedPrinters(runKitchen(job));
        }
        return true;
    }

    if (fork) {
        QHash<qint64, qint64> quantities;
        for (qint64 id : *itemIds)
            quantities.insert(id, 0);
        const RDtoSaleItem* single = itemIds->size() == 1 ? findItem(sale, itemIds->first()) : nullptr;
        if (single && single->summarized_quantity > QuantityOne) {
            const qint64 units = m_asker.askStep(tr("Ayrılacak miktar"));
            if (units < 1)
                return true;
            if (units * QuantityOne < single->summarized_quantity)
                quantities.insert(single->id, units * QuantityOne);
        }
        qint64 newSaleId = -1;
        const EditResult result = repository->splitItems(saleId, quantities, &newSaleId);
        if (result != EditResult::Done) {
            refused(result, tr("Tüm satırlar ayrılamaz; masayı taşıyın."),
                    tr("Alt satırları olan bir satırın bir kısmı ayrılamaz."));
            return true;
        }
        m_session.showSale(newSaleId, table);
        outcome.clearSelection = true;
        return true;
    }

    VkPrompt::QuestionOptions options;
    options.keyGuide = true;
    if (!VkPrompt::current().question(QString(), tr("Belge silinecek.\nEmin misiniz?"), options))
        return true;
    // What the kitchen has, before the lines leave force.
    QHash<qint64, qint64> sent;
    for (const RDtoSaleItem* item : sale->items)
        if (item->parent_id < 0 && item->summarized_quantity > 0 && !item->kitchen_printed_at.isEmpty())
            sent.insert(item->id, item->summarized_quantity);
    const EditResult result = repository->cancelSale(saleId);
    if (result != EditResult::Done) {
        refused(result, tr("İşlem kaydedilemedi."), tr("İşlem kaydedilemedi."));
        return true;
    }
    // The cancellation ticket reads the sale as closed; then the till is ready for a new sale.
    m_session.showSale(saleId, table);
    sendChange(sent, true);
    m_session.showSale(-1, table);
    outcome.clearSelection = true;
    outcome.closeSlipActions = true;
    outcome.closeContent = true;
    return true;
}
