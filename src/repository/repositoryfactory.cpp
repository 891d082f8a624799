#include "repositoryfactory.h"

#include "appsettings.h"
#include "db.h"
#include "rpbasesql.h"
#include "vkcodes.h"

namespace Repository
{

static IRepository* g_current = nullptr;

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
    if (repositoryType == NotSet)
        repositoryType = AppSettings::getInt(SettingKey::repositoryType);
    if (repositoryType != RepositoryType::SingleSqlite)
        return nullptr;
    bool usable = false;
    {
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
