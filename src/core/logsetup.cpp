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
    // Beside the program, the folder is shared with the program itself: it stays readable.
    const QString dir = directory.isEmpty()
                            ? VkFiles::defaultFolder(QString(), VkFiles::FolderUse::ProgramFolder)
                            : VkFiles::writableFolder(directory);
    g_path = QDir::toNativeSeparators(dir + QLatin1Char('/') + fileName);
    // What writableFolder said about a refused folder is kept until this output opens.
    log.addOutput(QsLogging::makeFileDestination(g_path, true, maxLogSize, maxOldLogs));
}

QString logFilePath()
{
    return g_path;
}

} // namespace VkLog
