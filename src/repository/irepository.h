#pragma once

#include "data/authorizationdao.h"
#include "data/bundledproductdao.h"
#include "data/extraauthorizationdao.h"
#include "data/rdtoproduct.h"
#include "data/rdtosale.h"
#include "data/saledao.h"
#include "data/sectiontabledao.h"
#include "data/userdao.h"
#include "repository/coderule.h"
#include "repository/importrecords.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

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
    // to thousandths) prints a change instead of the quantity in force.
    virtual void kitchenOrderText(QStringList& lines, const RDtoSale* sale, const QList<qint64>* itemIds,
                                  bool reprint, bool cancellation, int lineWidth, int lineWidthSmall,
                                  const QHash<qint64, qint64>* quantities = nullptr) = 0;
    virtual void billText(QStringList& lines, const RDtoSale* sale, const QList<qint64>* itemIds,
                          int lineWidth, int lineWidthSmall) = 0;
    virtual void tailorSlipText(QStringList& lines, const RDtoSale* sale, const QList<qint64>* itemIds,
                                int lineWidth, int lineWidthSmall) = 0;
    // False when the marking could not be stored (the caller retries and reports it).
    virtual bool markKitchenPrinted(qint64 saleId, const QList<qint64>& itemIds, bool clear) = 0;
    virtual bool markBillPrinted(qint64 saleId, const QList<qint64>* itemIds, bool lockSale) = 0;
    // Line actions, each in one transaction. Cancelling zeroes the lines (and their sub-lines) and
    // inserts the offsetting cancelling lines; returning marks them with the return delivery type.
    virtual bool cancelItems(qint64 saleId, const QList<qint64>& itemIds) = 0;
    virtual bool setItemsReturned(qint64 saleId, const QList<qint64>& itemIds, bool returned) = 0;
    virtual bool setItemNote(qint64 itemId, const QString& note) = 0;
    // The open sales of this terminal without a table, other than `exceptSaleId`, newest first.
    virtual void waitingSales(std::vector<WaitingSale>& list, qint64 exceptSaleId) = 0;
    // Active customers whose title, code or number contains `filter` (all when empty), by title.
    virtual void customers(std::vector<CustomerEntity>& list, const QString& filter, int limit) = 0;
    virtual void rollback() = 0;
    virtual bool commit(bool throwOnError) = 0;
};
