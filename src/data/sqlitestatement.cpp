/*
 * Wraps one prepared SQLite statement. The constructor prepares it. Callers bind parameters by
 * name, then step through rows with next() or run it with exec(), and read columns by name.
 * Parameter and column positions are cached by call order: the n-th bind or read of a run is
 * checked against the n-th name seen before, so a caller that keeps its order looks each name up
 * once. next() restarts the column slots for each row, and exec() and finish() restart the
 * parameter slots. Each error becomes a VkDBException carrying the connection, the SQL and
 * SQLite's error code.
 */
#include "data/sqlitestatement.h"

#include "core/vkexception.h"
#include "data/basedao.h"

#include <QCoreApplication>
#include <cstring>
#include <sqlite3.h>

SqliteStatement::SqliteStatement(sqlite3* db, const QString& connectionName, const QString& sql)
    : m_db(db), m_connection(connectionName), m_sql(sql)
{
    const QByteArray utf8 = sql.toUtf8();
    // On failure the handle is finalized here, because a constructor that throws never reaches the
    // destructor.
    const int rc = sqlite3_prepare_v2(db, utf8.constData(), utf8.size(), &m_stmt, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        fail(rc);
    }
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_stmt);
}

void SqliteStatement::fail(int rc)
{
    // The extended code is preferred, for example SQLITE_CONSTRAINT_UNIQUE rather than
    // SQLITE_CONSTRAINT; the step's own code is used only when the connection reports 0.
    const int code = sqlite3_extended_errcode(m_db);
    throw VkDBException(QString::fromUtf8(sqlite3_errmsg(m_db)), m_connection, m_sql,
                        QString::number(code ? code : rc));
}

int SqliteStatement::parameter(const char* name)
{
    // Example: a run binding :a then :b caches {:a,i1} and {:b,i2}; on the next run, :a at slot 0
    // matches by pointer or text and returns i1 without asking SQLite. A different name at a slot
    // replaces that slot's entry.
    const size_t at = m_nextParameter++;
    if (at < m_parameters.size() &&
        (m_parameters[at].first == name || std::strcmp(m_parameters[at].first, name) == 0))
        return m_parameters[at].second;
    const int i = sqlite3_bind_parameter_index(m_stmt, name);
    // SQLite answers 0 when the statement has no parameter of that name.
    if (i == 0)
        throw VkDBException(QCoreApplication::translate("DaoQuery", "No parameter %1 in the statement")
                                .arg(QLatin1String(name)),
                            m_connection, m_sql);
    if (at < m_parameters.size())
        m_parameters[at] = {name, i};
    else
        m_parameters.emplace_back(name, i);
    return i;
}

void SqliteStatement::bind(const char* name, qint64 value)
{
    sqlite3_bind_int64(m_stmt, parameter(name), value);
}

void SqliteStatement::bind(const char* name, const QString& value)
{
    const int i = parameter(name);
    if (value.isNull()) {
        sqlite3_bind_null(m_stmt, i);
        return;
    }
    const QByteArray utf8 = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since utf8 is destroyed when this method
    // returns.
    sqlite3_bind_text(m_stmt, i, utf8.constData(), utf8.size(), SQLITE_TRANSIENT);
}

void SqliteStatement::bindNull(const char* name)
{
    sqlite3_bind_null(m_stmt, parameter(name));
}

void SqliteStatement::bindTextOrNull(const char* name, const QString& text)
{
    // Here both an empty and a null text bind NULL, whereas bind() stores an empty text as text.
    if (text.isEmpty())
        bindNull(name);
    else
        bind(name, text);
}

bool SqliteStatement::next()
{
    // Column reads restart at slot 0 for each row.
    m_next = 0;
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The statement is reset before the error is raised, so a later run starts from the beginning.
    sqlite3_reset(m_stmt);
    fail(rc);
}

bool SqliteStatement::exec(bool duplicateIsAnswer)
{
    // Binding for this run is done, so the slot counter is rewound for the next run's binds to
    // match the cache from slot 0.
    m_nextParameter = 0;
    const int rc = sqlite3_step(m_stmt);
    // A statement that yields rows also counts as success here; its rows are not read.
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) {
        sqlite3_reset(m_stmt);
        return true;
    }
    const int code = sqlite3_extended_errcode(m_db);
    // Only unique and primary-key conflicts become a false answer; NOT NULL, foreign-key and other
    // failures still throw.
    if (duplicateIsAnswer && (code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY)) {
        sqlite3_reset(m_stmt);
        return false;
    }
    // The message is read before the reset, which may replace it.
    try {
        fail(rc);
    } catch (...) {
        sqlite3_reset(m_stmt);
        throw;
    }
}

