/*
 * Cuts whole records out of a caller-ID receive buffer and picks the phone numbers from them, with
 * one parser for each unit format. Any unfinished record is left in the buffer for the next read.
 */
#include "device/callerid/calleridformat.h"

namespace CallerIdFormat
{

namespace
{
// Everything up to the last `end` byte; the rest stays for the next burst.
QByteArray takeComplete(QByteArray& buffer, char end)
{
    // For example, the buffer "A\r\nB" with end '\n' returns "A\r\n" and leaves "B" in the buffer.
    const int at = buffer.lastIndexOf(end);
    if (at < 0) {
        // With no end byte at all, a buffer longer than maxPending is thrown away, so endless
        // noise cannot grow it.
        if (buffer.size() > maxPending)
            buffer.clear();
        return QByteArray();
    }
    const QByteArray complete = buffer.left(at + 1);
    buffer.remove(0, at + 1);
    return complete;
}
} // namespace

bool isPhoneNumber(const QString& text)
{
    // The single letters P and O pass before the length and digit checks.
    if (text == QLatin1String("P") || text == QLatin1String("O"))
        return true;
    if (text.isEmpty() || text.size() > 20)
        return false;
    bool anyDigit = false;
    for (const QChar c : text) {
        const bool isDigit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        anyDigit = anyDigit || isDigit;
        if (!isDigit && !QStringLiteral("+*#()- ").contains(c))
            return false;
    }
    // At least one digit is required, so "()" or "-" alone is rejected.
    return anyDigit;
}

QList<Call> takeModemCalls(QByteArray& buffer)
{
    QList<Call> calls;
    QByteArray complete = takeComplete(buffer, '\n');
    complete.replace('\r', "");
    for (const QByteArray& raw : complete.split('\n')) {
        const QString line = QString::fromLatin1(raw).trimmed();
        if (line.startsWith(QLatin1String("AT")) || !line.startsWith(QLatin1String("NMBR")))
            continue;
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString phone = line.mid(eq + 1).trimmed();
        if (isPhoneNumber(phone))
            calls.append({1, phone});
    }
    return calls;
}

QList<Call> takeHuginCalls(QByteArray& buffer)
{
    QList<Call> calls;
    QByteArray complete = takeComplete(buffer, '\r');
    // LF is turned into CR, so records ended by either byte split apart.
    complete.replace('\n', '\r');
    for (const QByteArray& raw : complete.split('\r')) {
        const QStringList fields = QString::fromLatin1(raw).simplified().split(QLatin1Char(' '));
        if (fields.size() <= 2 || fields.first().size() < 2 || !fields.first().at(1).isDigit())
            continue;
        // The number is the last field; in "L2 01/01 12:00 05000000000" that is 05000000000.
        const QString phone = fields.last().trimmed();
        if (isPhoneNumber(phone))
            calls.append({fields.first().at(1).digitValue(), phone});
    }
    return calls;
}

} // namespace CallerIdFormat
