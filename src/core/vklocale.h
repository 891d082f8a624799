#pragma once

#include <QLocale>
#include <QPair>
#include <QString>
#include <QVector>

namespace VkPlatform
{

// Language code and its label, in the order the preferences offer them.
QVector<QPair<QString, QString>> languages();
QLocale localeForLanguage(const QString& code);
// Replaces the installed translator and the application locale. Answers whether a translation loaded.
bool installTranslations(const QString& baseName, const QString& languageCode);
QLocale appLocale();

} // namespace VkPlatform
