/*
 * Applies a waiter's edits to an open sale: treating, discounting and repricing lines, switching
 * the price list, and setting the note, person count, salesclerk and delivery type. Each public
 * method checks its input first and then runs its body through editOperation. There the sale is
 * locked with openForEdit and its header reloaded, and where lines matter, the lines in force are
 * read and usually narrowed to the chosen top-level ones. The money edits recompute each changed
 * line, write it back and finally call updateTotals. Any answer other than Done rolls back every
 * write already made in that call.
 */
#include "core/vkcodes.h"
#include "core/vktext.h"
#include "data/saledao.h"
#include "data/saleitemdao.h"
#include "data/salesyncdao.h"
#include "data/session.h"
#include "data/userdao.h"
#include "repository/rpbasesqlops.h"

#include <algorithm>
#include <cstdlib>

// What a waiter does to a sale's lines and to the document in place.

namespace
{
// This is the upper bound for a unit price and for the size of a fixed discount, in kuruş.
constexpr qint64 maxUnitPrice = 9999999999LL;
constexpr int descriptionWidth = 250;
// This is the largest person count accepted; 0 clears the count.
constexpr int maxPersonCount = 99;

// Waits for the sale's other writers; a sale that is gone or already closed is not the one the screen
// showed.
EditResult openForEdit(SaleSyncDao& sync, SaleDao& sales, qint64 saleId, RDtoSale& header)
{
    // lockState maps a missing or closed sale to Stale and a sale whose items are locked to
    // Locked.
    const EditResult state = lockState(sync.lockSale(saleId));
    if (state != EditResult::Done)
        return state;
    // The header is read only after the lock is held, so a close that committed while this call
    // waited shows up here as a finish or cancel stamp.
    if (!sales.loadSale(saleId, header) || !header.finished_at.isEmpty() || !header.canceled_at.isEmpty())
        return EditResult::Stale;
    return EditResult::Done;
}

bool wholeInForce(const RDtoSaleItem& line)
{
    // For example, a line of 3 with 1 cancelled has a summarized quantity of 2 against an initial
    // 3 and is not whole. A summarized quantity of 0 or less never counts as whole.
    return line.summarized_quantity > 0 && line.summarized_quantity == line.initial_quantity;
}

// The chosen top-level lines among those in force: every one for a null list. A chosen line that is
// not there was changed or moved by another terminal.
EditResult pickLines(const std::vector<RDtoSaleItem>& inForce, const QList<qint64>* itemIds,
                     std::vector<RDtoSaleItem>& picked)
{
    picked.clear();
    if (!itemIds) {
        for (const RDtoSaleItem& line : inForce)
            if (line.parent_id < 0)
                picked.push_back(line);
        return EditResult::Done;
    }
    // Duplicates drop out here. An empty list chooses nothing and is refused, because only a null
    // list means the whole document.
    const QList<qint64> ids = distinctIds(*itemIds);
    if (ids.isEmpty())
        return EditResult::NotAllowed;
    for (qint64 id : ids) {
        // Only top-level lines can be chosen, so a sub-line id is answered Stale just like a
        // missing one. The picked lines follow the order of the ids.
        const auto it = std::find_if(inForce.begin(), inForce.end(),
                                     [id](const RDtoSaleItem& l) { return l.id == id && l.parent_id < 0; });
        if (it == inForce.end())
            return EditResult::Stale;
        picked.push_back(*it);
    }
    return EditResult::Done;
}

// The sale opened for an edit and, among its lines in force, the chosen top-level ones.
EditResult openLines(SaleSyncDao& sync, SaleDao& sales, SaleItemDao& items, qint64 saleId,
                     const QList<qint64>* itemIds, RDtoSale& header, std::vector<RDtoSaleItem>& inForce,
                     std::vector<RDtoSaleItem>& chosen)
{
    const EditResult open = openForEdit(sync, sales, saleId, header);
    if (open != EditResult::Done)
        return open;
    // The lines are read after the lock, so they belong to the header just checked.
    items.linesInForce(saleId, inForce);
    return pickLines(inForce, itemIds, chosen);
}

// The lines with their sub-lines in force (menu parts and options follow their line).
std::vector<RDtoSaleItem> withSubLines(const std::vector<RDtoSaleItem>& inForce,
                                       const std::vector<RDtoSaleItem>& tops)
{
    std::vector<RDtoSaleItem> out = tops;
    for (std::size_t i = 0; i < out.size(); ++i)
        for (const RDtoSaleItem& line : inForce)
            if (line.parent_id >= 0 && line.parent_id == out[i].id)
                out.push_back(line);
    return out;
}

// A line only partly in force has its cancelled part on an offsetting line; changing its money alone
// would leave the two disagreeing. A chosen one refuses the action, the whole document skips it.
bool partlyCancelled(const std::vector<RDtoSaleItem>& lines)
{
    return std::any_of(lines.begin(), lines.end(), [](const RDtoSaleItem& l) { return !wholeInForce(l); });
}

// A fixed discount must not take a cheaper line below nothing once its price went down.
void keepAmountDiscountWithinPrice(RDtoSaleItem& line)
{
    // Only a fixed discount (rate 0) is clamped. For example, a discount of 500 on a line whose
    // total fell to 300 becomes 300, and a negative total clamps it to 0.
    if (line.discount_rate == 0 && line.discount_total > line.total_price && line.discount_total > 0)
        line.discount_total = std::max<qint64>(line.total_price, 0);
}

// Splits `amount` over `weights` in proportion, rounding down and giving the kuruş left over to the
// largest remainders (the earlier line on a tie), so the shares add up to the amount exactly.
QList<qint64> spreadAmount(qint64 amount, const QList<qint64>& weights)
{
    // __int128 is a GCC/Clang extension. For example, 10^10 kuruş times a weight of 10^10 is
    // already 10^20, which is past the 64-bit range.
    __extension__ typedef __int128 Wide; // amount × price can pass 64 bits
    qint64 total = 0;
    for (qint64 w : weights)
        total += w;
    QList<qint64> shares;
    // With no positive weight to go by, every share is 0 and the amount is not placed at all.
    if (total <= 0) {
        for (int i = 0; i < weights.size(); ++i)
            shares << 0;
        return shares;
    }
    // A negative amount is split by its size and gets its sign back at the end, so rounding works
    // the same in both directions.
    const qint64 magnitude = std::llabs(amount);
    QList<qint64> remainders;
    qint64 given = 0;
    for (qint64 w : weights) {
        const Wide product = Wide(magnitude) * Wide(w);
        shares << qint64(product / total);
        remainders << qint64(product % total);
        given += shares.last();
    }
    QList<int> order;
    for (int i = 0; i < weights.size(); ++i)
        order << i;
    // The sort is stable, so ties keep index order. For example, 100 over weights 1,1,1 gives 33
    // each with remainder 1, so the first line takes the spare kuruş: 34, 33, 33.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return remainders.at(a) > remainders.at(b); });
    // The remainders sum to less than the total times the count, so fewer kuruş are left than
    // there are lines, and each line gets at most one.
    for (int k = 0; given < magnitude && k < order.size(); ++k, ++given)
        ++shares[order.at(k)];
    if (amount < 0)
        for (qint64& s : shares)
            s = -s;
    return shares;
}
} // namespace

