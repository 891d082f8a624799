#pragma once

#include <QString>

namespace VkPlatform
{

// Money is kuruş, quantities thousandths.
QString formatAmount(qint64 amount, bool withSymbol = false, int decimals = 2);
QString formatScaled(qint64 value, int divisor = 1000);
qint64 parseAmount(const QString& text);
// VAT contained in a gross amount given in currency units, answered in hundredths.
qint64 includedTax(double amount, int rate, int decimals = 2);
qint64 roundHalfAway(double value);

} // namespace VkPlatform
