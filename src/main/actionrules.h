#pragma once

#include <QList>
#include <QString>

class RDtoSale;
class RDtoSaleItem;

// What the action pages need to know about a document and a set of its lines.
namespace ActionRules
{
// Line delivery types the pages turn on.
inline constexpr int DeliveryPackage = 2;
inline constexpr int DeliveryReturned = 3;

// Treats and discounts are given only on these documents; a counter sale (16) takes none.
bool allowsGift(int documentType);

struct Selection {
    int count = 0;
    qint64 total = 0;      // kuruş
    QString unit;          // common unit, "." when the lines disagree
    QString saleType;      // common sale type, empty when the lines disagree
    int deliveryType = -1; // common delivery type, -1 when the lines disagree
    bool allReturned = false;
    bool allTreats = false;
    bool anySingleUnit = false; // a line of exactly one unit: nothing to take away or split
};
Selection summarize(const QList<RDtoSaleItem*>& lines);

// The discounts of the document and of its lines in force, treats left out; a surcharge counts
// negative.
qint64 discountsOf(const RDtoSale& sale);
} // namespace ActionRules
