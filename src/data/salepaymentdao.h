#pragma once

#include "data/basedao.h"
#include "data/rdtosale.h"

#include <QList>

class SalePaymentDao : public BaseDao
{
public:
    using BaseDao::BaseDao;
    void createTable();
    // The tenders of a sale in the order they were taken; a cancelled tender only when asked.
    QList<RDtoSalePayment> paymentsOfSale(qint64 saleId, bool withCanceled = false);
};
