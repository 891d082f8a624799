#include "repository/saleactions.h"

// Stands in for the information slip until its printing joins this branch.
void SaleActions::printInformationSlip(qint64 saleId)
{
    Q_UNUSED(saleId)
}
