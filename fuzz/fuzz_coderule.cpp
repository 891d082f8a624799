/*
 * Fuzzes splitByCodeRule with a rule and parameters taken from the first four bytes, checking that
 * the returned product code always prefixes the input.
 */
#include "repository/coderule.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    static const char* types[] = {"A", "G", "T", "X"};
    // Bytes 1 and 2 are read as signed, giving values from −128 to 127.
    RDtoCodeRule rule{QLatin1String(types[data[0] % 4]), int(int8_t(data[1])), int(int8_t(data[2]))};
    const QString code = QString::fromUtf8(reinterpret_cast<const char*>(data + 4), int(size - 4));
    const CodeSplit s = splitByCodeRule(rule, code, 1000, data[3] % 2 ? 0 : 500, data[3] % 3);
    // The product part is always a prefix of the scanned code.
    if (!code.startsWith(s.code))
        __builtin_trap();
    return 0;
}
