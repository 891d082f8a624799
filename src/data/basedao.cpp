/*
 * Wraps Qt SQL so that every database failure throws VkDBException and every writing statement
 * runs inside a transaction. DaoQuery checks each prepare and exec and opens a transaction before
 * a write. On drivers other than SQLite, execInsert adds a savepoint so that a duplicate key is
 * reported as false. BaseDao keeps prepared statements per SQL text for its whole life. Statement
 * fronts either a SqliteStatement or a kept DaoQuery and binds and reads both by name.
 */
#include "data/basedao.h"

#include "core/db.h"
#include "core/vkexception.h"
#include "data/sqlitestatement.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <memory>

DaoQuery::DaoQuery(const QString& connectionName)
    : QSqlQuery(QSqlDatabase::database(connectionName, false)), m_connection(connectionName)
{
}

void DaoQuery::fail(const QString& statement)
{
    throw VkDBException(lastError(), m_connection, statement);
}

namespace
{
bool isRead(const QString& sql)
{
    const QStringRef head = sql.leftRef(8).trimmed();
    return head.startsWith(QLatin1String("select"), Qt::CaseInsensitive) ||
           head.startsWith(QLatin1String("with"), Qt::CaseInsensitive) ||
           head.startsWith(QLatin1String("pragma"), Qt::CaseInsensitive);
}
} // namespace

void DaoQuery::beforeExec(bool writes)
{
    if (writes)
        Db::ensureTransaction(driver(), m_connection);
}

bool DaoQuery::prepare(const QString& sql)
{
    // A new statement has new column positions, so the positions cached for RowReader are dropped.
    m_columns.clear();
    m_prepared = sql;
    // Kept so exec() knows whether to open a transaction without parsing the text again.
    m_writes = !isRead(sql);
    if (!QSqlQuery::prepare(sql))
        fail(sql);
    return true;
}

bool DaoQuery::exec()
{
    beforeExec(m_writes);
    if (!QSqlQuery::exec())
        fail(m_prepared.isEmpty() ? lastQuery() : m_prepared);
    return true;
}

bool DaoQuery::exec(const QString& sql)
{
    m_columns.clear();
    m_prepared.clear();
    beforeExec(!isRead(sql));
    if (!QSqlQuery::exec(sql))
        fail(sql);
    return true;
}

bool DaoQuery::execInsert()
{
    // SQLite keeps its transaction usable after a failed statement; PostgreSQL needs the savepoint.
    // The query's own driver answers without a look-up in the connection registry (an import runs
    // this for every row).
    beforeExec(m_writes);
    std::unique_ptr<Savepoint> sp;
    if (driver()->dbmsType() != QSqlDriver::SQLite)
        sp = std::make_unique<Savepoint>(m_connection, "vk_insert");
    if (QSqlQuery::exec()) {
        if (sp)
            sp->release();
        return true;
    }
    const QSqlError e = lastError();
    // Resetting rolls back to the savepoint before the duplicate check, so the transaction is
    // usable again whatever the check does.
    sp.reset();
    // A duplicate key answers false; every other failure throws with the prepared text.
    if (Db::isUniqueViolation(m_connection, e))
        return false;
    throw VkDBException(e, m_connection, m_prepared);
}

Savepoint::Savepoint(const QString& connectionName, const char* name)
    : m_connection(connectionName), m_name(QLatin1String(name))
{
    // Outside a transaction SQLite would make the savepoint the transaction, and its release a commit.
    Db::ensureTransaction(QSqlDatabase::database(m_connection, false).driver(), m_connection);
    QSqlQuery(QSqlDatabase::database(m_connection, false)).exec(QStringLiteral("SAVEPOINT ") + m_name);
}

Savepoint::~Savepoint()
{
    // Only a savepoint that was never released is rolled back to.
    if (m_open)
        QSqlQuery(QSqlDatabase::database(m_connection, false))
            .exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + m_name);
}

void Savepoint::release()
{
    QSqlQuery(QSqlDatabase::database(m_connection, false))
        .exec(QStringLiteral("RELEASE SAVEPOINT ") + m_name);
    m_open = false;
}

void DaoQuery::bindTextOrNull(const QString& placeholder, const QString& text)
{
    // A String-typed null QVariant makes the driver bind NULL as text; a non-empty text binds as
    // is.
    bindValue(placeholder, text.isEmpty() ? QVariant(QVariant::String) : QVariant(text));
}

BaseDao::BaseDao(const QString& connection) : connectionName(connection) {}

