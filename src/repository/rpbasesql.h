#pragma once

#include "repository/irepository.h"

#include <QObject>
#include <memory>

class BundledProductDao;
class ProductDao;
class ImageDao;
class DepartmentDao;
class MenuGroupDao;
class UserDao;
class AuthorizationDao;
class ExtraAuthorizationDao;
class SaleDao;
class SaleItemDao;
class SaleSyncDao;
class SectionTableDao;
class CodeWPQDao;
class CustomerBannedProductDao;
class CustomerDao;
class CreditAccountDao;
class SalePaymentDao;
class PrinterDao;
class PrinterSelectionDao;
class SaleItemVariantDao;
struct FormSource;

// Every repository operation over one named Qt SQL connection, on either dialect.
class RPBaseSql : public QObject, public IRepository
{
    Q_OBJECT
public:
    explicit RPBaseSql(const QString& connectionName);
    // Rolls back what is not committed and closes the connection.
    ~RPBaseSql() override;

    bool needsBackOffice() override { return true; }
    bool isInitialized() override;
    void createSchema() override;
    void importMenu(const ImportSource& source, QStringList* refused = nullptr) override;
    void importUsers(const std::vector<UserEntity>& users, const std::vector<AuthorizationEntity>& rights,
                     const std::vector<ExtraAuthorizationEntity>& extraRights = {}) override;
    bool importFloor(const ImportFloor& floor) override;
    bool isUserActive(const QString& userKey) override;
    bool levelHasExtraRight(const QString& level, int right) override;
    QString login(const QString& code, const QString& password) override;
    std::unique_ptr<RDtoProductCategory> loadMenu() override;
    QString productImage(const QString& imageId, QString& image) override;
    int badgeCount1() override { return 0; }
    int badgeCount2() override { return 0; }
    int badgeCount3() override { return 0; }
    std::unique_ptr<RDtoSale> loadSale(qint64 saleId, qint64 sectionTableId = -1) override;
    std::unique_ptr<RDtoSale> startSale(int saleType, const QString& terminalId,
                                        const CustomerEntity* customer, const RDtoProduct& product,
                                        const LineValues& values, qint64 phoneCallId = -1,
                                        const bool* skipReload = nullptr) override;
    qint64 addSaleItem(RDtoSale& sale, const RDtoProduct& product, qint64 parentId, const LineValues& values,
                       const bool* skipReload = nullptr) override;
    qint64 mergeSaleItem(qint64 saleId, const QString& text, const QString& barcode, qint64 multiplier,
                         qint64 quantity) override;
    int activeUserCount() override;
    std::unique_ptr<RDtoCodeRule> findCodeRule(const QString& code) override;
    std::unique_ptr<RDtoProduct> findProduct(const QString& code, bool bulk) override;
    bool isProductBannedForCustomer(const QString& customerCode, const QString& plu,
                                    const QString& barcode) override;
    void bundledProducts(std::vector<BundledProductEntity>& list, const QString& barcode, int autoSelect,
                         bool all) override;
    void productPrices(std::vector<RDtoProductPrice>& list, const QString& barcode) override;
    void users(std::vector<UserEntity>& list, int type) override;
    int sectionTables(std::vector<SectionTableEntity>& list, int parentId, int typeFrom, int typeTo) override;
    void openTableSummaries(std::vector<TableStatus>& list, int parentId, bool onlyOpen, int typeFrom,
                            int typeTo, bool includeInactive, const QList<int>& parentIds = {}) override;
    QString sectionTableLabel(qint64 sectionTableId) override;
    bool setItemsLocked(qint64 saleId, bool locked, bool markBillPrinted) override;
    qint64 changeItemQuantity(qint64 itemId, qint64 delta) override;
    QString tableChangeMarker(qint64 sectionTableId) override;
    std::vector<KitchenRoute> printKitchenOrders(qint64 saleId, const QList<qint64>* itemIds,
                                                 bool includePrinted = false) override;
    void kitchenOrderText(QStringList& lines, const RDtoSale* sale, const QList<qint64>* itemIds,
                          bool reprint, bool cancellation, int lineWidth, int lineWidthSmall,
                          const QHash<qint64, qint64>* quantities = nullptr,
                          const QString* movedFrom = nullptr) override;
    void billText(QStringList& lines, const RDtoSale* sale, const QList<qint64>* itemIds, int lineWidth,
                  int lineWidthSmall) override;
    void tailorSlipText(QStringList& lines, const RDtoSale* sale, const QList<qint64>* itemIds, int lineWidth,
                        int lineWidthSmall) override;
    QList<RDtoSalePayment> salePayments(qint64 saleId) override;
    void informationSlipText(QStringList& lines, qint64 saleId, int lineWidth, int lineWidthSmall) override;
    CashierReport cashierReport(const QString& userKey, const QDate& day) override;
    bool markKitchenPrinted(qint64 saleId, const QList<qint64>& itemIds, bool clear) override;
    bool markBillPrinted(qint64 saleId, const QList<qint64>* itemIds, bool lockSale) override;
    bool cancelItems(qint64 saleId, const QList<qint64>& itemIds) override;
    bool setItemsReturned(qint64 saleId, const QList<qint64>& itemIds, bool returned) override;
    bool setItemNote(qint64 itemId, const QString& note) override;
    EditResult setItemsTreated(qint64 saleId, const QList<qint64>* itemIds, bool treated) override;
    EditResult applyDiscount(qint64 saleId, const QList<qint64>* itemIds,
                             const DiscountInput& discount) override;
    EditResult changeItemPrice(qint64 saleId, const QList<qint64>& itemIds, qint64 unitPrice) override;
    void salePriceNumbers(qint64 saleId, QList<int>& numbers) override;
    EditResult applyPriceNumber(qint64 saleId, int priceNumber) override;
    EditResult setSaleNote(qint64 saleId, const QString& note) override;
    EditResult setPersonCount(qint64 saleId, int count) override;
    EditResult setSalesclerk(qint64 saleId, const QList<qint64>* itemIds, const QString& userKey) override;
    EditResult moveItems(qint64 saleId, const QList<qint64>* itemIds, qint64 targetTableId,
                         MoveResult* result) override;
    EditResult splitItems(qint64 saleId, const QHash<qint64, qint64>& quantities, qint64* newSaleId) override;
    EditResult setItemsDelivery(qint64 saleId, const QList<qint64>* itemIds, int deliveryType) override;
    EditResult cancelSale(qint64 saleId) override;
    void waitingSales(std::vector<WaitingSale>& list, qint64 exceptSaleId) override;
    void tableSales(std::vector<WaitingSale>& list, qint64 sectionTableId) override;
    void customers(std::vector<CustomerEntity>& list, const QString& filter, int limit) override;
    void tenderAccounts(std::vector<TenderAccount>& list) override;
    PaymentOutcome takePayment(const PaymentRequest& request) override;
    bool importCreditAccounts(const std::vector<CreditAccountEntity>& accounts,
                              const QString& terminalId) override;
    qint64 recordPhoneCall(int lineNumber, const QString& callerNumber, const QString& terminalId,
                           const QString& userKey) override;
    void rollback() override;
    bool commit(bool throwOnError) override;