EditResult RPBaseSql::setItemsTreated(qint64 saleId, const QList<qint64>* itemIds, bool treated)
{
    return editOperation("Treating lines", [&] {
        RDtoSale header;
        std::vector<RDtoSaleItem> inForce, tops;
        const EditResult open =
            openLines(dao(m_saleSync), dao(m_sale), dao(m_saleItem), saleId, itemIds, header, inForce, tops);
        if (open != EditResult::Done)
            return open;
        // Treating is only allowed on sale types that are served.
        if (!SaleType::isServed(header.type))
            return EditResult::NotAllowed;
        std::vector<RDtoSaleItem> lines = withSubLines(inForce, tops);
        // A chosen set that includes a partly cancelled line or sub-line is refused. For the whole
        // document, those lines are skipped in the loop instead.
        if (itemIds && partlyCancelled(lines))
            return EditResult::NotAllowed;
        for (RDtoSaleItem& line : lines) {
            // Lines already in the wanted state are not rewritten.
            if (!wholeInForce(line) || line.treated_item == treated)
                continue;
            line.treated_item = treated;
            line.computeAmounts();
            // A refused write becomes Invalid, and since editOperation commits only Done, every
            // line written before it is rolled back too.
            if (!dao(m_saleItem).writeEditedMoney(line))
                return EditResult::Invalid;
        }
        // Totals are recomputed once, after all lines are written.
        dao(m_sale).updateTotals(saleId);
        return EditResult::Done;
    });
}

