#include "device/scale/scaleformats.h"

#include <cstdint>
#include <cstdlib>

// The three scale formats fed in bursts cut where the input says: a reading is always a weight a
// scale can show, the buffer never grows past its limit, and a taken reading leaves nothing behind
// that could be read twice.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const int format = data[0] % 3;
    const int burst = 1 + data[1] % 32;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 2), int(size - 2));
    QByteArray buffer;
    for (int at = 0; at < bytes.size(); at += burst) {
        buffer += bytes.mid(at, burst);
        const ScaleFormats::Reading r = format == 0   ? ScaleFormats::parseEcoLcd(buffer)
                                        : format == 1 ? ScaleFormats::parseCas(buffer)
                                                      : ScaleFormats::parseToledo(buffer);
        if (buffer.size() > ScaleFormats::maxPending + burst)
            abort();
        if (r.net < -1 || r.net > 999999 || r.tare < -999999 || r.tare > 999999)
            abort();
        // At most a bare reading still arriving stays behind a taken one.
        if (r.found() && format == 0 &&
            (buffer.contains(' ') || buffer.contains('\0') || buffer.contains('\n') || buffer.contains('\r')))
            abort();
        // A signed value is a tare, never a net weight.
        if (format != 0 && r.net != -1 && r.tare != -1)
            abort();
    }
    int grams = 0;
    if (ScaleFormats::gramsOf(QString::fromLatin1(bytes), &grams) && (grams < -999999 || grams > 999999))
        abort();
    return 0;
}
