#include "core/vktext.h"

#include <algorithm>

#include <QDateTime>
#include <QRandomGenerator>
#include <QTextBoundaryFinder>
#include <QTextCodec>
#include <cstdlib>

namespace VkPlatform
{

QString randomCode(int length)
{
    static const QString alphabet =
        QStringLiteral("AaBbCcDdEeFfGgHhIJjKkLlMmNnOoPpQqRrSsTtUuVvYyWwXxZz0123456789");
    const quint32 seed = quint32(QDateTime::currentMSecsSinceEpoch() & 0xffffffffu);
    QString out;
    out.reserve(qMax(0, length));
    for (int i = 0; i < length; ++i) {
        const qint32 r = qint32(QRandomGenerator::global()->bounded(RAND_MAX));
        // 32-bit signed wrap-around, computed unsigned to stay defined
        const qint32 product = qint32(quint32(r) * seed);
        out += alphabet.at(std::abs(product % 61));
    }
    return out;
}

QString toDisplayText(QString text, bool codePage)
{
    if (codePage) {
        text.replace(QChar(0x00D6), QChar(0x0099)).replace(QChar(0x00F6), QChar(0x0094));
        text.replace(QChar(0x00DC), QChar(0x009A)).replace(QChar(0x00FC), QChar(0x0081));
        text.replace(QChar(0x00C7), QChar(0x0080)).replace(QChar(0x00E7), QChar(0x0087));
    }
    static const struct {
        ushort from;
        char to;
    } ascii[] = {{0x00D6, 'O'}, {0x00F6, 'o'}, {0x00C7, 'C'}, {0x00E7, 'c'}, {0x015E, 'S'}, {0x015F, 's'},
                 {0x0130, 'I'}, {0x0131, 'i'}, {0x011E, 'G'}, {0x011F, 'g'}, {0x00DC, 'U'}, {0x00FC, 'u'}};
    for (const auto& m : ascii)
        text.replace(QChar(m.from), QLatin1Char(m.to));
    return text;
}

QByteArray hexToBytes(quint64 value)
{
    QByteArray hex = QByteArray::number(value, 16).toUpper();
    if (hex.size() % 2)
        hex.prepend('0');
    return QByteArray::fromHex(hex);
}

namespace
{
// Characters a printer or a display would act on instead of showing: C0 and C1 controls, the line
// and paragraph separators, the bidirectional overrides that reorder what follows, and halves of a
// surrogate pair that have lost their other half.
bool isControl(const QString& text, int i)
{
    const QChar c = text.at(i);
    // Printable ASCII is most of every text: it skips the Unicode tables.
    if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
        return false;
    if (c.category() == QChar::Other_Control)
        return true;
    const ushort u = c.unicode();
    if (u == 0x2028 || u == 0x2029 || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069))
        return true;
    if (c.isHighSurrogate())
        return i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate();
    if (c.isLowSurrogate())
        return i == 0 || !text.at(i - 1).isHighSurrogate();
    return false;
}
} // namespace

QString cleanText(const QString& text, int maxLength)
{
    int first = 0;
    while (first < text.size() && !isControl(text, first))
        ++first;
    // Nothing to take out (the usual case, a catalogue imports this for every name): the text stays
    // shared instead of being rebuilt a character at a time.
    if (first == text.size()) {
        const QString out = text.trimmed();
        return maxLength < 0 ? out : cutText(out, maxLength);
    }
    QString out = text.left(first);
    out.reserve(text.size());
    for (int i = first; i < text.size(); ++i) {
        if (!isControl(text, i))
            out += text.at(i);
        else if (text.at(i).isSpace())
            out += QLatin1Char(' ');
    }
    out = out.trimmed();
    return maxLength < 0 ? out : cutText(out, maxLength);
}

QString foldTurkish(const QString& text)
{
    // Composed first, so an I followed by a combining dot above folds as İ; most names have no
    // combining mark and skip the costly normalisation.
    const bool combining =
        std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x300 && c.isMark(); });
    QString folded = combining ? text.normalized(QString::NormalizationForm_C) : text;
    // In place, one pass: a menu of a hundred thousand names is folded in one go.
    QChar* c = folded.data();
    for (const QChar* end = c + folded.size(); c != end; ++c) {
        const char16_t u = c->unicode();
        if (u == u'I')
            *c = QChar(u'\u0131');
        else if (u == u'\u0130')
            *c = QLatin1Char('i');
        else if (u < 0x80)
            *c = QChar(u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u);
        else
            *c = c->toLower();
    }
    return folded;
}

QString cutText(const QString& text, int maxLength)
{
    if (text.size() <= maxLength)
        return text;
    if (maxLength <= 0)
        return QString();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(maxLength);
    const int end = finder.isAtBoundary() ? maxLength : finder.toPreviousBoundary();
    QString out = text.left(qMax(0, end));
    while (!out.isEmpty() && out.back().isSpace())
        out.chop(1);
    return out;
}

bool hasControlChars(const QString& text)
{
    for (int i = 0; i < text.size(); ++i)
        if (isControl(text, i))
            return true;
    return false;
}

QTextCodec* codecIbm857()
{
    return QTextCodec::codecForName("IBM-857");
}
QTextCodec* codecIso88599()
{
    return QTextCodec::codecForName("ISO-8859-9");
}
QTextCodec* codecWindows1254()
{
    return QTextCodec::codecForName("windows-1254");
}

} // namespace VkPlatform
