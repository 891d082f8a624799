#include "repository/saleactions.h"

bool SaleActions::editAction(const QString& action, const QList<qint64>* itemIds, ActionOutcome& outcome)
{
    Q_UNUSED(action)
    Q_UNUSED(itemIds)
    Q_UNUSED(outcome)
    return false;
}
