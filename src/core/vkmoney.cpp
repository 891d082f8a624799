#include "core/vkmoney.h"

#include "core/vklocale.h"

#include <cmath>

namespace VkPlatform
{

qint64 roundHalfAway(double value)
{
    return qint64(std::round(value));
}

QString formatAmount(qint64 amount, bool withSymbol, int decimals)
{
    QString s = appLocale().toString(amount / 100.0, 'f', decimals);
    if (withSymbol)
        s += QLatin1Char(' ') + appLocale().currencySymbol(QLocale::CurrencySymbol);
    return s;
}

QString formatScaled(qint64 value, int divisor)
{
    if (divisor <= 0)
        divisor = 1;
    const int digits = QString::number(divisor).size() - 1;
    QString s = appLocale().toString(double(value) / divisor, 'f', digits);
    const QChar dec = appLocale().decimalPoint();
    if (digits > 0 && s.contains(dec)) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(dec))
            s.chop(1);
    }
    return s;
}

// Largest whole amount whose hundredths still fit in 64 bits with room to spare.
static constexpr qint64 kMaxUnits = 90000000000000000LL;

qint64 parseAmount(const QString& input)
{
    QString text = input.trimmed();
    if (text.isEmpty())
        return 0;
    bool ok = false;
    qint64 result = 0;
    // A single dot is a decimal point ("7.90"); it takes the exact digit path of the comma, because
    // reading it as a double loses a kuruş ("0.29" became 28).
    if (text.count(QLatin1Char('.')) == 1 && !text.contains(QLatin1Char(',')))
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    if (text.contains(QLatin1Char(','))) {
        const int comma = text.indexOf(QLatin1Char(','));
        QString fraction = text.mid(comma + 1);
        if (fraction.size() < 2)
            text += QString(2 - fraction.size(), QLatin1Char('0'));
        else
            text.truncate(comma + 3);
        text.remove(QLatin1Char(',')).remove(QLatin1Char('.'));
        result = text.toLongLong(&ok);
    } else if (text.contains(QLatin1Char('.'))) {
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    } else {
        const qint64 n = text.toLongLong(&ok);
        if (ok && std::llabs(n) < kMaxUnits)
            result = n * 100;
    }
    if (result == 0) {
        double v = appLocale().toDouble(text, &ok);
        // A locale with "." as its decimal point cannot read the comma form made above.
        if (!ok && appLocale().decimalPoint() == QLatin1Char('.'))
            v = QLocale::c().toDouble(QString(text).replace(QLatin1Char(','), QLatin1Char('.')), &ok);
        // Beyond the range of kuruş in 64 bits the text is unreadable, not a huge amount.
        if (ok && std::isfinite(v) && std::fabs(v) < double(kMaxUnits))
            return qint64(std::trunc(v * 100));
        return 0;
    }
    return result;
}

qint64 includedTax(double amount, int rate, int decimals)
{
    if (amount == 0 || rate == 0 || rate <= -100)
        return 0;
    // Exact integer arithmetic on hundredths: in floating point 99,99 at 20 % lands just below the
    // half and rounds the wrong way.
    decimals = qBound(0, decimals, 6);
    __int128 scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const __int128 hundredths = roundHalfAway(amount * 100);
    const __int128 num = hundredths * rate * scale;
    const __int128 den = __int128(100) * (rate + 100);
    __int128 q = num / den;
    const __int128 rem = num % den;
    if (2 * (rem < 0 ? -rem : rem) >= den)
        q += num < 0 ? -1 : 1;
    return qint64(q * 100 / scale);
}

} // namespace VkPlatform
