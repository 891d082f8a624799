#pragma once

#include "repository/importrecords.h"

// The twenty products P0…P19 that the crash writer rings up, in one category and group.
inline ImportSource writerMenu()
{
    ImportSource s;
    s.code = QStringLiteral("C");
    s.name = QStringLiteral("Writer");
    ImportCategory c;
    ImportGroup g;
    for (int i = 0; i < 20; ++i) {
        ImportProduct p;
        p.product.barcode = QStringLiteral("P%1").arg(i);
        p.product.name = QStringLiteral("Ürün %1").arg(i);
        p.product.unit = QStringLiteral("Adet");
        p.product.price = 999 + i * 137;
        p.product.tax_rate = i % 2 ? 10 : 20;
        g.products.push_back(p);
    }
    c.groups.push_back(g);
    s.categories.push_back(c);
    return s;
}
