/*
 * Rules the action pages read: whether a document type allows treats, a summary of the selected
 * lines, and the document's total discount. summarize starts from the first line's unit, sale type
 * and delivery type as the common values. It swaps each one for its disagreement marker as soon as
 * another line differs.
 */
#include "main/actionrules.h"

#include "core/vkcodes.h"
#include "data/rdtosale.h"

namespace ActionRules
{

bool allowsGift(int documentType)
{
    return SaleType::isServed(documentType);
}

Selection summarize(const QList<RDtoSaleItem*>& lines)
{
    Selection s;
    s.count = lines.size();
    if (lines.isEmpty())
        return s;
    const RDtoSaleItem* first = lines.first();
    s.unit = first->unit;
    s.saleType = first->sale_type;
    s.deliveryType = first->delivery_type;
    // Both flags start true and turn false at the first line that is not returned or not a treat;
    // on an empty list they stay false.
    s.allReturned = s.allTreats = true;
    for (const RDtoSaleItem* line : lines) {
        s.total += line->amount;
        if (line->unit != s.unit)
            s.unit = QStringLiteral(".");
        if (line->sale_type != s.saleType)
            s.saleType.clear();
        if (line->delivery_type != s.deliveryType)
            s.deliveryType = -1;
        s.allReturned = s.allReturned && line->delivery_type == DeliveryReturned;
        s.allTreats = s.allTreats && line->treated_item;
        // One line with an initial quantity of exactly one is enough to set this for the whole
        // selection.
        s.anySingleUnit = s.anySingleUnit || line->initial_quantity == QuantityOne;
    }
    return s;
}

qint64 discountsOf(const RDtoSale& sale)
{
    qint64 total = sale.discount_total;
    for (const RDtoSaleItem* line : sale.items)
        if (!line->treated_item && line->summarized_quantity > 0)
            total += line->discount_total;
    return total;
}

} // namespace ActionRules
