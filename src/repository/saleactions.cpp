/*
 * Runs the sale screen's line and document actions. It checks rights, asks for confirmation, calls
 * the current repository, and reloads the sale through the session. Kitchen tickets all go through
 * runKitchen: the repository groups the lines by printer, a device is chosen for each group, the
 * text is built and printed through the job runner, and the printed lines are marked, with
 * retries. Bills print the same way and then lock the local sale. Printing can run an event loop,
 * so the sale pointer is read again afterwards and compared by id, and m_sending blocks a second
 * kitchen send from starting inside a running one.
 */
#include "repository/saleactions.h"

#include "core/qslog.h"
#include "core/vkcodes.h"
#include "core/vkdates.h"
#include "core/vkexception.h"
#include "core/vkprompt.h"
#include "data/printerdao.h"
#include "data/session.h"
#include "device/devicefactory.h"
#include "device/port/iport.h"
#include "device/printer/iprinterdevice.h"
#include "repository/irepository.h"
#include "repository/printjob.h"
#include "repository/repositoryfactory.h"
#include "repository/saleasker.h"
#include "repository/salerights.h"
#include "repository/salesession.h"

#include <QScopedValueRollback>

namespace
{
// Busy while a routine runs, however it ends.
struct BusyScope {
    ISaleAsker& asker;
    // Sets busy on construction and clears it in the destructor, so an exception thrown by
    // printBill or printTailorSlip still clears the busy state.
    explicit BusyScope(ISaleAsker& a) : asker(a) { asker.setBusy(true); }
    ~BusyScope() { asker.setBusy(false); }
};
} // namespace

// The bill and receipt printer sources start as the billPrinter and printer functions, and
// setPrinters replaces them. The printer factory builds a device from a printer's model id and
// address.
SaleActions::SaleActions(SaleSession& session, ISaleAsker& asker, IPrintJobRunner& runner)
    : m_session(session), m_asker(asker), m_runner(runner), m_billPrinter(&billPrinter),
      m_receiptPrinter(&printer)
{
    m_makePrinter = [](const PrinterEntity& entity) {
        // runKitchen holds the device it gets from here only for the one group it prints.
        return std::unique_ptr<IPrinterDevice>(createPrinter(entity.model_id, entity.address));
    };
}

SaleActions::~SaleActions() = default;

// Linear search over the sale's lines; a null sale or an unknown id gives nullptr.
const RDtoSaleItem* SaleActions::findItem(const RDtoSale* sale, qint64 id)
{
    if (sale)
        for (const RDtoSaleItem* item : sale->items)
            if (item->id == id)
                return item;
    return nullptr;
}

void SaleActions::setPrinters(PrinterSource billPrinter, PrinterSource receiptPrinter)
{
    m_billPrinter = std::move(billPrinter);
    m_receiptPrinter = std::move(receiptPrinter);
}

void SaleActions::setMarkRetries(int retries, int pauseMs)
{
    // At least one attempt and no negative pause: (0, -5) gives one attempt and 0 ms.
    m_markRetries = qMax(1, retries);
    m_markPauseMs = qMax(0, pauseMs);
}

void SaleActions::warning(const QString& text)
{
    VkPrompt::current().warning(tr("Error"), text);
}

bool SaleActions::granted(int right)
{
    // On refusal this shows the privileges warning itself, so callers simply return.
    if (m_session.checkAuthorization(right, true))
        return true;
    warning(tr("Insufficient privileges!"));
    return false;
}

void SaleActions::reportFailedPrinters(const QStringList& names)
{
    if (!names.isEmpty())
        warning(tr("Couldnt print on %1").arg(names.join(QStringLiteral(", "))));
}

// The first attempt runs at once, and each later attempt waits m_markPauseMs while events keep
// being processed. A VkException counts as a failed attempt and is logged. With 3 retries there
// are at most 3 calls and 2 pauses.
bool SaleActions::markWithRetries(const std::function<bool()>& mark)
{
    for (int attempt = 0; attempt < m_markRetries; ++attempt) {
        if (attempt > 0)
            Ports::waitProcessingEvents(m_markPauseMs);
        try {
            if (mark())
                return true;
        } catch (const VkException& e) {
            QLOG_WARN() << e.message;
        }
        QLOG_WARN() << "Marking a printed document failed, attempt" << attempt + 1;
    }
    return false;
}

