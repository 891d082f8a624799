#include "core/logsetup.h"

#include "core/appsettings.h"
#include "core/qslog.h"
#include "core/qslogdest.h"
#include "core/vkfiles.h"

#include <QCoreApplication>
#include <QDir>

namespace VkLog
{

static QString g_path;

void setup(const QString& fileName, const QString& directory)
{
    auto& log = QsLogging::LogManager::get();
    // A level outside 0..6 reads as the default, with a warning kept until the file is open.
    log.setLevel(AppSettings::getInt(SettingKey::logLevel));
    const QString wanted = directory.isEmpty() ? QCoreApplication::applicationDirPath() : directory;
    const QString dir = VkFiles::writableFolder(wanted);
    g_path = QDir::toNativeSeparators(dir + QLatin1Char('/') + fileName);
    log.addOutput(QsLogging::makeFileDestination(g_path, true, maxLogSize, maxOldLogs));
    if (dir != QDir::cleanPath(wanted))
        QLOG_WARN() << "No file can be written in" << wanted << "- the log is kept in" << dir;
}

QString logFilePath()
{
    return g_path;
}

} // namespace VkLog
