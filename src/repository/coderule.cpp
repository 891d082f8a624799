/*
 * Cuts an in-store code by its rule: the first prefix length + 2 characters are the product part,
 * and the next data length characters are the data part. Rule types other than "A", "G" and "T"
 * leave code, quantity and price as they came.
 */
#include "repository/coderule.h"

static bool digitsOnly(const QString& s)
{
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

CodeSplit splitByCodeRule(const RDtoCodeRule& rule, const QString& code, qint64 quantity, qint64 price,
                          int selectionType)
{
    CodeSplit out;
    out.code = code;
    out.quantity = quantity;
    out.price = price;
    const int h = qMax(0, rule.prefixLength) + 2;
    // Example: prefix length 5, data length 5 and code 2712345001500 give product part 2712345 and
    // data 00150, read as quantity 150. The limit of 15 digits keeps the number inside qint64.
    const QString data = code.mid(h, qMax(0, rule.dataLength));
    // Scanned bytes are outside input: a data part that is not a plain number is refused, not read as 0.
    const bool numeric = !data.isEmpty() && data.size() <= 15 && digitsOnly(data);
    if (rule.type == QLatin1String("A") || rule.type == QLatin1String("G")) {
        out.code = code.left(h);
        if (data.isEmpty())
            out.quantity = selectionType == 2 ? 0 : quantity;
        else if (numeric)
            out.quantity = data.toLongLong();
        else
            out.valid = false;
    } else if (rule.type == QLatin1String("T") && price == 0) {
        if (!numeric || data.toLongLong() < 1) {
            out.priceInvalid = true;
            // A price part of zero stays valid, so the caller shows only the price warning.
            out.valid = numeric || data.isEmpty();
        } else {
            out.price = data.toLongLong();
            out.code = code.left(h);
            out.quantity = 1000;
        }
    }
    return out;
}
