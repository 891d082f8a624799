#include "core/qslog.h"

#include <cstring>

namespace QsLogging
{

QString levelText(LogLevel level)
{
    switch (level) {
    case TraceLevel:
        return QStringLiteral("TRACE");
    case DebugLevel:
        return QStringLiteral("DEBUG");
    case InfoLevel:
        return QStringLiteral("INFO ");
    case WarnLevel:
        return QStringLiteral("WARN ");
    case ErrorLevel:
        return QStringLiteral("ERROR");
    case FatalLevel:
        return QStringLiteral("FATAL");
    case OffLevel:
        break;
    }
    return QString();
}

LogManager& LogManager::get()
{
    static LogManager instance;
    return instance;
}

void LogManager::setLevel(int level)
{
    m_level = qBound(int(TraceLevel), level, int(OffLevel));
}

void LogManager::addOutput(DestinationPtr destination)
{
    QMutexLocker lock(&m_mutex);
    if (!destination)
        return;
    for (const auto& early : qAsConst(m_early))
        if (admits(early.second))
            destination->write(early.first, early.second);
    m_early.clear();
    m_destinations.append(std::move(destination));
}

void LogManager::removeAllOutputs()
{
    QMutexLocker lock(&m_mutex);
    m_destinations.clear();
    m_early.clear();
}

void LogManager::write(const QString& line, LogLevel level)
{
    QMutexLocker lock(&m_mutex);
    // Bounded: a process that never opens a log must not grow without end.
    if (m_destinations.isEmpty() && m_early.size() < 200)
        m_early.append({line, level});
    for (const auto& d : qAsConst(m_destinations))
        d->write(line, level);
}

LogMessage::LogMessage(const char* file, int line, LogLevel level) : m_level(level)
{
    m_stream.emplace(&m_text);
    *m_stream << shortFileName(file).constData() << "@" << line;
}

LogMessage::~LogMessage()
{
    m_stream.reset(); // flushes the stream into m_text
    LogManager::get().write(formatLine(m_level, QDateTime::currentDateTimeUtc(), m_text.trimmed()), m_level);
}

QString LogMessage::formatLine(LogLevel level, const QDateTime& utcTime, const QString& text)
{
    return QStringLiteral("%1 %2 %3")
        .arg(levelText(level), utcTime.toLocalTime().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss.zzz")),
             text);
}

QByteArray LogMessage::shortFileName(const char* file)
{
    const char* start = file;
    const size_t rootLen = std::strlen(VK_SOURCE_DIR);
    if (std::strncmp(start, VK_SOURCE_DIR, rootLen) == 0)
        start += rootLen;
    // A compiler cache with a base folder hands the compiler paths relative to the build folder.
    while (std::strncmp(start, "../", 3) == 0)
        start += 3;
    if (std::strncmp(start, "src/", 4) == 0)
        start += 4;
    const char* dot = std::strrchr(start, '.');
    return dot ? QByteArray(start, int(dot - start)) : QByteArray(start);
}

} // namespace QsLogging
