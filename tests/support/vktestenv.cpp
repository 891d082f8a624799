/*
 * Gives each test executable a temporary folder of its own for settings and logs. The constructor
 * points user-scope native settings at config/ inside that folder, hands the store to AppSettings
 * and removes all log outputs. The destructor undoes the store and the logging. startLog() turns
 * logging on into a file in the folder only when a test asks for it.
 */
#include "support/vktestenv.h"

#include "core/appsettings.h"
#include "core/logsetup.h"
#include "core/qslog.h"

#include <QDir>
#include <QFile>

static QString baseDir()
{
    const QByteArray home = qgetenv("VK_TEST_HOME");
    if (!home.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(home));
        // QTemporaryDir replaces XXXXXX with random characters; the parent under VK_TEST_HOME is
        // created first, because the template only makes the last folder.
        return QString::fromLocal8Bit(home) + QStringLiteral("/env-XXXXXX");
    }
    return QDir::tempPath() + QStringLiteral("/vktest-XXXXXX");
}

VkTestEnv::VkTestEnv() : m_dir(baseDir())
{
    QDir(m_dir.path()).mkpath(QStringLiteral("config"));
    // Has to come before the QSettings below is created, which reads the path when it is built.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path(QStringLiteral("config")));
    m_settings = std::make_unique<QSettings>(QStringLiteral("58kodlama"), QStringLiteral("velkaro"));
    AppSettings::setStore(m_settings.get());
    // Nothing is logged until a test calls startLog().
    QsLogging::LogManager::get().removeAllOutputs();
}

VkTestEnv::~VkTestEnv()
{
    QsLogging::LogManager::get().removeAllOutputs();
    AppSettings::setStore(nullptr);
}

QString VkTestEnv::startLog(int level, const QString& fileName)
{
    QsLogging::LogManager::get().removeAllOutputs();
    // The level goes into the private settings as text before the log is set up.
    m_settings->setValue(SettingKey::logLevel.toString(), QString::number(level));
    VkLog::setup(fileName, dir());
    return VkLog::logFilePath();
}

void VkTestEnv::clearSettings()
{
    m_settings->clear();
}

QString readFile(const QString& path)
{
    QFile f(path);
    // A missing or unreadable file gives an empty text, the same as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}
