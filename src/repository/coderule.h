#pragma once

#include "data/rdtocoderule.h"

#include <QString>

// An in-store barcode cut by its rule: the product part and the weight, count or price it carries.
struct CodeSplit {
    QString code;
    qint64 quantity = 0; // thousandths (grams for weighed goods)
    qint64 price = 0;    // kuruş
    bool valid = true;   // false: the data part is not a number
    bool priceInvalid = false;
};

// "A"/"G": the digits after prefix + 2 characters are the quantity; "T" (only when no price was given):
// they are the price and the quantity becomes one unit.
CodeSplit splitByCodeRule(const RDtoCodeRule& rule, const QString& code, qint64 quantity, qint64 price,
                          int selectionType);
