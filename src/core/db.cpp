#include "db.h"

#include "appsettings.h"
#include "qslog.h"
#include "vkexception.h"
#include "vkfiles.h"
#include "vkprompt.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlDriver>
#include <QSqlQuery>

namespace Db
{

namespace
{
bool g_givenUp = false;
QString g_dataDir;

QString driverOf(const QString& connectionName)
{
    return QSqlDatabase::database(connectionName, false).driverName();
}

void startTransaction(QSqlDatabase& db)
{
    if (g_givenUp)
        return;
    if (!db.transaction())
        VkPrompt::current().warning(
            QCoreApplication::translate("Db", "Unable to start transaction"),
            QCoreApplication::translate("Db", "An error occurred while starting the transaction: ") +
                db.lastError().text());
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

QString dataFilePath(const QString& fileName)
{
    const QString dir =
        g_dataDir.isEmpty()
            ? VkFiles::writableFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/../data"))
            : g_dataDir;
    return QDir::toNativeSeparators(dir + QLatin1Char('/') + fileName);
}

bool openConnection(QSqlError& error, const QString& connectionName, const QString& driver,
                    const QString& databaseName, const QString& host, const QString& user,
                    const QString& password, int port)
{
    bool ok = false;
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
        } else if (!g_givenUp) {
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
                    g_givenUp = true;
                    break;
                }
            }
            prompt.progressSet(3);
            prompt.progressEnd();
        }
        error = ok ? QSqlError() : db.lastError();
        if (!ok)
            db.close();
    }
    if (!ok)
        QSqlDatabase::removeDatabase(connectionName);
    return ok;
}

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
        if (walMode) {
            QSqlQuery q(db);
            const QString title = QCoreApplication::translate("Db", "Error");
            if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL")))
                VkPrompt::current().warning(
                    title, QCoreApplication::translate(
                               "Db", "Unable to activate Write Ahead Log mode. PRAGMA exec error"));
            else if (!q.next())
                VkPrompt::current().warning(
                    title, QCoreApplication::translate(
                               "Db", "Unable to activate Write Ahead Log mode. PRAGMA fetch error"));
            else if (q.value(0).toString().toUpper() != QLatin1String("WAL"))
                VkPrompt::current().warning(
                    title, QCoreApplication::translate(
                               "Db", "Unable to activate Write Ahead Log mode. PRAGMA read error") +
                               QLatin1Char(';') + q.value(0).toString().toUpper());
        }
        // A busy file (another terminal process committing) waits instead of failing at once.
        QSqlQuery(db).exec(QStringLiteral("PRAGMA busy_timeout=5000"));
        startTransaction(db);
        return db;
    }
    if (driver == QLatin1String("QPSQL")) {
        if (!openConnection(error, connectionName, driver, databaseName, host, user, password, port)) {
            QCoreApplication::processEvents();
            if (!g_givenUp || error.isValid())
                VkPrompt::current().warning(
                    QCoreApplication::translate("Db", "Unable to open database"),
                    QCoreApplication::translate("Db", "An error occurred while opening the connection: ") +
                        error.text());
            return QSqlDatabase();
        }
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        startTransaction(db);
        return db;
    }
    return QSqlDatabase();
}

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

void closeConnection(const QString& connectionName)
{
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        if (db.isValid()) {
            db.rollback();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connectionName);
}

int commit(const QString& connectionName, bool throwOnError)
{
    QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    QSqlError error;
    if (db.driverName() == QLatin1String("QSQLITE")) {
        // The driver's own commit drops SQLite's result code; the statement keeps it.
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("COMMIT"))) {
            db.transaction();
            return -1;
        }
        error = q.lastError();
    } else {
        if (db.commit()) {
            db.transaction();
            return -1;
        }
        error = db.lastError();
    }
    if (throwOnError)
        throw VkDBException(error.text(), connectionName, QString(), QString(), error.nativeErrorCode());
    QLOG_FATAL() << "(!!) Rollbacking transaction since coulnt commit. Error : " << error.text();
    db.rollback();
    db.transaction();
    bool ok = false;
    const int number = error.nativeErrorCode().toInt(&ok);
    return ok ? number : 0;
}

int rollback(const QString& connectionName)
{
    QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    db.rollback();
    db.transaction();
    return -1;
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
    return isSqlite(c) ? QStringLiteral("datetime(") + expr + QLatin1Char(')') : expr;
}

QString firstSql(const QString& c, const QString& expr)
{
    return (isSqlite(c) ? QStringLiteral("min(") : QStringLiteral("first(")) + expr + QLatin1Char(')');
}

bool createFirstAggregate(const QString& connectionName)
{
    if (driverOf(connectionName) != QLatin1String("QPSQL"))
        return true;
    QSqlQuery q(QSqlDatabase::database(connectionName, false));
    // Inside a savepoint: the aggregate usually exists already, and a failed statement would otherwise
    // abort the whole open transaction (the schema set-up runs in it).
    q.exec(QStringLiteral("SAVEPOINT vk_first_agg"));
    const bool ok =
        q.exec(QStringLiteral("CREATE OR REPLACE FUNCTION first_agg ( anyelement, anyelement ) RETURNS "
                              "anyelement LANGUAGE SQL IMMUTABLE STRICT AS $$ SELECT $1; $$;")) &&
        q.exec(QStringLiteral("CREATE AGGREGATE FIRST (sfunc    = first_agg,basetype = anyelement,stype    "
                              "= anyelement)"));
    q.exec(ok ? QStringLiteral("RELEASE SAVEPOINT vk_first_agg")
              : QStringLiteral("ROLLBACK TO SAVEPOINT vk_first_agg"));
    return ok;
}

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

bool isUniqueViolation(const QString& connectionName, const QSqlError& error)
{
    if (isSqlite(connectionName))
        return error.nativeErrorCode() == QLatin1String("19") &&
               error.databaseText().startsWith(QLatin1String("UNIQUE constraint"));
    // Both dialects are live here, so a PostgreSQL duplicate key counts too.
    return error.nativeErrorCode() == QLatin1String("23505");
}

} // namespace Db
