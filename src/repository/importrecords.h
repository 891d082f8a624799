#pragma once

#include "data/rdtoproduct.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

// What a back office delivers for one menu import.
struct ImportProduct {
    RDtoProduct
        product; // name, barcode, image, unit, price (kuruş), tax_rate (percent), unit_count, multiplier
};

struct ImportGroup {
    QString name, code;
    bool flag = false;
    std::vector<ImportProduct> products;
};

struct ImportCategory {
    QString name, code;
    std::vector<ImportGroup> groups;
};

struct ImportSource {
    QString code, name, timestamp;
    std::vector<ImportCategory> categories;
    // Records the back office could not read, each with its reason; the import reports them with its own.
    QStringList refused;
};
