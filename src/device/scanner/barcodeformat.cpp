/*
 * Cuts the buffer after its last CR or LF and splits everything before it into records. Each
 * trimmed record that is non-empty and wholly printable is returned.
 */
#include "device/scanner/barcodeformat.h"

#include <QList>

namespace BarcodeFormat
{

QStringList takeCodes(QByteArray& buffer)
{
    QStringList codes;
    // For "AB\r\nCD" the last end is at 3, so "AB\r" is split into records and "CD" stays in the
    // buffer.
    const int end = qMax(buffer.lastIndexOf('\r'), buffer.lastIndexOf('\n'));
    if (end < 0) {
        if (buffer.size() > maxPending)
            buffer.clear();
        return codes;
    }
    QByteArray complete = buffer.left(end);
    buffer.remove(0, end + 1);
    complete.replace('\n', '\r');
    for (const QByteArray& record : complete.split('\r')) {
        const QString code = QString::fromUtf8(record).trimmed();
        if (code.isEmpty())
            continue;
        bool printable = true;
        for (const QChar c : code)
            printable = printable && c.isPrint() && c != QChar::ReplacementCharacter;
        if (printable)
            codes.append(code);
    }
    return codes;
}

} // namespace BarcodeFormat