// Returns the names of printers that could not print. It returns an empty list when there is no
// repository, no sale, or a sale with no id yet. Printers whose tickets printed but could not be
// marked are warned about here, not returned.
QStringList SaleActions::runKitchen(const KitchenJob& job)
{
    IRepository* repository = Repository::current();
    const RDtoSale* sale = m_session.sale();
    if (!repository || !sale || sale->id < 0)
        return {};
    const qint64 saleId = sale->id;
    const int documentType = sale->type;
    const std::vector<KitchenRoute> routes =
        repository->printKitchenOrders(saleId, job.itemIds, job.includePrinted);
    QStringList failed, unmarked;
    for (const KitchenRoute& route : routes) {
        // A group with no lines prints nothing and is not a failure.
        if (route.itemIds.isEmpty())
            continue;
        // Printing runs an event loop: the sale object may have been replaced meanwhile.
        sale = m_session.sale();
        // If the session now shows another sale or none, the remaining groups are left for a later
        // send.
        if (!sale || sale->id != saleId)
            break;
        std::unique_ptr<IPrinterDevice> own;
        IPrinterDevice* device = nullptr;
        // A printer of the group's own is built only when it has a model id; its name falls back
        // to its code.
        if (route.printer && !route.printer->model_id.isEmpty()) {
            own = m_makePrinter(*route.printer);
            device = own.get();
            if (device) {
                device->setName(route.printer->name.isEmpty() ? route.printer->code : route.printer->name);
                device->setCode(route.printer->code);
            }
        } else {
            // A group without a printer of its own prints where the bills print, or on the receipt printer.
            device = m_billPrinter ? m_billPrinter() : nullptr;
            if (!device && m_receiptPrinter)
                device = m_receiptPrinter();
        }
        if (!device) {
            // A group with no printer at all is reported under a fixed kitchen name.
            failed << (route.printer ? route.printer->name : tr("Mutfak"));
            continue;
        }
        QStringList lines;
        repository->kitchenOrderText(lines, sale, &route.itemIds, job.reprint, job.cancellation,
                                     device->lineWidth(true, false), device->lineWidth(true, true),
                                     job.quantities, job.movedFrom);
        // A group whose text comes out empty is skipped without counting as a failure.
        if (lines.isEmpty())
            continue;
        if (!m_runner.run(device, lines, documentType)) {
            // Unmarked lines go out with the next send.
            failed << device->name();
            continue;
        }
        // Change tickets from sendChange set mark to false, so the lines keep their printed state.
        if (!job.mark)
            continue;
        // Printed, not yet marked: a crash here prints this ticket again on the next send, which a
        // kitchen survives; marking first could lose the order.
        const QList<qint64> ids = route.itemIds;
        // The ids are copied before the retries, and every attempt marks the same lines of the
        // captured sale id.
        if (!markWithRetries([&] { return repository->markKitchenPrinted(saleId, ids, false); }))
            unmarked << device->name();
    }
    if (!unmarked.isEmpty())
        warning(
            tr("%1 yazıcısına gönderilen sipariş kaydedilemedi; bir sonraki gönderimde tekrar basılabilir.")
                .arg(unmarked.join(QStringLiteral(", "))));
    return failed;
}

void SaleActions::sendToKitchen(const QList<qint64>* itemIds, bool reprint)
{
    // Touches that arrive while a send prints (its dialog runs an event loop) would print it twice.
    if (m_sending) {
        QLOG_INFO() << "Kitchen send ignored: one is running";
        return;
    }
    // The flag is restored when the scope ends, even if runKitchen throws, so a failed send never
    // blocks later ones.
    const QScopedValueRollback<bool> sending(m_sending, true);
    KitchenJob job;
    job.itemIds = itemIds;
    job.includePrinted = reprint;
    // A reprint also takes lines already printed.
    job.reprint = reprint;
    reportFailedPrinters(runKitchen(job));
}

