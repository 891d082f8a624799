#include "logsetup.h"

#include "appsettings.h"
#include "qslogdest.h"

#include <QCoreApplication>
#include <QDir>

namespace VkLog
{

static QString g_path;

void setup(const QString& fileName, const QString& directory)
{
    auto& log = QsLogging::LogManager::get();
    log.setLevel(AppSettings::getInt(SettingKey::logLevel));
    const QString dir = directory.isEmpty() ? QCoreApplication::applicationDirPath() : directory;
    g_path = QDir::toNativeSeparators(dir + QLatin1Char('/') + fileName);
    log.addOutput(QsLogging::makeFileDestination(g_path, true, maxLogSize, maxOldLogs));
}

QString logFilePath()
{
    return g_path;
}

} // namespace VkLog
