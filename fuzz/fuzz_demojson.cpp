/*
 * Feeds any bytes to the demo content parser. A VkException counts as a refusal; any other
 * exception escapes the fuzzer.
 */
#include "backoffice/bcdemo.h"
#include "core/vkexception.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ImportSource source;
    try {
        BcDemo::parseContent(QByteArray(reinterpret_cast<const char*>(data), int(size)), source);
    } catch (const VkException&) {
    }
    return 0;
}
