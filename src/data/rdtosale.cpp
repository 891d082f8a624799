/*
 * Derives a sale line's prices and amounts and a sale's totals, in kuruş, with quantities and
 * multipliers in thousandths.
 */
#include "data/rdtosale.h"

#include "core/vkmoney.h"

#include <cmath>

void RDtoSaleItem::computePrices()
{
    unit_price = initial_unit_price;
    // A multiplier of 0 or less keeps the initial price; 500 on 1000 kuruş gives 500.
    if (quantity_multiplier > 0)
        unit_price =
            VkPlatform::roundHalfAway(double(quantity_multiplier) * double(initial_unit_price) / 1000.0);
    total_price = VkPlatform::roundHalfAway(double(initial_quantity) * double(unit_price) / 1000.0) +
                  variants_total_price;
}

void RDtoSaleItem::computeAmounts()
{
    if (discount_rate != 0) {
        discount_rate = qBound(-100, discount_rate, 100);
        // Rate -10 on a total of 2000 gives 200, negated to -200 below, so amount rises to 2200.
        discount_total =
            VkPlatform::roundHalfAway(double(std::llabs(total_price)) * std::abs(discount_rate) / 100.0);
        if (discount_rate < 0)
            discount_total = -std::llabs(discount_total);
    }
    amount = treated_item ? 0 : total_price - promotion_total - discount_total;
    vat_total = VkPlatform::includedTax(double(amount), tax_rate, 2);
}

void RDtoSale::recomputeTotals()
{
    items_amount = 0;
    vat_total = 0;
    for (const RDtoSaleItem* i : qAsConst(items)) {
        items_amount += i->amount;
        vat_total += i->vat_total;
    }
    promotion_total = 0;
    amount = items_amount - discount_total;
}
