/*
 * Holds the repository a back office imports into, and the single current back office.
 * openBackOffice deletes the current one first, so a pointer from current() dies at the next open
 * or close. Only type 0 builds an instance; any other type leaves current() null.
 */
#include "bcbase.h"

#include "appsettings.h"
#include "bcdemo.h"
#include "qslog.h"
#include "rpbasesql.h"
#include "vkexception.h"

BcBase::BcBase(IRepository* repository, QObject* parent) : QObject(parent), m_repository(repository) {}

IRepository& BcBase::repository()
{
    IRepository* r = m_repository ? m_repository : Repository::current();
    if (!r)
        throw VkException(QStringLiteral("No repository is open"));
    return *r;
}

namespace BackOffice
{

static IBackOffice* g_current = nullptr;

IBackOffice* current()
{
    return g_current;
}

void closeBackOffice()
{
    delete g_current;
    g_current = nullptr;
}

IBackOffice* openBackOffice(int type)
{
    closeBackOffice();
    if (type == -9999)
        type = AppSettings::getInt(QLatin1String(SettingKey::backofficeType));
    if (type == 0)
        g_current = new BcDemo;
    else if (type != -9999)
        QLOG_WARN() << "Back office type not available:" << type;
    return g_current;
}

} // namespace BackOffice
