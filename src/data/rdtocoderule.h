#pragma once

#include <QString>

// How a weighed, priced or counted in-store barcode is cut.
struct RDtoCodeRule {
    QString type; // "A", "G" or "T"
    int prefixLength = 0;
    int dataLength = 0;
};
