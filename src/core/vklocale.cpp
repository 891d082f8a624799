/*
 * Keeps one application-wide translator and locale: installTranslations swaps both, and appLocale
 * answers the locale that money and number formatting read, which is Turkish until a language is
 * installed.
 */
#include "core/vklocale.h"

#include "core/qslog.h"

#include <QCoreApplication>
#include <QTranslator>

namespace VkPlatform
{

namespace
{
QTranslator* g_translator = nullptr;
QLocale g_locale{QLocale::Turkish, QLocale::Turkey};
} // namespace

QVector<QPair<QString, QString>> languages()
{
    return {{QStringLiteral("en"), QStringLiteral("English")},
            {QStringLiteral("tr"), QStringLiteral("Türkçe")},
            {QStringLiteral("az"), QStringLiteral("Azeri")}};
}

QLocale localeForLanguage(const QString& code)
{
    if (code == QLatin1String("az"))
        return QLocale(QLocale::Azerbaijani, QLocale::Azerbaijan);
    // Russian is understood here although languages() does not offer it; any other unknown or
    // empty code falls back to Turkish.
    if (code == QLatin1String("ru"))
        return QLocale(QLocale::Russian, QLocale::RussianFederation);
    if (code == QLatin1String("en"))
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return QLocale(QLocale::Turkish, QLocale::Turkey);
}

QLocale appLocale()
{
    return g_locale;
}

bool installTranslations(const QString& baseName, const QString& languageCode)
{
    // The previous translator is removed from the application before it is deleted; an empty code
    // then leaves the fresh one uninstalled and the locale unchanged.
    if (g_translator) {
        QCoreApplication::removeTranslator(g_translator);
        delete g_translator;
    }
    g_translator = new QTranslator;
    if (languageCode.isEmpty())
        return false;
    g_locale = localeForLanguage(languageCode);
    QLocale::setDefault(g_locale);
    if (g_translator->load(g_locale, baseName, QStringLiteral("_"),
                           QStringLiteral(":/translations/translations/"))) {
        QCoreApplication::installTranslator(g_translator);
        return true;
    }
    QLOG_ERROR() << "Couldnt load translations";
    return false;
}

} // namespace VkPlatform
