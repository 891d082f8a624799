#pragma once

#include "data/basedao.h"
#include "data/rdtosale.h"

#include <QList>

class RDtoSalePayment;

class SalePaymentDao : public BaseDao
{
public:
    using BaseDao::BaseDao;
    void createTable();
    // The tenders of a sale in the order they were taken; a cancelled tender only when asked.
    QList<RDtoSalePayment> paymentsOfSale(qint64 saleId, bool withCanceled = false);
    // The new row's id; issued_at takes the database's clock. Does not commit.
    qint64 insertPayment(const RDtoSalePayment& payment);
    // What the sale's tenders not cancelled applied to it, in kuruş.
    qint64 appliedTotal(qint64 saleId);
};
