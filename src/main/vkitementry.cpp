// Item entry of the sale screen: a scanned or typed code, or a touched menu product, becomes a sale line.

#include "ui_vkmainwindow.h"
#include "vkmainwindow.h"

#include "appsettings.h"
#include "catalogdao.h"
#include "coderule.h"
#include "customerdao.h"
#include "devicefactory.h"
#include "irepository.h"
#include "ivfddevice.h"
#include "qslog.h"
#include "repositoryfactory.h"
#include "vkcodes.h"
#include "vknumericentry.h"
#include "vkscreen.h"

namespace
{
namespace Right
{
inline constexpr int ChangePrice = 9;
inline constexpr int Sell = 24;
inline constexpr int OthersDocument = 32;
inline constexpr int SellWithoutTable = 34;
} // namespace Right

// Selections that never open the variant choice: a hand-picked treat and its kind.
inline constexpr int ZeroPriceSelection = SelectionType::ZeroPriceAllowed;
inline constexpr int VariantSelection = 4;

// Checks the EAN-13 check digit. The first twelve digits are weighted 1,3,1,3,… from the left.
// Example: for "1234567890128" the weighted sum is 1+6+3+12+5+18+7+24+9+0+1+6 = 92, so the check
// digit is (10 - 2) % 10 = 8, which matches the last digit.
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
    // The outer % 10 makes a sum that ends in 0 require a check digit of 0, not 10.
    return (code.at(12).unicode() - '0') == (10 - sum % 10) % 10;
}

// Sale document types whose new lines may open the variant choice; any other type rings a line up
// without it.
bool takesVariants(int documentType)
{
    switch (documentType) {
    case 10:
    case 20:
    case 21:
    case 22:
    case 30:
        return true;
    default:
        return false;
    }
}

// Sets the entry state back when the entry ends, however it ends.
struct EntryStateReset {
    int& state;
    ~EntryStateReset() { state = 0; }
};
} // namespace

