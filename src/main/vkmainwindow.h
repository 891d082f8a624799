#pragma once

#include <QDateTime>
#include <QFont>
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>

#include "repository/salesession.h"

class CustomerEntity;
class RDtoProduct;
class RDtoProductCategory;
class RDtoSale;
class RDtoSaleItem;
class VkSidebar;
class VkCallerBar;
class ICallerIDDevice;
class ItemEntry;
class SaleActions;
class IPrintJobRunner;
class ISaleAsker;
class VfdPresenter;
struct ActionOutcome;

namespace Ui
{
class VkMainWindow;
}

// The sale screen: the open sale on the left, the menu and every other page on the right. The sale
// rules live below it (item entry, the action dispatch, the sale session); the window asks the
// questions they need and redraws when the session changes.
class VkMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit VkMainWindow(QWidget* parent = nullptr);
    ~VkMainWindow() override;

    // Answers whether somebody logged in. The default shows the login dialog; an unattended run (a
    // screenshot) logs in by itself.
    using LoginHandler = std::function<bool(QWidget* parent)>;
    void setLoginHandler(LoginHandler handler) { m_loginHandler = std::move(handler); }

    // Called by a settings page when it closes.
    void closeContent(QWidget* page);
    void showSale(qint64 saleId, const SectionTableSelection* table);
    void refreshHeader();
    bool checkAuthorization(int right, bool ask);

    // Item entry: true when a line was added. `code` is cut in place by a code rule.
    bool addItem(qint64 parentId, int selectionType, QString& code, RDtoProduct* product, qint64 quantity,
                 qint64 multiplier, int deliveryType, bool bundleLookup, qint64 price,
                 const QString& salesclerkKey, const QString& userName);
    // Grams (thousandths of a kilogram), below 1 when cancelled.
    qint64 askQuantity(const QString& text);
    // Kuruş, below 1 when cancelled.
    qint64 askPrice(const QString& text);
    // Whole units, below 1 when cancelled.
    qint64 askStep(const QString& title);
    // The text typed on the touch keyboard; `accepted` false when cancelled.
    QString askText(const QString& title, const QString& text, bool* accepted);
    // A table from the sections only, `exceptTableId` refused; -1 when cancelled.
    qint64 chooseTable(const QString& title, qint64 exceptTableId);

    // The customer and table of the sale; not owned. Set by the customer and table selection.
    void setCustomer(const CustomerEntity* customer) { m_session->setCustomer(customer); }
    void setTable(const SectionTableSelection* table) { m_session->setTable(table); }

    RDtoSale* sale() const { return m_session->sale(); }
    SaleSession* session() const { return m_session; }
    SaleActions* actions() const { return m_actions.get(); }
    RDtoProductCategory* menu() const { return m_menu.get(); }
    bool isInitialized() const { return m_initialized; }
    const QList<RDtoSaleItem*>& selectedItems() const { return m_selectedItems; }

public slots:
    void activateContent(int contentId, bool checked = false);
    void on_btMenu_toggled(bool checked);
    void on_productNavigator_productAdded(QString categoryId, QString groupId, RDtoProduct* product);
    void on_saledItems_selected(QList<RDtoSaleItem*>& selecteds);
    void on_saledItemActions_click(QString& action, bool longPress);
    void on_btOpenPaused_clicked();
    void on_btPause_clicked();
    void on_btCashDrawer_clicked();
    void on_btCash_clicked();
    void on_btCredit_clicked();
    void initialize();
    void startDataImport();
    void fireSaleChanged(bool forceReload, bool itemsChanged);
    bool fireProductVariants(int lineId, int quantity, QString barcode);
    bool fireProductOptionalBundles(int lineId, int quantity, QString barcode, QString salesclerkKey,
                                    int deliveryType, int sectionTableId, int sectionTableChair);
    void disconnectBarcode(bool shutDown);
    void connectBarcode();
    void barcodeRead(QString read);
    // A call the caller-ID unit reported: stored, then offered on the sale screen.
    void incomingCall(QDateTime when, int lineNo, QString phone);
    void logoff();
    void on_btSlipActions_clicked(bool checked);
    void on_slipActions_click(QString& action, bool longPress);
    // Letters in the search box filter the menu by name; Enter rings up a code.
    void searchChanged(const QString& text);
    void searchEntered();

protected:
    bool event(QEvent* event) override;

private:
    // The settings pages (800 repository, 801 back office, 802 devices, 999 preferences); null while a
    // page does not exist yet.
    QWidget* createSettingsContent(int contentId);
    // The document (1) and line (10) action pages; null while they do not exist yet.
    QWidget* createActionsContent(int contentId);
    void setGlyphs();
    void setTouchTargets();
    // Whether a content id has a page this window can open.
    bool hasContent(int contentId) const;
    void menuCheck();
    bool showLogin();
    // Runs the import dialog; true when it was accepted.
    bool runDataImport();
    void closeSidebar();
    void resetActionPages();
    void dropSale();
    void saleReplaced();
    void applyOutcome(const ActionOutcome& outcome);
    // The payment page for the sale on screen, with the first account of `paymentType` chosen.
    void openPayment(int paymentType);
    bool question(const QString& text, bool keyGuide);
    void warning(const QString& text);
    void information(const QString& title, const QString& text);
    // Scans wait while a code or a weight is being rung up; nested pauses resume once, at the end.
    void pauseBarcode(bool pause);
    void startCallerId();
    void startPhoneSale(qint64 phoneCallId);

    Ui::VkMainWindow* ui;
    QFont m_iconFont;
    QList<RDtoSaleItem*> m_selectedItems;
    bool m_initialized = false;
    bool m_initializing = false;
    bool m_entered = false;
    VkSidebar* m_sidebar = nullptr;
    std::unique_ptr<RDtoProductCategory> m_menu;
    SaleSession* m_session;
    std::unique_ptr<ISaleAsker> m_asker;
    std::unique_ptr<IPrintJobRunner> m_printRunner;
    std::unique_ptr<ItemEntry> m_entry;
    std::unique_ptr<SaleActions> m_actions;
    std::unique_ptr<VfdPresenter> m_vfd;
    int m_entryState = -1;
    LoginHandler m_loginHandler;
    int m_searchHits = 0;
    // The table and customer chosen in the table selection; the session points at them.
    SectionTableSelection m_chosenTable;
    std::unique_ptr<CustomerEntity> m_chosenCustomer;
    // Table labels, read once per table for the header of its sales.
    QHash<qint64, QString> m_tableLabels;
    int m_barcodePause = 0;
    VkCallerBar* m_callerBar = nullptr;
    // Not one of the cached devices: only the sale screen listens to the phone line.
    std::unique_ptr<ICallerIDDevice> m_callerId;
    QString m_callerIdSetup; // the model and port it was built from
};
