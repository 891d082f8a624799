#pragma once

#include "data/basedao.h"
#include "data/rdtosale.h"

#include <QHash>
#include <vector>

// Results of insertItem besides a new id.
namespace SaleItemCode
{
inline constexpr qint64 Failed = -1;
inline constexpr qint64 ZeroPrice = -9970;
inline constexpr qint64 NegativeTax = -9973;
inline constexpr qint64 NothingToReducePartly = -9974;
inline constexpr qint64 NotEnoughInForce = -9975;
} // namespace SaleItemCode

class SaleItemDao : public BaseDao
{
public:
    using BaseDao::BaseDao;
    // POS_SALE_ITEM and the notes of its lines (POS_SALE_ITEM_NOTE).
    void createTable();
    // Stores `line` (its money and quantities as computed by the caller) in a sale of document type
    // `saleType`. A negative quantity cancels earlier lines of the product. Answers the new id or a
    // SaleItemCode for a refusal; a failing statement throws, and its savepoint undoes what was written.
    // Does not commit. `added`, when given and the line cancelled nothing, receives what the new line
    // adds to the sale's amount and VAT (its saleId stays -1 otherwise).
    struct TotalsDelta {
        qint64 saleId = -1, amount = 0, vat = 0;
    };
    qint64 insertItem(qint64 saleId, int saleType, const RDtoSaleItem& line, TotalsDelta* added = nullptr);
    // The newest line of the sale that a new entry of this product may add to, or -1.
    qint64 findMergeCandidate(qint64 saleId, const QString& barcode, qint64 multiplier);
    // Adds delta (thousandths) to a line and, unless skipSubLines, to the sub-lines that still follow
    // it. Answers the line id, or -1 for a refused change (nothing changed); a failing statement throws.
    // addQuantity leaves the commit to the caller.
    // `moved`, when given, receives the change of the sale's amount and VAT that the lines saw.
    qint64 addQuantity(qint64 itemId, qint64 delta, bool skipSubLines, TotalsDelta* moved = nullptr);
    qint64 changeQuantity(qint64 itemId, qint64 delta, bool skipSubLines);
    std::unique_ptr<RDtoSaleItem> readItem(qint64 itemId);
    // Which lines of a sale a query reads.
    enum class QuantityMode {
        All = 0,
        NotCancelled = 1, // summarized_quantity >= 0
        Positive = 2,     // summarized_quantity > 0
        WithNotes = 3,    // > 0 and with notes
    };
    struct ItemQuery {
        bool withBonus = false;
        bool withClerkName = false;
        QString barcode; // empty: every product
        QuantityMode quantityMode = QuantityMode::All;
        qint64 parentId = -1; // -1: any
        bool newestFirst = false;
        qint64 itemId = -1; // -1: any
    };
    void queryItems(DaoQuery& query, qint64 saleId, const ItemQuery& what);
    static void fillItem(DaoQuery& query, RDtoSaleItem& item);
    // Newest first; answers whether anything was added.
    bool listItems(QList<RDtoSaleItem*>& list, qint64 saleId, const ItemQuery& what);
    void addNote(qint64 itemId, const QString& noteCode, const QString& noteName, qint64 price);

    // The lines of a sale that may go to a kitchen printer, with the product's printer codes and the
    // tree path of the sale's table (empty without one). Lines not in force and cancelling lines have
    // nothing to cook and are left out unless `includePrinted` asks for every line sent before.
    struct KitchenRow {
        qint64 id = -1;
        QString printerCodes, treePath;
    };
    std::vector<KitchenRow> kitchenRouting(qint64 saleId, const QList<qint64>* itemIds, bool includePrinted);
    // Stamps the lines and their sub-lines as sent to the kitchen (or clears the stamp).
    void markKitchenPrinted(qint64 saleId, const QList<qint64>& itemIds, bool clear);
    // Stamps the given lines and their sub-lines as billed; every line of the sale when itemIds is null.
    // Every line of the sale is paid: the closing's time and the active user. Does not commit.
    void markPaymentPerformed(qint64 saleId);
    void markBillPrinted(qint64 saleId, const QList<qint64>* itemIds);
    // How many of `itemIds` are top-level lines of the sale (in force only, when asked).
    int countTopLevel(qint64 saleId, const QList<qint64>& itemIds, bool inForceOnly);
    // Takes a line out of force and inserts the line that offsets it (its quantity in force with the
    // money negated), below `parentId`; the same for its sub-lines still in force. Answers the new id.
    // Does not commit.
    qint64 cancelLine(qint64 itemId, qint64 parentId);
    void setDeliveryType(qint64 saleId, const QList<qint64>& itemIds, int deliveryType);
    void setNotes(qint64 itemId, const QString& notes);

    // The same query, prepared once per shape and already run.
    DaoQuery& itemQuery(qint64 saleId, const ItemQuery& what);

    // ---- the waiter's edits of lines in place ----
    // The sale's lines in force (summarized_quantity > 0), in the order of the sale screen.
    void linesInForce(qint64 saleId, std::vector<RDtoSaleItem>& lines);
    // Writes a line's prices, discount, amounts and treat/edit marks as the caller computed them.
    // False when a value does not fit its column (nothing written). Does not commit.
    bool writeEditedMoney(const RDtoSaleItem& line);
    // The lines and their sub-lines; an empty key clears it.
    void setSalesclerk(qint64 saleId, const QList<qint64>& itemIds, const QString& userKey);
    // The numbered price lists (ascending, without 0) that the products of the sale's lines in force
    // have now.
    QList<int> priceNumbers(qint64 saleId);
    // Product barcode to unit price for the products of the sale's lines in force: from price list
    // `priceNumber`, or the product's own price for 0.
    QHash<QString, qint64> listPrices(qint64 saleId, int priceNumber);

private:
    qint64 insertRow(qint64 saleId, const RDtoSaleItem& line, qint64 amount, bool special);
    QString itemSql(qint64 saleId, const ItemQuery& what) const;
    std::unique_ptr<RDtoSaleItem> readForQuantity(qint64 itemId);
    static void bindItemQuery(DaoQuery& q, qint64 saleId, const ItemQuery& what);
    qint64 cancel(qint64 saleId, const RDtoSaleItem& line, qint64* matched);
    void writeQuantities(const RDtoSaleItem& item);

public:
    // ---- lines that leave their sale ----
    // The ids of the sale's top-level lines in force, ascending.
    QList<qint64> topLevelInForce(qint64 saleId);
    // Every line below `ids`, at any depth.
    QList<qint64> descendants(const QList<qint64>& ids);
    bool hasVariants(qint64 itemId);
    // Rows of `fromSaleId` (`ids`, or all of them when null) go to `toSaleId` and its table as they are:
    // quantities, money and every mark. `movedFromSaleId` >= 0 is recorded on them. Does not commit.
    void moveRows(qint64 fromSaleId, const QList<qint64>* ids, qint64 toSaleId, qint64 sectionTableId,
                  qint64 movedFromSaleId);
    // Takes `quantity` (thousandths, at most the quantity in force) from a line without sub-lines or
    // variants into a copy on `toSaleId` that keeps its marks; both lines' money is recomputed. Answers
    // the copy's id. Does not commit.
    qint64 splitOff(qint64 itemId, qint64 quantity, qint64 toSaleId, qint64 sectionTableId,
                    qint64 movedFromSaleId);
    // Those of `ids` that are top-level lines in force the kitchen has received.
    QList<qint64> sentInForce(const QList<qint64>& ids);
};
