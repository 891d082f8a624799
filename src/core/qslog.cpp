/*
 * Builds log lines from QDebug-composed messages and hands them to the outputs. A QLOG macro
 * creates a LogMessage whose stream starts with the short source name and line. When the statement
 * ends, its destructor trims the text, puts escaped letters back through readableText, adds the
 * level column and the local time, and passes the line to the LogManager singleton. The manager
 * writes under one mutex, and while it has no output it keeps up to 200 lines for the next output
 * added.
 */
#include "core/qslog.h"

#include <cstring>

namespace QsLogging
{

namespace
{

// Any case is accepted; -1 marks a character that is not a hex digit, which ends or rejects an
// escape.
int hexValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// The value of `digits` hex digits at `at`, or -1.
qint64 hexAt(const QString& text, int at, int digits)
{
    if (at + digits > text.size())
        return -1;
    qint64 v = 0;
    for (int i = 0; i < digits; ++i) {
        const int d = hexValue(text.at(at + i));
        if (d < 0)
            return -1;
        v = v * 16 + d;
    }
    return v;
}

bool readable(uint ucs4)
{
    // Nothing below 0x80 is put back, so an escaped control character such as a newline keeps its
    // escape.
    return ucs4 >= 0x80 && QChar::isPrint(ucs4);
}

// The bytes of a run of "\xHH" escapes starting at `at`; `end` receives the position after it.
QByteArray hexRun(const QString& text, int at, int* end)
{
    QByteArray bytes;
    int i = at;
    // Each step takes exactly four characters: "\xC3\xBCa" yields the bytes C3 BC and ends at the
    // 'a'.
    while (i + 1 < text.size() && text.at(i) == QLatin1Char('\\') && text.at(i + 1) == QLatin1Char('x')) {
        const qint64 v = hexAt(text, i + 2, 2);
        if (v < 0)
            break;
        bytes.append(char(v));
        i += 4;
    }
    *end = i;
    return bytes;
}

// Non-ASCII text as characters, when the bytes are UTF-8 of printable characters only.
bool utf8Text(const QByteArray& bytes, QString* out)
{
    // Only a lead byte of 0xC2 or higher can start a multi-byte UTF-8 sequence; ASCII and
    // continuation bytes are refused.
    if (bytes.isEmpty() || uchar(bytes.at(0)) < 0xC2)
        return false;
    const QString s = QString::fromUtf8(bytes);
    // Invalid sequences decode to replacement characters, so bytes that are not exact UTF-8 fail
    // this round trip.
    if (s.toUtf8() != bytes)
        return false;
    const QVector<uint> points = s.toUcs4();
    for (uint c : points)
        if (!readable(c))
            return false;
    *out = s;
    return true;
}

} // namespace

QString readableText(const QString& composed)
{
    if (!composed.contains(QLatin1Char('\\')))
        return composed;
    QString out;
    out.reserve(composed.size());
    const int n = composed.size();
    int i = 0;
    while (i < n) {
        const QChar c = composed.at(i);
        if (c != QLatin1Char('\\') || i + 1 >= n) {
            out += c;
            ++i;
            continue;
        }
        const QChar kind = composed.at(i + 1);
        if (kind == QLatin1Char('\\')) {
            // An escaped backslash: what follows it is text, not an escape.
            out += QLatin1String("\\\\");
            i += 2;
            continue;
        }
        if (kind == QLatin1Char('u') || kind == QLatin1Char('U')) {
            const int digits = kind == QLatin1Char('u') ? 4 : 8;
            const qint64 v = hexAt(composed, i + 2, digits);
            if (v >= 0 && !QChar::isSurrogate(uint(v)) && readable(uint(v))) {
                const uint point = uint(v);
                out += QString::fromUcs4(&point, 1);
                i += 2 + digits;
                continue;
            }
        } else if (kind == QLatin1Char('x')) {
            int end = i;
            // If the run is refused, only the backslash is copied and scanning goes on, so a later
            // escape of the same run is tried again as the start of a shorter run.
            const QByteArray bytes = hexRun(composed, i, &end);
            QString text;
            // "\xC3\xBC""ab" becomes "üab": the run gives ü and the separator before the hex
            // letter a is dropped.
            if (utf8Text(bytes, &text)) {
                out += text;
                i = end;
                // QDebug breaks a hex escape from a following hex digit with "".
                if (composed.midRef(i, 2) == QLatin1String("\"\"") && i + 2 < n &&
                    hexValue(composed.at(i + 2)) >= 0)
                    i += 2;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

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
    // Out-of-range values are clamped, not rejected: 9 becomes OffLevel and -3 becomes TraceLevel.
    m_level = qBound(int(TraceLevel), level, int(OffLevel));
}

void LogManager::addOutput(DestinationPtr destination)
{
    QMutexLocker lock(&m_mutex);
    if (!destination)
        return;
    // Kept lines are filtered by the level at this moment and written before the output joins the
    // list, so they come first.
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
    // One lock covers both keeping and writing, so every output sees lines from all threads in the
    // same order.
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
    // Runs when the macro's statement ends; trimmed drops whitespace around the text, such as the
    // separator QDebug adds after the last item.
    LogManager::get().write(
        formatLine(m_level, QDateTime::currentDateTimeUtc(), readableText(m_text.trimmed())), m_level);
}

QString LogMessage::formatLine(LogLevel level, const QDateTime& utcTime, const QString& text)
{
    // The time arrives in UTC and is shown as local time with milliseconds.
    return QStringLiteral("%1 %2 %3")
        .arg(levelText(level), utcTime.toLocalTime().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss.zzz")),
             text);
}

QByteArray LogMessage::shortFileName(const char* file)
{
    const char* start = file;
    // "../../src/core/db.cpp", outside the source root, loses both "../", then "src/", then
    // everything from the last dot, giving "core/db".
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
