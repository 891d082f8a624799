#pragma once

#include "data/authorizationdao.h"
#include "data/bundledproductdao.h"
#include "data/extraauthorizationdao.h"
#include "data/rdtoproduct.h"
#include "data/rdtosale.h"
#include "data/saledao.h"
#include "data/sectiontabledao.h"
#include "data/userdao.h"
#include "repository/cashierreport.h"
#include "repository/coderule.h"
#include "repository/importrecords.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class CreditAccountEntity;
class CustomerEntity;
class PrinterEntity;

// The lines one kitchen printer receives, in printer order.
struct KitchenRoute {
    std::shared_ptr<PrinterEntity> printer;
    QList<qint64> itemIds;
};

// The values of a new sale line that the caller computed (item entry): quantities in thousandths,
// money in kuruş.
struct LineValues {
    int selectionType = 9;
    qint64 quantity = 1000;
    qint64 multiplier = 0;
    qint64 price = 0; // 0: the product's price
    qint64 unitPrice = 0;
    qint64 lineTotal = 0;
    int discountRate = 0;
    qint64 discountTotal = 0;
    qint64 vat = 0;
    int priceNumber = 0;
    int instalmentCount = 0;
    QString salesclerk;
    int deliveryType = -1;
    QString serialNo;
    qint64 sectionTableId = -1;
    int chair = -1;
    QString medicineOrderNumber, medicinePartNumber, medicineLastDate, medicineSpecialCode;
};

// Why a line or document action changed nothing; Done when it was stored (and committed).
enum class EditResult {
    Done,
    Locked,     // the sale's bill was printed (or the target's, for a move): unlock first
    Stale,      // the lines are not what the screen showed: another terminal changed or moved them
    Invalid,    // a value out of range: a rate outside -100..100, a zero or negative price, a person count
    NotAllowed, // not for these lines or this sale: a treat on a counter sale, a move onto the same
                // table, a split of every line, an unknown table or user
    Failed,     // the database refused; logged, nothing kept
};

// A discount (positive) or surcharge (negative) asked at the till, as a rate or as an amount.
struct DiscountInput {
    bool byRate = true;
    int rate = 0;      // percent, -100..100; 0 removes the lines' discount
    qint64 amount = 0; // kuruş; 0 removes the lines' discount
};

// Where a move left the lines.
struct MoveResult {
    qint64 targetSaleId = -1;
    bool joined = false;       // the target table had an open sale and the lines joined it
    bool sourceClosed = false; // every line left: the source sale was closed as merged
    QList<qint64> sentIds;     // moved lines the kitchen had already received (their ids as now)
    QString fromLabel;         // the table the lines came from, as the sale screen names it
};

// A payment account of this terminal as the till offers it, with the payment type it pays as.
struct TenderAccount {
    int key = 0;
    QString name;
    int paymentType = 0; // PaymentType
};

// A tender at the till: the account it goes to and what the customer handed over (kuruş).
struct TenderInput {
    int creditKey = -1;
    qint64 payment = 0;
};

// What one payment at the till settles. `due` is what the screen showed as still to pay (the sale's
// amount less what earlier shares paid); `settle` is the part of it these tenders pay: all of `due`
// closes the sale, less pays a share and leaves the sale open.
struct PaymentRequest {
    qint64 saleId = -1;
    qint64 due = 0;
    qint64 settle = 0;
    QList<TenderInput> tenders;
};

enum class PaymentResult {
    Closed,        // stored, and the sale is finished
    PartPaid,      // stored; the sale stays open for the rest
    NotOpen,       // the sale is gone, already closed or cancelled (another terminal, a second touch)
    Changed,       // what is due is no longer what the screen showed
    InvalidAmount, // a tender of zero or less, or a part outside 1..due
    NoAccount,     // a tender whose account this terminal does not have
    NoCustomer,    // an open account on a sale without a customer
    CardAboveDue,  // tenders that give no change (cards, open account) above what is settled
    Overpaid,      // a cash tender that nothing is left for
    NotCovered,    // the tenders do not reach what is settled
    Failed,        // the database refused; nothing was kept
};

