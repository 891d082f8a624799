/*
 * Keeps a single current repository in a file-level pointer and opens it by type. Main and plain
 * terminals go through openShared onto a shared PostgreSQL database; a single terminal uses an
 * SQLite file described by the settings. openRepository always deletes the previous repository and
 * closes its connection first, so at most one is current, and any failure leaves the pointer null.
 * Only a main terminal may create a missing schema, after asking the cashier; a plain terminal
 * refuses a database without it.
 */
#include "repository/repositoryfactory.h"

#include "core/appsettings.h"
#include "core/db.h"
#include "core/vkcodes.h"
#include "core/vkexception.h"
#include "core/vkprompt.h"
#include "repository/rpbasesql.h"
#include "repository/rpterminal.h"

#include <QCoreApplication>
#include <QSqlDatabase>

namespace Repository
{

// Owned here: closeRepository deletes it and openRepository replaces it, so callers must not
// delete what current() returns.
static IRepository* g_current = nullptr;

namespace
{

// Main and plain terminals share one PostgreSQL database; only the main terminal creates its tables.
IRepository* openShared(const QString& connectionName, bool skipSchemaCheck, int repositoryType)
{
    using namespace SettingKey;
    // Read once so both prompts below can name the database and the host.
    const QString name = AppSettings::getString(databaseName), host = AppSettings::getString(databaseHost);
    {
        // The handle lives only inside this block, so no handle is held when the connection is
        // closed just below or later.
        const QSqlDatabase db = Db::database(
            connectionName, QStringLiteral("QPSQL"), name, host, AppSettings::getInt(databasePort),
            AppSettings::getString(databaseUser), AppSettings::getString(databasePass), false);
        if (!db.isValid()) {
            Db::closeConnection(connectionName);
            return nullptr;
        }
    }
    // The pos_version table is what counts as the schema, here, for the SQLite check below and in
    // isInitialized.
    const bool hasSchema = Db::isTableExists(connectionName, QStringLiteral("pos_version"));
    if (repositoryType == RepositoryType::Terminal) {
        if (!hasSchema) {
            VkPrompt::current().warning(
                QCoreApplication::translate("Repository", "Error"),
                QCoreApplication::translate(
                    "Repository",
                    "The database \"%1\" on %2 has no Velkaro tables yet. Start the main terminal first: it creates them.")
                    .arg(name, host));
            Db::closeConnection(connectionName);
            return nullptr;
        }
        return new RPTerminal(connectionName);
    }
    // Held by unique_ptr so each early return below deletes the repository; only the final release
    // hands it on.
    auto repo = std::make_unique<RPBaseSql>(connectionName);
    if (!hasSchema && !skipSchemaCheck) {
        if (!VkPrompt::current().question(
                QCoreApplication::translate("Repository", "Database"),
                QCoreApplication::translate(
                    "Repository", "The database \"%1\" on %2 has no Velkaro tables. Create them now?")
                    .arg(name, host)))
            return nullptr; // the repository closes its connection
        // A schema that cannot be created reaches the cashier as a warning, and the half-made
        // repository is dropped with a null result.
        try {
            repo->createSchema();
        } catch (const VkException& e) {
            VkPrompt::current().warning(
                QCoreApplication::translate("Repository", "Error"),
                QCoreApplication::translate("Repository", "The tables could not be created: %1")
                    .arg(e.message));
            return nullptr;
        }
    }
    return repo.release();
}

} // namespace

IRepository* current()
{
    return g_current;
}

void closeRepository()
{
    delete g_current;
    g_current = nullptr;
}

IRepository* openRepository(const QString& connectionName, bool skipSchemaCheck, int repositoryType)
{
    // The repository first: its prepared statements must go before their connection.
    closeRepository();
    Db::closeConnection(connectionName);
    // NotSet defers to the repositoryType setting, so callers normally pass nothing.
    if (repositoryType == NotSet)
        repositoryType = AppSettings::getInt(SettingKey::repositoryType);
    if (repositoryType == RepositoryType::MainTerminal || repositoryType == RepositoryType::Terminal) {
        g_current = openShared(connectionName, skipSchemaCheck, repositoryType);
        return g_current;
    }
    // Any type other than the three handled gives null, with nothing current after closeRepository
    // above.
    if (repositoryType != RepositoryType::SingleSqlite)
        return nullptr;
    bool usable = false;
    {
        // The SQLite path takes every connection detail from the settings. Another driver counts
        // as unusable, and skipSchemaCheck accepts a file without pos_version.
        const QSqlDatabase db = Db::databaseFromSettings(connectionName);
        usable = db.isValid() && db.driverName() == QLatin1String("QSQLITE") &&
                 (skipSchemaCheck || Db::isTableExists(connectionName, QStringLiteral("pos_version")));
    }
    if (!usable) {
        Db::closeConnection(connectionName);
        return nullptr;
    }
    g_current = new RPBaseSql(connectionName);
    return g_current;
}

} // namespace Repository
