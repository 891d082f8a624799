/*
 * Turns values into the two text lines of a display, and those lines into bytes. item and total
 * fit quantity, unit, label and amount into Width characters while keeping the amount whole.
 * centred filters a line through printable, encodes it one byte per character and pads it to the
 * glass width.
 */
#include "device/display/vfdlayout.h"

#include "core/vktext.h"

#include <QTextCodec>

namespace VfdLayout
{

namespace
{
// `right` stays whole at the end of the line; `left` is cut from its end to leave it room.
QString fitLeft(const QString& left, const QString& right)
{
    if (left.size() + right.size() <= Width)
        return left + right;
    const int room = Width - right.size();
    // When the right side leaves one column or none, only it is shown, padded to Width if it fits.
    if (room <= 1)
        return right.size() <= Width ? right.rightJustified(Width) : right;
    // One blank keeps what is left of the left side apart from the amount.
    return left.simplified().left(room - 1).leftJustified(room - 1) + QLatin1Char(' ') + right;
}
} // namespace

Lines item(const QString& name, const QString& quantity, const QString& unit, const QString& amount)
{
    Lines lines;
    lines.line1 = printable(name).leftJustified(Width, QLatin1Char(' '), true);
    const QString q = printable(quantity).trimmed(), u = printable(unit).trimmed();
    QString right = QStringLiteral("%1 TL").arg(printable(amount), 6);
    // An amount too long even for the whole line loses the currency before any of its digits.
    if (right.size() > Width)
        right = printable(amount).trimmed();
    // The quantity is padded to five and the unit to four, each followed by a blank: 11 characters
    // when both are that short.
    const QString left = QStringLiteral("%1 %2 ").arg(q, -5).arg(u, -4);
    const int room = Width - right.size();
    if (left.size() <= room) {
        lines.line2 = left + right;
    } else if (q.size() + 1 <= room) {
        // A cut unit still reads; a cut quantity would be another number, so it stays whole or goes.
        QString shortened = q;
        // Two columns go to the blanks after the quantity and before the amount; e.g. room 6 and
        // quantity 1,5 leave one unit character, giving 1,5 K plus a blank.
        const int unitRoom = room - q.size() - 2;
        if (unitRoom > 0 && !u.isEmpty())
            shortened += QLatin1Char(' ') + u.left(unitRoom);
        lines.line2 = shortened.leftJustified(room) + right;
    } else {
        // qMax keeps the blank count from going negative when the amount alone is longer than
        // Width.
        lines.line2 = QString(qMax(0, room), QLatin1Char(' ')) + right;
    }
    return lines;
}

Lines total(const QString& title, const QString& rate, const QString& label, const QString& amount)
{
    Lines lines;
    lines.line1 = printable(title).leftJustified(Width, QLatin1Char(' '), true);
    // E.g. rate 8 gives 8, a blank, the percent sign and a blank; no rate gives four blanks, so
    // labels line up either way.
    const QString percent = rate.trimmed().isEmpty()
                                ? QStringLiteral("    ")
                                : printable(rate).leftJustified(2) + QStringLiteral("% ");
    const QString left = percent + printable(label).leftJustified(6, QLatin1Char(' '), true);
    lines.line2 = fitLeft(left, printable(amount).rightJustified(10));
    return lines;
}

QString printable(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t'))
            out += QLatin1Char(' ');
        else if (c.category() != QChar::Other_Control && c.category() != QChar::Other_Format &&
                 c.category() != QChar::Separator_Line && c.category() != QChar::Separator_Paragraph)
            out += c;
    }
    return out;
}

QByteArray encode(const QString& text, Encoding encoding)
{
    QByteArray out;
    out.reserve(text.size());
    if (encoding == Encoding::Plain) {
        const QString plain = VkPlatform::toDisplayText(text, false);
        for (const QChar c : plain) {
            if (c.isLowSurrogate())
                continue;
            out +=
                (c.unicode() >= 0x20 && c.unicode() < 0x100 && c.unicode() != 0x7f) ? char(c.unicode()) : '?';
        }
        return out;
    }
    QTextCodec* codec = VkPlatform::codecIbm857();
    if (!codec)
        codec = VkPlatform::codecWindows1254();
    for (const QChar c : text) {
        // A surrogate pair becomes one '?': the low half is skipped and the high half fails the
        // checks below.
        if (c.isLowSurrogate())
            continue;
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
            out += char(c.unicode());
        else if (!c.isHighSurrogate() && codec && codec->canEncode(c))
            out += codec->fromUnicode(QString(c)).left(1);
        else
            out += '?';
    }
    return out;
}

QByteArray centred(const QString& text, int width, Encoding encoding)
{
    const QByteArray bytes = encode(printable(text), encoding).left(width);
    // Odd padding puts the extra blank on the right: 7 bytes in width 20 give 6 blanks before and
    // 7 after.
    const int missing = width - bytes.size();
    return QByteArray(missing / 2, ' ') + bytes + QByteArray(missing - missing / 2, ' ');
}

} // namespace VfdLayout
