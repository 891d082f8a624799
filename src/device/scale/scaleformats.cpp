/*
 * Turns scale byte streams into readings in grams. Each parser waits until enough bytes have
 * arrived, then walks the records from newest to oldest. The first usable value becomes a Reading
 * through gramsOf, and the buffer is rewritten to drop what was used. dropWhenTooLong keeps at
 * most maxPending bytes waiting.
 */
#include "device/scale/scaleformats.h"

#include <QList>

namespace ScaleFormats
{

namespace
{

// simplified collapses runs of whitespace; removing "kg" can leave a blank at the end, hence the
// last trim. For example, " 0.120 kg" becomes "0.120".
QString cleaned(const QByteArray& bytes)
{
    QString text = QString::fromLatin1(bytes).simplified();
    text.remove(QStringLiteral("kg"), Qt::CaseInsensitive);
    return text.trimmed();
}

// A signed value is the tare; the rest is the net.
Reading fromValue(const QString& value)
{
    Reading r;
    int grams = 0;
    if (!gramsOf(value, &grams))
        return r;
    // The sign is read from the text, so "-0.000" gives a tare of 0 rather than a net.
    if (value.startsWith(QLatin1Char('-')))
        r.tare = grams;
    else
        r.net = grams;
    return r;
}

void dropWhenTooLong(QByteArray& buffer)
{
    if (buffer.size() > maxPending)
        buffer.clear();
}

} // namespace

bool gramsOf(const QString& text, int* grams)
{
    const QString t = text.trimmed();
    const auto digit = [&t](int at) {
        return at < t.size() && t.at(at) >= QLatin1Char('0') && t.at(at) <= QLatin1Char('9');
    };
    int at = 0;
    bool negative = false;
    // One leading sign is allowed, with spaces after it: "- 0.120" gives -120.
    if (at < t.size() && (t.at(at) == QLatin1Char('-') || t.at(at) == QLatin1Char('+'))) {
        negative = t.at(at) == QLatin1Char('-');
        ++at;
        while (at < t.size() && t.at(at) == QLatin1Char(' '))
            ++at;
    }
    int value = 0, digits = 0;
    for (; digit(at); ++at) {
        // At most six whole digits are allowed, so value * 1000 below cannot overflow an int.
        if (++digits > 6)
            return false;
        value = value * 10 + t.at(at).unicode() - '0';
    }
    if (digits == 0)
        return false;
    if (at < t.size() && t.at(at) == QLatin1Char('.')) {
        ++at;
        int fraction = 0, places = 0;
        for (; digit(at); ++at) {
            if (++places > 3)
                return false;
            fraction = fraction * 10 + t.at(at).unicode() - '0';
        }
        // The fraction is padded to three places: "1.25" gives 1 * 1000 + 250 = 1250, while "120",
        // having no point, stays 120.
        for (; places < 3; ++places)
            fraction *= 10;
        value = value * 1000 + fraction;
    }
    // Any trailing character rejects the text; "1000.000" is refused because 1000000 exceeds
    // 999999.
    if (at != t.size() || value > 999999)
        return false;
    *grams = negative ? -value : value;
    return true;
}

Reading parseEcoLcd(QByteArray& buffer)
{
    Reading r;
    if (buffer.size() < 6)
        return r;
    const bool framed = buffer.contains('\0') || buffer.contains('\n') || buffer.contains('\r');
    if (!framed) {
        // The bare form has no delimiter, so readings sent back to back run together ("  1.250  1.250").
        // They have one width: a last reading narrower than the one before is still arriving.
        const QList<QByteArray> tokens = buffer.simplified().split(' ');
        int grams = 0;
        int take = tokens.size() - 1;
        // Example: "  1.250  1.2" splits into "1.250" and "1.2". The narrower last token is taken
        // as still arriving, so 1250 is read and "1.2" stays in the buffer.
        if (take > 0 && tokens.at(take).size() < tokens.at(take - 1).size())
            --take;
        // Negative bare values are refused, and this form always reports a tare of 0.
        if (gramsOf(cleaned(tokens.at(take)), &grams) && grams >= 0) {
            r.net = grams;
            r.tare = 0;
            buffer = take == tokens.size() - 1 ? QByteArray() : tokens.last();
        }
        dropWhenTooLong(buffer);
        return r;
    }
    QList<QByteArray> records = buffer.split('\0');
    // A record still arriving is not read: its tare line may be cut short.
    const bool ended = buffer.endsWith('\0') || buffer.endsWith('\n') || buffer.endsWith('\r');
    QByteArray rest;
    // Without a final delimiter, the last piece is held back for the next call.
    if (!ended)
        rest = records.takeLast();
    for (int i = records.size() - 1; i >= 0; --i) {
        const QByteArray& record = records.at(i);
        // Short pieces are skipped, such as the empty one after a trailing 00.
        if (record.size() < 6)
            continue;
        const QList<QByteArray> parts = record.split('\n');
        // A record without a second line ends the search instead of moving on to older records.
        if (parts.size() < 2)
            break;
        // The value starts at column 8 of each line.
        const QString netText = cleaned(parts.at(0).mid(8));
        if (netText.isEmpty())
            break;
        if (parts.at(0).trimmed().startsWith("US"))
            continue;
        int net = 0, tare = 0;
        if (!gramsOf(netText, &net) || net < 0 || !gramsOf(cleaned(parts.at(1).mid(8)), &tare))
            continue;
        r.net = net;
        r.tare = tare;
        break;
    }
    // A found reading consumes everything; otherwise only the unfinished piece is kept.
    buffer = r.found() ? QByteArray() : rest;
    dropWhenTooLong(buffer);
    return r;
}

Reading parseCas(QByteArray& buffer)
{
    Reading r;
    // Nothing is parsed until the buffer ends in a line feed.
    if (buffer.size() < 3 || !buffer.endsWith('\n')) {
        dropWhenTooLong(buffer);
        return r;
    }
    const QList<QByteArray> records = buffer.split('\n');
    // Once the buffer ends in a line feed, all of it is consumed, whether or not a reading is
    // found.
    buffer.clear();
    for (int i = records.size() - 1; i >= 0; --i) {
        const QByteArray record = records.at(i).trimmed();
        // A stable record starts with S and has at least 10 bytes after trimming; the value begins
        // after the S.
        if (!record.startsWith('S') || record.size() < 10)
            continue;
        r = fromValue(cleaned(record.mid(1)));
        if (r.found())
            break;
    }
    return r;
}

Reading parseToledo(QByteArray& buffer)
{
    Reading r;
    if (buffer.size() < 3 || !buffer.endsWith('\r')) {
        dropWhenTooLong(buffer);
        return r;
    }
    // Split at both line ends: the scale ends a record with CR alone, so several readings in one
    // burst would otherwise read as one.
    QByteArray lines = buffer;
    lines.replace('\r', '\n');
    const QList<QByteArray> records = lines.split('\n');
    buffer.clear();
    for (int i = records.size() - 1; i >= 0; --i) {
        const QByteArray& record = records.at(i);
        // A record must start with STX, and its cleaned value must be at least six characters; "?"
        // fails in gramsOf.
        if (!record.startsWith('\x02'))
            continue;
        const QString value = cleaned(record.mid(1));
        if (value.size() < 6)
            continue;
        r = fromValue(value);
        if (r.found())
            break;
    }
    return r;
}

} // namespace ScaleFormats
