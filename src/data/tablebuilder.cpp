/*
 * Builds CREATE TABLE and CREATE INDEX text for one connection's dialect and runs it through
 * DaoQuery. createTable starts a statement, and each addColumn appends a definition. The column's
 * type, default and foreign key depend on whether the driver is QSQLITE. execute() closes the
 * column list and runs the statement. createIndex uses the table name kept by createTable, so it
 * must come after that call. selectList writes the query column list from the same ColumnList that
 * drives addColumns.
 */
#include "data/tablebuilder.h"

#include "core/db.h"
#include "data/basedao.h"

#include <QSqlDatabase>

TableBuilder::TableBuilder(const QString& connectionName)
    : TableBuilder(connectionName, QSqlDatabase::database(connectionName, false).driverName())
{
}

TableBuilder::TableBuilder(const QString& connectionName, const QString& driverName)
    : m_connectionName(connectionName), m_driverName(driverName)
{
}

void TableBuilder::createTable(const QString& tableName)
{
    m_tableName = tableName.simplified();
    // IF NOT EXISTS keeps a rerun from failing on an existing table; statement() adds the closing
    // parenthesis.
    m_sql = QStringLiteral("CREATE TABLE IF NOT EXISTS ") + tableName + QStringLiteral(" (");
    m_constraints.clear();
    m_hasColumns = false;
}

void TableBuilder::addColumn(const QString& name, ColumnKind kind, int size, const ColumnOptions& options)
{
    const bool nullable = options.nullable, primaryKey = options.primaryKey;
    const QString &defaultValue = options.defaultValue, &refTable = options.refTable,
                  &refColumn = options.refColumn;
    const bool sqlite = m_driverName == QLatin1String("QSQLITE");
    // A size of 0 or less becomes numeric(1); Dec with size 6 gives numeric(6).
    const QString sized = QStringLiteral("numeric(%1)").arg(size > 0 ? size : 1);
    QString type;
    switch (kind) {
    case ColumnKind::Integer:
        // Outside SQLite an integer primary key becomes SERIAL, so the server assigns it; on
        // SQLite an integer primary key is the rowid.
        type = (!sqlite && primaryKey) ? QStringLiteral("SERIAL") : QStringLiteral("integer");
        break;
    case ColumnKind::Numeric:
    case ColumnKind::Decimal:
        type = sized;
        break;
    case ColumnKind::Boolean:
        type = QStringLiteral("numeric(1)");
        break;
    case ColumnKind::Short:
        type = size > 0 ? sized : QStringLiteral("smallint");
        break;
    case ColumnKind::Amount:
        type = size > 0 ? sized : QStringLiteral("integer");
        break;
    case ColumnKind::Text:
        type = QStringLiteral("varchar(%1)").arg(size);
        break;
    case ColumnKind::Date:
        // SQLite keeps dates and timestamps as varchar text, other dialects as native types.
        type = sqlite ? QStringLiteral("varchar(10)") : QStringLiteral("date");
        break;
    case ColumnKind::Timestamp:
        type = sqlite ? QStringLiteral("varchar(19)") : QStringLiteral("timestamp");
        break;
    case ColumnKind::LongText:
        type = sqlite ? QStringLiteral("clob") : QStringLiteral("text");
        break;
    case ColumnKind::Blob:
        type = sqlite ? QStringLiteral("blob") : QStringLiteral("bytea");
        break;
    }
    QString def = defaultValue;
    // The "now" marker becomes the dialect's current-date or current-timestamp expression,
    // followed by a space that separates it from the text appended after it.
    if ((kind == ColumnKind::Date || kind == ColumnKind::Timestamp) && def == QLatin1String("now")) {
        def = kind == ColumnKind::Date ? Db::currentDateSqlFor(m_driverName)
                                       : Db::currentTimestampSqlFor(m_driverName);
        def += QLatin1Char(' ');
    } else if (kind == ColumnKind::Text && !def.isEmpty()) {
        def = QLatin1Char('\'') + def + QStringLiteral("' ");
    }
    if (m_hasColumns)
        m_sql += QLatin1Char(',');
    m_sql += name + QLatin1Char(' ') + type + QLatin1Char(' ');
    // A primary key is written without not null or default clauses.
    if (primaryKey) {
        m_sql += QStringLiteral("primary key ");
    } else {
        if (!nullable)
            m_sql += QStringLiteral("not null ");
        if (!def.isEmpty())
            m_sql += QStringLiteral("default ") + def;
    }
    if (!refTable.isEmpty()) {
        // SQLite gets foreign keys as table constraints collected after all columns; other
        // dialects get an inline REFERENCES clause on the column.
        if (sqlite) {
            if (!m_constraints.isEmpty())
                m_constraints += QLatin1Char(',');
            m_constraints += QStringLiteral(" FOREIGN KEY (") + name + QStringLiteral(") REFERENCES ") +
                             refTable + QLatin1Char('(') + refColumn + QLatin1Char(')');
        } else {
            m_sql += QStringLiteral("REFERENCES ") + refTable + QStringLiteral(" (") + refColumn +
                     QLatin1Char(')');
        }
    }
    m_hasColumns = true;
}

QString TableBuilder::statement() const
{
    // Before createTable there is no statement, so execute() runs nothing.
    if (m_sql.isEmpty())
        return QString();
    QString sql = m_sql;
    if (!m_constraints.isEmpty())
        sql += QLatin1Char(',') + m_constraints;
    // The column list is closed only once a column was added.
    if (m_hasColumns)
        sql += QLatin1Char(')');
    return sql;
}

bool TableBuilder::execute()
{
    const QString sql = statement();
    if (!sql.isEmpty())
        run(sql);
    // The answer is true whether or not a statement was run.
    return true;
}

QString TableBuilder::indexStatement(const QString& indexName, const QString& columns, bool unique) const
{
    // Example: UK_POSSHIFT, unique, on POS_SHIFT gives "CREATE UNIQUE INDEX IF NOT EXISTS
    // UK_POSSHIFT ON POS_SHIFT(fmu_serial_no,fmu_ej_no,fmu_shift_no)".
    return QStringLiteral("CREATE ") + (unique ? QStringLiteral("UNIQUE ") : QString()) +
           QStringLiteral("INDEX IF NOT EXISTS ") + indexName + QStringLiteral(" ON ") + m_tableName +
           QLatin1Char('(') + columns + QLatin1Char(')');
}

void TableBuilder::createIndex(const QString& indexName, const QString& columns, bool unique)
{
    run(indexStatement(indexName, columns, unique));
}

void TableBuilder::run(const QString& sql)
{
    // Each statement runs on a new query of the builder's connection.
    DaoQuery q(m_connectionName);
    q.exec(sql);
}

void TableBuilder::addColumns(const ColumnList& columns)
{
    for (const ColumnDef& c : columns)
        addColumn(QLatin1String(c.name), c.kind, c.size, c.options);
}

QString selectList(const ColumnList& columns, const QString& alias)
{
    // An empty list gives an empty string.
    QString out;
    for (const ColumnDef& c : columns) {
        if (!out.isEmpty())
            out += QLatin1Char(',');
        if (!alias.isEmpty())
            out += alias + QLatin1Char('.');
        out += QLatin1String(c.name);
    }
    return out;
}
