/*
 * Keeps a single-row table of the version numbers that last set up the schema. record runs
 * createTable first, then deletes every row and inserts the new one, so readers only ever find the
 * latest version.
 */
#include "data/versiondao.h"

#include "data/tablebuilder.h"

void VersionDao::createTable()
{
    TableBuilder b(connectionName);
    b.createTable(QStringLiteral("POS_VERSION"));
    b.addColumn(QStringLiteral("id"), ColumnKind::Integer, 0, Column::primaryKey());
    b.addColumn(QStringLiteral("major"), ColumnKind::Numeric, 3, Column::notNull());
    b.addColumn(QStringLiteral("minor"), ColumnKind::Numeric, 5, Column::notNull());
    b.addColumn(QStringLiteral("patch"), ColumnKind::Numeric, 7, Column::notNull());
    b.addColumn(QStringLiteral("upgraded_at"), ColumnKind::Timestamp, 0,
                Column::notNull().byDefault(QStringLiteral("now")));
    b.execute();
}

void VersionDao::record(const QString& major, const QString& minor, const QString& patch)
{
    createTable();
    DaoQuery q(connectionName);
    // Emptying the table before the insert keeps it at one row. id and upgraded_at are left to the
    // key and the column default.
    q.exec(QStringLiteral("DELETE FROM POS_VERSION"));
    q.prepare(QStringLiteral("INSERT INTO POS_VERSION (major,minor,patch) values (:major,:minor,:patch)"));
    // toLongLong gives 0 for text that is not a number, so a malformed part is stored as 0.
    q.bindValue(QStringLiteral(":major"), major.toLongLong());
    q.bindValue(QStringLiteral(":minor"), minor.toLongLong());
    q.bindValue(QStringLiteral(":patch"), patch.toLongLong());
    q.exec();
}
