#pragma once

#include <QDateTime>
#include <QDebug>
#include <QMutex>
#include <QPair>
#include <QString>
#include <QVector>
#include <memory>
#include <optional>

namespace QsLogging
{

enum LogLevel { TraceLevel = 0, DebugLevel, InfoLevel, WarnLevel, ErrorLevel, FatalLevel, OffLevel };

// The five-character column that starts every line.
QString levelText(LogLevel level);

// QDebug writes letters outside ASCII as escapes ("\u00FC", and "\xC3\xBC" in byte arrays); the log
// is UTF-8 and read by people, so printable letters are put back. Control characters, lone
// surrogates and bytes that are not UTF-8 stay escaped, so a line stays one line.
QString readableText(const QString& composed);

class Destination
{
public:
    virtual ~Destination() = default;
    virtual void write(const QString& line, LogLevel level) = 0;
};
using DestinationPtr = std::shared_ptr<Destination>;

class LogManager
{
public:
    static LogManager& get();

    void setLevel(int level);
    int level() const { return m_level; }
    bool admits(LogLevel level) const { return m_level <= level && level < OffLevel; }

    // The first output also receives the lines kept while there was none (those the level admits),
    // so a warning raised before the log opens is not lost.
    void addOutput(DestinationPtr destination);
    // Tests start from a clean logger; the application never calls this.
    void removeAllOutputs();

    void write(const QString& line, LogLevel level);

private:
    LogManager() = default;
    int m_level = InfoLevel;
    QVector<DestinationPtr> m_destinations;
    QVector<QPair<QString, LogLevel>> m_early;
    QMutex m_mutex;
};

// One message: composed through a QDebug stream, handed to the logger when destroyed.
class LogMessage
{
public:
    LogMessage(const char* file, int line, LogLevel level);
    ~LogMessage();
    QDebug& stream() { return *m_stream; }

    static QString formatLine(LogLevel level, const QDateTime& utcTime, const QString& text);
    // The source file relative to the source tree, without its extension ("core/db").
    static QByteArray shortFileName(const char* file);

private:
    LogLevel m_level;
    QString m_text;
    std::optional<QDebug> m_stream;
};

} // namespace QsLogging

// The level check happens before the message is built, so filtered messages cost one comparison.
// (A one-pass loop rather than if/else, so the macro is safe inside an unbraced if.)
#define QLOG_AT(lvl)                                                                                         \
    for (bool qslog_once_ = QsLogging::LogManager::get().admits(lvl); qslog_once_; qslog_once_ = false)      \
    QsLogging::LogMessage(__FILE__, __LINE__, lvl).stream()
#define QLOG_TRACE() QLOG_AT(QsLogging::TraceLevel)
#define QLOG_DEBUG() QLOG_AT(QsLogging::DebugLevel)
#define QLOG_INFO() QLOG_AT(QsLogging::InfoLevel)
#define QLOG_WARN() QLOG_AT(QsLogging::WarnLevel)
#define QLOG_ERROR() QLOG_AT(QsLogging::ErrorLevel)
#define QLOG_FATAL() QLOG_AT(QsLogging::FatalLevel)
