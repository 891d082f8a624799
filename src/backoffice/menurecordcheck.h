#pragma once

#include "repository/importrecords.h"

#include <QJsonArray>

// Reads a back office's JSON menu (categories holding "groups" holding "products") into import records.
// Every field is checked for its type; a record that does not read is left out and named, with its
// reason, in the source's list of refused records, and the rest is read.
namespace MenuRecordCheck
{

// Product keys: "i" code (text, or a whole number small enough to be exact), "n" name, "p" price in
// currency units and "v" VAT percent are required; "un" unit, "uc" unit count and "t" pictures are not.
void readCategories(const QJsonArray& categories, ImportSource& source);

// Code rules: "code" the two-digit prefix, "type" "A", "G" or "T", "barcode_length" the digits of the
// product part after the prefix and "value_length" the digits of the weight, count or price. A rule
// whose fields are of the wrong kind is left out and named; the import judges the values.
void readCodeRules(const QJsonArray& rules, ImportSource& source);

// A price in currency units as kuruş, rounded half away from zero; false when it does not fit.
bool priceToKurus(double price, int& kurus);

} // namespace MenuRecordCheck
