#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

class QSqlDriver;
struct sqlite3;

// Named connections and the SQL that differs by dialect.
//
// A connection holds no transaction between operations: an open transaction pins a read snapshot,
// and in WAL mode a peer's commit after that snapshot makes this connection's next write fail for
// good (SQLITE_BUSY_SNAPSHOT) and keeps every checkpoint from finishing. An operation that writes
// opens its transaction first (beginWrite); a statement that writes outside one opens it itself, so
// the changes of a data-access object still commit or roll back together.
namespace Db
{

// The SQLite library's own handle of a connection, for a hot read that skips the driver's per-cell
// values; null for any other driver.
sqlite3* sqliteHandle(const QString& connectionName);

struct CommitResult {
    bool ok = true;
    int errorNumber = 0; // the driver's native error number
    QString errorText;
    explicit operator bool() const { return ok; }
};

bool openConnection(QSqlError& error, const QString& connectionName, const QString& driver,
                    const QString& databaseName, const QString& host, const QString& user,
                    const QString& password, int port);
QSqlDatabase database(const QString& connectionName, const QString& driver, const QString& databaseName,
                      const QString& host, int port, const QString& user, const QString& password,
                      bool walMode);
QSqlDatabase databaseFromSettings(const QString& connectionName);
void closeConnection(const QString& connectionName);

// Commits what is pending (nothing pending is a success). On failure the transaction is rolled back
// whatever state the driver left it in, so the connection is clean; then VkDBException is thrown
// (throwOnError) or the failure answered. A PostgreSQL transaction aborted by an earlier error counts as
// a failure: its COMMIT would quietly roll back.
CommitResult commit(const QString& connectionName, bool throwOnError = true);
// Rolls back what is pending, if anything; never throws.
void rollback(const QString& connectionName);
// The driver's own answer, not a flag of ours: SQLite may have rolled back by itself (disk full).
bool inTransaction(const QString& connectionName);
bool inTransaction(const QSqlDriver* driver);
// Opens the transaction of an operation that writes; joins one already open. SQLite takes the write
// lock now (BEGIN IMMEDIATE), waiting out a busy peer for the busy time-out. Throws VkDBException.
void beginWrite(const QString& connectionName);
// For a statement that writes: opens a transaction when none is open.
void ensureTransaction(const QSqlDriver* driver, const QString& connectionName);
// True when the PostgreSQL server connection is gone (server restarted, backend terminated).
bool isConnectionLost(const QString& connectionName);
// Opens a lost PostgreSQL connection again with its old parameters, asking whether to try again after
// each failed attempt. A "no" gives up this time only. Statements prepared on the old connection are
// dead: their owners must be gone before this is called.
bool reconnect(const QString& connectionName);
// A PostgreSQL connection that was lost, or removed after a failed reconnect.
bool needsReconnect(const QString& connectionName);

bool isSqlite(const QString& connectionName);
QString currentDateSql(const QString& connectionName);
QString currentDateSqlFor(const QString& driverName);
QString currentTimestampSqlFor(const QString& driverName);
QString currentTimestampSql(const QString& connectionName);
QString datetimeSql(const QString& connectionName, const QString& expr);
QString firstSql(const QString& connectionName, const QString& expr);
bool createFirstAggregate(const QString& connectionName);
bool isTableExists(const QString& connectionName, const QString& tableName);
bool isUniqueViolation(const QString& connectionName, const QSqlError& error);

// SQLite files live in "data" beside the program's folder; for an installed program, in the user's data
// folder.
QString dataFilePath(const QString& fileName);
// Tests put the data folder elsewhere; empty restores the rule above.
void setDataDirectory(const QString& directory);

bool connectionGivenUp();
// Only for tests: a new attempt after the user gave up.
void resetConnectionGivenUp();

} // namespace Db
