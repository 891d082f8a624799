/*
 * Interfaces for the file output: a RotationStrategy decides when the log file is replaced and
 * how. FileDestination calls start after each open, addMessageSize and needsRotation for each
 * line, and rotate while the file is closed.
 */
#pragma once

#include "core/qslog.h"

#include <QFile>
#include <QTextStream>

namespace QsLogging
{

class RotationStrategy
{
public:
    virtual ~RotationStrategy() = default;
    virtual void start(const QFile& file) = 0;
    virtual void addMessageSize(const QString& text) = 0;
    virtual bool needsRotation() const = 0;
    virtual void rotate() = 0;
    // This mode is added to WriteOnly | Text when the file is first opened.
    virtual QIODevice::OpenMode openModeFlag() const = 0;
    // Overridable so tests can make the file operations fail.
    virtual bool deleteFile(const QString& path) { return QFile::remove(path); }
    virtual bool fileExists(const QString& path) const { return QFile::exists(path); }
    virtual bool renameFile(const QString& from, const QString& to) { return QFile::rename(from, to); }
};

class NullRotationStrategy : public RotationStrategy
{
public:
    void start(const QFile&) override {}
    void addMessageSize(const QString&) override {}
    bool needsRotation() const override { return false; }
    void rotate() override {}
    // Without rotation, each run starts with an empty file.
    QIODevice::OpenMode openModeFlag() const override { return QIODevice::Truncate; }
};

class SizeRotationStrategy : public RotationStrategy
{
public:
    SizeRotationStrategy(qint64 maxSizeBytes, int backupCount);
    void start(const QFile& file) override;
    void addMessageSize(const QString& text) override;
    // The test is strictly greater, so a file of exactly m_maxSize bytes does not rotate.
    bool needsRotation() const override { return m_currentSize > m_maxSize; }
    void rotate() override;
    QIODevice::OpenMode openModeFlag() const override { return QIODevice::Append; }

private:
    // Set by start; this is the path that rotate renames.
    QString m_fileName;
    qint64 m_currentSize = 0;
    qint64 m_maxSize;
    int m_backupCount;
};

class FileDestination : public Destination
{
public:
    FileDestination(const QString& filePath, std::unique_ptr<RotationStrategy> rotation);
    void write(const QString& line, LogLevel level) override;

private:
    QFile m_file;
    QTextStream m_stream;
    std::unique_ptr<RotationStrategy> m_rotation;
};

DestinationPtr makeFileDestination(const QString& filePath, bool rotation, qint64 maxSizeBytes,
                                   int maxOldLogCount);

} // namespace QsLogging