EditResult RPBaseSql::applyDiscount(qint64 saleId, const QList<qint64>* itemIds,
                                    const DiscountInput& discount)
{
    // This check runs before any lock. A rate must lie within -100..100, and a fixed amount within
    // maxUnitPrice in either direction.
    if (discount.byRate ? (discount.rate < -100 || discount.rate > 100)
                        : std::llabs(discount.amount) > maxUnitPrice)
        return EditResult::Invalid;
    // Zero in the chosen form means taking discounts off. A removal records no approver; any other
    // discount records the active user.
    const bool removing = discount.byRate ? discount.rate == 0 : discount.amount == 0;
    const QString approvedBy = removing ? QString() : Session::activeUserKey();
    return editOperation("Discount", [&] {
        RDtoSale header;
        std::vector<RDtoSaleItem> inForce, tops;
        const EditResult open =
            openLines(dao(m_saleSync), dao(m_sale), dao(m_saleItem), saleId, itemIds, header, inForce, tops);
        if (open != EditResult::Done)
            return open;
        const std::vector<RDtoSaleItem> lines = withSubLines(inForce, tops);
        if (itemIds && partlyCancelled(lines))
            return EditResult::NotAllowed;
        // A treat costs nothing and a free line has nothing to take from; a removal clears
        // whatever the lines carry.
        std::vector<RDtoSaleItem> eligible;
        for (const RDtoSaleItem& line : lines)
            if (wholeInForce(line) && (removing || (!line.treated_item && line.total_price > 0)))
                eligible.push_back(line);
        // A removal with nothing eligible still goes on and resets the document's rate and totals.
        if (eligible.empty() && !removing)
            return EditResult::NotAllowed;
        QList<qint64> shares;
        if (!discount.byRate) {
            QList<qint64> weights;
            qint64 total = 0;
            for (const RDtoSaleItem& line : eligible) {
                // Treated lines reach this point only on a removal, where the amount is 0, so they
                // get no share.
                const qint64 weight = line.treated_item ? 0 : std::max<qint64>(line.total_price, 0);
                weights << weight;
                total += weight;
            }
            // The fixed amount cannot exceed what the eligible lines cost together. For example,
            // 50 spread over lines of 200 and 300 gives 20 and 30.
            if (discount.amount > total)
                return EditResult::Invalid;
            shares = spreadAmount(discount.amount, weights);
        }
        for (std::size_t i = 0; i < eligible.size(); ++i) {
            RDtoSaleItem& line = eligible[i];
            // Setting one form clears the other: a rate zeroes the fixed amount, and a fixed
            // amount zeroes the rate.
            line.discount_rate = discount.byRate ? discount.rate : 0;
            line.discount_total = discount.byRate ? 0 : shares.at(int(i));
            line.discount_approved_by = approvedBy;
            line.computeAmounts();
            if (!dao(m_saleItem).writeEditedMoney(line))
                return EditResult::Invalid;
        }
        // Discounts live on the lines; the document remembers a rate only when all of it got one.
        dao(m_sale).setEditedField(saleId, SaleDao::EditedField::DiscountRate,
                                   !itemIds && discount.byRate ? discount.rate : 0);
        dao(m_sale).updateTotals(saleId);
        return EditResult::Done;
    });
}

