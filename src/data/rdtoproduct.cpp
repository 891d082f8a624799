/*
 * Counts a category's products, those in nested categories included.
 */
#include "data/rdtoproduct.h"

int RDtoProductCategory::productCount() const
{
    int n = 0;
    for (const auto* c : categories)
        n += c->productCount();
    for (const auto* g : groups)
        n += g->products.size();
    return n;
}
