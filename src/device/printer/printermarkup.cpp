/*
 * Builds and reads the cell markup used for printing. Each cell line is key, row, column and text
 * joined by FieldSeparator. Tag cells sit in column 1 at row plus offset, and layoutCell cuts,
 * pads or wraps text to a column width. The remaining helpers count page tags, fill page-number
 * placeholders and encode text to the Turkish code page with fallbacks.
 */
#include "device/printer/printermarkup.h"

#include "core/vktext.h"

#include <QTextCodec>

namespace PrinterMarkup
{

QString tagCell(const QString& key, int row, const QString& tag, int offset)
{
    // Example: key "K", row 3, offset 1 gives "K", "4", "1" and the tag, joined by FieldSeparator.
    return key + FieldSeparator + QString::number(row + offset) + FieldSeparator + QLatin1Char('1') +
           FieldSeparator + tag;
}

#define VK_TAG_WRITER(function, tag)                                                                         \
    QString function(const QString& key, int row, int offset)                                                \
    {                                                                                                        \
        return tagCell(key, row, QStringLiteral(tag), offset);                                               \
    }
VK_TAG_WRITER(bigStart, "@BIGSTART")
VK_TAG_WRITER(bigEnd, "@BIGEND")
VK_TAG_WRITER(boldStart, "@BOLDSTART")
VK_TAG_WRITER(boldEnd, "@BOLDEND")
VK_TAG_WRITER(cut, "@CUT")
VK_TAG_WRITER(fontA, "@FONTA")
VK_TAG_WRITER(fontB, "@FONTB")
VK_TAG_WRITER(hr, "@HR")
VK_TAG_WRITER(inverseStart, "@INVERSESTART")
VK_TAG_WRITER(inverseEnd, "@INVERSEEND")
#undef VK_TAG_WRITER

QStringList wordWrap(const QString& text, int width)
{
    QStringList lines;
    // A non-positive width yields no lines, while empty text with a positive width yields one
    // empty line.
    if (width <= 0)
        return lines;
    QString current;
    for (QString word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Words longer than the width are flushed in width-sized pieces first: with width 4,
        // "abcdefghij" gives "abcd" and "efgh", and "ij" starts the next line.
        while (word.size() > width) {
            if (!current.isEmpty()) {
                lines << current;
                current.clear();
            }
            lines << word.left(width);
            word = word.mid(width);
        }
        // A word joins the current line only if the separating blank fits too: with width 5, "ab"
        // and "cd" give "ab cd".
        if (current.isEmpty())
            current = word;
        else if (current.size() + 1 + word.size() <= width)
            current += QLatin1Char(' ') + word;
        else {
            lines << current;
            current = word;
        }
    }
    if (!current.isEmpty() || lines.isEmpty())
        lines << current;
    return lines;
}

QStringList layoutCell(const QString& key, int row, int column, int width, const QString& text, bool wrap,
                       bool alignRight, int rowBase)
{
    QStringList out;
    // A zero row, column or width marks a cell that is not printed.
    if (row == 0 || column == 0 || width == 0)
        return out;
    QStringList lines;
    if (wrap) {
        lines = wordWrap(text, width);
    } else if (text.size() > width) {
        lines << (alignRight ? text.right(width) : text.left(width));
    } else {
        lines << (alignRight ? text.rightJustified(width) : text.leftJustified(width));
    }
    const QString k = key.trimmed();
    // Wrapped lines go to consecutive rows from rowBase + row; the key is trimmed but the text is
    // not.
    for (int i = 0; i < lines.size(); ++i)
        out << k + FieldSeparator + QString::number(rowBase + row + i) + FieldSeparator +
                   QString::number(column) + FieldSeparator + lines.at(i);
    return out;
}

bool isPageTag(const QString& line)
{
    const QString t = line.trimmed();
    // Only these three bare tags mark a page; surrounding blanks are ignored.
    return t == QLatin1String("@CUT") || t == QLatin1String("@FINISH") || t == QLatin1String("@STARTNEW");
}

int pageCount(const QStringList& lines)
{
    int n = 0;
    for (const QString& l : lines)
        n += isPageTag(l) ? 1 : 0;
    return n;
}

QString fillPlaceholders(QString line, int page, int total)
{
    // "{1}" becomes the page and "{2}" the total, so "Page {1}/{2}" with 2 and 5 gives "Page 2/5".
    return line.replace(QLatin1String("{1}"), QString::number(page))
        .replace(QLatin1String("{2}"), QString::number(total));
}

QByteArray encodeCp857(const QString& line)
{
    QTextCodec* ibm857 = VkPlatform::codecIbm857();
    // If the platform offers no IBM-857 codec, Windows-1254 is used. If both are null, every
    // character except the lira sign becomes '?'.
    QTextCodec* codec = ibm857 ? ibm857 : VkPlatform::codecWindows1254();
    QByteArray out;
    out.reserve(line.size());
    for (const QChar c : line) {
        // Low halves are skipped, so a character outside the BMP gives a single '?' from its high
        // half.
        if (c.isLowSurrogate())
            continue;
        if (c == QChar(0x20BA))
            out += LiraFallback.toLatin1();
        else if (c == QChar(0x20AC) && ibm857)
            out += char(0xD5); // later revisions of the page put the euro where 857 had a gap
        else if (!c.isHighSurrogate() && codec && codec->canEncode(c))
            out += codec->fromUnicode(QString(c));
        else
            out += '?';
    }
    return out;
}

} // namespace PrinterMarkup
