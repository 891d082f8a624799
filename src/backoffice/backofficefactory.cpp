#include "backoffice/backofficefactory.h"

#include "backoffice/bcdemo.h"
#include "backoffice/bcnimbora.h"
#include "core/appsettings.h"
#include "core/qslog.h"
#include "core/vkcodes.h"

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