void SaleActions::sendChange(const QHash<qint64, qint64>& quantities, bool cancellation)
{
    // Nothing to send, or a send already running, means this change is dropped.
    if (quantities.isEmpty() || m_sending)
        return;
    const QScopedValueRollback<bool> sending(m_sending, true);
    const QList<qint64> ids = quantities.keys();
    KitchenJob job;
    job.itemIds = &ids;
    job.includePrinted = true;
    job.cancellation = cancellation;
    job.mark = false;
    job.quantities = &quantities;
    const QStringList failed = runKitchen(job);
    // A failed cancellation is only reported; a failed addition passes true to markKitchenPrinted
    // for the lines, before the failure is reported.
    if (!failed.isEmpty() && !cancellation) {
        // The added quantity did not reach the kitchen: the lines go out whole with the next send,
        // which repeats what the kitchen has rather than lose what it lacks.
        if (IRepository* repository = Repository::current())
            if (const RDtoSale* sale = m_session.sale())
                repository->markKitchenPrinted(sale->id, ids, true);
    }
    reportFailedPrinters(failed);
}

IPrinterDevice* SaleActions::requireBillPrinter() const
{
    // Throws when no bill printer source is set or the source returns no device.
    IPrinterDevice* device = m_billPrinter ? m_billPrinter() : nullptr;
    if (!device)
        throw VkException(tr("No Bill Printer configured!"));
    return device;
}

// Throws if printing fails. If the bill prints but marking fails after every retry, it warns and
// leaves the document unlocked. On success the local sale is locked and stamped only if the
// session still shows the same sale id.
void SaleActions::printBill(const QList<qint64>* itemIds)
{
    IRepository* repository = Repository::current();
    RDtoSale* sale = m_session.sale();
    if (!repository || !sale || sale->id < 0)
        return;
    IPrinterDevice* device = requireBillPrinter();
    QStringList lines;
    repository->billText(lines, sale, itemIds, device->lineWidth(true, false), device->lineWidth(true, true));
    if (lines.isEmpty())
        return;
    const qint64 saleId = sale->id;
    if (!m_runner.run(device, lines, sale->type))
        throw VkException(tr("Couldnt print on %1").arg(device->name()));
    // A null itemIds stays null in the mark call, meaning the whole document.
    const QList<qint64> ids = itemIds ? *itemIds : QList<qint64>();
    const bool marked =
        markWithRetries([&] { return repository->markBillPrinted(saleId, itemIds ? &ids : nullptr, true); });
    if (!marked) {
        warning(tr("Adisyon basıldı ama kaydedilemedi; belge kilitlenmedi."));
        return;
    }
    sale = m_session.sale();
    if (sale && sale->id == saleId) {
        sale->items_locked = true;
        sale->bill_printed_by = Session::activeUserKey();
        sale->bill_printed_at = VkPlatform::now();
        m_session.touch();
    }
}

// Prints like printBill but marks nothing and locks nothing, so it can be printed any number of
// times.
void SaleActions::printTailorSlip(const QList<qint64>* itemIds)
{
    IRepository* repository = Repository::current();
    RDtoSale* sale = m_session.sale();
    if (!repository || !sale || sale->id < 0)
        return;
    IPrinterDevice* device = requireBillPrinter();
    QStringList lines;
    repository->tailorSlipText(lines, sale, itemIds, device->lineWidth(true, false),
                               device->lineWidth(true, true));
    if (lines.isEmpty())
        return;
    if (!m_runner.run(device, lines, sale->type))
        throw VkException(tr("Couldnt print on %1").arg(device->name()));
}

