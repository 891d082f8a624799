/*
 * Feeds arbitrary bytes, read as UTF-8, to the amount parser and formats whatever amount comes
 * back.
 */
#include "core/vkmoney.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    const qint64 v = VkPlatform::parseAmount(text);
    (void)VkPlatform::formatAmount(v, true, 2);
    return 0;
}