bool BaseDao::isSqlite() const
{
    // A DAO lives on one connection: its dialect is asked once.
    if (m_sqlite < 0)
        m_sqlite = Db::isSqlite(connectionName) ? 1 : 0;
    return m_sqlite == 1;
}

DaoQuery& BaseDao::prepared(const QString& sql)
{
    // operator[] inserts an empty pointer for new text, so the null check below tells first use
    // from reuse. The query sits behind a shared_ptr, so the returned reference stays valid when
    // the hash grows.
    std::shared_ptr<DaoQuery>& q = m_prepared[sql];
    if (!q) {
        q = std::make_shared<DaoQuery>(connectionName);
        q->setForwardOnly(true);
        q->prepare(sql);
    } else {
        // Reuse ends the previous result first, so the next bind and run start clean.
        q->finish();
    }
    return *q;
}

sqlite3* BaseDao::sqliteDb()
{
    if (!m_sqliteDb && isSqlite())
        m_sqliteDb = Db::sqliteHandle(connectionName);
    return m_sqliteDb;
}

SqliteStatement& BaseDao::preparedSqlite(const QString& sql)
{
    std::shared_ptr<SqliteStatement>& s = m_preparedSqlite[sql];
    if (!s)
        s = std::make_shared<SqliteStatement>(sqliteDb(), connectionName, sql);
    else
        s->finish();
    return *s;
}

Statement BaseDao::statement(const QString& sql)
{
    if (sqliteDb())
        return Statement(preparedSqlite(sql));
    return Statement(prepared(sql));
}

void Statement::bind(const char* name, qint64 value)
{
    if (m_s)
        m_s->bind(name, value);
    else
        m_q->bindValue(QLatin1String(name), value);
}

void Statement::bind(const char* name, const QString& value)
{
    if (m_s)
        m_s->bind(name, value);
    else
        m_q->bindValue(QLatin1String(name), value);
}

void Statement::bindNull(const char* name)
{
    if (m_s)
        m_s->bindNull(name);
    else
        m_q->bindValue(QLatin1String(name), QVariant(QVariant::LongLong));
}

void Statement::bindTextOrNull(const char* name, const QString& text)
{
    if (m_s)
        m_s->bindTextOrNull(name, text);
    else
        m_q->bindTextOrNull(QLatin1String(name), text);
}

bool Statement::next()
{
    if (m_s)
        return m_s->next();
    // A select on the Qt path runs on the first next(), after all binds are in.
    if (!m_ran) {
        m_q->exec();
        m_ran = true;
    }
    m_row.reset();
    if (!m_q->next())
        return false;
    // A fresh RowReader for each row restarts its column counter at zero, so the cached positions
    // line up with the order the caller reads columns in.
    m_row.emplace(*m_q);
    return true;
}

void Statement::exec()
{
    if (m_s)
        m_s->exec();
    else
        m_q->exec();
}

void Statement::finish()
{
    if (m_s) {
        m_s->finish();
        return;
    }
    m_row.reset();
    m_q->finish();
}

qint64 Statement::lastInsertId() const
{
    return m_s ? m_s->lastInsertId() : m_q->lastInsertId().toLongLong();
}

// On the Qt path this reads the row of the last next() that returned true; before that there is no
// row to read.
QString Statement::text(const char* column)
{
    return m_s ? m_s->text(column) : m_row->text(column);
}

qint64 Statement::number(const char* column, qint64 ifNull)
{
    return m_s ? m_s->number(column, ifNull) : m_row->number(column, ifNull);
}

QVariant RowReader::value(const char* column)
{
    auto& known = m_q.m_columns;
    const size_t at = m_next++;
    // The fast path: the column asked for at this position matches the one cached there, by
    // pointer first and then by content. A reader asking for id and then name hits entries 0 and 1
    // on every row after the first.
    if (at < known.size() && (known[at].first == column || qstrcmp(known[at].first, column) == 0))
        return m_q.value(known[at].second);
    if (!m_haveRecord) {
        m_record = m_q.record();
        m_haveRecord = true;
    }
    const int index = m_record.indexOf(QLatin1String(column));
    // A column absent from the result throws with the statement's text.
    if (index < 0)
        throw VkDBException(
            QCoreApplication::translate("DaoQuery", "No column %1 in the result").arg(QLatin1String(column)),
            m_q.connectionName(), m_q.lastQuery());
    if (at < known.size())
        known[at] = {column, index};
    else
        known.emplace_back(column, index);
    return m_q.value(index);
}