struct PaymentOutcome {
    PaymentResult result = PaymentResult::Failed;
    qint64 change = 0;       // cash handed back
    qint64 paymentTotal = 0; // what all tenders of the sale applied, as stored
    QList<int> paymentTypes; // the types of the tenders stored
    QString reason;          // the database's reason for Failed
};

// The payment type an account pays as: an open account, cash (no card), a meal card (its key among
// the configured meal-card keys), otherwise a card.
int paymentTypeOf(const CreditAccountEntity& account);

// A plain line of `quantity` (thousandths) of a product at its price, priced as item entry prices it.
LineValues pricedLine(const RDtoProduct& product, qint64 quantity);

// The one way into the data for the user interface, printing and the back offices.
class IRepository
{
public:
    virtual ~IRepository() = default;
    virtual bool needsBackOffice() = 0;
    virtual bool isInitialized() = 0;
    virtual void createSchema() = 0;
    // Replaces the imported catalogue and commits. Records that cannot be stored are skipped and named
    // in `refused`; a failure of the database rolls everything back and throws.
    virtual void importMenu(const ImportSource& source, QStringList* refused = nullptr) = 0;
    // Replaces imported users and all authorizations; does not commit.
    virtual void importUsers(const std::vector<UserEntity>& users,
                             const std::vector<AuthorizationEntity>& rights,
                             const std::vector<ExtraAuthorizationEntity>& extraRights = {}) = 0;
    // Stores a ready-made floor (sections, tables, printers, printer rules) in one transaction, but
    // only on a terminal without section tables, printers and printer rules: a site's own floor is
    // never touched. True when it was stored.
    virtual bool importFloor(const ImportFloor& floor) = 0;
    virtual bool isUserActive(const QString& userKey) = 0;
    // Whether the extra rights stored for an authorization level include `right`; false when the
    // level has none stored.
    virtual bool levelHasExtraRight(const QString& level, int right)
    {
        Q_UNUSED(level)
        Q_UNUSED(right)
        return false;
    }
    // Empty on success, otherwise the translated refusal ("Invalid credentials") or the wait a run of
    // wrong passwords imposes.
    virtual QString login(const QString& code, const QString& password) = 0;
    virtual std::unique_ptr<RDtoProductCategory> loadMenu() = 0;
    virtual QString productImage(const QString& imageId, QString& image) = 0;
    virtual int badgeCount1() = 0;
    virtual int badgeCount2() = 0;
    virtual int badgeCount3() = 0;
    virtual std::unique_ptr<RDtoSale> loadSale(qint64 saleId, qint64 sectionTableId = -1) = 0;
    virtual std::unique_ptr<RDtoSale> startSale(int saleType, const QString& terminalId,
                                                const CustomerEntity* customer, const RDtoProduct& product,
                                                const LineValues& values, qint64 phoneCallId = -1,
                                                const bool* skipReload = nullptr) = 0;
    virtual qint64 addSaleItem(RDtoSale& sale, const RDtoProduct& product, qint64 parentId,
                               const LineValues& values, const bool* skipReload = nullptr) = 0;
    virtual qint64 mergeSaleItem(qint64 saleId, const QString& text, const QString& barcode,
                                 qint64 multiplier, qint64 quantity) = 0;
    virtual int activeUserCount() = 0;
    virtual std::unique_ptr<RDtoCodeRule> findCodeRule(const QString& code) = 0;
    virtual std::unique_ptr<RDtoProduct> findProduct(const QString& code, bool bulk) = 0;
    virtual bool isProductBannedForCustomer(const QString& customerCode, const QString& plu,
                                            const QString& barcode) = 0;
    virtual void bundledProducts(std::vector<BundledProductEntity>& list, const QString& barcode,
                                 int autoSelect, bool all) = 0;
    virtual void productPrices(std::vector<RDtoProductPrice>& list, const QString& barcode) = 0;
    virtual void users(std::vector<UserEntity>& list, int type) = 0;
    virtual int sectionTables(std::vector<SectionTableEntity>& list, int parentId, int typeFrom,
                              int typeTo) = 0;
    virtual void openTableSummaries(std::vector<TableStatus>& list, int parentId, bool onlyOpen, int typeFrom,
                                    int typeTo, bool includeInactive, const QList<int>& parentIds = {}) = 0;
    // What the sale screen calls a table: its label, or its name; empty for an unknown id.
    virtual QString sectionTableLabel(qint64 sectionTableId) = 0;
    virtual bool setItemsLocked(qint64 saleId, bool locked, bool markBillPrinted) = 0;
    virtual qint64 changeItemQuantity(qint64 itemId, qint64 delta) = 0;
    // Terminals sharing a database poll this to see that another one changed a table: the text changes
    // whenever an open sale on the table (-1: on any table) is started, closed, locked, billed, or has
    // lines added, changed or sent. Compare it with the last one; its content means nothing else.
    virtual QString tableChangeMarker(qint64 sectionTableId)
    {
        Q_UNUSED(sectionTableId);
        return QString();
    }
    // Kitchen routing: which printer receives which lines. `itemIds` null: every line of the sale
    // not yet sent (or every line, with `includePrinted`).
    virtual std::vector<KitchenRoute> printKitchenOrders(qint64 saleId, const QList<qint64>* itemIds,
                                                         bool includePrinted = false) = 0;
    // The printed forms as markup lines; empty when there is nothing to print. `quantities` (line id
    // to thousandths) prints a change instead of the quantity in force. `movedFrom` (a table's label)
    // prints the ticket that tells the kitchen its lines now belong to the sale's table.
    virtual void kitchenOrderText(QStringList& lines, const RDtoSale* sale, const QList<qint64>* itemIds,
                                  bool reprint, bool cancellation, int lineWidth, int lineWidthSmall,
                                  const QHash<qint64, qint64>* quantities = nullptr,
                                  const QString* movedFrom = nullptr) = 0;
    virtual void billText(QStringList& lines, const RDtoSale* sale, const QList<qint64>* itemIds,
                          int lineWidth, int lineWidthSmall) = 0;
    virtual void tailorSlipText(QStringList& lines, const RDtoSale* sale, const QList<qint64>* itemIds,
                                int lineWidth, int lineWidthSmall) = 0;
    // The tenders of a closed sale (cancelled ones left out) and the slip that tells the guest what was
    // paid; the slip is empty for a sale that is not closed or cannot be read.
    virtual QList<RDtoSalePayment> salePayments(qint64 saleId) = 0;
    virtual void informationSlipText(QStringList& lines, qint64 saleId, int lineWidth,
                                     int lineWidthSmall) = 0;
    // A user's closed sales, tenders, treats, discounts and cancellations of one day, read at once so
    // the figures agree with each other. Throws VkDBException when it cannot be read.
    virtual CashierReport cashierReport(const QString& userKey, const QDate& day) = 0;
    // False when the marking could not be stored (the caller retries and reports it).
    virtual bool markKitchenPrinted(qint64 saleId, const QList<qint64>& itemIds, bool clear) = 0;
    virtual bool markBillPrinted(qint64 saleId, const QList<qint64>* itemIds, bool lockSale) = 0;
    // Line actions, each in one transaction. Cancelling zeroes the lines (and their sub-lines) and
    // inserts the offsetting cancelling lines; returning marks them with the return delivery type.
    virtual bool cancelItems(qint64 saleId, const QList<qint64>& itemIds) = 0;
    virtual bool setItemsReturned(qint64 saleId, const QList<qint64>& itemIds, bool returned) = 0;
    virtual bool setItemNote(qint64 itemId, const QString& note) = 0;
    // What a waiter does to lines and documents. Each runs in one transaction, waits for the sale's
    // other writers, refuses a locked sale, and leaves the sale's stored totals equal to the sums of its
    // lines. `itemIds` null: every line of the document. Lines are top-level lines of the sale (their
    // sub-lines follow them); a line not on the sale, or no longer in force, answers Stale.
    virtual EditResult setItemsTreated(qint64 saleId, const QList<qint64>* itemIds, bool treated) = 0;
    virtual EditResult applyDiscount(qint64 saleId, const QList<qint64>* itemIds,
                                     const DiscountInput& discount) = 0;
    // A new unit price (kuruş, before the multiplier) for the lines, which are marked edited.
    virtual EditResult changeItemPrice(qint64 saleId, const QList<qint64>& itemIds, qint64 unitPrice) = 0;
    // The numbered price lists the sale's products have (ascending, without 0), and re-pricing every
    // line of the sale from one of them (0: the products' own prices).
    virtual void salePriceNumbers(qint64 saleId, QList<int>& numbers) = 0;
    virtual EditResult applyPriceNumber(qint64 saleId, int priceNumber) = 0;
    // The document's note (its description) and person count (1..99, 0 clears it).
    virtual EditResult setSaleNote(qint64 saleId, const QString& note) = 0;
    virtual EditResult setPersonCount(qint64 saleId, int count) = 0;
    // The waiter of the lines (`type.code` of an active user; empty clears it).
    virtual EditResult setSalesclerk(qint64 saleId, const QList<qint64>* itemIds, const QString& userKey) = 0;
    // The lines go to another table: into its open sale when it has one, else into a new sale there (or,
    // for the whole sale, the sale itself moves). Lines keep their kitchen, bill and treat state.
    virtual EditResult moveItems(qint64 saleId, const QList<qint64>* itemIds, qint64 targetTableId,
                                 MoveResult* result) = 0;
    // The lines (line id to thousandths to take; 0 or all in force: the whole line) leave for a new sale on
    // the same table.
    virtual EditResult splitItems(qint64 saleId, const QHash<qint64, qint64>& quantities,
                                  qint64* newSaleId) = 0;
    // Package or in-house (DeliveryType); returned lines keep their mark.
    virtual EditResult setItemsDelivery(qint64 saleId, const QList<qint64>* itemIds, int deliveryType) = 0;
    // Cancels every line in force as a deletion does and closes the sale as cancelled; deletes nothing.
    virtual EditResult cancelSale(qint64 saleId) = 0;
    // The open sales of this terminal without a table, other than `exceptSaleId`, newest first.
    virtual void waitingSales(std::vector<WaitingSale>& list, qint64 exceptSaleId) = 0;
    // The open sales (checks) on a table, oldest first.
    virtual void tableSales(std::vector<WaitingSale>& list, qint64 sectionTableId) = 0;
    // Active customers whose title, code or number contains `filter` (all when empty), by title.
    virtual void customers(std::vector<CustomerEntity>& list, const QString& filter, int limit) = 0;
    // The payment accounts this terminal offers, by key.
    virtual void tenderAccounts(std::vector<TenderAccount>& list) = 0;
    // Stores the tenders and what they applied to the sale in one transaction, closing it when they
    // settle all that is due (payment_total, finished_at/_by, the lines' payment_performed_at/_by).
    // Waits for the sale's other writers, so of two closings of one sale exactly one stores anything.
    virtual PaymentOutcome takePayment(const PaymentRequest& request) = 0;
    // Stores ready-made payment accounts, but only for a terminal that has none of its own: a site's
    // accounts are never touched. True when they were stored.
    virtual bool importCreditAccounts(const std::vector<CreditAccountEntity>& accounts,
                                      const QString& terminalId) = 0;
    // Stores an incoming call reported by the caller-ID unit and commits it; its id for the sale it
    // may start. Throws VkException on a number that is not one or a failed store.
    virtual qint64 recordPhoneCall(int lineNumber, const QString& callerNumber, const QString& terminalId,
                                   const QString& userKey) = 0;
    virtual void rollback() = 0;
    virtual bool commit(bool throwOnError) = 0;
};
