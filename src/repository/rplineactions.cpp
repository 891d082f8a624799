#include "repository/rpbasesqlops.h"

// What a waiter does to a sale's lines and to the document in place.

EditResult RPBaseSql::setItemsTreated(qint64, const QList<qint64>*, bool)
{
    return EditResult::Failed;
}
EditResult RPBaseSql::applyDiscount(qint64, const QList<qint64>*, const DiscountInput&)
{
    return EditResult::Failed;
}
EditResult RPBaseSql::changeItemPrice(qint64, const QList<qint64>&, qint64)
{
    return EditResult::Failed;
}
void RPBaseSql::salePriceNumbers(qint64, QList<int>& numbers)
{
    numbers.clear();
}
EditResult RPBaseSql::applyPriceNumber(qint64, int)
{
    return EditResult::Failed;
}
EditResult RPBaseSql::setSaleNote(qint64, const QString&)
{
    return EditResult::Failed;
}
EditResult RPBaseSql::setPersonCount(qint64, int)
{
    return EditResult::Failed;
}
EditResult RPBaseSql::setSalesclerk(qint64, const QList<qint64>*, const QString&)
{
    return EditResult::Failed;
}
EditResult RPBaseSql::setItemsDelivery(qint64, const QList<qint64>*, int)
{
    return EditResult::Failed;
}
