/*
 * Creates POS_PARAMETER, which holds a text code of up to 50 characters as primary key, a required
 * long text value and an issued_at timestamp defaulting to now.
 */
#include "data/parameterdao.h"

#include "data/tablebuilder.h"

void ParameterDao::createTable()
{
    TableBuilder b(connectionName);
    b.createTable(QStringLiteral("POS_PARAMETER"));
    b.addColumn(QStringLiteral("code"), ColumnKind::Text, 50, Column::primaryKey());
    b.addColumn(QStringLiteral("value"), ColumnKind::LongText, 0, Column::notNull());
    b.addColumn(QStringLiteral("issued_at"), ColumnKind::Timestamp, 0,
                Column::notNull().byDefault(QStringLiteral("now")));
    b.execute();
}
