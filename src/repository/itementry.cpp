/*
 * Rings up one entered code at the till. ItemEntry::add checks the terminal, the user's rights,
 * the table and the open sale, then resolves the code to a product, cutting weighed or priced
 * in-store codes by their rule first. It prices the line from the sale's price list or by asking
 * the user, computes the line's amounts through RDtoSaleItem, and hands the values to the
 * repository. A stored sale gets the line added; otherwise a new sale starts with this line. Each
 * refusal shows a warning through the current prompt and returns a result whose added flag stays
 * false.
 */
#include "repository/itementry.h"

#include "core/appsettings.h"
#include "core/qslog.h"
#include "core/vkcodes.h"
#include "core/vkprompt.h"
#include "data/customerdao.h"
#include "data/session.h"
#include "device/devicefactory.h"
#include "device/display/ivfddevice.h"
#include "repository/coderule.h"
#include "repository/irepository.h"
#include "repository/repositoryfactory.h"
#include "repository/saleasker.h"
#include "repository/salerights.h"
#include "repository/salesession.h"

namespace
{
// Selections that never open the variant choice: a hand-picked treat and its kind.
inline constexpr int ZeroPriceSelection = SelectionType::ZeroPriceAllowed;
inline constexpr int VariantSelection = 4;

} // namespace

// Accepts exactly 13 ASCII digits whose last digit is the check digit; the first twelve digits are
// weighted 1, 3, 1, 3 and so on from the left.
bool isValidEan13(const QString& code)
{
    if (code.size() != 13)
        return false;
    int sum = 0;
    for (int i = 0; i < 13; ++i) {
        const QChar c = code.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        if (i < 12)
            sum += (c.unicode() - '0') * (i % 2 == 0 ? 1 : 3);
    }
    // For 4006381333931 the weighted sum is 89, so the check digit is (10 - 9) % 10 = 1. A sum
    // ending in 0 gives (10 - 0) % 10 = 0, not 10.
    return (code.at(12).unicode() - '0') == (10 - sum % 10) % 10;
}

void ItemEntry::warning(const QString& text)
{
    VkPrompt::current().warning(tr("Error"), text);
}

