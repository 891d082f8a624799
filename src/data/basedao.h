#pragma once

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class SqliteStatement;
struct sqlite3;

// Rows are plain values; look-ups hand them out as std::unique_ptr, lists as std::vector.
class BaseEntity
{
public:
    virtual ~BaseEntity() = default;
};

// What an insert that may meet a row with the same key did: stored it (its key), or found the key
// taken. Other failures throw.
struct InsertResult {
    QString key; // the stored row's key; empty when the key was taken
    bool duplicate = false;
    static InsertResult stored(const QString& key) { return {key, false}; }
    static InsertResult taken() { return {QString(), true}; }
};

// A query on a named connection whose failures throw VkDBException.
class DaoQuery : public QSqlQuery
{
public:
    explicit DaoQuery(const QString& connectionName);
    bool prepare(const QString& sql);
    bool exec();
    bool exec(const QString& sql);
    // For inserts that may hit a unique key: answers false on a duplicate and leaves the transaction
    // usable (PostgreSQL aborts a transaction on any error, so the insert runs inside a savepoint).
    bool execInsert();
    const QString& connectionName() const { return m_connection; }
    // Binds an empty text as NULL.
    void bindTextOrNull(const QString& placeholder, const QString& text);

private:
    friend class RowReader;
    [[noreturn]] void fail(const QString& statement);
    // A statement that writes runs inside a transaction, opened here when none is.
    void beforeExec(bool writes);
    QString m_connection;
    QString m_prepared;
    bool m_writes = false;
    // Where the columns a RowReader asked for sit in this statement's rows, in the order asked.
    std::vector<std::pair<const char*, int>> m_columns;
};

// Reads the current row of a query by column name. The positions are found on the first row a
// statement reads and kept with the statement, so a prepared hot query pays no look-up afterwards;
// a reader asks for its columns in the same order every row.
class RowReader
{
public:
    explicit RowReader(DaoQuery& query) : m_q(query) {}
    QVariant value(const char* column);
    QString text(const char* column) { return value(column).toString(); }
    qint64 number(const char* column, qint64 ifNull = 0)
    {
        const QVariant v = value(column);
        return v.isNull() ? ifNull : v.toLongLong();
    }
    int integer(const char* column, int ifNull = 0) { return int(number(column, ifNull)); }
    bool flag(const char* column) { return value(column).toInt() == 1; }

private:
    DaoQuery& m_q;
    size_t m_next = 0;
    // Built once per reader when a column must be looked up: building it is the expensive part.
    QSqlRecord m_record;
    bool m_haveRecord = false;
};

// One statement for both dialects, for the paths a cashier waits on at every line: SQLite's own
// handle on a SQLite file, the Qt driver on a server. Bound and read by name either way, so the DAO
// writes each statement once. A select runs on the first next().
class Statement
{
public:
    explicit Statement(SqliteStatement& s) : m_s(&s) {}
    explicit Statement(DaoQuery& q) : m_q(&q) {}

    void bind(const char* name, qint64 value);
    void bind(const char* name, const QString& value);
    void bindNull(const char* name);
    // Binds an empty text as NULL.
    void bindTextOrNull(const char* name, const QString& text);

    bool next();
    // A statement without rows.
    void exec();
    // Ends the read, so no snapshot outlives the operation.
    void finish();
    qint64 lastInsertId() const;

    QString text(const char* column);
    qint64 number(const char* column, qint64 ifNull = 0);
    int integer(const char* column, int ifNull = 0) { return int(number(column, ifNull)); }
    bool flag(const char* column) { return number(column) == 1; }

private:
    SqliteStatement* m_s = nullptr;
    DaoQuery* m_q = nullptr;
    bool m_ran = false;
    std::optional<RowReader> m_row;
};

// A savepoint inside the connection's open transaction: rolled back to unless released, so a
// multi-statement change either happens whole or leaves the transaction as it was.
class Savepoint
{
public:
    Savepoint(const QString& connectionName, const char* name);
    ~Savepoint();
    void release();

private:
    QString m_connection;
    QString m_name;
    bool m_open = true;
};

class BaseDao
{
public:
    explicit BaseDao(const QString& connectionName);
    virtual ~BaseDao() = default;
    QString connectionName;

protected:
    bool isSqlite() const;
    // A forward-only query prepared once per statement text and kept for the DAO's life: the hot paths
    // (item entry, look-ups) then only bind and run.
    DaoQuery& prepared(const QString& sql);
    // SQLite's own handle when this connection is a SQLite file, else null.
    sqlite3* sqliteDb();
    // The same, run on that handle: only where sqliteDb() answered.
    SqliteStatement& preparedSqlite(const QString& sql);
    // A kept statement on whichever of the two this connection has.
    Statement statement(const QString& sql);

private:
    QHash<QString, std::shared_ptr<DaoQuery>> m_prepared;
    QHash<QString, std::shared_ptr<SqliteStatement>> m_preparedSqlite;
    sqlite3* m_sqliteDb = nullptr;
    mutable int m_sqlite = -1;
};
