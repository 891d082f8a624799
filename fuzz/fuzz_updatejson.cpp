#include "core/updatecheck.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first line is the terminal's scopes, the rest the update document.
    const QByteArray all(reinterpret_cast<const char*>(data), int(size));
    const int nl = all.indexOf('\n');
    const QString scopes = nl < 0 ? QString() : QString::fromUtf8(all.left(nl));
    (void)Update::chooseUpdate(nl < 0 ? all : all.mid(nl + 1), scopes);
    (void)Update::versionNumber(QString::fromUtf8(all));
    return 0;
}
