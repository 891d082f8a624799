#include "device/printer/escposstatus.h"

#include <cstdint>
#include <cstdlib>

// Printer replies cut anywhere must give the same messages as in one piece, and every message
// must have the shape its fixed bits promise.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), int(size - 1));
    const int cut = size > 1 ? data[0] % int(size) : 0;

    EscPosStatusStream whole;
    const EscPosStatusStream::Messages a = whole.feed(bytes);
    EscPosStatusStream pieces;
    EscPosStatusStream::Messages b = pieces.feed(bytes.left(cut));
    const EscPosStatusStream::Messages rest = pieces.feed(bytes.mid(cut));
    b.frames += rest.frames;
    b.answers += rest.answers;
    if (a.frames != b.frames || a.answers != b.answers)
        abort();
    for (const QByteArray& f : a.frames) {
        if (f.size() != 4 || !EscPosStatusStream::isFrameStart(uchar(f.at(0))))
            abort();
        for (int i = 1; i < 4; ++i)
            if (!EscPosStatusStream::isFrameByte(uchar(f.at(i))))
                abort();
    }
    for (const char c : a.answers)
        if (!EscPosStatusStream::isAnswer(uchar(c)))
            abort();
    return 0;
}
