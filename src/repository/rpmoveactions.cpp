#include "repository/rpbasesqlops.h"

// Lines that leave their sale: to another table, to a new sale on the same table, or out of the house
// when the whole document is deleted.

EditResult RPBaseSql::moveItems(qint64, const QList<qint64>*, qint64, MoveResult*)
{
    return EditResult::Failed;
}
EditResult RPBaseSql::splitItems(qint64, const QHash<qint64, qint64>&, qint64*)
{
    return EditResult::Failed;
}
EditResult RPBaseSql::cancelSale(qint64)
{
    return EditResult::Failed;
}
