#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class IPrinterDevice;
class IPrintJobRunner;
class ISaleAsker;
class PrinterEntity;
class RDtoSale;
class RDtoSaleItem;
class SaleSession;
struct SectionTableSelection;

// What the screen does after an action: the dispatch itself never touches a widget.
struct ActionOutcome {
    bool clearSelection = false;
    bool closeSlipActions = false;
    bool closeContent = false;
};

// The actions of the line and document pages on the current sale, with their rights, confirmations
// and printing. Kitchen tickets are printed exactly once: lines are marked only after their printer
// took them, a send while a send runs is ignored, and one dead printer never holds the others.
class SaleActions
{
    Q_DECLARE_TR_FUNCTIONS(SaleActions)
public:
    SaleActions(SaleSession& session, ISaleAsker& asker, IPrintJobRunner& runner);
    ~SaleActions();

    // The configured bill and receipt printers (not owned); the device factory's by default.
    using PrinterSource = std::function<IPrinterDevice*()>;
    void setPrinters(PrinterSource billPrinter, PrinterSource receiptPrinter);
    // Builds the device of a kitchen printer record; the device factory's by default.
    using PrinterMaker = std::function<std::unique_ptr<IPrinterDevice>(const PrinterEntity&)>;
    void setPrinterMaker(PrinterMaker maker) { m_makePrinter = std::move(maker); }
    // How often a failed marking is tried again before the user is told, and the pause between.
    void setMarkRetries(int retries, int pauseMs);

    ActionOutcome itemAction(const QString& action, bool longPress, const QList<qint64>& selectedIds);
    ActionOutcome documentAction(const QString& action, bool longPress);

    // The routines behind "ktch" and "bill"; they report failures to the user themselves.
    // `itemIds` null: the whole sale. A reprint sends what was sent already too, with its banner.
    void sendToKitchen(const QList<qint64>* itemIds, bool reprint);
    bool isSending() const { return m_sending; }
    // Throws VkException when there is no bill printer or it did not print.
    IPrinterDevice* requireBillPrinter() const;
    void printBill(const QList<qint64>* itemIds);
    void printTailorSlip(const QList<qint64>* itemIds);
    // The information slip of a sale that was just paid, on the bill printer.
    void printInformationSlip(qint64 saleId);

private:
    // The line of the sale on screen with that id, null when it has none.
    static const RDtoSaleItem* findItem(const RDtoSale* sale, qint64 id);
    // The waiter's edits of the selected lines, or of the whole document when `itemIds` is null:
    // treats, discounts, prices, notes, person count, waiter, package. False: not one of them.
    bool editAction(const QString& action, const QList<qint64>* itemIds, ActionOutcome& outcome);
    // Lines that leave their sale (a move to another table, a split) and deleting the document.
    bool moveAction(const QString& action, const QList<qint64>* itemIds, ActionOutcome& outcome);

    struct KitchenJob {
        const QList<qint64>* itemIds = nullptr;
        bool includePrinted = false;
        bool reprint = false;
        bool cancellation = false;
        bool mark = true;
        const QHash<qint64, qint64>* quantities = nullptr;
        const QString* movedFrom = nullptr; // the ticket of dishes that moved here from that table
    };
    // The names of the printers that failed; empty when everything that had to print printed.
    QStringList runKitchen(const KitchenJob& job);
    // A change to lines the kitchen has: only the change is printed, under the cancellation banner
    // when it takes something away.
    void sendChange(const QHash<qint64, qint64>& quantities, bool cancellation);
    bool markWithRetries(const std::function<bool()>& mark);
    bool granted(int right);
    void warning(const QString& text);
    void reportFailedPrinters(const QStringList& names);

    SaleSession& m_session;
    ISaleAsker& m_asker;
    IPrintJobRunner& m_runner;
    PrinterSource m_billPrinter, m_receiptPrinter;
    PrinterMaker m_makePrinter;
    int m_markRetries = 3;
    int m_markPauseMs = 200;
    bool m_sending = false;
    // The table a move went to, while the session shows its sale.
    std::unique_ptr<SectionTableSelection> m_movedTo;
};