void SqliteStatement::finish()
{
    m_nextParameter = 0;
    // The reset ends the read but keeps the bindings, so the statement can run again with the same
    // values.
    sqlite3_reset(m_stmt);
}

qint64 SqliteStatement::lastInsertId() const
{
    // SQLite keeps this rowid per connection, so it reflects the connection's last insert through
    // any statement.
    return sqlite3_last_insert_rowid(m_db);
}

int SqliteStatement::column(const char* name)
{
    // Lookup scans the result columns and stops at the first match, so with duplicate names the
    // first column wins.
    const size_t at = m_next++;
    if (at < m_columns.size() && (m_columns[at].first == name || std::strcmp(m_columns[at].first, name) == 0))
        return m_columns[at].second;
    const int count = sqlite3_column_count(m_stmt);
    int index = -1;
    for (int c = 0; c < count && index < 0; ++c)
        if (std::strcmp(sqlite3_column_name(m_stmt, c), name) == 0)
            index = c;
    if (index < 0)
        throw VkDBException(
            QCoreApplication::translate("DaoQuery", "No column %1 in the result").arg(QLatin1String(name)),
            m_connection, m_sql);
    if (at < m_columns.size())
        m_columns[at] = {name, index};
    else
        m_columns.emplace_back(name, index);
    return index;
}

QString SqliteStatement::text(const char* name)
{
    const int c = column(name);
    // Asked for before the length, as SQLite wants: a number is turned into its text here.
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, c));
    if (!t)
        return QString();
    return QString::fromUtf8(t, sqlite3_column_bytes(m_stmt, c));
}

QString SqliteStatement::sharedText(const char* name)
{
    const int c = column(name);
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, c));
    if (!t)
        return QString();
    const int n = sqlite3_column_bytes(m_stmt, c);
    // The cache grows to the full column count the first time a column beyond its end is read.
    if (m_last.size() <= size_t(c))
        m_last.resize(size_t(sqlite3_column_count(m_stmt)));
    Last& last = m_last[size_t(c)];
    // The raw bytes are compared with the previous row's value. Example: rows "kg", "kg", "pc"
    // convert once for the first two rows, which share one QString, and once more for the third
    // row.
    if (!last.set || last.bytes.size() != n || std::memcmp(last.bytes.constData(), t, size_t(n)) != 0) {
        last.bytes = QByteArray(t, n);
        // Not null even when empty: an empty text is not a NULL.
        last.text = n ? QString::fromUtf8(t, n) : QStringLiteral("");
        last.set = true;
    }
    return last.text;
}

qint64 SqliteStatement::number(const char* name, qint64 ifNull)
{
    const int c = column(name);
    // Checked first, because sqlite3_column_int64 reports 0 for NULL, which could not be told
    // apart from a stored 0.
    if (sqlite3_column_type(m_stmt, c) == SQLITE_NULL)
        return ifNull;
    return sqlite3_column_int64(m_stmt, c);
}

bool SqliteStatement::flag(const char* name)
{
    // Only exactly 1 is true; NULL reads as 0 and, like any other number, gives false.
    return sqlite3_column_int64(m_stmt, column(name)) == 1;
}

bool SqliteStatement::isNull(const char* name)
{
    return sqlite3_column_type(m_stmt, column(name)) == SQLITE_NULL;
}

void DriverBinder::bind(const char* name, qint64 value)
{
    m_q.bindValue(QLatin1String(name), value);
}

void DriverBinder::bind(const char* name, const QString& value)
{
    m_q.bindValue(QLatin1String(name), value);
}

void DriverBinder::bindNull(const char* name)
{
    // A null LongLong variant makes the Qt driver bind SQL NULL.
    m_q.bindValue(QLatin1String(name), QVariant(QVariant::LongLong));
}

void DriverBinder::bindTextOrNull(const char* name, const QString& text)
{
    m_q.bindTextOrNull(QLatin1String(name), text);
}

bool DriverBinder::insert()
{
    return m_q.execInsert();
}
