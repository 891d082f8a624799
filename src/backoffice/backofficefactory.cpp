#include "backofficefactory.h"

#include "appsettings.h"
#include "bcdemo.h"
#include "qslog.h"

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
        type = AppSettings::getInt(SettingKey::backofficeType);
    if (type == 0)
        g_current = new BcDemo;
    else if (type != -9999)
        QLOG_WARN() << "Back office type not available:" << type;
    return g_current;
}

} // namespace BackOffice
