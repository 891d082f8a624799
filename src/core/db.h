#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

// Named connections, each always inside an open transaction, and the SQL that differs by dialect.
namespace Db
{

bool openConnection(QSqlError& error, const QString& connectionName, const QString& driver,
                    const QString& databaseName, const QString& host, const QString& user,
                    const QString& password, int port);
QSqlDatabase database(const QString& connectionName, const QString& driver, const QString& databaseName,
                      const QString& host, int port, const QString& user, const QString& password,
                      bool walMode);
QSqlDatabase databaseFromSettings(const QString& connectionName);
void closeConnection(const QString& connectionName);

// -1 on success (the next transaction is already open), otherwise the driver's error number.
int commit(const QString& connectionName, bool throwOnError = true);
int rollback(const QString& connectionName);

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

// SQLite files live in "data" beside the program's folder.
QString dataFilePath(const QString& fileName);
// Tests put the data folder elsewhere; empty restores the rule above.
void setDataDirectory(const QString& directory);

bool connectionGivenUp();
// Only for tests: a new attempt after the user gave up.
void resetConnectionGivenUp();

} // namespace Db
