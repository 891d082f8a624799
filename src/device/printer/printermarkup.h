#pragma once

#include <QString>
#include <QStringList>

// The line markup of printed documents and the writers that put tags and text into form templates.
// A template entry is four fields joined by "é": key, row, column, text.
namespace PrinterMarkup
{

inline const QChar FieldSeparator = QChar(0x00E9);

// key + "é" + (row + offset) + "é1é" + tag: a tag on a row of its own.
QString tagCell(const QString& key, int row, const QString& tag, int offset = 0);
QString bigStart(const QString& key, int row, int offset = 0);
QString bigEnd(const QString& key, int row, int offset = 0);
QString boldStart(const QString& key, int row, int offset = 0);
QString boldEnd(const QString& key, int row, int offset = 0);
QString cut(const QString& key, int row, int offset = 0);
QString fontA(const QString& key, int row, int offset = 0);
QString fontB(const QString& key, int row, int offset = 0);
QString hr(const QString& key, int row, int offset = 0);
QString inverseStart(const QString& key, int row, int offset = 0);
QString inverseEnd(const QString& key, int row, int offset = 0);

// A text cell laid out in `width` columns: cut or padded on one line, or word-wrapped over
// consecutive rows. Nothing for a zero row, column or width.
QStringList layoutCell(const QString& key, int row, int column, int width, const QString& text, bool wrap,
                       bool alignRight, int rowBase);
// Lines of at most `width` characters, broken at spaces; a longer word is split.
QStringList wordWrap(const QString& text, int width);

// "@CUT", "@FINISH" and "@STARTNEW", surrounding blanks allowed.
bool isPageTag(const QString& line);
int pageCount(const QStringList& lines);
// "{1}" is the page, "{2}" the page total.
QString fillPlaceholders(QString line, int page, int total);

// Text for a printer set to code page 857 (IBM-857; windows-1254 where the platform lacks it). The
// table has the Turkish letters and, at D5, the euro sign, but no lira sign: "₺" prints as "TL".
// Anything else it lacks prints as "?" rather than as a control byte.
QByteArray encodeCp857(const QString& line);
// What a printer without a lira sign prints for it.
inline const QString LiraFallback = QStringLiteral("TL");

} // namespace PrinterMarkup
