#include "device/scanner/barcodeformat.h"

#include <QList>

namespace BarcodeFormat
{

QStringList takeCodes(QByteArray& buffer)
{
    QStringList codes;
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
        const QByteArray code = record.trimmed();
        if (code.isEmpty())
            continue;
        bool printable = true;
        for (const char c : code)
            printable = printable && (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f);
        if (printable)
            codes.append(QString::fromUtf8(code));
    }
    return codes;
}

} // namespace BarcodeFormat
