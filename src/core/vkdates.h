/*
 * Date helpers: ISO text for storage and dd/MM/yyyy text for display.
 */
#pragma once

#include <QDateTime>
#include <QString>

namespace VkPlatform
{

QString now();
QString nowIso();
QString todayIso();
QString toIso(const QDateTime& dateTime);
QString isoDateToDisplay(const QString& text);
QString isoDateTimeToDisplay(const QString& text);

} // namespace VkPlatform
