#pragma once

#include "data/rdtocoderule.h"
#include "data/rdtoproduct.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// What a back office delivers for one menu import.
struct ImportProduct {
    RDtoProduct
        product; // name, barcode, image, unit, price (kuruş), tax_rate (percent), unit_count, multiplier
    // The printers (codes, separated by "," or blanks) that prepare the product; empty: it never
    // reaches a kitchen printer.
    QString kitchenPrinterCodes;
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

// A rule for in-store codes that start with `code` (two digits).
struct ImportCodeRule {
    QString code;
    RDtoCodeRule rule;
};

struct ImportSource {
    QString code, name, timestamp;
    std::vector<ImportCategory> categories;
    // The shop's rules for weighed, counted and priced in-store codes. A back office that sends none
    // (nullopt) leaves the terminal's rules alone; a list, even an empty one, replaces them.
    std::optional<std::vector<ImportCodeRule>> codeRules;
    // Records the back office could not read, each with its reason; the import reports them with its own.
    QStringList refused;
};

// A ready-made floor: sections with their tables, the printers, and where a section reroutes a
// printer code. Stored only on a terminal that has none of these yet.
struct ImportTable {
    QString name, displayLabel;
    int type = 70;
};

// When a sale on the section asks for printer `whenPrinterCode`, `usePrinterCode` prints it.
struct ImportPrinterRule {
    QString whenPrinterCode, usePrinterCode;
};

struct ImportSection {
    QString name, displayLabel;
    int type = 10;
    std::vector<ImportTable> tables;
    std::vector<ImportPrinterRule> printerRules;
};

struct ImportPrinter {
    QString code, name, modelId, address;
};

struct ImportFloor {
    std::vector<ImportSection> sections;
    std::vector<ImportPrinter> printers;
};