ActionOutcome SaleActions::itemAction(const QString& action, bool longPress, const QList<qint64>& selectedIds)
{
    ActionOutcome outcome;
    // Clearing the selection works even on a locked document or with no sale loaded.
    if (action == QLatin1String("cncl")) {
        outcome.clearSelection = true;
        return outcome;
    }
    RDtoSale* sale = m_session.sale();
    IRepository* repository = Repository::current();
    if (!sale || !repository)
        return outcome;
    if (sale->items_locked) {
        warning(tr("Document was locked. Please Unlock before editing!"));
        return outcome;
    }
    const qint64 saleId = sale->id;
    // What the lines were before the action: the sale object is replaced on the way.
    QHash<qint64, qint64> quantityBefore;
    QList<qint64> sent;
    for (qint64 id : selectedIds)
        if (const RDtoSaleItem* item = findItem(sale, id)) {
            quantityBefore.insert(id, item->summarized_quantity);
            if (!item->kitchen_printed_at.isEmpty())
                sent << id;
        }
    try {
        // When either of these handles the action, its outcome is returned as it stands.
        if (editAction(action, &selectedIds, outcome) || moveAction(action, &selectedIds, outcome))
            return outcome;
        if (action == QLatin1String("qtyi") || action == QLatin1String("qtyd")) {
            const bool add = action == QLatin1String("qtyi");
            if (!granted(Right::Quantity))
                return outcome;
            qint64 step = 1;
            // A long press also needs the Sell right and asks for a step; a step below 1 cancels
            // the action.
            if (longPress) {
                if (!granted(Right::Sell))
                    return outcome;
                step = m_asker.askStep(add ? tr("Enter Quantity To Add") : tr("Enter Quantity To Subtract"));
                if (step < 1)
                    return outcome;
            }
            // Step 2 on a decrease gives -2 × QuantityOne for each selected line. A line that
            // fails is logged, and the other lines still change.
            const qint64 delta = (add ? step : -step) * QuantityOne;
            for (qint64 id : selectedIds)
                if (repository->changeItemQuantity(id, delta) < 0)
                    QLOG_WARN() << "Quantity of line" << id << "not changed by" << delta;
            m_session.showSale(saleId, m_session.table());
            // Only what the kitchen has hears of the change, and only the change.
            QHash<qint64, qint64> change;
            for (qint64 id : sent)
                if (const RDtoSaleItem* item = findItem(m_session.sale(), id)) {
                    // Only lines already sent that actually changed go to the kitchen. For
                    // example, a line that had 3 and now has 5 sends 2, as an addition or, for a
                    // decrease, as a cancellation.
                    const qint64 moved = qAbs(item->summarized_quantity - quantityBefore.value(id));
                    if (moved > 0)
                        change.insert(id, moved);
                }
            sendChange(change, !add);
        } else if (action == QLatin1String("delt") || action == QLatin1String("rtrn")) {
            const bool remove = action == QLatin1String("delt");
            // Refused when the sale has a single line or every line is selected; the whole
            // document has to be cancelled instead.
            if (sale->items.size() == 1 || sale->items.size() == selectedIds.size()) {
                warning(tr("Items should not be empty. You can perform 'Cancel Receipt'"));
                return outcome;
            }
            if (!granted(remove ? Right::DeleteItem : Right::ReturnItem))
                return outcome;
            VkPrompt::QuestionOptions options;
            options.keyGuide = true;
            if (!VkPrompt::current().question(QString(),
                                              tr("Selected items will be canceled.\nAre you sure?"), options))
                return outcome;
            const bool done = remove ? repository->cancelItems(saleId, selectedIds)
                                     : repository->setItemsReturned(saleId, selectedIds, true);
            if (!done) {
                warning(tr("İşlem kaydedilemedi."));
                return outcome;
            }
            m_session.showSale(saleId, m_session.table());
            // A deletion tells the kitchen the full earlier quantity of each sent line; a return
            // tells it nothing.
            if (remove) {
                QHash<qint64, qint64> change;
                for (qint64 id : sent)
                    if (quantityBefore.value(id) > 0)
                        change.insert(id, quantityBefore.value(id));
                sendChange(change, true);
            }
            outcome.clearSelection = true;
        } else if (action == QLatin1String("unretr")) {
            if (!granted(Right::ReturnItem))
                return outcome;
            VkPrompt::QuestionOptions options;
            options.keyGuide = true;
            if (!VkPrompt::current().question(
                    QString(), tr("Selected items will be sold again.\nAre you sure?"), options))
                return outcome;
            if (!repository->setItemsReturned(saleId, selectedIds, false)) {
                warning(tr("İşlem kaydedilemedi."));
                return outcome;
            }
            m_session.showSale(saleId, m_session.table());
            outcome.clearSelection = true;
        } else if (action == QLatin1String("note")) {
            // The prompt starts with the first selected line's note. The same trimmed note is
            // written to every line, and a failure does not stop the remaining lines.
            const RDtoSaleItem* first = selectedIds.isEmpty() ? nullptr : findItem(sale, selectedIds.first());
            QString note = first ? first->notes : QString();
            if (!m_asker.askText(tr("Not"), note))
                return outcome;
            bool done = true;
            for (qint64 id : selectedIds)
                done = repository->setItemNote(id, note.trimmed()) && done;
            if (!done)
                warning(tr("İşlem kaydedilemedi."));
            m_session.showSale(saleId, m_session.table());
            outcome.clearSelection = true;
        } else if (action == QLatin1String("bill")) {
            if (!granted(Right::Bill))
                return outcome;
            {
                // The scope clears busy before the selection is cleared.
                BusyScope busy(m_asker);
                printBill(&selectedIds);
            }
            outcome.clearSelection = true;
        } else if (action == QLatin1String("ktchn")) {
            if (!granted(Right::Kitchen))
                return outcome;
            sendToKitchen(&selectedIds, false);
            m_session.showSale(saleId, m_session.table());
            outcome.clearSelection = true;
        }
    } catch (const VkException& e) {
        warning(e.message);
    }
    return outcome;
}

