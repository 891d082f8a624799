#pragma once

#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// A private settings store, data folder and log folder for one test executable, so tests can run
// in parallel without touching each other or the user's files.
class VkTestEnv
{
public:
    VkTestEnv();
    ~VkTestEnv();
    QString dir() const { return m_dir.path(); }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QSettings& settings() { return *m_settings; }
    // Logs into a file of this environment at the given level.
    QString startLog(int level = 0, const QString& fileName = QStringLiteral("test.log"));
    // Forgets every setting written so far.
    void clearSettings();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<QSettings> m_settings;
};

QString readFile(const QString& path);