EditResult RPBaseSql::changeItemPrice(qint64 saleId, const QList<qint64>& itemIds, qint64 unitPrice)
{
    if (unitPrice < 0 || unitPrice > maxUnitPrice)
        return EditResult::Invalid;
    return editOperation("Price change", [&] {
        RDtoSale header;
        std::vector<RDtoSaleItem> inForce, lines;
        // The ids are passed as a pointer that is never null, so an empty list is refused rather
        // than meaning all lines.
        const EditResult open = openLines(dao(m_saleSync), dao(m_sale), dao(m_saleItem), saleId, &itemIds,
                                          header, inForce, lines);
        if (open != EditResult::Done)
            return open;
        // Only the chosen top-level lines are checked and repriced; their sub-lines are not
        // touched.
        if (partlyCancelled(lines))
            return EditResult::NotAllowed;
        for (RDtoSaleItem& line : lines) {
            // A zero price is allowed only for lines whose selection type permits it. One refused
            // line rolls back the lines already repriced.
            if (unitPrice == 0 && line.selection_type != SelectionType::ZeroPriceAllowed)
                return EditResult::Invalid;
            line.initial_unit_price = unitPrice;
            // The order matters: prices come first, then the fixed discount is clamped to the new
            // total, and then the amounts are computed from both.
            line.computePrices();
            keepAmountDiscountWithinPrice(line);
            line.computeAmounts();
            // The edited mark stops applyPriceNumber from overwriting this hand-set price later.
            line.edited_item = true;
            if (!dao(m_saleItem).writeEditedMoney(line))
                return EditResult::Invalid;
        }
        dao(m_sale).updateTotals(saleId);
        return EditResult::Done;
    });
}

void RPBaseSql::salePriceNumbers(qint64 saleId, QList<int>& numbers)
{
    // The list is cleared first, so a failing read, which throws before the assignment, leaves it
    // empty.
    numbers.clear();
    numbers = readOperation([&] { return dao(m_saleItem).priceNumbers(saleId); });
}

EditResult RPBaseSql::applyPriceNumber(qint64 saleId, int priceNumber)
{
    if (priceNumber < 0)
        return EditResult::Invalid;
    return editOperation("Price list", [&] {
        RDtoSale header;
        const EditResult open = openForEdit(dao(m_saleSync), dao(m_sale), saleId, header);
        if (open != EditResult::Done)
            return open;
        // Price number 0 passes without a lookup, but a positive one must be among the sale's own
        // price numbers.
        if (priceNumber > 0 && !dao(m_saleItem).priceNumbers(saleId).contains(priceNumber))
            return EditResult::NotAllowed;
        // Prices are matched by the line's barcode, and a line with no entry keeps its price.
        const QHash<QString, qint64> prices = dao(m_saleItem).listPrices(saleId, priceNumber);
        std::vector<RDtoSaleItem> inForce;
        dao(m_saleItem).linesInForce(saleId, inForce);
        for (RDtoSaleItem& line : inForce) {
            // A price set by hand stays; menu parts are priced by their menu.
            if (line.parent_id >= 0 || line.edited_item || !wholeInForce(line) ||
                !prices.contains(line.product_barcode))
                continue;
            line.initial_unit_price = prices.value(line.product_barcode);
            line.price_number = priceNumber;
            line.computePrices();
            keepAmountDiscountWithinPrice(line);
            line.computeAmounts();
            if (!dao(m_saleItem).writeEditedMoney(line))
                return EditResult::Invalid;
        }
        // The document records the price number even when no line changed.
        dao(m_sale).setEditedField(saleId, SaleDao::EditedField::PriceNumber, priceNumber);
        dao(m_sale).updateTotals(saleId);
        return EditResult::Done;
    });
}

