#pragma once

#include "data/basedao.h"
#include "data/rdtosale.h"

class CustomerEntity;

// A sale waiting on this terminal that is not the one on screen: a counter sale set aside with
// "Beklet", or one of another user, newest first in the table and sale selection.
struct WaitingSale {
    qint64 id = -1;
    int documentNumber = 0;
    QString startedAt, startedBy, startedByName, customerTitle;
    qint64 amount = 0;
    int lineCount = 0;
};

class SaleDao : public BaseDao
{
public:
    using BaseDao::BaseDao;
    void createTable();
    // The next number of the series (first digit of the type) for today; 1 for the day's first sale.
    // Throws when the number cannot be read: a guessed number could repeat one already given.
    int nextDocumentNumber(int type);
    struct NewSale {
        int type = 0;
        int documentNumber = 0;
        qint64 price = 0; // the first line's price: the document's amount until its lines are summed
        QString terminalId;
        const CustomerEntity* customer = nullptr;
        qint64 sectionTableId = -1;
        qint64 phoneCallId = -1;
        int workflowCode = 0;
        int workflowStatus = 20;
        int extsystemCode = 0;
    };
    // The new id. Does not commit.
    qint64 insertSale(const NewSale& sale);
    // By id; or (saleId < 0) the terminal's open unpaused sale, or that of a table.
    bool loadSale(qint64 saleId, RDtoSale& sale, qint64 sectionTableId = -1);
    // Writes items_amount, vat_total and amount from the sale's lines, so the stored document always
    // agrees with its lines. Does not commit.
    void updateTotals(qint64 saleId);
    // Moves the stored totals by what a change of existing lines moved them (cheaper than a full sum).
    void addToTotals(qint64 saleId, qint64 amount, qint64 vat);
    // Both throw when the sale's amount would fall below what its tenders already paid (a share taken,
    // then lines cancelled, treated or moved away): the money taken would belong to nothing.
    void refuseBelowPaid(qint64 saleId);
    // Does not commit.
    void setItemsLocked(qint64 saleId, bool locked, bool markBillPrinted);
    // The open sales of a terminal without a table, other than `exceptSaleId`, newest first.
    void waitingSales(std::vector<WaitingSale>& list, const QString& terminalId, qint64 exceptSaleId);
    // The open sales on a section table, oldest first: more than one once a table's bill was split.
    void tableSales(std::vector<WaitingSale>& list, qint64 sectionTableId);
    // ---- the waiter's edits of the document in place ----
    // A document column the waiter sets; a null value clears it. Does not commit.
    enum class EditedField { DiscountRate, Description, PersonCount, PriceNumber };
    void setEditedField(qint64 saleId, EditedField field, const QVariant& value);

    // ---- sales that lines move to, and sales closed without payment ----
    // A new open sale like `sourceSaleId`: its type, customer and price list, with the number given,
    // started now by the active user on `terminalId`, at `sectionTableId` (-1: none). No lines yet.
    // Does not commit.
    qint64 insertLike(qint64 sourceSaleId, int documentNumber, qint64 sectionTableId,
                      const QString& terminalId);
    void setSectionTable(qint64 saleId, qint64 sectionTableId);
    // Closes an open sale without payment for a CancelReason; `mergedToId` (>= 0) names where its lines
    // went. Does not commit.
    void closeUnpaid(qint64 saleId, int reason, qint64 mergedToId);
    // What the sale's tenders applied, and (with `finish`) the sale closed as paid by the active user.
    // Does not commit.
    void setPaid(qint64 saleId, qint64 paymentTotal, bool finish);
};
