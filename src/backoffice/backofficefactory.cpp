/*
 * Keeps one process-wide back office and a count of live InUse guards. openBackOffice replaces the
 * back office and closeBackOffice deletes it, but while the count is above zero both leave it as
 * it is, so a synchronisation keeps the object it started with.
 */
#include "backoffice/backofficefactory.h"

#include "backoffice/bcdemo.h"
#include "backoffice/bcnimbora.h"
#include "core/appsettings.h"
#include "core/qslog.h"
#include "core/vkcodes.h"

namespace BackOffice
{

static IBackOffice* g_current = nullptr;
static int g_inUse = 0;

InUse::InUse()
{
    ++g_inUse;
}

InUse::~InUse()
{
    --g_inUse;
}

bool inUse()
{
    return g_inUse > 0;
}

IBackOffice* current()
{
    return g_current;
}

void closeBackOffice()
{
    if (g_inUse > 0) {
        QLOG_WARN() << "The back office stays open: a synchronisation is using it";
        return;
    }
    delete g_current;
    g_current = nullptr;
}

IBackOffice* openBackOffice(int type)
{
    if (g_inUse > 0) {
        QLOG_WARN() << "The back office is not replaced: a synchronisation is using it";
        return g_current;
    }
    // The old back office is gone before the new one is built, so an unknown type or a failed
    // login leaves current() null.
    closeBackOffice();
    if (type == NotSet)
        type = AppSettings::getInt(SettingKey::backofficeType);
    if (type == BackOfficeType::Demo)
        g_current = new BcDemo;
    else if (type == BackOfficeType::Cloud) {
        // A failed login leaves no back office; its exception reaches the caller.
        auto* cloud = new BcNimbora;
        try {
            cloud->login(AppSettings::getString(SettingKey::nmb_email),
                         AppSettings::getString(SettingKey::nmb_api_key));
        } catch (...) {
            delete cloud;
            throw;
        }
        g_current = cloud;
    } else if (type != NotSet)
        QLOG_WARN() << "Back office type not available:" << type;
    return g_current;
}

} // namespace BackOffice