    const QString& connectionName() const { return m_connection; }

protected:
    // Data-access objects, created on first use and kept for the repository's life.
    template <class T> T& dao(std::unique_ptr<T>& slot)
    {
        if (!slot)
            slot = std::make_unique<T>(m_connection);
        return *slot;
    }

private:
    // Every write operation runs through here: it commits all of its changes when `keep` accepts the
    // result, otherwise rolls all of them back; on an exception too, and the connection is clean after.
    template <class F, class Keep> auto writeOperation(F&& body, Keep&& keep) -> decltype(body());
    template <class F> auto readOperation(F&& body) -> decltype(body());
    void resetDaos();
    // Opens a lost server connection again before an operation starts.
    void ensureConnected();
    // Cleans up after a failed operation: logs it, rolls back, and reconnects a lost server connection.
    // Only from inside a catch handler: it looks at the exception being handled.
    void afterFailure();
    // One sale line and the document's totals; the caller's transaction commits or rolls back.
    // `newSale`: the document was just inserted with provisional totals, which the line's recount sets.
    qint64 storeLine(RDtoSale& sale, const RDtoProduct& product, qint64 parentId, const LineValues& values,
                     bool newSale = false);
    void reloadLine(RDtoSale& sale, qint64 lineId);
    // Inside startSale's transaction: waits for other terminals opening the same table and loads the
    // open sale one of them committed meanwhile (false when the table has none).
    bool joinOpenSale(qint64 sectionTableId, RDtoSale& sale);
    std::unique_ptr<RDtoProductCategory> readMenu();
    // Inside a write operation: waits for the sale's other writers and refuses a sale whose items are
    // locked (VkSaleLockedException).
    void lockSaleForEdit(qint64 saleId);
    void lockSaleOfItemForEdit(qint64 itemId);
    // What the printed forms of a sale need besides its lines; false when the sale is gone.
    bool formContext(const RDtoSale* sale, int lineWidth, int lineWidthSmall, FormSource& source);
    // Runs a write operation that answers success, reporting a failure as false instead of throwing.
    template <class F> bool tryWrite(const char* what, F&& body);
    // One edit transaction that commits only a Done; a lock taken by a printed bill and a database
    // failure become answers, so the screen can say why nothing changed.
    template <class F> EditResult editOperation(const char* what, F&& body);

    QString m_connection;
    int m_local = -1; // 1: an SQLite file, 0: a server connection, -1: not asked yet
    std::unique_ptr<BundledProductDao> m_bundledProduct;
    std::unique_ptr<ProductDao> m_product;
    std::unique_ptr<ImageDao> m_image;
    std::unique_ptr<DepartmentDao> m_department;
    std::unique_ptr<MenuGroupDao> m_menuGroup;
    std::unique_ptr<UserDao> m_user;
    std::unique_ptr<AuthorizationDao> m_authorization;
    std::unique_ptr<ExtraAuthorizationDao> m_extraAuthorization;
    std::unique_ptr<SaleDao> m_sale;
    std::unique_ptr<SaleItemDao> m_saleItem;
    std::unique_ptr<SaleSyncDao> m_saleSync;
    std::unique_ptr<SectionTableDao> m_sectionTable;
    std::unique_ptr<CodeWPQDao> m_codeWPQ;
    std::unique_ptr<CustomerBannedProductDao> m_customerBannedProduct;
    std::unique_ptr<CustomerDao> m_customer;
    std::unique_ptr<PrinterDao> m_printer;
    std::unique_ptr<PrinterSelectionDao> m_printerSelection;
    std::unique_ptr<SaleItemVariantDao> m_saleItemVariant;
    std::unique_ptr<CreditAccountDao> m_creditAccount;
    std::unique_ptr<SalePaymentDao> m_salePayment;
};
