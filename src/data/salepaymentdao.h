#pragma once

#include "data/basedao.h"

class RDtoSalePayment;

class SalePaymentDao : public BaseDao
{
public:
    using BaseDao::BaseDao;
    void createTable();
    // The new row's id; issued_at takes the database's clock. Does not commit.
    qint64 insertPayment(const RDtoSalePayment& payment);
    // What the sale's tenders not cancelled applied to it, in kuruş.
    qint64 appliedTotal(qint64 saleId);
};
