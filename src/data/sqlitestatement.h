#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <utility>
#include <vector>

class DaoQuery;
struct sqlite3;
struct sqlite3_stmt;

// A statement run on SQLite's own handle, for the paths a person waits on with big catalogues and
// long checks: the Qt driver turns every cell into a QVariant and copies every bound value first.
// Values are still bound by name and columns read by name, as through DaoQuery and RowReader, and
// every failure throws VkDBException.
class SqliteStatement
{
public:
    SqliteStatement(sqlite3* db, const QString& connectionName, const QString& sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // `name` with its colon, as in the statement (":sale_id"). A null text binds NULL, as the Qt
    // driver does; an empty one binds an empty text. Like the columns, the parameters are found once
    // when each run binds them in the same order.
    void bind(const char* name, qint64 value);
    void bind(const char* name, const QString& value);
    void bindNull(const char* name);
    void bindTextOrNull(const char* name, const QString& text);

    // The next row; false at the end.
    bool next();
    // Runs a statement that returns no rows, inside the transaction the caller holds. False when a
    // unique key refused the row and `duplicateIsAnswer` was asked for; other failures throw.
    bool exec(bool duplicateIsAnswer = false);
    // Ends the statement's read, so no snapshot outlives the operation; the bindings stay.
    void finish();
    qint64 lastInsertId() const;

    // The current row's columns, named as the statement names them. A reader asks for its columns
    // in the same order on every row, so their positions are found once.
    QString text(const char* column);
    // The same for a column whose rows mostly repeat one text (a unit, a user, a time stamp of one
    // sending): a row that repeats the previous one shares its string instead of a copy each.
    QString sharedText(const char* column);
    qint64 number(const char* column, qint64 ifNull = 0);
    int integer(const char* column, int ifNull = 0) { return int(number(column, ifNull)); }
    bool flag(const char* column);
    bool isNull(const char* column);

private:
    int parameter(const char* name);
    int column(const char* name);
    [[noreturn]] void fail(int rc);

    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
    QString m_connection, m_sql;
    size_t m_next = 0, m_nextParameter = 0;
    std::vector<std::pair<const char*, int>> m_columns, m_parameters;
    struct Last {
        QByteArray bytes;
        QString text;
        bool set = false;
    };
    std::vector<Last> m_last;
};

// One way of binding a row for both paths, so a DAO writes its columns once: the driver's query on
// any database, SQLite's own statement where the import is run on it.
class DriverBinder
{
public:
    explicit DriverBinder(DaoQuery& query) : m_q(query) {}
    void bind(const char* name, qint64 value);
    void bind(const char* name, const QString& value);
    void bindNull(const char* name);
    void bindTextOrNull(const char* name, const QString& text);
    // False when a unique key refused the row.
    bool insert();

private:
    DaoQuery& m_q;
};

class SqliteBinder
{
public:
    explicit SqliteBinder(SqliteStatement& statement) : m_s(statement) {}
    void bind(const char* name, qint64 value) { m_s.bind(name, value); }
    void bind(const char* name, const QString& value) { m_s.bind(name, value); }
    void bindNull(const char* name) { m_s.bindNull(name); }
    void bindTextOrNull(const char* name, const QString& text) { m_s.bindTextOrNull(name, text); }
    bool insert() { return m_s.exec(true); }

private:
    SqliteStatement& m_s;
};
