/*
 * Uses a theme variable's value only when it starts with "#", otherwise the fallback.
 */
#include "component/vkthemecolor.h"

#include "core/theme.h"

QColor themeColor(const char* variable, const char* fallback)
{
    const QString value = Theme::variable(QLatin1String(variable));
    return QColor(value.startsWith(QLatin1Char('#')) ? value : QLatin1String(fallback));
}
