#pragma once

#include "data/rdtosale.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class CustomerEntity;

// The table (and chair) the current sale belongs to; chosen in the table selection.
struct SectionTableSelection {
    qint64 tableId = -1;
    int chair = -1;
};

// What the sale rules read and change: the sale on screen, its table and customer, and who rang up
// last. The window draws from it and redraws when it signals; item entry and the actions change it.
class SaleSession : public QObject
{
    Q_OBJECT
public:
    explicit SaleSession(QObject* parent = nullptr);
    ~SaleSession() override;

    RDtoSale* sale() const { return m_sale.get(); }
    const CustomerEntity* customer() const { return m_customer; }
    void setCustomer(const CustomerEntity* customer) { m_customer = customer; }
    // Not owned; the table selection keeps it alive while it is chosen.
    const SectionTableSelection* table() const { return m_table; }
    void setTable(const SectionTableSelection* table) { m_table = table; }
    const QString& lastUserKey() const { return m_lastUserKey; }
    const QString& lastUserName() const { return m_lastUserName; }
    void rememberLastUser();

    // Whether the active user holds a right. Every right is granted unless a narrower check is set.
    using RightCheck = std::function<bool(int right, bool ask)>;
    void setRightCheck(RightCheck check) { m_rightCheck = std::move(check); }
    bool checkAuthorization(int right, bool ask) const;

    // The sale object becomes `sale`; the old one lives until the observers have redrawn.
    void replaceSale(std::unique_ptr<RDtoSale> sale);
    // -2 loads the open sale of `table` (of no table when null), >= 0 that sale; anything else none.
    void showSale(qint64 saleId, const SectionTableSelection* table);
    void dropSale();
    // The same sale again from the database, at the same table.
    void reload();
    // The sale object changed in place (a line added to it): only the header needs redrawing.
    void touch() { emit headerChanged(); }

signals:
    // A different sale object (or none) is current; observers drop every pointer into the old one.
    void saleReplaced();
    void headerChanged();

private:
    std::unique_ptr<RDtoSale> m_sale;
    const CustomerEntity* m_customer = nullptr;
    const SectionTableSelection* m_table = nullptr;
    QString m_lastUserKey, m_lastUserName;
    RightCheck m_rightCheck;
};