EditResult RPBaseSql::setSaleNote(qint64 saleId, const QString& note)
{
    // The note is cleaned once, outside the transaction, to descriptionWidth.
    const QString text = VkPlatform::cleanText(note, descriptionWidth);
    return editOperation("Document note", [&] {
        RDtoSale header;
        const EditResult open = openForEdit(dao(m_saleSync), dao(m_sale), saleId, header);
        if (open != EditResult::Done)
            return open;
        // An empty note is stored as a null QVariant of string type, so the field is cleared
        // rather than set to empty text.
        dao(m_sale).setEditedField(saleId, SaleDao::EditedField::Description,
                                   text.isEmpty() ? QVariant(QVariant::String) : QVariant(text));
        return EditResult::Done;
    });
}

EditResult RPBaseSql::setPersonCount(qint64 saleId, int count)
{
    if (count < 0 || count > maxPersonCount)
        return EditResult::Invalid;
    return editOperation("Person count", [&] {
        RDtoSale header;
        const EditResult open = openForEdit(dao(m_saleSync), dao(m_sale), saleId, header);
        if (open != EditResult::Done)
            return open;
        // A count of 0 is stored as a null int in the same way, which clears the field.
        dao(m_sale).setEditedField(saleId, SaleDao::EditedField::PersonCount,
                                   count == 0 ? QVariant(QVariant::Int) : QVariant(count));
        return EditResult::Done;
    });
}

EditResult RPBaseSql::setSalesclerk(qint64 saleId, const QList<qint64>* itemIds, const QString& userKey)
{
    return editOperation("Salesclerk", [&] {
        RDtoSale header;
        const EditResult open = openForEdit(dao(m_saleSync), dao(m_sale), saleId, header);
        if (open != EditResult::Done)
            return open;
        // An empty key clears the clerk without a user lookup; any other key must name an active
        // user.
        if (!userKey.isEmpty()) {
            const std::unique_ptr<UserEntity> user = dao(m_user).findUser(userKey);
            if (!user || !user->active)
                return EditResult::NotAllowed;
        }
        std::vector<RDtoSaleItem> inForce, tops;
        // Unlike the money edits, sub-lines and partly cancelled lines play no part here. Only the
        // chosen top-level ids are passed on, and a null list takes every top-level line.
        dao(m_saleItem).linesInForce(saleId, inForce);
        const EditResult picked = pickLines(inForce, itemIds, tops);
        if (picked != EditResult::Done)
            return picked;
        QList<qint64> ids;
        for (const RDtoSaleItem& line : tops)
            ids << line.id;
        dao(m_saleItem).setSalesclerk(saleId, ids, userKey);
        return EditResult::Done;
    });
}

EditResult RPBaseSql::setItemsDelivery(qint64 saleId, const QList<qint64>* itemIds, int deliveryType)
{
    // Only in-house and package can be chosen; Returned and any other value are refused here.
    if (deliveryType != DeliveryType::InHouse && deliveryType != DeliveryType::Package)
        return EditResult::Invalid;
    return editOperation("Delivery", [&] {
        RDtoSale header;
        std::vector<RDtoSaleItem> inForce, tops;
        const EditResult open =
            openLines(dao(m_saleSync), dao(m_sale), dao(m_saleItem), saleId, itemIds, header, inForce, tops);
        if (open != EditResult::Done)
            return open;
        // A returned line is not served at all: it keeps saying so.
        QList<qint64> ids;
        for (const RDtoSaleItem& line : tops)
            if (line.delivery_type != DeliveryType::Returned)
                ids << line.id;
        dao(m_saleItem).setDeliveryType(saleId, ids, deliveryType);
        return EditResult::Done;
    });
}