ActionOutcome SaleActions::documentAction(const QString& action, bool longPress)
{
    ActionOutcome outcome;
    RDtoSale* sale = m_session.sale();
    IRepository* repository = Repository::current();
    if (!sale || !repository)
        return outcome;
    try {
        // Handled before the lock check, so a locked document can still be unlocked.
        if (action == QLatin1String("unlc")) {
            VkPrompt::QuestionOptions options;
            options.keyGuide = true;
            if (m_session.checkAuthorization(Right::Unlock, true) &&
                VkPrompt::current().question(QString(), tr("Do you want to UNLOCK this document?"),
                                             options)) {
                if (!repository->setItemsLocked(sale->id, false, false)) {
                    warning(tr("İşlem kaydedilemedi."));
                    return outcome;
                }
                // The local copy is updated directly rather than reloaded from the database.
                sale->items_locked = false;
                m_session.touch();
                outcome.closeSlipActions = true;
            }
            return outcome;
        }
        if (sale->items_locked) {
            warning(tr("Document was locked. Please Unlock before editing!"));
            return outcome;
        }
        if (editAction(action, nullptr, outcome) || moveAction(action, nullptr, outcome))
            return outcome;
        if (action == QLatin1String("exit")) {
            outcome.closeSlipActions = true;
        } else if (action == QLatin1String("ktch")) {
            outcome.closeContent = true;
            if (m_session.checkAuthorization(Right::Kitchen, true)) {
                const qint64 saleId = sale->id;
                sendToKitchen(nullptr, longPress);
                m_session.showSale(saleId, m_session.table());
            }
        } else if (action == QLatin1String("bill")) {
            outcome.closeContent = true;
            if (m_session.checkAuthorization(Right::Bill, true)) {
                const qint64 saleId = sale->id;
                {
                    BusyScope busy(m_asker);
                    printBill(nullptr);
                }
                outcome.clearSelection = true;
                // The lock and the marks as stored.
                m_session.showSale(saleId, m_session.table());
            }
        } else if (action == QLatin1String("tail")) {
            BusyScope busy(m_asker);
            printTailorSlip(nullptr);
        }
    } catch (const VkException& e) {
        // A failed bill still closes the content, as it would have after a successful print.
        outcome.closeContent = outcome.closeContent || action == QLatin1String("bill");
        warning(e.message.isEmpty() ? tr("Unknown exception") : e.message);
    } catch (const std::exception& e) {
        const QString text = QString::fromUtf8(e.what());
        warning(text.isEmpty() ? tr("Unknown exception") : text);
    }
    return outcome;
}
