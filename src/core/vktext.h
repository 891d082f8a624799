#pragma once

#include <QByteArray>
#include <QString>

class QTextCodec;

namespace VkPlatform
{

QString randomCode(int length);
QString toDisplayText(QString text, bool codePage);
QByteArray hexToBytes(quint64 value);

QTextCodec* codecIbm857();
QTextCodec* codecIso88599();
QTextCodec* codecWindows1254();

} // namespace VkPlatform
