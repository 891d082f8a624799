#pragma once

#include "component/basedialog.h"
#include "data/customerdao.h"
#include "repository/irepository.h"

#include <QHash>
#include <QMouseEvent>
#include <memory>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTimer;
class VkPausedSaleListView;
class VkSectionTableListView;

// Where the cashier goes next: a table of a section, a sale waiting on this terminal, or a customer.
// A touch on a table answers at once; a waiting sale or a customer is chosen and confirmed.
class TableSaleSelection : public BaseDialog
{
    Q_OBJECT
public:
    // `currentSaleId`: the sale on screen, which is not offered as a waiting one.
    TableSaleSelection(IRepository* repository, qint64 currentSaleId, QWidget* parent = nullptr);
    ~TableSaleSelection() override;

    // Tables only, for moving a sale: no waiting sales or customers, and the sale's own table
    // (`exceptTableId`) is refused.
    void setTableOnly(const QString& title, qint64 exceptTableId);
    bool isTableOnly() const { return m_tableOnly; }

    qint64 selectedTableId() const { return m_sectionTableId; }
    int selectedChair() const { return m_chair; }
    qint64 selectedSaleId() const { return m_saleId; }
    QString selectedCustomerCode() const { return m_customerCode; }
    // The chosen customer's record (null without one); the caller keeps it while the sale uses it.
    std::unique_ptr<CustomerEntity> takeSelectedCustomer();

    // The section of each table tab, by tab index.
    const QHash<int, int>& tabSections() const { return m_tabSections; }
    VkSectionTableListView* tableView(int tab) const;
    int pausedTab() const;
    int customersTab() const;
    const std::vector<WaitingSale>& waitingSales() const { return m_waiting; }
    // Polls the other terminals' changes now instead of at the next tick.
    void pollChanges();

signals:
    // A section's tiles were read again (on first show, a tab change or another terminal's change).
    void tablesRefreshed(int tab);

public slots:
    void onLoad() override;
    void onTableButtonClicked(QMouseEvent* event, bool longPress);
    void on_btCancel_clicked();
    void on_btOk_clicked();
    void on_btClear_clicked();
    void on_sections_tabBarClicked(int index);
    void on_sections_tabBarDoubleClicked(int index);
    void on_sections_currentChanged(int index);
    void on_btDelivery_clicked();
    void on_btMap_clicked();

protected:
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildPausedTab();
    void buildCustomersTab();
    void fillSection(int tab);
    void fillWaitingSales();
    void fillCustomers();
    void previewWaitingSale(int row);
    void onTableChosen(const TableStatus* table);
    void updateButtons();
    void showError(const QString& text);

    IRepository* m_repository;
    qint64 m_currentSaleId;
    qint64 m_sectionTableId = -1;
    int m_chair = -1;
    qint64 m_saleId = -1; // the third choice: a waiting sale
    QString m_customerCode;
    QHash<int, int> m_tabSections;
    QHash<int, bool> m_stale; // section tabs to fill again when they are next shown
    bool m_openedOnTab = false;
    bool m_tableOnly = false;
    qint64 m_exceptTableId = -1;
    QString m_marker;

    QTabWidget* m_sections;
    QWidget* m_tabPaused;
    QWidget* m_tabCustomers;
    QListWidget* m_waitingList = nullptr;
    VkPausedSaleListView* m_pauseds = nullptr;
    QLineEdit* m_customerSearch = nullptr;
    QListWidget* m_customerList = nullptr;
    QPushButton *m_btClear, *m_btDelivery, *m_btMap, *m_btCancel, *m_btOk;
    QTimer* m_poll;
    std::vector<WaitingSale> m_waiting;
    std::vector<CustomerEntity> m_customers;
    std::unique_ptr<RDtoSale> m_preview;
};