bool VkMainWindow::addItem(qint64 parentId, int selectionType, QString& code, RDtoProduct* product,
                           qint64 quantity, qint64 multiplier, int deliveryType, bool bundleLookup,
                           qint64 price, const QString& salesclerkKey, const QString& userName)
{
    Q_UNUSED(userName)
    EntryStateReset reset{m_entryState};
    IRepository* repository = Repository::current();
    if (!repository)
        return false;

    if (!AppSettings::contains(SettingKey::terminalId)) {
        warning(tr("No Terminal ID set!"));
        return false;
    }
    const ActiveUser* user = Session::activeUser();
    // A user of level "S" is refused even when the sell right itself is granted.
    if ((user && user->authorizationLevel == QLatin1String("S")) || !checkAuthorization(Right::Sell, true)) {
        warning(tr("Insufficient privileges!"));
        return false;
    }
    // With no table chosen, selling needs the separate sell-without-table right.
    if (!m_table && !checkAuthorization(Right::SellWithoutTable, true)) {
        warning(tr("Please select a table first!"));
        return false;
    }
    if (m_sale) {
        if (m_sale->items_locked) {
            warning(tr("Document was locked. Please Unlock before editing!"));
            return false;
        }
        // Only a sale tied to a table (section_table_id >= 0) is guarded by its owner; anyone who
        // may sell can extend a sale without a table.
        if (m_sale->section_table_id >= 0 && Session::activeUserKey() != m_sale->started_by &&
            !checkAuthorization(Right::OthersDocument, false)) {
            warning(tr("Document Started by another user!"));
            return false;
        }
    }
    // Only 13-character codes are tested as EAN-13; codes of any other length go on to the lookup
    // without a check.
    if (code.size() == 13 && !isValidEan13(code)) {
        warning(tr("Invalid barcode entered!"));
        return false;
    }

    // With merging on, a stored sale first offers the quantity to one of its existing lines. A
    // result of -1 means no line took it, and the entry goes on as a new line.
    if (m_sale && m_sale->id >= 0 && AppSettings::getBool(SettingKey::saleItemsMerge)) {
        const qint64 merged =
            repository->mergeSaleItem(m_sale->id, m_lastUserKey, code, multiplier, quantity);
        if (merged != -1) {
            showSale(m_sale->id, m_table);
            return true;
        }
    }

    // A weighed or priced in-store code names its product by its first characters only: the product
    // is looked up again under the cut code. (Also after a merge that did not apply: otherwise merging
    // would stop weighed goods from selling at all.)
    std::unique_ptr<RDtoProduct> cutProduct;
    if (std::unique_ptr<RDtoCodeRule> rule = repository->findCodeRule(code)) {
        const CodeSplit split = splitByCodeRule(*rule, code, quantity, price, selectionType);
        if (split.priceInvalid) {
            warning(tr("Entered price is invalid for the product"));
            return false;
        }
        if (!split.valid) {
            warning(tr("Invalid barcode entered!"));
            return false;
        }
        quantity = split.quantity;
        price = split.price;
        // code is an in/out parameter: once cut, the caller sees the shorter code.
        if (split.code != code) {
            code = split.code;
            // cutProduct owns the product found under the cut code, so product stays valid until
            // return; a failed lookup leaves it null, and the check below reports "not found".
            cutProduct = repository->findProduct(code, false);
            product = cutProduct.get();
        }
    }

    if (!product) {
        // The scanner is not listened to while the warning is up; it is heard again only after the
        // search box is cleared.
        disconnectBarcode(false);
        QLOG_INFO() << "Çizgi kodu bulunamadı " + code + QStringLiteral(",hex:") +
                           QString::fromLatin1(code.toUtf8().toHex());
        warning(tr("Barcode not found"));
        VkScreen::beep();
        ui->teAllSearch->clear();
        connectBarcode();
        return false;
    }
    if (!product->no_sale_reason.isEmpty()) {
        warning(product->no_sale_reason);
        return false;
    }
    // The banned-product lookup runs only when the customer is flagged as having bans and the sale
    // carries a customer code.
    if (m_customer && m_customer->has_banned_products && m_sale && !m_sale->customer_code.isEmpty() &&
        repository->isProductBannedForCustomer(m_sale->customer_code, product->plu, product->barcode)) {
        warning(tr("Müşteriye bu ürün satılamaz"));
        VkScreen::beep();
        return false;
    }

    std::vector<BundledProductEntity> components;
    // The components are also read for a product that has bundles, but they only decide the price
    // type when bundleLookup was asked for.
    if (bundleLookup || product->has_bundles)
        repository->bundledProducts(components, code, true, false);

    int priceNumber = m_sale ? m_sale->price_number : 0;
    int extraValue = 0;
    // The price list is searched only when the sale uses a price number above 1 and the product's
    // base price is positive. The first entry with the sale's price number wins; if none matches,
    // price, priceNumber and extraValue keep their earlier values.
    if (product->has_prices && m_sale && m_sale->price_number > 1 && product->price > 0) {
        std::vector<RDtoProductPrice> prices;
        repository->productPrices(prices, code);
        for (const RDtoProductPrice& p : prices) {
            if (p.priceNumber == m_sale->price_number) {
                price = p.price;
                priceNumber = p.priceNumber;
                extraValue = p.instalmentCount;
                break;
            }
        }
    }
    // -1 means that neither the caller nor the code rule gave a price, so the product's own price
    // is used.
    if (price == -1)
        price = product->price;

    // A bundle lookup that found components is handled as type "X", whatever the product's own
    // sale type is.
    const QString priceType = bundleLookup && !components.empty() ? QStringLiteral("X") : product->sale_type;
    if (priceType == QLatin1String("E")) {
        // For type "E", a quantity of 0 asks for a weight. A negative quantity, or a cancelled or
        // zero answer, ends the entry without a line.
        if (quantity < 0)
            return false;
        if (quantity == 0)
            quantity = askQuantity(product->name);
        if (quantity < 1)
            return false;
    } else if (priceType == QLatin1String("P")) {
        // Type "P" asks for the unit price by hand, which needs the change-price right; a cancel
        // returns 0 and is refused by the check below 1.
        if (!checkAuthorization(Right::ChangePrice, true)) {
            warning(tr("Insufficient privileges!"));
            return false;
        }
        if (hasVfd())
            vfd()->showText(product->name, tr("Price?"));
        price = askPrice(product->name + tr(" Unit Price"));
        if (price < 1)
            return false;
    } else if (priceType == QLatin1String("T")) {
        // Type "T" always sells exactly one, whatever quantity was passed.
        quantity = QuantityOne;
    }

    // The same arithmetic as the stored line, so the screen and the database never disagree.
    RDtoSaleItem line;
    line.initial_quantity = quantity;
    line.initial_unit_price = price;
    // A multiplier of 0 or below is kept as 0 on this line for its arithmetic, but it is sent as
    // QuantityOne in values below.
    line.quantity_multiplier = multiplier > 0 ? multiplier : 0;
    line.tax_rate = product->tax_rate;
    line.computePrices();
    line.computeAmounts();

    // A limit below 1 means no limit. Example: limit 10000, sale amount 9500 and a new line of 600
    // give 10100 > 10000, so the line is refused.
    if (m_customer && m_customer->sale_limit >= 1 &&
        (m_sale ? m_sale->amount : 0) + line.total_price > m_customer->sale_limit) {
        warning(tr("Müşteri Satış Limiti Aşılıyor"));
        return false;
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
    values.salesclerk = salesclerkKey;
    values.deliveryType = deliveryType;
    // -1 is sent when there is no table or its id is negative; the chair is -1 only when there is
    // no table at all.
    values.sectionTableId = m_table && m_table->tableId >= 0 ? m_table->tableId : -1;
    values.chair = m_table ? m_table->chair : -1;

    // A sale that has a stored id gets the line added to it; otherwise (no sale, or an id of -1) a
    // new sale is started with this line as its first line.
    if (m_sale && m_sale->id != -1) {
        // The repository puts the new line into the sale object itself: the header only redraws.
        const qint64 lineId = repository->addSaleItem(*m_sale, *product, parentId, values);
        // A negative line id is the repository's refusal; its value is only logged.
        if (lineId < 0) {
            QLOG_WARN() << "Sale line refused:" << lineId;
            warning(tr("Unable to add sale item"));
            return false;
        }
        // The variant choice opens only for document types accepted by takesVariants, for products
        // with variants, and never for the two selection types excluded above. That path redraws
        // the whole sale, because the choice may have added lines.
        if (takesVariants(m_sale->type) && selectionType != ZeroPriceSelection &&
            selectionType != VariantSelection && product->has_variants) {
            fireProductVariants(int(lineId), int(quantity), product->barcode);
            if (product->has_bundles)
                fireProductOptionalBundles(int(lineId), int(quantity), product->barcode, salesclerkKey,
                                           deliveryType, int(values.sectionTableId), values.chair);
            showSale(m_sale->id, m_table);
        } else {
            refreshHeader();
        }
        return true;
    }

    // Customer-only mode refuses to start a sale from an unsaved sale object that has no customer
    // code; when there is no sale object at all, the sale is started.
    if (m_sale && m_sale->customer_code.isEmpty() &&
        AppSettings::getBool(SettingKey::customerOnlySalesMode)) {
        warning(tr("Please Enter Customer Card\nor Select a Customer!"));
        return false;
    }
    // An unsaved sale object, such as a phone order, keeps its own type; with no sale object, a
    // counter sale is started.
    const int type = m_sale ? m_sale->type : SaleType::CounterSale;
    std::unique_ptr<RDtoSale> started =
        repository->startSale(type, terminalId, m_customer, *product, values, -1);
    if (!started)
        return false;
    showSale(started->id, m_table);
    return true;
}

qint64 VkMainWindow::askQuantity(const QString& text)
{
    if (hasVfd())
        vfd()->showText(text, tr("Miktar?"));
    // A weight is read from the scale when one is connected; it must exist before the entry opens.
    scale();
    VkNumericEntry entry(this);
    entry.addMode(VkNumericEntry::Weight);
    entry.setMode(VkNumericEntry::Weight);
    // After the mode, which brings a title of its own.
    entry.setTitle(tr("%1 Weigth(gr)").arg(text));
    // Cancel returns 0, which addItem's check of a quantity below 1 treats as the end of the
    // entry.
    if (entry.exec() != QDialog::Accepted)
        return 0;
    return VkNumericEntry::numberOf(VkNumericEntry::Weight, entry.value());
}

qint64 VkMainWindow::askPrice(const QString& text)
{
    VkNumericEntry entry(this);
    entry.addMode(VkNumericEntry::Price);
    entry.setMode(VkNumericEntry::Price);
    entry.setTitle(text);
    // Returns 0 on cancel; addItem refuses any price below 1.
    if (entry.exec() != QDialog::Accepted)
        return 0;
    return VkNumericEntry::numberOf(VkNumericEntry::Price, entry.value());
}
