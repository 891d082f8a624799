#include "device/keyboard/serialkeys.h"

#include <cstdint>
#include <cstdlib>

// Bursts from the serial keyboards: whatever arrives gives at most one key, and a key is either a
// text or a key code, never both, with a time stamp that makes it a keyboard's own key.
namespace
{
void check(const SerialKey& k)
{
    if (!k.valid) {
        if (k.key != 0 || !k.text.isEmpty())
            abort();
        return;
    }
    if (k.text.isEmpty() == (k.key == 0))
        abort();
    if (k.timestamp == 0 || k.text.size() > 3)
        abort();
    for (const QChar c : k.text)
        if (!c.isDigit() && c != QLatin1Char(','))
            abort();
    (void)k.describe();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray burst(reinterpret_cast<const char*>(data), int(size));
    const SerialKey escort = SerialKeys::parseEscort(burst);
    check(escort);
    // Only the last byte counts: the same byte alone gives the same key.
    if (size > 0 && !(SerialKeys::parseEscort(burst.right(1)) == escort))
        abort();
    if (size > 0 && !escort.valid && burst.back() != '\0')
        abort();
    const SerialKey hengyu = SerialKeys::parseHengyu(burst);
    check(hengyu);
    if (hengyu.valid && hengyu.key != 0 && hengyu.key != Qt::Key_Return && hengyu.key != Qt::Key_Backspace &&
        (hengyu.key < 0 || hengyu.key > 255))
        abort();
    return 0;
}
