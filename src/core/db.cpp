#include "core/db.h"

#include "core/appsettings.h"
#include "core/qslog.h"
#include "core/vkexception.h"
#include "core/vkfiles.h"
#include "core/vkprompt.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QMutex>
#include <QSqlDriver>
#include <QSqlQuery>
#include <atomic>
#include <libpq-fe.h>
#include <sqlite3.h>

namespace Db
{

namespace
{
// Set when the user declines to retry a PostgreSQL connection outside a reconnect; from then on
// openConnection skips PostgreSQL opens and reports failure without prompting, until
// resetConnectionGivenUp clears it.
std::atomic<bool> g_givenUp{false};
// A reconnect asks afresh whatever was answered before, and its "no" is not for good; per thread, as
// tests drive several terminals' connections from threads.
thread_local bool t_reconnecting = false;
// Empty means dataFilePath falls back to the default private data folder.
QString g_dataDir;

// What each connection was opened with, so a lost one can be opened again even after it was removed.
struct OpenParams {
    QString driver, name, host, user, password;
    int port = 0;
};
// Keyed by connection name and guarded by g_notesMutex. An entry is written before each open
// attempt and survives a failed open; only closeConnection removes it.
QHash<QString, OpenParams> g_params;
// libpq answers "a command is active" while a forward-only result is still being read, which says
// nothing about the transaction: for that moment our own note of BEGIN and its end decides.
QHash<const QSqlDriver*, bool> g_pgOpen;
// Connections belong to one thread each, but these notes are shared.
QMutex g_notesMutex;

// Only true is stored and false removes the entry, so the hash holds only drivers with an open
// transaction and pgOpenNoted's default of false answers for all others.
void notePgOpen(const QSqlDriver* driver, bool open)
{
    QMutexLocker lock(&g_notesMutex);
    if (open)
        g_pgOpen.insert(driver, true);
    else
        g_pgOpen.remove(driver);
}

bool pgOpenNoted(const QSqlDriver* driver)
{
    QMutexLocker lock(&g_notesMutex);
    return g_pgOpen.value(driver);
}

// Does not open the connection; an unknown name gives an invalid database with an empty driver
// name, so callers comparing against "QSQLITE" take their PostgreSQL branch.
QString driverOf(const QString& connectionName)
{
    return QSqlDatabase::database(connectionName, false).driverName();
}

// The driver's handle is a QVariant wrapping the native pointer; its type name tells which driver
// made it, so a PostgreSQL or null driver yields nullptr here, and pgHandle mirrors this.
sqlite3* sqliteHandle(const QSqlDriver* driver)
{
    const QVariant h = driver ? driver->handle() : QVariant();
    if (h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0)
        return *static_cast<sqlite3* const*>(h.constData());
    return nullptr;
}

PGconn* pgHandle(const QSqlDriver* driver)
{
    const QVariant h = driver ? driver->handle() : QVariant();
    if (h.isValid() && qstrcmp(h.typeName(), "PGconn*") == 0)
        return *static_cast<PGconn* const*>(h.constData());
    return nullptr;
}

// Runs the statement unprepared; the error is copied out only when a pointer is given.
bool execRaw(QSqlDatabase& db, const QString& sql, QSqlError* error = nullptr)
{
    QSqlQuery q(db);
    if (q.exec(sql))
        return true;
    if (error)
        *error = q.lastError();
    return false;
}

// A native code that is not a plain integer gives 0: PostgreSQL's "23505" gives 23505, but "25P02"
// gives 0.
int errorNumber(const QSqlError& e)
{
    bool ok = false;
    const int n = e.nativeErrorCode().toInt(&ok);
    return ok ? n : 0;
}
} // namespace

bool connectionGivenUp()
{
    return g_givenUp;
}
void resetConnectionGivenUp()
{
    g_givenUp = false;
}

void setDataDirectory(const QString& directory)
{
    g_dataDir = directory;
}

// With g_dataDir "/srv/vk" and "pos.db" the result is "/srv/vk/pos.db", with backslashes on
// Windows.
QString dataFilePath(const QString& fileName)
{
    const QString dir = g_dataDir.isEmpty()
                            ? VkFiles::defaultFolder(QStringLiteral("/../data"), VkFiles::FolderUse::Private)
                            : g_dataDir;
    return QDir::toNativeSeparators(dir + QLatin1Char('/') + fileName);
}

// Any driver other than QPSQL is opened once with no prompt. PostgreSQL opens run under a progress
// prompt and repeat while the user answers yes to retry, each attempt bounded by connect_timeout
// of 10 seconds. On failure the connection is closed and removed, but its parameters stay
// recorded.
bool openConnection(QSqlError& error, const QString& connectionName, const QString& driver,
                    const QString& databaseName, const QString& host, const QString& user,
                    const QString& password, int port)
{
    bool ok = false;
    {
        QMutexLocker lock(&g_notesMutex);
        g_params.insert(connectionName, {driver, databaseName, host, user, password, port});
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(driver, connectionName);
        db.setDatabaseName(databaseName);
        if (!host.isEmpty())
            db.setHostName(host);
        if (!user.isEmpty())
            db.setUserName(user);
        if (!password.isEmpty())
            db.setPassword(password);
        if (port > 0)
            db.setPort(port);
        if (driver != QLatin1String("QPSQL")) {
            ok = db.open();
        } else if (!g_givenUp || t_reconnecting) {
            VkPrompt& prompt = VkPrompt::current();
            prompt.progressStart(QStringLiteral("Connecting to database"), QStringLiteral("Cancel"), 3);
            for (;;) {
                prompt.progressSet(1);
                db.setConnectOptions(QStringLiteral("connect_timeout=%1").arg(10));
                prompt.progressSet(2);
                if (db.open()) {
                    ok = true;
                    break;
                }
                if (!prompt.question(
                        QCoreApplication::translate("Db", "Error"),
                        QCoreApplication::translate("Db", "Couldn't connect to database.\n%1\nTry again?")
                            .arg(db.lastError().text()))) {
                    // A refusal during a reconnect leaves g_givenUp as it was, so the next
                    // ordinary open still prompts.
                    if (!t_reconnecting)
                        g_givenUp = true;
                    break;
                }
            }
            prompt.progressSet(3);
            prompt.progressEnd();
        }
        // Cleared on success, so callers may test error.isValid() alone.
        error = ok ? QSqlError() : db.lastError();
        if (!ok)
            db.close();
    }
    // The block's QSqlDatabase copy is out of scope here; removeDatabase expects no live copy of
    // the connection.
    if (!ok)
        QSqlDatabase::removeDatabase(connectionName);
    return ok;
}

// A connection that already exists is returned as it is, and every other argument, walMode
// included, is ignored. For SQLite, databaseName is a file name resolved against the data folder.
// Drivers other than QSQLITE and QPSQL get an invalid database without any open attempt.
QSqlDatabase database(const QString& connectionName, const QString& driver, const QString& databaseName,
                      const QString& host, int port, const QString& user, const QString& password,
                      bool walMode)
{
    {
        QSqlDatabase existing = QSqlDatabase::database(connectionName, false);
        if (existing.isValid())
            return existing;
    }
    QSqlError error;
    if (driver == QLatin1String("QSQLITE")) {
        const QString path = dataFilePath(databaseName);
        VkFiles::makeOwnerOnly(path); // it holds password hashes; SQLite's journals take its mode
        if (!openConnection(error, connectionName, driver, path, QString(), user, password, 0)) {
            VkPrompt::current().warning(
                QCoreApplication::translate("Db", "Unable to open database"),
                QCoreApplication::translate("Db", "An error occurred while opening the connection: ") +
                    error.text() + QLatin1Char('\n') + path);
            return QSqlDatabase();
        }
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        // A busy file (another terminal process committing) waits instead of failing at once.
        QSqlQuery(db).exec(QStringLiteral("PRAGMA busy_timeout=5000"));
        // SQLite opens any file and complains only at the first read: the user and the support desk
        // are told its own reason ("file is not a database") here, not through a later side effect.
        QSqlError unreadable;
        {
            QSqlQuery check(db);
            if (!check.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
                unreadable = check.lastError();
        }
        // The connection stays open and is returned anyway after this warning.
        if (unreadable.isValid()) {
            VkPrompt::current().warning(QCoreApplication::translate("Db", "Unable to open database"),
                                        unreadable.databaseText() + QLatin1Char('\n') + path);
        } else if (walMode) {
            QSqlQuery q(db);
            QString reason;
            if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !q.next())
                reason = q.lastError().databaseText();
            else if (q.value(0).toString().toUpper() != QLatin1String("WAL"))
                reason = QCoreApplication::translate("Db", "the file stays in %1 mode")
                             .arg(q.value(0).toString().toUpper());
            if (!reason.isEmpty() || q.lastError().isValid())
                VkPrompt::current().warning(
                    QCoreApplication::translate("Db", "Error"),
                    reason + QLatin1Char('\n') +
                        QCoreApplication::translate("Db", "Write Ahead Log mode could not be switched on."));
        }
        return db;
    }
    if (driver == QLatin1String("QPSQL")) {
        if (!openConnection(error, connectionName, driver, databaseName, host, user, password, port)) {
            QCoreApplication::processEvents();
            // After a give-up openConnection leaves error invalid, so the refused connection is
            // not warned about a second time.
            if (!g_givenUp || error.isValid())
                VkPrompt::current().warning(
                    QCoreApplication::translate("Db", "Unable to open database"),
                    QCoreApplication::translate("Db", "An error occurred while opening the connection: ") +
                        error.text());
            return QSqlDatabase();
        }
        return QSqlDatabase::database(connectionName, false);
    }
    return QSqlDatabase();
}

// The existence check comes first so an open connection costs no settings reads; a missing setting
// reads as its default from the key index.
QSqlDatabase databaseFromSettings(const QString& connectionName)
{
    {
        QSqlDatabase existing = QSqlDatabase::database(connectionName, false);
        if (existing.isValid())
            return existing;
    }
    using namespace SettingKey;
    return database(connectionName, AppSettings::getString(databaseType),
                    AppSettings::getString(databaseName), AppSettings::getString(databaseHost),
                    AppSettings::getInt(databasePort), AppSettings::getString(databaseUser),
                    AppSettings::getString(databasePass), AppSettings::getBool(databaseWALMode));
}

// An open transaction is rolled back before close, and the PostgreSQL note, which is keyed by the
// driver's address, is dropped while that driver still exists. Removing the parameters ends
// reconnect and needsReconnect for this name.
void closeConnection(const QString& connectionName)
{
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        if (db.isValid()) {
            rollback(connectionName);
            notePgOpen(db.driver(), false);
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connectionName);
    QMutexLocker lock(&g_notesMutex);
    g_params.remove(connectionName);
}

// SQLite is in a transaction when autocommit is off. PostgreSQL counts idle-in-transaction and a
// failed transaction that still needs a rollback; while a command is active only our note decides;
// idle or unknown status, or a driver with neither handle, gives false.
bool inTransaction(const QSqlDriver* driver)
{
    if (sqlite3* h = sqliteHandle(driver))
        return sqlite3_get_autocommit(h) == 0;
    if (PGconn* h = pgHandle(driver)) {
        switch (PQtransactionStatus(h)) {
        case PQTRANS_INTRANS:
        case PQTRANS_INERROR:
            return true;
        case PQTRANS_ACTIVE:
            return pgOpenNoted(driver);
        default:
            return false;
        }
    }
    return false;
}

bool inTransaction(const QString& connectionName)
{
    return inTransaction(QSqlDatabase::database(connectionName, false).driver());
}

// Does nothing on an invalid connection or inside a transaction, so nested calls join the outer
// one. SQLite's BEGIN IMMEDIATE takes the write lock at once, so a competing writer surfaces here,
// after busy_timeout, not mid-transaction. Failure throws VkDBException.
void beginWrite(const QString& connectionName)
{
    QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    if (!db.isValid() || inTransaction(db.driver()))
        return;
    QSqlError error;
    const QString sql = db.driverName() == QLatin1String("QSQLITE") ? QStringLiteral("BEGIN IMMEDIATE")
                                                                    : QStringLiteral("BEGIN");
    if (!execRaw(db, sql, &error))
        throw VkDBException(error, connectionName, sql);
    if (pgHandle(db.driver()))
        notePgOpen(db.driver(), true);
}

void ensureTransaction(const QSqlDriver* driver, const QString& connectionName)
{
    if (!inTransaction(driver))
        beginWrite(connectionName);
}

// With no valid connection or no open transaction the CommitResult is returned as constructed. A
// PostgreSQL transaction already in error gets no COMMIT; an error with SQLSTATE 25P02 is built
// instead, whose errorNumber becomes 0.
CommitResult commit(const QString& connectionName, bool throwOnError)
{
    QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    CommitResult result;
    if (!db.isValid() || !inTransaction(db.driver()))
        return result;
    QSqlError error;
    PGconn* pg = pgHandle(db.driver());
    if (pg && PQtransactionStatus(pg) == PQTRANS_INERROR) {
        error =
            QSqlError(QCoreApplication::translate("Db", "The transaction was aborted by an earlier error"),
                      QString(), QSqlError::TransactionError, QStringLiteral("25P02"));
    } else if (execRaw(db, QStringLiteral("COMMIT"), &error)) {
        notePgOpen(db.driver(), false);
        return result;
    }
    // A failed COMMIT may leave the transaction open (SQLITE_BUSY) or closed (SQLite rolled back by
    // itself): ask the driver, so the next operation starts clean in either case.
    if (inTransaction(db.driver()))
        execRaw(db, QStringLiteral("ROLLBACK"));
    notePgOpen(db.driver(), false);
    result.ok = false;
    result.errorNumber = errorNumber(error);
    result.errorText = error.text();
    QLOG_ERROR() << "Commit failed, rolled back:" << error.text();
    if (throwOnError)
        throw VkDBException(error, connectionName, QStringLiteral("COMMIT"));
    return result;
}

// The note is cleared whenever the connection is valid, even when no transaction was open or the
// ROLLBACK failed.
void rollback(const QString& connectionName)
{
    QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    if (db.isValid() && inTransaction(db.driver()) && !execRaw(db, QStringLiteral("ROLLBACK")))
        QLOG_ERROR() << "Rollback failed on" << connectionName;
    if (db.isValid())
        notePgOpen(db.driver(), false);
}

// Only a PostgreSQL connection can be reported lost; SQLite and unknown names give false.
bool isConnectionLost(const QString& connectionName)
{
    QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    if (!db.isValid())
        return false;
    PGconn* pg = pgHandle(db.driver());
    return pg && PQstatus(pg) == CONNECTION_BAD;
}

// Works only for a name that openConnection recorded and closeConnection has not removed. The
// current connection is dropped even when it still works, then opened again with the recorded
// parameters.
bool reconnect(const QString& connectionName)
{
    OpenParams p;
    {
        QMutexLocker lock(&g_notesMutex);
        if (!g_params.contains(connectionName))
            return false;
        p = g_params.value(connectionName);
    }
    if (QSqlDatabase::contains(connectionName)) {
        notePgOpen(QSqlDatabase::database(connectionName, false).driver(), false);
        QSqlDatabase::database(connectionName, false).close();
        QSqlDatabase::removeDatabase(connectionName);
    }
    QLOG_WARN() << "Database connection lost, opening it again:" << connectionName;
    // A cashier who says "no" now may say "yes" at the next sale: this give-up is not for good.
    t_reconnecting = true;
    QSqlError error;
    const bool ok =
        openConnection(error, connectionName, p.driver, p.name, p.host, p.user, p.password, p.port);
    t_reconnecting = false;
    return ok;
}

// A missing connection whose recorded driver is QPSQL, as after a failed first open or a failed
// reconnect, needs reconnecting; a missing SQLite connection does not.
bool needsReconnect(const QString& connectionName)
{
    if (!QSqlDatabase::contains(connectionName)) {
        QMutexLocker lock(&g_notesMutex);
        return g_params.value(connectionName).driver == QLatin1String("QPSQL");
    }
    return isConnectionLost(connectionName);
}

bool isSqlite(const QString& connectionName)
{
    return driverOf(connectionName) == QLatin1String("QSQLITE");
}

// PostgreSQL's CURRENT_TIMESTAMP is the start of the transaction, and a connection here is always in
// one that began at the last commit, possibly hours ago: the statement's own time is the true "now".
QString currentDateSqlFor(const QString& driver)
{
    return driver == QLatin1String("QSQLITE") ? QStringLiteral("(DATE(CURRENT_DATE, 'localtime'))")
                                              : QStringLiteral("(CAST(statement_timestamp() AS date))");
}

QString currentTimestampSqlFor(const QString& driver)
{
    // SQLite's CURRENT_TIMESTAMP is UTC; the 'localtime' modifier turns it into the terminal's
    // local time.
    return driver == QLatin1String("QSQLITE") ? QStringLiteral("(DATETIME(CURRENT_TIMESTAMP, 'localtime'))")
                                              : QStringLiteral("(statement_timestamp())");
}

QString currentDateSql(const QString& c)
{
    return currentDateSqlFor(driverOf(c));
}
QString currentTimestampSql(const QString& c)
{
    return currentTimestampSqlFor(driverOf(c));
}

QString datetimeSql(const QString& c, const QString& expr)
{
    // On SQLite the expression is passed through datetime(), which formats it as YYYY-MM-DD
    // HH:MM:SS; PostgreSQL gets it unchanged.
    return isSqlite(c) ? QStringLiteral("datetime(") + expr + QLatin1Char(')') : expr;
}

QString firstSql(const QString& c, const QString& expr)
{
    // SQLite has no FIRST aggregate, so min stands in and yields the smallest value rather than
    // the first row; PostgreSQL uses the FIRST aggregate made by createFirstAggregate.
    return (isSqlite(c) ? QStringLiteral("min(") : QStringLiteral("first(")) + expr + QLatin1Char(')');
}

// Non-PostgreSQL connections need nothing and answer true. Opens a transaction if none is open.
// Returns false whenever either statement fails, including when FIRST already exists, and in every
// case the savepoint is released or rolled back so the transaction stays usable.
bool createFirstAggregate(const QString& connectionName)
{
    if (driverOf(connectionName) != QLatin1String("QPSQL"))
        return true;
    ensureTransaction(QSqlDatabase::database(connectionName, false).driver(), connectionName);
    QSqlQuery q(QSqlDatabase::database(connectionName, false));
    // Inside a savepoint: the aggregate usually exists already, and a failed statement would otherwise
    // abort the whole open transaction (the schema set-up runs in it).
    q.exec(QStringLiteral("SAVEPOINT vk_first_agg"));
    const bool ok =
        q.exec(QStringLiteral(
            "CREATE OR REPLACE FUNCTION first_agg ( anyelement, anyelement ) RETURNS anyelement LANGUAGE SQL IMMUTABLE STRICT AS $$ SELECT $1; $$;")) &&
        q.exec(QStringLiteral(
            "CREATE AGGREGATE FIRST (sfunc    = first_agg,basetype = anyelement,stype    = anyelement)"));
    q.exec(ok ? QStringLiteral("RELEASE SAVEPOINT vk_first_agg")
              : QStringLiteral("ROLLBACK TO SAVEPOINT vk_first_agg"));
    return ok;
}

// On SQLite the stored name is folded to upper and to lower case and compared with the given name,
// so "SALES" finds a table stored as "sales" or "Sales"; a failed query is logged and answers
// false. Other drivers compare the table list case-insensitively.
bool isTableExists(const QString& connectionName, const QString& tableName)
{
    QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    if (db.driverName() == QLatin1String("QSQLITE")) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral(
            "SELECT name FROM sqlite_master WHERE type='table' AND (upper(name)=? or lower(name)=?)"));
        q.addBindValue(tableName);
        q.addBindValue(tableName);
        if (!q.exec()) {
            QLOG_FATAL() << "SQL Error isTableExists " << q.lastError().text();
            return false;
        }
        return q.next();
    }
    const QStringList tables = db.tables(QSql::Tables);
    for (const QString& t : tables)
        if (t == tableName || t.toUpper() == tableName.toUpper() || t.toLower() == tableName.toLower())
            return true;
    return false;
}

// SQLite error 19 covers every constraint failure, so the message prefix singles out UNIQUE from
// NOT NULL or FOREIGN KEY; 23505 is PostgreSQL's unique_violation SQLSTATE.
bool isUniqueViolation(const QString& connectionName, const QSqlError& error)
{
    if (isSqlite(connectionName))
        return error.nativeErrorCode() == QLatin1String("19") &&
               error.databaseText().startsWith(QLatin1String("UNIQUE constraint"));
    // Both dialects are live here, so a PostgreSQL duplicate key counts too.
    return error.nativeErrorCode() == QLatin1String("23505");
}

// Null for a connection that is unknown or not SQLite.
sqlite3* sqliteHandle(const QString& connectionName)
{
    return sqliteHandle(QSqlDatabase::database(connectionName, false).driver());
}

} // namespace Db
