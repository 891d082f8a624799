#pragma once

#include <QByteArray>
#include <QString>

class QTextCodec;

namespace VkPlatform
{

QString randomCode(int length);
QString toDisplayText(QString text, bool codePage);
QByteArray hexToBytes(quint64 value);

// Text from outside made safe for a printer or a display: control characters removed (line breaks and
// tabs become blanks), blanks trimmed, cut to at most `maxLength` UTF-16 units on a character
// boundary. A negative `maxLength` does not cut.
QString cleanText(const QString& text, int maxLength = -1);
// Cuts to at most `maxLength` UTF-16 units without splitting a surrogate pair or a combining
// sequence, and trims what the cut leaves at the end.
QString cutText(const QString& text, int maxLength);
// True when the text holds a character that cleanText() would remove.
bool hasControlChars(const QString& text);

// Folds case by the Turkish rules, for matching what a cashier types: I and ı fold to ı, İ and i to i,
// every other letter to its lower case. QString::toLower() would send I to i and İ to "i̇".
QString foldTurkish(const QString& text);

QTextCodec* codecIbm857();
QTextCodec* codecIso88599();
QTextCodec* codecWindows1254();

} // namespace VkPlatform
