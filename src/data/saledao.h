#pragma once

#include "basedao.h"
#include "rdtosale.h"

class CustomerEntity;

class SaleDao : public BaseDao
{
    Q_OBJECT
public:
    using BaseDao::BaseDao;
    void createTable();
    // The next number of the series (first digit of the type) for today; 1 for the day's first sale.
    int nextDocumentNumber(int type);
    // New id or -1. Does not commit.
    qint64 insertSale(int type, int documentNumber, qint64 price, const QString& terminalId,
                      const CustomerEntity* customer, qint64 sectionTableId, qint64 phoneCallId,
                      int workflowCode, int workflowStatus, int extsystemCode);
    // By id; or (saleId < 0) the terminal's open unpaused sale, or that of a table.
    bool loadSale(qint64 saleId, RDtoSale& sale, qint64 sectionTableId = -1);
    // Writes items_amount, vat_total and amount from the sale's lines, so the stored document always
    // agrees with its lines. Does not commit.
    void updateTotals(qint64 saleId);
    // Moves the stored totals by what a change of existing lines moved them (cheaper than a full sum).
    void addToTotals(qint64 saleId, qint64 amount, qint64 vat);
    // Commits on success; rolls back and answers false when the statement fails.
    bool setItemsLocked(qint64 saleId, bool locked, bool markBillPrinted);
};

class SalePaymentDao : public BaseDao
{
    Q_OBJECT
public:
    using BaseDao::BaseDao;
    void createTable();
};