ItemEntryResult ItemEntry::add(const ItemEntryRequest& request)
{
    ItemEntryResult result;
    result.code = request.code;
    // This is an alias, so cutting an in-store code below also rewrites the code the caller gets
    // back.
    QString& code = result.code;
    RDtoProduct* product = request.product;
    qint64 quantity = request.quantity;
    qint64 price = request.price;
    const qint64 multiplier = request.multiplier;
    const int selectionType = request.selectionType;

    IRepository* repository = Repository::current();
    // Without a repository nothing can be stored, and the result returns with no warning.
    if (!repository)
        return result;
    RDtoSale* sale = m_session.sale();
    const SectionTableSelection* table = m_session.table();
    const CustomerEntity* customer = m_session.customer();

    if (!AppSettings::contains(SettingKey::terminalId)) {
        warning(tr("No Terminal ID set!"));
        return result;
    }
    const ActiveUser* user = Session::activeUser();
    // A user of level "S" is refused before the Sell right is checked.
    if ((user && user->authorizationLevel == QLatin1String("S")) ||
        !m_session.checkAuthorization(Right::Sell, true)) {
        warning(tr("Insufficient privileges!"));
        return result;
    }
    if (!table && !m_session.checkAuthorization(Right::SellWithoutTable, true)) {
        warning(tr("Please select a table first!"));
        return result;
    }
    if (sale) {
        if (sale->items_locked) {
            warning(tr("Document was locked. Please Unlock before editing!"));
            return result;
        }
        // Only a table's sale is guarded against other users; a sale without a table may be
        // continued by anyone.
        if (sale->section_table_id >= 0 && Session::activeUserKey() != sale->started_by &&
            !m_session.checkAuthorization(Right::OthersDocument, false)) {
            warning(tr("Document Started by another user!"));
            return result;
        }
    }
    // Only 13-character codes are checked as EAN-13; codes of any other length go straight on to
    // the lookups.
    if (code.size() == 13 && !isValidEan13(code)) {
        warning(tr("Invalid barcode entered!"));
        return result;
    }

    if (sale && sale->id >= 0 && AppSettings::getBool(SettingKey::saleItemsMerge)) {
        const qint64 merged =
            repository->mergeSaleItem(sale->id, m_session.lastUserKey(), code, multiplier, quantity);
        // A return of -1 means no existing line took the entry, so it goes on as a new line.
        if (merged != -1) {
            m_session.showSale(sale->id, table);
            result.added = true;
            result.lineId = merged;
            return result;
        }
    }

    // A weighed or priced in-store code names its product by its first characters only: the product
    // is looked up again under the cut code. (Also after a merge that did not apply: otherwise merging
    // would stop weighed goods from selling at all.)
    std::unique_ptr<RDtoProduct> cutProduct;
    if (std::unique_ptr<RDtoCodeRule> rule = repository->findCodeRule(code)) {
        const CodeSplit split = splitByCodeRule(*rule, code, quantity, price, selectionType);
        // A bad price is reported before a bad data part, because a "T" rule with a non-numeric
        // part sets both.
        if (split.priceInvalid) {
            warning(tr("Entered price is invalid for the product"));
            return result;
        }
        if (!split.valid) {
            warning(tr("Invalid barcode entered!"));
            return result;
        }
        quantity = split.quantity;
        price = split.price;
        if (split.code != code) {
            code = split.code;
            // A cut code that names no product leaves product null, which ends in the not-found
            // branch below.
            cutProduct = repository->findProduct(code, false);
            product = cutProduct.get();
        }
    }

    if (!product) {
        m_asker.codeNotFoundStarts();
        // Logged under the sale screen's name, where the support staff look for unknown codes.
        if (QsLogging::LogManager::get().admits(QsLogging::InfoLevel))
            QsLogging::LogMessage("src/main/vkmainwindow.cpp", __LINE__, QsLogging::InfoLevel)
                    .stream()
                    .noquote()
                << QStringLiteral("Çizgi kodu bulunamadı ") + code + QStringLiteral(",hex:") +
                       QString::fromLatin1(code.toUtf8().toHex());
        warning(tr("Barcode not found"));
        m_asker.beep();
        m_asker.codeNotFoundEnds();
        return result;
    }
    // A product with a stored reason not to sell is refused, and that reason is the message.
    if (!product->no_sale_reason.isEmpty()) {
        warning(product->no_sale_reason);
        return result;
    }
    // The ban is checked only when the session's customer is flagged and the sale already carries
    // a customer code.
    if (customer && customer->has_banned_products && sale && !sale->customer_code.isEmpty() &&
        repository->isProductBannedForCustomer(sale->customer_code, product->plu, product->barcode)) {
        warning(tr("Müşteriye bu ürün satılamaz"));
        m_asker.beep();
        return result;
    }

    std::vector<BundledProductEntity> components;
    // Components matter here only for the price type. A bundle lookup that finds any makes the
    // type "X", which no branch below handles, so quantity and price stay as given.
    if (request.bundleLookup || product->has_bundles)
        repository->bundledProducts(components, code, true, false);

    int priceNumber = sale ? sale->price_number : 0;
    int extraValue = 0;
    // A numbered price list applies only above number 1, and only to products with a positive own
    // price. When no row matches the sale's number, the price and the number stay as they were.
    if (product->has_prices && sale && sale->price_number > 1 && product->price > 0) {
        std::vector<RDtoProductPrice> prices;
        repository->productPrices(prices, code);
        for (const RDtoProductPrice& p : prices) {
            if (p.priceNumber == sale->price_number) {
                price = p.price;
                priceNumber = p.priceNumber;
                extraValue = p.instalmentCount;
                break;
            }
        }
    }
    // A price of -1 stands for the product's own price.
    if (price == -1)
        price = product->price;

    const QString priceType =
        request.bundleLookup && !components.empty() ? QStringLiteral("X") : product->sale_type;
    if (priceType == QLatin1String("E")) {
        // For "E", a negative quantity ends silently, zero asks the user, and an answer below 1
        // thousandth ends silently.
        if (quantity < 0)
            return result;
        if (quantity == 0)
            quantity = m_asker.askQuantity(product->name);
        if (quantity < 1)
            return result;
    } else if (priceType == QLatin1String("P")) {
        // An open price needs the change-price right and is always asked, replacing any price
        // found above. The customer display shows the product while the user is asked.
        if (!m_session.checkAuthorization(Right::ChangePrice, true)) {
            warning(tr("Insufficient privileges!"));
            return result;
        }
        if (hasVfd())
            vfd()->showText(product->name, tr("Price?"));
        price = m_asker.askPrice(product->name + tr(" Unit Price"));
        if (price < 1)
            return result;
    } else if (priceType == QLatin1String("T")) {
        // A "T" product sells as one unit, whatever quantity came in.
        quantity = QuantityOne;
    }

    // The same arithmetic as the stored line, so the screen and the database never disagree.
    RDtoSaleItem line;
    // Computing the line here supplies the total for the customer limit check and the unit price,
    // total and VAT that are stored.
    line.initial_quantity = quantity;
    line.initial_unit_price = price;
    line.quantity_multiplier = multiplier > 0 ? multiplier : 0;
    line.tax_rate = product->tax_rate;
    line.computePrices();
    line.computeAmounts();

    // A limit below 1 means no limit. For example, a limit of 100000 kuruş with a sale at 95000
    // refuses a line of 6000.
    if (customer && customer->sale_limit >= 1 &&
        (sale ? sale->amount : 0) + line.total_price > customer->sale_limit) {
        warning(tr("Müşteri Satış Limiti Aşılıyor"));
        return result;
    }

    const QString terminalId = AppSettings::getString(SettingKey::terminalId);
    LineValues values;
    values.selectionType = selectionType;
    values.quantity = quantity;
    values.multiplier = multiplier > 0 ? multiplier : QuantityOne;
    values.price = price;
    values.unitPrice = line.unit_price;
    values.lineTotal = line.total_price;
    values.vat = line.vat_total;
    values.priceNumber = priceNumber;
    values.instalmentCount = extraValue;
    values.salesclerk = request.salesclerkKey;
    // A sale that a phone call started is an order to be delivered.
    values.deliveryType = sale && sale->phone_call_id >= 0 ? DeliveryType::Package : request.deliveryType;
    // A table selection with a negative id stores -1, but its chair is still passed on.
    values.sectionTableId = table && table->tableId >= 0 ? table->tableId : -1;
    values.chair = table ? table->chair : -1;

    if (sale && sale->id != -1) {
        // The repository puts the new line into the sale object itself: the header only redraws.
        const qint64 lineId = repository->addSaleItem(*sale, *product, request.parentId, values);
        // A negative id is the repository's refusal, and it is logged as it came.
        if (lineId < 0) {
            QLOG_WARN() << "Sale line refused:" << lineId;
            warning(tr("Unable to add sale item"));
            return result;
        }
        result.added = true;
        result.lineId = lineId;
        // Only served sales open the variant choice, and only for products with variants, outside
        // the two selections above. After the choice the whole sale is redrawn; without it the
        // session is only touched.
        if (SaleType::isServed(sale->type) && selectionType != ZeroPriceSelection &&
            selectionType != VariantSelection && product->has_variants) {
            m_asker.productChoices(lineId, quantity, *product, request.salesclerkKey, request.deliveryType,
                                   values.sectionTableId, values.chair);
            m_session.showSale(sale->id, table);
        } else {
            m_session.touch();
        }
        return result;
    }

    // This mode is checked only for a sale object that has no stored id and no customer. With no
    // sale object at all, the new sale starts unchecked.
    if (sale && sale->customer_code.isEmpty() && AppSettings::getBool(SettingKey::customerOnlySalesMode)) {
        warning(tr("Please Enter Customer Card\nor Select a Customer!"));
        return result;
    }
    // A table's sale is a restaurant check (a document of type 10, which treats may be given on), not
    // the counter sale a first item rings up without a table.
    const int type =
        sale ? sale->type : (values.sectionTableId >= 0 ? SaleType::Sale : SaleType::CounterSale);
    std::unique_ptr<RDtoSale> started =
        repository->startSale(type, terminalId, customer, *product, values, sale ? sale->phone_call_id : -1);
    // When startSale returns nothing, entry ends without a warning.
    if (!started)
        return result;
    result.added = true;
    // The new sale's first line is reported as the added line.
    if (!started->items.isEmpty())
        result.lineId = started->items.first()->id;
    m_session.showSale(started->id, table);
    return result;
}
