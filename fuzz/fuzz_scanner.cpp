#include "device/scanner/barcodeformat.h"

#include <cstdint>
#include <cstdlib>

// A scanner burst cut anywhere gives the same codes as in one piece, and every code is one line
// of printable text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), int(size - 1));
    const int cut = size > 1 ? data[0] % int(size) : 0;

    QByteArray whole = bytes;
    const QStringList a = BarcodeFormat::takeCodes(whole);
    QByteArray pieces = bytes.left(cut);
    QStringList b = BarcodeFormat::takeCodes(pieces);
    pieces += bytes.mid(cut);
    b += BarcodeFormat::takeCodes(pieces);
    // Past the limit a half code is dropped, so only shorter inputs must agree.
    if (bytes.size() <= BarcodeFormat::maxPending && (a != b || whole != pieces))
        abort();
    for (const QString& code : a) {
        if (code.isEmpty() || code != code.trimmed())
            abort();
        for (const QChar c : code)
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                abort();
    }
    return 0;
}
