/*
 * Formats the current or a given time as ISO text for storage, and turns ISO text into the
 * dd/MM/yyyy display form.
 */
#include "core/vkdates.h"

namespace VkPlatform
{

QString now()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}
QString nowIso()
{
    return toIso(QDateTime::currentDateTime());
}
QString todayIso()
{
    return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
}
QString toIso(const QDateTime& dt)
{
    return dt.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

QString isoDateToDisplay(const QString& text)
{
    // Reads only the first ten characters, so a full timestamp also works; text that does not
    // parse gives an empty string.
    return QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"))
        .toString(QStringLiteral("dd/MM/yyyy"));
}

QString isoDateTimeToDisplay(const QString& text)
{
    QDateTime dt = QDateTime::fromString(text.left(19), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    // Falls back to Qt's ISO parser, for example for a 'T' separator; if neither parses, the
    // result is empty.
    if (!dt.isValid())
        dt = QDateTime::fromString(text, Qt::ISODate);
    return dt.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

} // namespace VkPlatform
