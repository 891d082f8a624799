#pragma once

#include <QByteArray>
#include <QStringList>

namespace BarcodeFormat
{
// Bytes kept while a code waits for its line end; a scanner that never ends a line loses them here.
constexpr int maxPending = 512;

// Takes every code ended by CR or LF out of the buffer and leaves a code still arriving in it. A
// record holding control characters or bytes that are not UTF-8 text is line noise, not a code,
// and is dropped.
QStringList takeCodes(QByteArray& buffer);
} // namespace BarcodeFormat
