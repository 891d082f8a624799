#include "device/callerid/calleridformat.h"

#include <cstdint>
#include <cstdlib>

namespace
{
bool same(const QList<CallerIdFormat::Call>& a, const QList<CallerIdFormat::Call>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (a.at(i).line != b.at(i).line || a.at(i).phone != b.at(i).phone)
            return false;
    return true;
}
} // namespace

// Both caller-ID formats: a line cut anywhere gives the same calls as in one piece, and every call
// has a line the unit can have and a number that is one.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const bool hugin = data[0] & 1;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 2), int(size - 2));
    const int cut = data[1] % (bytes.size() + 1);
    const auto take = hugin ? CallerIdFormat::takeHuginCalls : CallerIdFormat::takeModemCalls;

    QByteArray whole = bytes;
    const QList<CallerIdFormat::Call> a = take(whole);
    QByteArray pieces = bytes.left(cut);
    QList<CallerIdFormat::Call> b = take(pieces);
    pieces += bytes.mid(cut);
    b += take(pieces);
    if (bytes.size() <= CallerIdFormat::maxPending && (!same(a, b) || whole != pieces))
        abort();
    for (const CallerIdFormat::Call& call : a) {
        if (call.line < 0 || call.line > 9 || (!hugin && call.line != 1))
            abort();
        if (!CallerIdFormat::isPhoneNumber(call.phone))
            abort();
    }
    return 0;
}
