/*
 * Writes log lines to a file that is replaced when it grows too big. FileDestination adds each
 * line's size to its rotation strategy before writing it. When the strategy reports the limit
 * passed, the file is closed and the strategy shifts the numbered backups and renames the log to
 * name.1. A new file is then opened and counted from its size, and each line is flushed at once.
 */
#include "core/qslogdest.h"

#include "core/vkfiles.h"

#include <cstdio>

namespace QsLogging
{

static void reportFailure(const QString& text)
{
    // This goes straight to stderr because the logger's mutex is held while a destination writes.
    std::fprintf(stderr, "QsLog: %s\n", text.toLocal8Bit().constData());
}

SizeRotationStrategy::SizeRotationStrategy(qint64 maxSizeBytes, int backupCount)
    : m_maxSize(maxSizeBytes), m_backupCount(qMax(0, backupCount))
{
}

void SizeRotationStrategy::start(const QFile& file)
{
    m_fileName = file.fileName();
    m_currentSize = file.size();
}

void SizeRotationStrategy::addMessageSize(const QString& text)
{
    m_currentSize += text.toUtf8().size();
}

void SizeRotationStrategy::rotate()
{
    if (m_backupCount == 0) {
        if (!deleteFile(m_fileName))
            reportFailure(QStringLiteral("backup delete failed ") + m_fileName);
        return;
    }
    const QString pattern = m_fileName + QStringLiteral(".%1");
    int last = 0;
    for (int i = 1; i <= m_backupCount; ++i) {
        if (!fileExists(pattern.arg(i)))
            break;
        // The cap of one below backupCount makes the oldest slot get overwritten: with three
        // backups all present, last is 2, so .2 moves to .3 and .1 moves to .2.
        last = qMin(i, m_backupCount - 1);
    }
    for (int i = last; i >= 1; --i) {
        const QString from = pattern.arg(i), to = pattern.arg(i + 1);
        // QFile::rename refuses an existing target, hence the delete first.
        deleteFile(to);
        if (!renameFile(from, to))
            reportFailure(QStringLiteral("could not rename backup ") + from + QStringLiteral(" to ") + to);
    }
    const QString first = pattern.arg(1);
    if (fileExists(first))
        deleteFile(first);
    if (!renameFile(m_fileName, first))
        reportFailure(QStringLiteral("could not rename log ") + m_fileName + QStringLiteral(" to ") + first);
}

FileDestination::FileDestination(const QString& filePath, std::unique_ptr<RotationStrategy> rotation)
    : m_file(filePath), m_rotation(std::move(rotation))
{
    // The log names users, terminals and errors with their data: it is for the owner only.
    VkFiles::makeOwnerOnly(filePath);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Text | m_rotation->openModeFlag()))
        reportFailure(QStringLiteral("could not open log file ") + filePath);
    m_stream.setDevice(&m_file);
    m_stream.setCodec("UTF-8");
    m_rotation->start(m_file);
}

void FileDestination::write(const QString& line, LogLevel)
{
    m_rotation->addMessageSize(line);
    // The check comes after counting the new line: with a limit of 100, a 95-byte file and a
    // 10-byte line, the file rotates and the new one counts 10.
    if (m_rotation->needsRotation()) {
        m_stream.flush();
        m_stream.setDevice(nullptr);
        m_file.close();
        m_rotation->rotate();
        VkFiles::makeOwnerOnly(m_file.fileName());
        // The file opens with Append, so if rotate could not rename the log, lines continue at its
        // end.
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Append))
            reportFailure(QStringLiteral("could not reopen log file ") + m_file.fileName());
        m_rotation->start(m_file);
        // The line that triggered the rotation is the first of the new file.
        m_rotation->addMessageSize(line);
        m_stream.setDevice(&m_file);
        m_stream.setCodec("UTF-8");
    }
    m_stream << line << '\n';
    m_stream.flush();
}

DestinationPtr makeFileDestination(const QString& filePath, bool rotation, qint64 maxSizeBytes,
                                   int maxOldLogCount)
{
    std::unique_ptr<RotationStrategy> strategy;
    if (rotation)
        strategy = std::make_unique<SizeRotationStrategy>(maxSizeBytes, maxOldLogCount);
    else
        strategy = std::make_unique<NullRotationStrategy>();
    return std::make_shared<FileDestination>(filePath, std::move(strategy));
}

} // namespace QsLogging
