/*
 * Implements the SQL-backed repository over one named connection: menu, user and floor imports,
 * menu reading, sales and their lines, the data behind the printed forms, and customer search. Its
 * data-access objects live in member pointers reached through dao() and are reset together before
 * any reconnect, so their prepared statements never outlive the connection. Most public methods
 * wrap their work in readOperation, writeOperation or tryWrite. afterFailure is called from catch
 * blocks to log, roll back and rebuild a lost server connection. Edits to a sale first take the
 * sale's lock through lockSaleForEdit or lockSaleOfItemForEdit, which throw for a locked or closed
 * sale. On SQLite, bulk menu writes and menu reads bypass the Qt driver.
 */
#include "repository/rpbasesql.h"

#include "core/appsettings.h"
#include "core/db.h"
#include "core/qslog.h"
#include "core/vkcodes.h"
#include "core/vkexception.h"
#include "core/vktext.h"
#include "data/authorizationdao.h"
#include "data/bundledproductdao.h"
#include "data/codewpqdao.h"
#include "data/creditaccountdao.h"
#include "data/customerbannedproductdao.h"
#include "data/customerdao.h"
#include "data/departmentdao.h"
#include "data/extraauthorizationdao.h"
#include "data/imagedao.h"
#include "data/menugroupdao.h"
#include "data/printerdao.h"
#include "data/printerselectiondao.h"
#include "data/productdao.h"
#include "data/rdtoproduct.h"
#include "data/saledao.h"
#include "data/saleitemdao.h"
#include "data/saleitemvariantdao.h"
#include "data/salepaymentdao.h"
#include "data/salesyncdao.h"
#include "data/schema.h"
#include "data/sectiontabledao.h"
#include "data/session.h"
#include "data/sqlitestatement.h"
#include "data/tablebuilder.h"
#include "data/userdao.h"
#include "device/printer/printermarkup.h"
#include "repository/coderule.h"
#include "repository/importcheck.h"
#include "repository/importprogress.h"
#include "repository/loginthrottle.h"
#include "repository/printedforms.h"
#include "repository/rpbasesqlops.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QSqlDriver>
#include <QSqlRecord>
#include <algorithm>
#include <cstring>
#include <limits>
#include <sqlite3.h>

namespace
{

// Narrowest columns a product's texts travel into (menu items and sale lines).
constexpr int barcodeWidth = 20;
constexpr int nameWidth = 20;
constexpr int unitWidth = 4;
// Caps a line note in setItemNote after cleaning.
constexpr int noteWidth = 200;
// Widths of the floor's columns: printer codes (also in products' lists), node and printer texts.
constexpr int printerCodeWidth = 6;
constexpr int kitchenCodesWidth = 20;
constexpr int nodeNameWidth = 20;
constexpr int printerNameWidth = 35;
constexpr int printerModelWidth = 50;
constexpr int printerAddressWidth = 30;

// Copies a stored product into the menu and sale object and adds the code the cashier entered;
// storeLine later keeps that code as the line's entered barcode.
RDtoProduct toProduct(const ProductEntity& e, const QString& enteredCode)
{
    RDtoProduct p;
    p.barcode = e.barcode;
    p.plu = e.plu;
    p.department_code = e.department_code;
    p.name = e.name;
    p.unit = e.unit;
    p.price = e.price;
    p.sale_type = e.sale_type;
    p.lane_number = e.lane_number;
    p.group_code = e.group_code;
    p.no_sale_reason = e.no_sale_reason;
    p.has_variants = e.has_variants;
    p.has_bundles = e.has_bundles;
    p.has_prices = e.has_prices;
    p.uses_multiplier = e.uses_multiplier;
    p.special_code = e.special_code;
    p.promotion_applicable = e.promotion_applicable;
    p.bonus_applicable = e.bonus_applicable;
    p.smilecard_applicable = e.smilecard_applicable;
    p.tax_rate = e.tax_rate;
    p.entered_code = enteredCode;
    return p;
}

// Why an import record cannot be stored; empty when it can.
QString refusal(const ImportProduct& rec)
{
    const RDtoProduct& p = rec.product;
    if (p.barcode.trimmed().isEmpty())
        return QCoreApplication::translate("RPBaseSql", "no product code");
    if (VkPlatform::hasControlChars(p.barcode))
        return QCoreApplication::translate("RPBaseSql", "control characters in the product code");
    if (p.barcode.size() > barcodeWidth)
        return QCoreApplication::translate("RPBaseSql", "product code longer than %1 characters")
            .arg(barcodeWidth);
    if (p.name.trimmed().isEmpty())
        return QCoreApplication::translate("RPBaseSql", "no name");
    if (p.price < 0)
        return QCoreApplication::translate("RPBaseSql", "negative price");
    // Both bounds are inclusive, so rates of 0 and 100 are accepted.
    if (p.tax_rate < 0 || p.tax_rate > 100)
        return QCoreApplication::translate("RPBaseSql", "VAT rate %1 outside 0-100").arg(p.tax_rate);
    // Cut, a list could name another printer, or lose one: the dish would not reach its kitchen.
    if (VkPlatform::hasControlChars(rec.kitchenPrinterCodes))
        return QCoreApplication::translate("RPBaseSql", "control characters in the kitchen printer codes");
    if (rec.kitchenPrinterCodes.size() > kitchenCodesWidth)
        return QCoreApplication::translate("RPBaseSql", "kitchen printer codes longer than %1 characters")
            .arg(kitchenCodesWidth);
    // Each comma-separated code must also fit a printer code column; empty pieces, as between the
    // commas of "1,,2", are skipped rather than refused.
    if (!rec.kitchenPrinterCodes.isEmpty())
        for (const QString& code : rec.kitchenPrinterCodes.split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (code.size() > printerCodeWidth)
                return QCoreApplication::translate("RPBaseSql",
                                                   "kitchen printer code %1 longer than %2 characters")
                    .arg(VkPlatform::cleanText(code, 20))
                    .arg(printerCodeWidth);
    return QString();
}

// Why a code rule of an import cannot be kept; empty when it can. Scanned codes are cut by these
// numbers, so a rule must leave the product part within a barcode and the value readable as a number.
QString ruleRefusal(const ImportCodeRule& in)
{
    // A rule is kept only if all of these hold: a two-digit ASCII prefix, type A, G or T, a
    // product part that fits a barcode, and a value length of 1 to 15.
    const RDtoCodeRule& r = in.rule;
    auto digit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    if (in.code.size() != 2 || !digit(in.code.at(0)) || !digit(in.code.at(1)))
        return QCoreApplication::translate("RPBaseSql", "the prefix is not two digits");
    if (r.type != QLatin1String("A") && r.type != QLatin1String("G") && r.type != QLatin1String("T"))
        return QCoreApplication::translate("RPBaseSql", "unknown rule type");
    // The two extra characters are the prefix digits; with a barcode width of 20, prefixLength may
    // range from 0 to 18.
    if (r.prefixLength < 0 || r.prefixLength + 2 > barcodeWidth)
        return QCoreApplication::translate("RPBaseSql", "product part longer than a barcode");
    // Fifteen digits stay well inside qint64, so the value cut from a label always parses as a
    // number.
    if (r.dataLength < 1 || r.dataLength > 15)
        return QCoreApplication::translate("RPBaseSql", "value length outside 1-15");
    return QString();
}

// A product whose whole code is the product part of a weighed or counted label: its quantity comes
// from the label, or is asked for when it is touched in the menu.
bool soldByQuantity(const QString& barcode, const std::vector<ImportCodeRule>& rules)
{
    // Only A and G rules count; a T rule never makes a product weighed. Example: with prefix "27"
    // and prefixLength 5, "2712345" (7 characters) matches but "27123456" does not.
    for (const ImportCodeRule& r : rules)
        if ((r.rule.type == QLatin1String("A") || r.rule.type == QLatin1String("G")) &&
            barcode.size() == r.rule.prefixLength + 2 && barcode.startsWith(r.code))
            return true;
    return false;
}

// A line the database refuses (a full disk, a constraint) reaches the cashier with the database's own
// reason; the statement stays with the exception for the log.
[[noreturn]] void lineRefused(const VkDBException& e)
{
    // Keeps the original connection, statement and native error code; only the message is
    // rewritten for the cashier.
    VkDBException refused(
        QCoreApplication::translate("RPBaseSql", "Unable to add sale item: %1").arg(e.reason()),
        e.connectionName, e.sql, e.nativeErrorCode);
    // Copied separately because the constructor does not take it.
    refused.databaseText = e.databaseText;
    throw refused;
}

// Why a floor cannot be stored as it is; empty when it can. Every code must fit its column whole, and
// a rule must name a printer of the floor, or a section's dishes would go to a printer nobody set up.
QString floorRefusal(const ImportFloor& floor)
{
    // Printers are checked first so the section rules below can be matched against the complete
    // set of codes.
    QSet<QString> codes;
    for (const ImportPrinter& p : floor.printers) {
        if (p.code.isEmpty() || p.code.size() > printerCodeWidth || VkPlatform::hasControlChars(p.code))
            return QCoreApplication::translate("RPBaseSql",
                                               "Yazıcı kodu \"%1\" boş ya da %2 karakterden uzun")
                .arg(VkPlatform::cleanText(p.code, 20))
                .arg(printerCodeWidth);
        // Codes compare exactly, so codes that differ only in letter case are distinct printers.
        if (codes.contains(p.code))
            return QCoreApplication::translate("RPBaseSql", "Yazıcı kodu \"%1\" iki kez tanımlanmış")
                .arg(p.code);
        codes.insert(p.code);
    }
    for (const ImportSection& s : floor.sections) {
        // A name that cleanText reduces to nothing counts as missing, for sections and tables
        // alike.
        if (VkPlatform::cleanText(s.name).isEmpty())
            return QCoreApplication::translate("RPBaseSql", "Bir bölümün adı yok");
        // As the tabs show it.
        const QString shown = VkPlatform::cleanText(s.displayLabel.isEmpty() ? s.name : s.displayLabel, 20);
        for (const ImportTable& t : s.tables)
            if (VkPlatform::cleanText(t.name).isEmpty())
                return QCoreApplication::translate("RPBaseSql",
                                                   "Bölüm \"%1\" içinde adı olmayan bir masa var")
                    .arg(shown);
        // Each rule needs a use-code that is one of this floor's printers, and a when-code that is
        // non-empty, fits the column and has no control characters.
        for (const ImportPrinterRule& r : s.printerRules)
            if (!codes.contains(r.usePrinterCode) || r.whenPrinterCode.isEmpty() ||
                r.whenPrinterCode.size() > printerCodeWidth || VkPlatform::hasControlChars(r.whenPrinterCode))
                return QCoreApplication::translate(
                           "RPBaseSql", "Bölüm \"%1\" için yazıcı kuralı tanımsız bir yazıcıyı gösteriyor")
                    .arg(shown);
    }
    return QString();
}

// True as soon as one product passes refusal. Code rules and repeated barcodes play no part, so
// the source is judged only on whether some product can be written.
bool anyStorable(const ImportSource& source)
{
    for (const ImportCategory& c : source.categories)
        for (const ImportGroup& g : c.groups)
            for (const ImportProduct& p : g.products)
                if (refusal(p).isEmpty())
                    return true;
    return false;
}

} // namespace

// Builds a throwaway sale line with only quantity, price and tax rate set, and lets its own
// computePrices and computeAmounts derive the unit price, total and VAT handed back.
LineValues pricedLine(const RDtoProduct& product, qint64 quantity)
{
    RDtoSaleItem i;
    i.initial_quantity = quantity;
    i.initial_unit_price = product.price;
    i.tax_rate = product.tax_rate;
    i.computePrices();
    i.computeAmounts();
    LineValues v;
    v.quantity = quantity;
    v.unitPrice = i.unit_price;
    v.lineTotal = i.total_price;
    v.vat = i.vat_total;
    return v;
}

RPBaseSql::RPBaseSql(const QString& connectionName) : m_connection(connectionName) {}

// Order matters: the statements are dropped first, then any open work is rolled back, then the
// connection is closed.
RPBaseSql::~RPBaseSql()
{
    resetDaos();
    Db::rollback(m_connection);
    Db::closeConnection(m_connection);
}

// Every member data-access object is released here; called by the destructor, ensureConnected and
// afterFailure before the connection changes.
void RPBaseSql::resetDaos()
{
    // Prepared statements go before their connection.
    m_bundledProduct.reset();
    m_product.reset();
    m_image.reset();
    m_department.reset();
    m_menuGroup.reset();
    m_user.reset();
    m_authorization.reset();
    m_extraAuthorization.reset();
    m_sale.reset();
    m_saleItem.reset();
    m_saleSync.reset();
    m_sectionTable.reset();
    m_codeWPQ.reset();
    m_customerBannedProduct.reset();
    m_customer.reset();
    m_printer.reset();
    m_printerSelection.reset();
    m_saleItemVariant.reset();
    m_creditAccount.reset();
    m_salePayment.reset();
}

// Cheap enough to call at the start of every operation: the connection kind is decided once and
// cached in m_local as 1 for SQLite or 0 otherwise.
void RPBaseSql::ensureConnected()
{
    // A local file is never lost the way a server connection is; the check costs a registry look-up.
    if (m_local < 0)
        m_local = Db::isSqlite(m_connection) ? 1 : 0;
    if (m_local == 1 || !Db::needsReconnect(m_connection))
        return;
    // The statements go before the reconnect, as in the destructor. A failed reconnect throws, so
    // no caller carries on over a dead connection.
    resetDaos();
    if (!Db::reconnect(m_connection))
        throw VkDBException(QCoreApplication::translate("RPBaseSql", "The database server cannot be reached"),
                            m_connection, QString());
}

// Must be called from inside a catch block: the bare throw rethrows the exception in flight only
// to log it.
void RPBaseSql::afterFailure()
{
    try {
        throw;
    } catch (const VkDBException& e) {
        QLOG_ERROR() << "Database operation failed:" << e.message << "|" << e.sql;
    } catch (const std::exception& e) {
        QLOG_ERROR() << "Operation failed:" << e.what();
    }
    // The rollback comes before any reconnect so a failed operation leaves no half-written work in
    // the transaction.
    Db::rollback(m_connection);
    // A server that went away is noticed at once, so the cashier is asked now and the next operation
    // finds a working connection.
    if (Db::needsReconnect(m_connection)) {
        resetDaos();
        Db::reconnect(m_connection);
    }
}

bool RPBaseSql::isInitialized()
{
    return Db::isTableExists(m_connection, QStringLiteral("pos_version"));
}

// Opens a write transaction before Schema::create builds the tables on this connection; nothing in
// this method commits.
void RPBaseSql::createSchema()
{
    ensureConnected();
    Db::beginWrite(m_connection);
    Schema::create(m_connection, true);
}

void RPBaseSql::importMenu(const ImportSource& input, QStringList* refused)
{
    // Works on a cleaned copy. The refusals found while cleaning start the notes list that is
    // logged and handed back at the end.
    const ImportSource source = ImportCheck::cleaned(input);
    QStringList notes = source.refused;
    ensureConnected();
    // An import that stores nothing would leave the terminal without a menu.
    if (!anyStorable(source)) {
        // The refusals are logged even when the whole import is refused, so the back office's
        // faults stay traceable.
        for (const QString& n : qAsConst(notes))
            QLOG_WARN() << n;
        throw VkException(QCoreApplication::translate(
            "RPBaseSql", "The back office sent no product that can be stored; the menu was left as it was"));
    }
    // Code rules are filtered before the transaction opens. A rule that fails ruleRefusal, or
    // repeats a prefix already kept, is noted and dropped; the first rule for a prefix wins.
    std::vector<ImportCodeRule> rules;
    // A source without code rules leaves the terminal's rules as they are; one with an empty list
    // deletes them all.
    if (source.codeRules) {
        QSet<QString> prefixes;
        for (const ImportCodeRule& r : *source.codeRules) {
            const QString label = VkPlatform::cleanText(r.code, 10);
            QString why = ruleRefusal(r);
            if (why.isEmpty() && prefixes.contains(r.code))
                why = QCoreApplication::translate("RPBaseSql", "the prefix has a rule already");
            if (!why.isEmpty()) {
                notes << QCoreApplication::translate("RPBaseSql", "Code rule %1 skipped: %2").arg(label, why);
                continue;
            }
            prefixes.insert(r.code);
            rules.push_back(r);
        }
    }
    try {
        // Every delete and insert from here on shares one write transaction, committed only after
        // the last product.
        Db::beginWrite(m_connection);
        if (source.codeRules) {
            dao(m_codeWPQ).deleteAll();
            for (const ImportCodeRule& r : rules) {
                CodeWPQEntity e;
                e.code = r.code;
                e.type = r.rule.type;
                e.barcode_length = r.rule.prefixLength;
                e.value_length = r.rule.dataLength;
                dao(m_codeWPQ).insert(e);
            }
        }
        // Pictures of type 1, the type written for imported products below, are deleted along with
        // the imported products and menu groups.
        dao(m_image).deleteByType(1);
        dao(m_product).deleteImported();
        dao(m_menuGroup).deleteImported();
        // Departments still used by products made at the terminal stay (PostgreSQL would refuse).
        DaoQuery(m_connection)
            .exec(QStringLiteral(
                "delete from POS_DEPARTMENT where code not in (select department_code from POS_PRODUCT where department_code is not null)"));

        // Each statement is prepared once and reused for every row of its kind.
        DaoQuery groupQ(m_connection), itemQ(m_connection), productQ(m_connection), imageQ(m_connection);
        dao(m_menuGroup).prepareInsertGroup(groupQ);
        dao(m_image).prepareInsert(imageQ);
        // The two rows of every product go straight to SQLite where it is the database: through the
        // driver they cost half again what the writing itself does.
        std::unique_ptr<SqliteStatement> productS, itemS;
        // Either the two SqliteStatement objects or itemQ and productQ get prepared, never both.
        // The inserts below choose their path by whether productS or itemS is set.
        if (sqlite3* db = Db::sqliteHandle(m_connection)) {
            productS = std::make_unique<SqliteStatement>(db, m_connection, ProductDao::insertSql());
            itemS = std::make_unique<SqliteStatement>(db, m_connection, MenuGroupDao::insertItemSql());
        } else {
            dao(m_menuGroup).prepareInsertItem(itemQ);
            dao(m_product).prepareInsert(productQ);
        }

        // The root's code is the source code cut to menuGroupCodeLength, and its path is that code
        // and a dot; for example, code "M1" gives the path "M1.".
        MenuGroupEntity root;
        root.group_code = source.code.left(menuGroupCodeLength);
        // Groups without a name would be refused by the table; they show their code instead.
        auto named = [](const QString& name, const QString& fallback) {
            return VkPlatform::cutText(name.isEmpty() ? fallback : name, 100);
        };
        root.name = named(source.name, source.code);
        root.group_path = root.group_code + QLatin1Char('.');
        dao(m_menuGroup).insertGroup(groupQ, root);
        // Categories under the root and groups under them; the number of dots in the path gives the level.
        auto addSubGroup = [&](const MenuGroupEntity& parent, const QString& code, const QString& name,
                               const QString& sourceCode, size_t order) {
            MenuGroupEntity e;
            e.group_code = code;
            e.name = named(name, sourceCode.isEmpty() ? code : sourceCode);
            e.group_path = parent.group_path + code + QLatin1Char('.');
            e.order_no = int(order);
            e.sub_group = true;
            dao(m_menuGroup).insertGroup(groupQ, e);
            return e;
        };

        // Counted before writing so progress can be reported as products done out of the total.
        int total = 0;
        for (const ImportCategory& cat : source.categories)
            for (const ImportGroup& grp : cat.groups)
                total += int(grp.products.size());
        int done = 0;
        ImportProgress::report(0, total);

        // Each VAT rate maps to one department, asked of the department DAO once per rate and
        // reused for later products. The name offered is built from the source code and the rate,
        // cut to 20 characters.
        QHash<int, QString> departments; // VAT percent -> department code
        // Maps each barcode handled so far to the name of the group that first listed it; the
        // repeat note quotes that name.
        QHash<QString, QString> stored;  // barcode -> where it was first stored
        stored.reserve(total);
        for (size_t i = 0; i < source.categories.size(); ++i) {
            const ImportCategory& cat = source.categories[i];
            // The category code joins a fixed leading character, the root code and the category's
            // index with a dash. A group's code adds "-" and its own index to its category's code,
            // so codes stay unique within an import.
            const MenuGroupEntity c = addSubGroup(
                root, QStringLiteral("\u00e9%1-%2").arg(root.group_code).arg(i), cat.name, cat.code, i);
            for (size_t j = 0; j < cat.groups.size(); ++j) {
                const ImportGroup& grp = cat.groups[j];
                const MenuGroupEntity g =
                    addSubGroup(c, QStringLiteral("%1-%2").arg(c.group_code).arg(j), grp.name, grp.code, j);
                int position = 0;
                for (const ImportProduct& rec : grp.products) {
                    // Reporting every 256th product keeps progress cheap; the call after the loop
                    // reports completion.
                    if (++done % 256 == 0)
                        ImportProgress::report(done, total);
                    const RDtoProduct& p = rec.product;
                    // Only a note names the product: composing its label for every row would cost more
                    // than storing it.
                    auto label = [&p] {
                        return QStringLiteral("%1 \"%2\"")
                            .arg(VkPlatform::cleanText(p.barcode, 40), p.name.left(40));
                    };
                    const QString why = refusal(rec);
                    if (!why.isEmpty()) {
                        notes << QCoreApplication::translate("RPBaseSql", "Product %1 skipped: %2")
                                     .arg(label(), why);
                        continue;
                    }
                    // A barcode listed in several groups is stored once, but still gets a menu
                    // item in every group that lists it.
                    if (!stored.contains(p.barcode)) {
                        if (!departments.contains(p.tax_rate))
                            departments.insert(
                                p.tax_rate, dao(m_department)
                                                .codeForTaxRate(p.tax_rate, QStringLiteral("%1 aktarımı %2")
                                                                                .arg(source.code)
                                                                                .arg(p.tax_rate)
                                                                                .left(20)));
                        ProductEntity e;
                        e.barcode = p.barcode;
                        e.name = VkPlatform::cutText(p.name, nameWidth);
                        e.unit = VkPlatform::cutText(p.unit, unitWidth);
                        e.price = p.price;
                        e.department_code = departments.value(p.tax_rate);
                        // A product is weighed only when a kept A or G rule's product part is its
                        // whole code; any other product sells by the piece.
                        e.sale_type =
                            QLatin1String(soldByQuantity(p.barcode, rules) ? ProductSaleType::Weighed
                                                                           : ProductSaleType::Piece);
                        e.has_images = !p.image.isEmpty();
                        e.kitchen_printer_codes = rec.kitchenPrinterCodes;
                        // A duplicate means the terminal already holds this barcode. Its record
                        // stays and the import's picture is not stored, but the barcode still
                        // enters stored, so later listings count as repeats.
                        const bool duplicate = productS ? ProductDao::insert(*productS, e).duplicate
                                                        : dao(m_product).insert(productQ, e).duplicate;
                        if (duplicate) {
                            notes << QCoreApplication::translate(
                                         "RPBaseSql",
                                         "Product %1 exists on this terminal; the terminal's record is kept")
                                         .arg(label());
                        } else if (!p.image.isEmpty()) {
                            ImageEntity img;
                            img.type = 1;
                            img.item_id = p.barcode;
                            img.content = p.image;
                            dao(m_image).insert(imageQ, img);
                        }
                        stored.insert(p.barcode, g.name);
                    } else {
                        notes << QCoreApplication::translate(
                                     "RPBaseSql",
                                     "Product %1 is listed more than once; the first record (%2) is kept")
                                     .arg(label(), stored.value(p.barcode));
                    }
                    // Positions count only the products that passed refusal. For example, with
                    // products A, refused B and C, A gets 0 and C gets 1.
                    if (itemS)
                        MenuGroupDao::insertItem(*itemS, g.group_code, p.barcode, position++);
                    else
                        dao(m_menuGroup).insertItem(itemQ, g.group_code, p.barcode, position++);
                }
            }
        }
        ImportProgress::report(total, total);
        // Committing with throwOnError set sends a failed commit to the catch below as well, and
        // so to the rollback.
        Db::commit(m_connection, true);
    } catch (...) {
        // Half an import never stays: the previous catalogue comes back whole.
        afterFailure();
        throw;
    }
    // The notes are logged and handed back only after a successful commit; a failed import just
    // throws.
    for (const QString& n : qAsConst(notes))
        QLOG_WARN() << n;
    if (refused)
        *refused = notes;
}

// Replaces the rights and the imported users inside the caller's transaction. Extra rights are
// replaced only when the import carries some, so an empty list keeps the terminal's. A user who
// already exists on the terminal is kept and logged by key.
void RPBaseSql::importUsers(const std::vector<UserEntity>& users,
                            const std::vector<AuthorizationEntity>& rights,
                            const std::vector<ExtraAuthorizationEntity>& extraRights)
{
    // Not committed here (the synchronisation commits), so only the connection is checked first.
    ensureConnected();
    dao(m_authorization).deleteAll();
    dao(m_user).deleteImported();
    DaoQuery aq(m_connection), uq(m_connection);
    dao(m_authorization).prepareInsert(aq);
    for (const AuthorizationEntity& a : rights)
        dao(m_authorization).insert(aq, a);
    if (!extraRights.empty()) {
        dao(m_extraAuthorization).deleteAll();
        for (const ExtraAuthorizationEntity& x : extraRights)
            dao(m_extraAuthorization).insert(x);
    }
    dao(m_user).prepareInsert(uq);
    for (const UserEntity& u : users)
        if (dao(m_user).insert(uq, u).duplicate)
            QLOG_WARN() << "User kept from this terminal:" << UserDao::userKey(u);
}

bool RPBaseSql::importFloor(const ImportFloor& floor)
{
    // The whole floor is validated before any write: an invalid floor throws with its reason, and
    // an empty one returns false without touching the database.
    const QString why = floorRefusal(floor);
    if (!why.isEmpty())
        throw VkException(why);
    if (floor.sections.empty() && floor.printers.empty())
        return false;
    return writeOperation(
        [&] {
            // An existing floor is never merged or overwritten; the import only fills a terminal
            // whose floor is still empty.
            if (!dao(m_sectionTable).floorIsEmpty())
                return false;
            for (const ImportPrinter& p : floor.printers) {
                PrinterEntity e;
                e.code = p.code;
                e.name = VkPlatform::cleanText(p.name, printerNameWidth);
                e.model_id = VkPlatform::cleanText(p.modelId, printerModelWidth);
                e.address = VkPlatform::cleanText(p.address, printerAddressWidth);
                dao(m_printer).insert(e);
            }
            auto node = [](const QString& name, const QString& label, int type, int parentId) {
                SectionTableEntity e;
                e.parentId = parentId;
                e.type = type;
                e.name = VkPlatform::cleanText(name, nodeNameWidth);
                e.displayLabel = VkPlatform::cleanText(label, nodeNameWidth);
                return e;
            };
            // Each node's tree path is derived from its parent's id, so a section goes in before its tables.
            for (const ImportSection& s : floor.sections) {
                // The id the insert returns becomes the parent of the section's tables and the key
                // of its printer rules; -1 marks a top-level node.
                const int sectionId = dao(m_sectionTable).insert(node(s.name, s.displayLabel, s.type, -1));
                for (const ImportTable& t : s.tables)
                    dao(m_sectionTable).insert(node(t.name, t.displayLabel, t.type, sectionId));
                for (const ImportPrinterRule& r : s.printerRules)
                    dao(m_printerSelection).insert(sectionId, r.whenPrinterCode, r.usePrinterCode);
            }
            return true;
        },
        [](bool stored) { return stored; });
}

// An unknown user counts as inactive, just like one switched off.
bool RPBaseSql::isUserActive(const QString& userKey)
{
    auto u = readOperation([&] { return dao(m_user).findUser(userKey); });
    return u && u->active;
}

// Returns an empty string on success and otherwise the message to show. The active user is cleared
// first, so a failed or throttled attempt leaves nobody logged in.
QString RPBaseSql::login(const QString& code, const QString& password)
{
    Session::setActiveUser(nullptr);
    const QString terminal = AppSettings::getString(SettingKey::terminalId);
    LoginThrottle& throttle = LoginThrottle::instance();
    // Throttling is per terminal and user code. A throttled attempt never reaches the database and
    // is not recorded as another failure.
    if (const int wait = throttle.secondsToWait(terminal, code))
        return QCoreApplication::translate("RPBaseSql", "Too many wrong passwords; try again in %1 s")
            .arg(wait);
    auto user = readOperation([&] { return dao(m_user).login(code, password); });
    if (!user) {
        // Only wrong credentials count against the throttle; a successful login reports succeeded
        // instead.
        throttle.failed(terminal, code);
        return QCoreApplication::translate("RPBaseSql", "Invalid credentials");
    }
    throttle.succeeded(terminal, code);
    Session::setActiveUser(std::move(user));
    return QString();
}

std::unique_ptr<RDtoProductCategory> RPBaseSql::loadMenu()
{
    return readOperation([&] { return readMenu(); });
}

namespace
{

// The menu statement's columns, in the order it selects them.
enum MenuColumn {
    mGroupCode,
    mItemOrder,
    mBarcode,
    mName,
    mPlu,
    mUnit,
    mSaleType,
    mDepartment,
    mPrice,
    mTaxRate,
    mLane,
    mProductGroup,
    mNoSaleReason,
    mSpecialCode,
    mPromotion,
    mBonus,
    mSmilecard,
    mBundles,
    mVariants,
    mPrices,
    mImages,
    mMultiplier,
    mColumnCount
};

// Each entry is the name or alias the menu statement gives the column at the same position, and
// both row sources check them.
const char* const menuColumnNames[mColumnCount] = {"menu_group_code",
                                                   "item_order_no",
                                                   "barcode",
                                                   "name",
                                                   "plu",
                                                   "unit",
                                                   "sale_type",
                                                   "department_code",
                                                   "price",
                                                   "tax_rate",
                                                   "lane_number",
                                                   "group_code",
                                                   "no_sale_reason",
                                                   "special_code",
                                                   "promotion_applicable",
                                                   "bonus_applicable",
                                                   "smilecard_applicable",
                                                   "has_bundles",
                                                   "has_variants",
                                                   "has_prices",
                                                   "has_images",
                                                   "uses_multiplier"};

// Gives readMenu one way to walk the menu rows, through the driver or straight from SQLite. flag
// is true only for the value 1, so null and every other number read as false.
class MenuRows
{
public:
    virtual ~MenuRows() = default;
    virtual bool next() = 0;
    virtual QString text(MenuColumn c) = 0;
    // Null reads as 0.
    virtual qint64 number(MenuColumn c) = 0;
    bool flag(MenuColumn c) { return number(c) == 1; }
};

// Through the Qt driver, columns found by name once.
class DriverMenuRows : public MenuRows
{
public:
    // The statement runs at construction. Column positions are found by name once, so this path
    // does not depend on the select order, and a missing column throws before any row is read.
    DriverMenuRows(const QString& connection, const QString& sql) : m_q(connection)
    {
        m_q.setForwardOnly(true);
        m_q.prepare(sql);
        m_q.exec();
        const QSqlRecord record = m_q.record();
        for (int c = 0; c < mColumnCount; ++c) {
            m_index[c] = record.indexOf(QLatin1String(menuColumnNames[c]));
            if (m_index[c] < 0)
                throw VkDBException(QCoreApplication::translate("DaoQuery", "No column %1 in the result")
                                        .arg(QLatin1String(menuColumnNames[c])),
                                    connection, sql);
        }
    }
    bool next() override { return m_q.next(); }
    QString text(MenuColumn c) override { return m_q.value(m_index[c]).toString(); }
    qint64 number(MenuColumn c) override { return m_q.value(m_index[c]).toLongLong(); }

private:
    DaoQuery m_q;
    int m_index[mColumnCount];
};

// Straight from SQLite: the driver would turn every cell of a hundred thousand rows into a value
// first. Repeated texts (units, departments, group codes) share one string instead of a copy each.
class SqliteMenuRows : public MenuRows
{
public:
    // Unlike the driver path, this one needs the columns in MenuColumn order: each position's name
    // must equal menuColumnNames, or the statement is finalized and the constructor throws.
    SqliteMenuRows(sqlite3* db, const QString& connection, const QString& sql) : m_db(db)
    {
        const QByteArray utf8 = sql.toUtf8();
        if (sqlite3_prepare_v2(db, utf8.constData(), utf8.size(), &m_stmt, nullptr) != SQLITE_OK) {
            const QString error = QString::fromUtf8(sqlite3_errmsg(db));
            // sqlite3_finalize accepts a null statement, so this is harmless when the prepare
            // produced none.
            sqlite3_finalize(m_stmt);
            m_stmt = nullptr;
            throw VkDBException(error, connection, sql);
        }
        m_connection = connection;
        m_sql = sql;
        for (int c = 0; c < mColumnCount; ++c)
            if (qstrcmp(sqlite3_column_name(m_stmt, c), menuColumnNames[c]) != 0) {
                sqlite3_finalize(m_stmt);
                m_stmt = nullptr;
                throw VkDBException(QCoreApplication::translate("DaoQuery", "No column %1 in the result")
                                        .arg(QLatin1String(menuColumnNames[c])),
                                    connection, sql);
            }
    }
    ~SqliteMenuRows() override { sqlite3_finalize(m_stmt); }
    // A copy would finalize the same statement twice, so copying is disabled.
    SqliteMenuRows(const SqliteMenuRows&) = delete;
    SqliteMenuRows& operator=(const SqliteMenuRows&) = delete;

    bool next() override
    {
        // Any step result other than a row or the end throws, carrying SQLite's message and the
        // numeric result code.
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        throw VkDBException(QString::fromUtf8(sqlite3_errmsg(m_db)), m_connection, m_sql,
                            QString::number(rc));
    }
    // A null cell reads as an empty QString. For a shared column the last bytes seen are kept, and
    // an unchanged value returns the same QString, whose data is then shared instead of decoded
    // again.
    QString text(MenuColumn c) override
    {
        const char* t = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, c));
        if (!t)
            return QString();
        const int n = sqlite3_column_bytes(m_stmt, c);
        if (!shared(c))
            return QString::fromUtf8(t, n);
        Last& last = m_last[c];
        if (last.bytes.size() != n || memcmp(last.bytes.constData(), t, size_t(n)) != 0) {
            last.bytes = QByteArray(t, n);
            last.text = QString::fromUtf8(t, n);
        }
        return last.text;
    }
    qint64 number(MenuColumn c) override { return sqlite3_column_int64(m_stmt, c); }

private:
    // Only columns whose values repeat across many rows qualify; names, barcodes and PLUs are
    // decoded fresh each time.
    static bool shared(MenuColumn c)
    {
        return c == mGroupCode || c == mUnit || c == mSaleType || c == mDepartment || c == mProductGroup ||
               c == mNoSaleReason || c == mSpecialCode || c == mLane;
    }
    struct Last {
        QByteArray bytes;
        QString text;
    };
    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
    QString m_connection, m_sql;
    Last m_last[mColumnCount];
};

} // namespace

std::unique_ptr<RDtoProductCategory> RPBaseSql::readMenu()
{
    // The tree first, from the few group rows in path order: a category's path comes before its
    // groups'. The products then come unsorted and are put in order here: sorting a hundred
    // thousand joined rows was most of the statement's time.
    DaoQuery gq(m_connection);
    gq.setForwardOnly(true);
    gq.prepare(QStringLiteral(
        "select group_code,name,group_path,order_no,active from POS_MENU_GROUP order by group_path"));
    gq.exec();
    auto root = std::make_unique<RDtoProductCategory>();
    QHash<QString, RDtoProductCategory*> categories;
    QHash<QString, RDtoProductGroup*> groups;
    // The back office's order, which the paths do not keep once there are ten siblings.
    QHash<const void*, int> order;
    // Other programs on a shared database switch a category off and leave its groups on.
    QSet<QString> switchedOff;
    // Group rows arrive in path order, so a category is always known before its groups are
    // reached.
    while (gq.next()) {
        RowReader r(gq);
        const QString code = r.text("group_code");
        const QString name = r.text("name");
        const QString path = r.text("group_path");
        const int orderNo = r.integer("order_no");
        const bool active = r.flag("active");
        // Level by dots: at most one for the root, two for a category and more for a group,
        // matching the paths importMenu writes.
        const int dots = path.count(QLatin1Char('.'));
        // An inactive node is skipped. Only an inactive category is remembered, so its groups can
        // be left out below with a warning rather than an error.
        if (!active) {
            if (dots == 2)
                switchedOff.insert(code);
            continue;
        }
        // Only the first active node at root level names the root; any later one is skipped.
        if (dots <= 1) {
            if (root->group_code.isEmpty()) {
                root->group_code = code;
                root->name = name;
                root->group_path = path;
            }
            continue;
        }
        if (dots == 2) {
            // For a new code, operator[] inserts a null slot that is filled right away, so a
            // repeated category row is ignored.
            RDtoProductCategory*& cat = categories[code];
            if (!cat) {
                cat = new RDtoProductCategory;
                cat->group_code = code;
                cat->name = name;
                cat->group_path = path;
                root->categories.append(cat);
                order.insert(cat, orderNo);
                // Products placed straight in a category go to a group of the category's own name,
                // ahead of its other groups; it is dropped again if none come.
                auto* own = new RDtoProductGroup;
                own->group_code = code;
                own->name = name;
                cat->groups.append(own);
                // Registered under the category's own code, so menu items filed directly under the
                // category land in this group.
                groups.insert(code, own);
            }
            continue;
        }
        // The category is the second part of the path; for example, "M1.C.G." gives "C". A group
        // whose category is neither known nor switched off throws.
        const QString categoryCode = path.section(QLatin1Char('.'), 1, 1);
        RDtoProductCategory* cat = categories.value(categoryCode);
        if (!cat && switchedOff.contains(categoryCode)) {
            QLOG_WARN().noquote() << QStringLiteral("Menu group %1 left out: its category %2 is switched off")
                                         .arg(code, categoryCode);
            continue;
        }
        if (!cat)
            throw VkException(
                QCoreApplication::translate("RPBaseSql", "Kategori %1 bulunamadı").arg(categoryCode));
        // The first row for a group code wins, as with categories.
        RDtoProductGroup*& grp = groups[code];
        if (!grp) {
            grp = new RDtoProductGroup;
            grp->group_code = code;
            grp->name = name;
            cat->groups.append(grp);
            order.insert(grp, orderNo);
        }
    }
    gq.finish();

    // The scheduled price replaces the product's price once update_price_after has passed,
    // compared with the database's current timestamp in that dialect's own syntax.
    const QString d = Db::datetimeSql(m_connection, QStringLiteral("p.update_price_after"));
    // Only items in sub-groups, of active products whose sale type is not B, are selected. The
    // left join keeps products without a department; their null tax rate reads as 0.
    const QString sql =
        QStringLiteral(
            "select i.group_code as menu_group_code,i.order_no as item_order_no,p.barcode,p.name,p.plu,p.unit,p.sale_type,p.department_code,(case when %1<=%2 then p.update_price_value else p.price end) as price,d.tax_rate,p.lane_number,p.group_code,p.no_sale_reason,p.special_code,p.promotion_applicable,p.bonus_applicable,p.smilecard_applicable,p.has_bundles,p.has_variants,p.has_prices,p.has_images,p.uses_multiplier from POS_MENU_GROUP_ITEM i join POS_MENU_GROUP g on (g.group_code=i.group_code and g.sub_group=1) join POS_PRODUCT p on (p.barcode=i.barcode and p.sale_type<>'B' and p.active=1) left join POS_DEPARTMENT d on (d.code=p.department_code)")
            .arg(d, Db::currentTimestampSql(m_connection));
    std::unique_ptr<MenuRows> rows;
    if (sqlite3* db = Db::sqliteHandle(m_connection))
        rows = std::make_unique<SqliteMenuRows>(db, m_connection, sql);
    else
        rows = std::make_unique<DriverMenuRows>(m_connection, sql);
    MenuRows& r = *rows;
    // Each group's products with their place in it, ordered once all are read.
    using Placed = std::vector<std::pair<int, RDtoProduct*>>;
    QHash<RDtoProductGroup*, Placed> placed;
    // Rows mostly come by group: the group found for the last row serves the following ones.
    QString lastCode;
    Placed* lastTarget = nullptr;
    try {
        while (r.next()) {
            const QString code = r.text(mGroupCode);
            // The group is looked up again only when the code changes. A skipped row does not set
            // lastCode, so the next row with the same unknown code is looked up and skipped again.
            if (!lastTarget || code != lastCode) {
                RDtoProductGroup* group = groups.value(code);
                // A group switched off, or under a category that is.
                if (!group)
                    continue;
                lastCode = code;
                lastTarget = &placed[group];
            }
            const QString barcode = r.text(mBarcode);
            auto* p = new RDtoProduct;
            p->barcode = barcode;
            p->name = r.text(mName);
            p->plu = r.text(mPlu);
            p->unit = r.text(mUnit);
            p->sale_type = r.text(mSaleType);
            p->department_code = r.text(mDepartment);
            p->price = int(r.number(mPrice));
            p->tax_rate = int(r.number(mTaxRate));
            p->lane_number = r.text(mLane);
            p->group_code = r.text(mProductGroup);
            p->no_sale_reason = r.text(mNoSaleReason);
            p->special_code = r.text(mSpecialCode);
            p->promotion_applicable = r.flag(mPromotion);
            p->bonus_applicable = r.flag(mBonus);
            p->smilecard_applicable = r.flag(mSmilecard);
            p->has_bundles = r.flag(mBundles);
            p->has_variants = r.flag(mVariants);
            p->has_prices = r.flag(mPrices);
            p->uses_multiplier = r.flag(mMultiplier);
            // Pictures are stored under the product's barcode and read when its group is first shown.
            if (r.flag(mImages))
                p->image = barcode;
            // Each product is kept with its item order from the row; the real order is set after
            // all rows are read.
            lastTarget->emplace_back(int(r.number(mItemOrder)), p);
        }
    } catch (...) {
        // Nothing is in the tree yet: the products read so far go with it.
        for (const Placed& list : qAsConst(placed))
            for (const auto& entry : list)
                delete entry.second;
        throw;
    }
    // The statement is released before the in-memory sorting and tree building.
    rows.reset();
    // The back office's place, then the name. The rows come mostly in place order already.
    auto byPlace = [](const Placed::value_type& a, const Placed::value_type& b) {
        return a.first != b.first ? a.first < b.first : a.second->name < b.second->name;
    };
    for (auto it = placed.begin(); it != placed.end(); ++it) {
        Placed& list = it.value();
        if (!std::is_sorted(list.begin(), list.end(), byPlace))
            std::stable_sort(list.begin(), list.end(), byPlace);
        QList<RDtoProduct*>& products = it.key()->products;
        products.reserve(int(list.size()));
        for (const auto& entry : list)
            products.append(entry.second);
    }
    for (RDtoProductCategory* cat : qAsConst(root->categories)) {
        RDtoProductGroup* own = cat->groups.value(0);
        // A category's own group is always its first, so only the first entry needs checking.
        if (own && own->group_code == cat->group_code && own->products.isEmpty()) {
            cat->groups.removeFirst();
            delete own;
        }
    }
    // Order numbers are keyed by pointer for categories and groups alike. A category's own group
    // has none and reads as 0, and stable_sort keeps it ahead even of other groups numbered 0.
    auto byOrder = [&order](const void* a, const void* b) { return order.value(a) < order.value(b); };
    std::stable_sort(root->categories.begin(), root->categories.end(), byOrder);
    for (RDtoProductCategory* cat : qAsConst(root->categories))
        std::stable_sort(cat->groups.begin(), cat->groups.end(), byOrder);
    return root;
}

// False when the level has no extra rights record at all.
bool RPBaseSql::levelHasExtraRight(const QString& level, int right)
{
    return readOperation([&] {
        const std::unique_ptr<ExtraAuthorizationEntity> rights = dao(m_extraAuthorization).find(level);
        return rights && rights->hasRight(right);
    });
}

// Sets and returns the same text; an id with no type 1 picture gives an empty string.
QString RPBaseSql::productImage(const QString& imageId, QString& image)
{
    image = readOperation([&] { return dao(m_image).images(1, {imageId}).value(imageId); });
    return image;
}

// Null when the sale is not found, optionally only when it belongs to the given table. The lines
// come with bonus data and clerk names.
std::unique_ptr<RDtoSale> RPBaseSql::loadSale(qint64 saleId, qint64 sectionTableId)
{
    return readOperation([&]() -> std::unique_ptr<RDtoSale> {
        auto sale = std::make_unique<RDtoSale>();
        if (!dao(m_sale).loadSale(saleId, *sale, sectionTableId))
            return nullptr;
        SaleItemDao::ItemQuery what;
        what.withBonus = true;
        what.withClerkName = true;
        dao(m_saleItem).listItems(sale->items, sale->id, what);
        return sale;
    });
}

std::unique_ptr<RDtoSale> RPBaseSql::startSale(int saleType, const QString& terminalId,
                                               const CustomerEntity* customer, const RDtoProduct& product,
                                               const LineValues& values, qint64 phoneCallId,
                                               const bool* skipReload)
{
    // The number, the document and its first line are one transaction: a refused line leaves no
    // empty sale behind, and no other terminal takes the same number meanwhile.
    auto sale = std::make_unique<RDtoSale>();
    // Stays Failed unless a line is stored, which the check after the write relies on.
    qint64 lineId = SaleItemCode::Failed;
    bool joined = false;
    try {
        writeOperation(
            [&] {
                SaleDao& sales = dao(m_sale);
                if (values.sectionTableId >= 0 && joinOpenSale(values.sectionTableId, *sale)) {
                    // Another terminal opened the table's sale first: the line goes there.
                    joined = true;
                    lineId = storeLine(*sale, product, -1, values);
                    return lineId;
                }
                // The document number is taken inside the same transaction as the sale that uses
                // it.
                const int number = sales.nextDocumentNumber(saleType);
                SaleDao::NewSale n;
                n.type = saleType;
                n.documentNumber = number;
                n.price = product.price;
                n.terminalId = terminalId;
                n.customer = customer;
                n.sectionTableId = values.sectionTableId;
                n.phoneCallId = phoneCallId;
                sale->id = sales.insertSale(n);
                sale->type = saleType;
                sale->document_number = number;
                sale->terminal_id = terminalId;
                sale->started_by = Session::activeUserKey();
                sale->section_table_id = values.sectionTableId;
                // With newSale set, storeLine recounts the totals instead of adding to totals that
                // were never started.
                lineId = storeLine(*sale, product, -1, values, true);
                return lineId;
            },
            [](qint64 id) { return id >= 0; });
    } catch (const VkDBException& e) {
        lineRefused(e);
    }
    // A negative line id without an exception, for example a line the item DAO turned down, still
    // ends in an error for the caller.
    if (lineId < 0)
        throw VkException(QCoreApplication::translate("RPBaseSql", "Unable to add sale item"));
    if (joined) {
        if (skipReload && *skipReload)
            return sale;
        // The caller shows the whole sale it joined, not only the line it added.
        auto whole = loadSale(sale->id);
        if (!whole)
            throw VkException(
                QCoreApplication::translate("RPBaseSql", "Unable to read sale item from Repository"));
        return whole;
    }
    // A null skipReload means reload; only the new line is read back and put first in the
    // in-memory sale.
    if (!(skipReload && *skipReload))
        reloadLine(*sale, lineId);
    return sale;
}

bool RPBaseSql::joinOpenSale(qint64 sectionTableId, RDtoSale& sale)
{
    // Terminals opening the same table queue here: PostgreSQL holds the table's row until this
    // transaction ends; SQLite's write transaction holds the whole file already. The one that waited
    // then finds the sale the first one committed.
    if (!Db::isSqlite(m_connection)) {
        DaoQuery q(m_connection);
        q.setForwardOnly(true);
        // The selected row itself is never used; the query exists only to take the row lock.
        q.prepare(QStringLiteral("select id from POS_SECTION_TABLE where id=:id for update"));
        q.bindValue(QStringLiteral(":id"), sectionTableId);
        q.exec();
        q.finish();
    }
    // Looks for an open sale by table alone, with no sale id; false means this terminal opens a
    // new sale.
    if (!dao(m_sale).loadSale(-1, sale, sectionTableId))
        return false;
    // A joined sale whose items are locked or which is closed makes this throw
    // VkSaleLockedException, so no line is added to it.
    lockSaleForEdit(sale.id);
    return true;
}

qint64 RPBaseSql::storeLine(RDtoSale& sale, const RDtoProduct& product, qint64 parentId, const LineValues& v,
                            bool newSale)
{
    RDtoSaleItem line;
    line.sale_id = sale.id;
    line.product_barcode = product.barcode;
    line.entered_barcode = product.entered_code;
    line.product_name = product.name;
    line.product_plu = product.plu;
    line.unit = product.unit;
    line.department_code = product.department_code;
    line.lane_number = product.lane_number;
    line.group_code = product.group_code;
    line.special_code = product.special_code;
    line.tax_rate = product.tax_rate;
    // A product without a sale type is stored as type "H".
    line.sale_type = product.sale_type.isEmpty() ? QStringLiteral("H") : product.sale_type;
    line.was_promotion_applicable = product.promotion_applicable;
    line.was_bonus_applicable = product.bonus_applicable;
    line.was_smilecard_applicable = product.smilecard_applicable;
    // A price of 0 in the values means the product's own price is used.
    line.initial_unit_price = v.price == 0 ? product.price : v.price;
    line.parent_id = parentId;
    line.selection_type = v.selectionType;
    line.initial_quantity = v.quantity;
    line.quantity_multiplier = v.multiplier;
    line.unit_price = v.unitPrice;
    line.total_price = v.lineTotal;
    line.discount_rate = v.discountRate;
    line.discount_total = v.discountTotal;
    line.vat_total = v.vat;
    line.price_number = v.priceNumber;
    line.instalment_count = v.instalmentCount;
    line.salesclerk = v.salesclerk;
    line.delivery_type = v.deliveryType;
    line.serial_no = v.serialNo;
    line.section_table_id = v.sectionTableId;
    line.section_table_chair = v.chair;
    line.medicine_order_number = v.medicineOrderNumber;
    line.medicine_part_number = v.medicinePartNumber;
    line.medicine_last_date = v.medicineLastDate;
    line.medicine_special_code = v.medicineSpecialCode;
    // A statement the database refuses throws: the caller's operation rolls back whole.
    SaleItemDao::TotalsDelta added;
    const qint64 id = dao(m_saleItem).insertItem(sale.id, sale.type, line, &added);
    // A plain new line adds its own money; summing every line again on each entry made a long
    // check's entries cost more the longer it grew. A cancellation changes other lines: recount.
    if (id >= 0 && added.saleId == sale.id && !newSale)
        dao(m_sale).addToTotals(sale.id, added.amount, added.vat);
    else if (id >= 0)
        dao(m_sale).updateTotals(sale.id);
    return id;
}

// Reads only the given line, puts it first in sale.items and recomputes the in-memory totals. A
// missing line throws, and the unique_ptr frees the unused item on that path.
void RPBaseSql::reloadLine(RDtoSale& sale, qint64 id)
{
    SaleItemDao::ItemQuery what;
    what.withBonus = true;
    what.newestFirst = true;
    what.itemId = id;
    DaoQuery& q = dao(m_saleItem).itemQuery(sale.id, what);
    const bool found = q.next();
    auto item = std::make_unique<RDtoSaleItem>();
    if (found)
        SaleItemDao::fillItem(q, *item);
    q.finish();
    if (!found)
        throw VkException(
            QCoreApplication::translate("RPBaseSql", "Unable to read sale item from Repository"));
    sale.items.prepend(item.release());
    sale.recomputeTotals();
}

// Returns the new line's id or a negative code; the line is read back unless skipReload points to
// true. Locking first means a locked or closed sale throws before any insert.
qint64 RPBaseSql::addSaleItem(RDtoSale& sale, const RDtoProduct& product, qint64 parentId,
                              const LineValues& v, const bool* skipReload)
{
    qint64 id = SaleItemCode::Failed;
    try {
        id = writeOperation(
            [&] {
                lockSaleForEdit(sale.id);
                return storeLine(sale, product, parentId, v);
            },
            [](qint64 r) { return r >= 0; });
    } catch (const VkDBException& e) {
        lineRefused(e);
    }
    if (id >= 0 && !(skipReload && *skipReload))
        reloadLine(sale, id);
    return id;
}

// Adds to an existing line with the same barcode and multiplier instead of storing a new one; a
// multiplier of zero or less is taken as QuantityOne. Failed means the caller should add a new
// line.
qint64 RPBaseSql::mergeSaleItem(qint64 saleId, const QString&, const QString& barcode, qint64 multiplier,
                                qint64 quantity)
{
    try {
        return writeOperation(
            [&]() -> qint64 {
                lockSaleForEdit(saleId);
                const qint64 candidate =
                    dao(m_saleItem)
                        .findMergeCandidate(saleId, barcode, multiplier <= 0 ? QuantityOne : multiplier);
                if (candidate < 0)
                    return SaleItemCode::Failed;
                SaleItemDao::TotalsDelta moved;
                if (dao(m_saleItem).addQuantity(candidate, quantity, false, &moved) < 0)
                    return SaleItemCode::Failed;
                // Totals move by the delta the quantity change reports, with no recount.
                dao(m_sale).addToTotals(saleId, moved.amount, moved.vat);
                return candidate;
            },
            [](qint64 r) { return r >= 0; });
    } catch (const VkSaleLockedException&) {
        throw;
    } catch (const VkException& e) {
        QLOG_WARN() << "Merge failed:" << e.message;
        return SaleItemCode::Failed;
    }
}

// -1 tells the caller the count failed, as distinct from zero active users.
int RPBaseSql::activeUserCount()
{
    try {
        ensureConnected();
        return dao(m_user).activeUserCount();
    } catch (const VkException& e) {
        QLOG_ERROR() << "Active users could not be counted:" << e.message;
        afterFailure();
        return -1;
    }
}

// Maps the stored columns back to a rule: barcode_length becomes prefixLength and value_length
// becomes dataLength, the reverse of the mapping in importMenu.
std::unique_ptr<RDtoCodeRule> RPBaseSql::findCodeRule(const QString& code)
{
    auto e = readOperation([&] { return dao(m_codeWPQ).find(code); });
    if (!e)
        return nullptr;
    auto r = std::make_unique<RDtoCodeRule>();
    r->type = e->type;
    r->prefixLength = e->barcode_length;
    r->dataLength = e->value_length;
    return r;
}

std::unique_ptr<RDtoProduct> RPBaseSql::findProduct(const QString& code, bool bulk)
{
    auto e = readOperation([&] { return dao(m_product).findProduct(code, bulk); });
    if (!e)
        return nullptr;
    // The code as entered is kept on the product, which may differ from its stored barcode.
    return std::make_unique<RDtoProduct>(toProduct(*e, code));
}

bool RPBaseSql::isProductBannedForCustomer(const QString& customerCode, const QString& plu,
                                           const QString& barcode)
{
    // A sale without a customer bans nothing. Otherwise the product is checked by PLU when it has
    // one, or else by barcode.
    if (customerCode.isEmpty())
        return false;
    return readOperation(
        [&] { return dao(m_customerBannedProduct).isBanned(customerCode, plu.isEmpty() ? barcode : plu); });
}

void RPBaseSql::bundledProducts(std::vector<BundledProductEntity>& list, const QString& barcode,
                                int autoSelect, bool all)
{
    readOperation([&] { dao(m_bundledProduct).bundledProducts(list, barcode, autoSelect, all); });
}

// Appends to the list without clearing it.
void RPBaseSql::productPrices(std::vector<RDtoProductPrice>& list, const QString& barcode)
{
    std::vector<ProductPriceEntity> prices;
    readOperation([&] { dao(m_product).prices(barcode, prices); });
    for (const auto& p : prices)
        list.push_back({p.price_number, p.price, p.instalment_count});
}

void RPBaseSql::users(std::vector<UserEntity>& list, int type)
{
    readOperation([&] { dao(m_user).users(type, list); });
}

int RPBaseSql::sectionTables(std::vector<SectionTableEntity>& list, int parentId, int typeFrom, int typeTo)
{
    return readOperation([&] { return dao(m_sectionTable).children(list, parentId, typeFrom, typeTo); });
}

void RPBaseSql::openTableSummaries(std::vector<TableStatus>& list, int parentId, bool onlyOpen, int typeFrom,
                                   int typeTo, bool includeInactive, const QList<int>& parentIds)
{
    readOperation([&] {
        dao(m_sectionTable)
            .tableStatus(list, parentId, onlyOpen, typeFrom, typeTo, includeInactive, parentIds);
    });
}

// False for a missing or closed sale, and on any VkException, which is logged. The sale lock is
// taken before the flag changes.
bool RPBaseSql::setItemsLocked(qint64 saleId, bool locked, bool markBillPrinted)
{
    try {
        return writeOperation(
            [&] {
                const SaleSyncDao::State state = dao(m_saleSync).lockSale(saleId);
                if (state == SaleSyncDao::State::Missing || state == SaleSyncDao::State::Closed)
                    return false;
                dao(m_sale).setItemsLocked(saleId, locked, markBillPrinted);
                return true;
            },
            [](bool done) { return done; });
    } catch (const VkException& e) {
        QLOG_ERROR() << "Sale could not be locked:" << e.message;
        return false;
    }
}

// Locks the sale through the line, then moves the totals by the delta reported for the sale that
// line belongs to.
qint64 RPBaseSql::changeItemQuantity(qint64 itemId, qint64 delta)
{
    try {
        return writeOperation(
            [&] {
                lockSaleOfItemForEdit(itemId);
                SaleItemDao::TotalsDelta moved;
                const qint64 result = dao(m_saleItem).addQuantity(itemId, delta, false, &moved);
                if (result >= 0)
                    dao(m_sale).addToTotals(moved.saleId, moved.amount, moved.vat);
                return result;
            },
            [](qint64 r) { return r >= 0; });
    } catch (const VkSaleLockedException&) {
        throw;
    } catch (const VkException& e) {
        QLOG_WARN() << "Quantity change failed:" << e.message;
        return SaleItemCode::Failed;
    }
}

namespace
{
[[noreturn]] void refuseLocked()
{
    throw VkSaleLockedException(QCoreApplication::translate(
        "RPBaseSql", "This sale is locked because its bill was printed; unlock it before changing it."));
}

// A paid or cancelled sale is history: no line of it changes again.
[[noreturn]] void refuseClosed()
{
    throw VkSaleLockedException(
        QCoreApplication::translate("RPBaseSql", "Bu satış kapatılmış; artık değiştirilemez."));
}

// Only ItemsLocked and Closed throw; any other state, Missing included, returns normally.
void refuseUnlessOpen(SaleSyncDao::State state)
{
    if (state == SaleSyncDao::State::ItemsLocked)
        refuseLocked();
    if (state == SaleSyncDao::State::Closed)
        refuseClosed();
}
} // namespace

void RPBaseSql::lockSaleForEdit(qint64 saleId)
{
    refuseUnlessOpen(dao(m_saleSync).lockSale(saleId));
}

void RPBaseSql::lockSaleOfItemForEdit(qint64 itemId)
{
    refuseUnlessOpen(dao(m_saleSync).lockSaleOfItem(itemId));
}

QString RPBaseSql::sectionTableLabel(qint64 sectionTableId)
{
    // findById takes an int, so negative ids and ids above the int range answer an empty label,
    // just as an unknown table does.
    if (sectionTableId < 0 || sectionTableId > std::numeric_limits<int>::max())
        return QString();
    return readOperation([&] {
        const std::unique_ptr<SectionTableEntity> table = dao(m_sectionTable).findById(int(sectionTableId));
        if (!table)
            return QString();
        // The display label, when set, wins over the plain name; sectionTableLabel and formContext
        // follow the same rule.
        return table->displayLabel.isEmpty() ? table->name : table->displayLabel;
    });
}

QString RPBaseSql::tableChangeMarker(qint64 sectionTableId)
{
    return readOperation([&] { return dao(m_saleSync).tableMarker(sectionTableId); });
}

void RPBaseSql::rollback()
{
    Db::rollback(m_connection);
}

bool RPBaseSql::commit(bool throwOnError)
{
    return bool(Db::commit(m_connection, throwOnError));
}

// ---- printed forms and line actions ----

struct FormSource {
    // items owns every line that is read, while lines holds raw pointers into it, so lines is only
    // valid while its FormSource lives.
    std::unique_ptr<RDtoSale> sale; // as stored now: another terminal may have changed it
    PrintedForms::FormContext context;
    std::vector<std::unique_ptr<RDtoSaleItem>> items;
    PrintedForms::FormLines lines;
};

// Only the id of the passed sale is used: the sale is read again as stored. The context then gets
// the table label, customer text, courier, printing user, clock and terminal, and every variant of
// the sale keyed by line id. False for null or for a sale no longer stored.
bool RPBaseSql::formContext(const RDtoSale* sale, int lineWidth, int lineWidthSmall, FormSource& src)
{
    if (!sale)
        return false;
    src.sale = std::make_unique<RDtoSale>();
    if (!dao(m_sale).loadSale(sale->id, *src.sale))
        return false;
    const RDtoSale& s = *src.sale;
    PrintedForms::FormContext& c = src.context;
    c.sale = &s;
    c.lineWidth = lineWidth;
    c.lineWidthSmall = lineWidthSmall;
    if (s.section_table_id >= 0) {
        if (auto table = dao(m_sectionTable).findById(int(s.section_table_id)))
            c.tableLabel = table->displayLabel.isEmpty() ? table->name : table->displayLabel;
    }
    // The customer's current title and address; the copy kept with the sale when the record is gone.
    c.customerText = s.customer_title_address;
    if (!s.customer_code.isEmpty()) {
        if (auto customer = dao(m_customer).findCustomer(s.customer_code))
            c.customerText = customer->title_address;
    }
    if (!s.delivered_by.isEmpty()) {
        auto courier = dao(m_user).findUser(s.delivered_by);
        // A courier with no user record prints under the stored key.
        c.courierName = courier ? courier->name : s.delivered_by;
    }
    if (const ActiveUser* user = Session::activeUser())
        c.userName = user->name;
    c.now = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    c.terminalId = AppSettings::getString(SettingKey::terminalId);
    for (const SaleItemVariant& v : dao(m_saleItemVariant).variantsOfSale(s.id))
        src.lines.variants[v.sale_item_id].append(v);
    return true;
}

namespace
{
// Reads the sale's lines in form order (top-level lines by id, then the sub-lines) and keeps the
// top-level lines `keep` accepts with all their sub-lines.
template <class Keep>
void readFormLines(SaleItemDao& items, FormSource& src, SaleItemDao::QuantityMode mode, Keep&& keep)
{
    SaleItemDao::ItemQuery what;
    what.withClerkName = true;
    what.quantityMode = mode;
    DaoQuery q(items.connectionName);
    items.queryItems(q, src.sale->id, what);
    while (q.next()) {
        auto item = std::make_unique<RDtoSaleItem>();
        SaleItemDao::fillItem(q, *item);
        src.items.push_back(std::move(item));
    }
    q.finish();
    for (const auto& item : src.items) {
        if (item->parent_id >= 0)
            src.lines.subLines[item->parent_id].append(item.get());
        // A cancelling line only offsets another one; it is nobody's order or purchase.
        else if (item->initial_quantity > 0 && keep(*item))
            src.lines.topLevel.push_back(item.get());
    }
}

// A null list selects every line; an empty list selects none.
bool wanted(const QList<qint64>* itemIds, qint64 id)
{
    return !itemIds || itemIds->contains(id);
}

// Printer codes that are numbers sort as numbers ("2" before "10").
bool printerBefore(const KitchenRoute& a, const KitchenRoute& b)
{
    bool na = false, nb = false;
    const qint64 x = a.printer->code.toLongLong(&na), y = b.printer->code.toLongLong(&nb);
    if (na && nb && x != y)
        return x < y;
    if (na != nb)
        return na;
    return a.printer->code < b.printer->code;
}
} // namespace

std::vector<KitchenRoute> RPBaseSql::printKitchenOrders(qint64 saleId, const QList<qint64>* itemIds,
                                                        bool includePrinted)
{
    return readOperation([&] {
        std::vector<KitchenRoute> routes;
        QHash<QString, int> routeOfKey;     // code + "-" + tree path -> index in routes
        QHash<QString, int> routeOfPrinter; // printer code -> index in routes
        for (const SaleItemDao::KitchenRow& row :
             dao(m_saleItem).kitchenRouting(saleId, itemIds, includePrinted)) {
            // Any comma makes the list split on commas, otherwise on spaces, so "1,2" and "1 2"
            // both name printers 1 and 2.
            const QChar sep =
                row.printerCodes.contains(QLatin1Char(',')) ? QLatin1Char(',') : QLatin1Char(' ');
            for (const QString& part : row.printerCodes.split(sep, Qt::SkipEmptyParts)) {
                const QString code = part.trimmed();
                if (code.isEmpty())
                    continue;
                // Resolution is cached per code and tree path, so a table's rules are asked once
                // per printer code.
                const QString key = code + QLatin1Char('-') + row.treePath;
                auto known = routeOfKey.constFind(key);
                int index;
                if (known != routeOfKey.constEnd()) {
                    index = known.value();
                } else {
                    QString use = dao(m_printerSelection).resolvePrinter(code, row.treePath);
                    // A node's own printer (marked with "é") serves its bills; the kitchen keeps the code.
                    if (use.isEmpty() || use.startsWith(PrinterMarkup::FieldSeparator))
                        use = code;
                    // Different codes that resolve to the same printer share one route, so each
                    // printer gets a single job holding all its lines.
                    auto same = routeOfPrinter.constFind(use);
                    if (same != routeOfPrinter.constEnd()) {
                        index = same.value();
                    } else {
                        std::shared_ptr<PrinterEntity> printer = dao(m_printer).findPrinter(use);
                        if (!printer) {
                            // Routed anyway: the print then fails by the printer's name and the lines
                            // stay unsent, where dropping them would lose the order without a word.
                            QLOG_WARN() << "Kitchen printer" << use << "is not defined";
                            printer = std::make_shared<PrinterEntity>();
                            printer->code = use;
                            printer->name = use;
                        }
                        routes.push_back({printer, {}});
                        index = int(routes.size()) - 1;
                        routeOfPrinter.insert(use, index);
                    }
                    routeOfKey.insert(key, index);
                }
                // A line naming several printers joins the route of each one.
                routes[size_t(index)].itemIds.append(row.id);
            }
        }
        // stable_sort keeps lines in reading order within a printer and puts the printers in
        // printerBefore order.
        std::stable_sort(routes.begin(), routes.end(), printerBefore);
        return routes;
    });
}

// Leaves the lines empty when the sale is gone or reading fails; a failure is logged, not thrown.
void RPBaseSql::kitchenOrderText(QStringList& lines, const RDtoSale* sale, const QList<qint64>* itemIds,
                                 bool reprint, bool cancellation, int lineWidth, int lineWidthSmall,
                                 const QHash<qint64, qint64>* quantities, const QString* movedFrom)
{
    lines.clear();
    try {
        lines = readOperation([&] {
            FormSource src;
            if (!formContext(sale, lineWidth, lineWidthSmall, src))
                return QStringList();
            // A cancellation reads the lines that left force too. Without ids it lists those the
            // kitchen had and that are gone now: a line still in force is not to be cancelled.
            readFormLines(
                dao(m_saleItem), src,
                cancellation ? SaleItemDao::QuantityMode::NotCancelled : SaleItemDao::QuantityMode::Positive,
                [&](const RDtoSaleItem& i) {
                    if (itemIds)
                        return itemIds->contains(i.id);
                    // Without ids, a normal print takes every top-level line. A cancellation takes
                    // only lines with kitchen_printed_at set and a summarized quantity of 0.
                    return !cancellation || (!i.kitchen_printed_at.isEmpty() && i.summarized_quantity == 0);
                });
            return PrintedForms::kitchenOrder(src.context, src.lines, reprint, cancellation, quantities,
                                              movedFrom);
        });
    } catch (const VkException& e) {
        QLOG_ERROR() << "Kitchen order could not be read:" << e.message;
        lines.clear();
    }
}

// Only lines with a positive quantity are read, optionally narrowed to the given ids; a failure
// leaves an empty, logged result.
void RPBaseSql::billText(QStringList& lines, const RDtoSale* sale, const QList<qint64>* itemIds,
                         int lineWidth, int lineWidthSmall)
{
    lines.clear();
    try {
        lines = readOperation([&] {
            FormSource src;
            if (!formContext(sale, lineWidth, lineWidthSmall, src))
                return QStringList();
            readFormLines(dao(m_saleItem), src, SaleItemDao::QuantityMode::Positive,
                          [&](const RDtoSaleItem& i) { return wanted(itemIds, i.id); });
            return PrintedForms::bill(src.context, src.lines);
        });
    } catch (const VkException& e) {
        QLOG_ERROR() << "Bill could not be read:" << e.message;
        lines.clear();
    }
}

void RPBaseSql::tailorSlipText(QStringList& lines, const RDtoSale* sale, const QList<qint64>* itemIds,
                               int lineWidth, int lineWidthSmall)
{
    lines.clear();
    try {
        lines = readOperation([&] {
            FormSource src;
            if (!formContext(sale, lineWidth, lineWidthSmall, src))
                return QStringList();
            // Reads the lines that carry notes, optionally narrowed to the given ids.
            readFormLines(dao(m_saleItem), src, SaleItemDao::QuantityMode::WithNotes,
                          [&](const RDtoSaleItem& i) { return wanted(itemIds, i.id); });
            return PrintedForms::tailorSlips(src.context, src.lines);
        });
    } catch (const VkException& e) {
        QLOG_ERROR() << "Tailor slip could not be read:" << e.message;
        lines.clear();
    }
}

QList<RDtoSalePayment> RPBaseSql::salePayments(qint64 saleId)
{
    return readOperation([&] { return SalePaymentDao(m_connection).paymentsOfSale(saleId); });
}

void RPBaseSql::informationSlipText(QStringList& lines, qint64 saleId, int lineWidth, int lineWidthSmall)
{
    lines.clear();
    try {
        lines = readOperation([&] {
            RDtoSale ref;
            ref.id = saleId;
            FormSource src;
            if (!formContext(&ref, lineWidth, lineWidthSmall, src))
                return QStringList();
            const RDtoSale& sale = *src.sale;
            // Only a closed sale has tenders to show; a cancelled one was never paid.
            if (sale.finished_at.isEmpty() || !sale.canceled_at.isEmpty())
                return QStringList();
            // The slip names who took the money, whoever prints it.
            if (auto cashier = dao(m_user).findUser(sale.finished_by))
                src.context.userName = cashier->name;
            readFormLines(dao(m_saleItem), src, SaleItemDao::QuantityMode::Positive,
                          [](const RDtoSaleItem&) { return true; });
            // The payments are read in the same read operation as the lines, so the slip shows one
            // consistent state.
            return PrintedForms::informationSlip(src.context, src.lines,
                                                 SalePaymentDao(m_connection).paymentsOfSale(saleId));
        });
    } catch (const VkException& e) {
        QLOG_ERROR() << "Information slip could not be read:" << e.message;
        lines.clear();
    }
}

// Only a closed sale is refused; lines of a sale with locked items can still be marked or cleared.
bool RPBaseSql::markKitchenPrinted(qint64 saleId, const QList<qint64>& itemIds, bool clear)
{
    return tryWrite("Kitchen marking", [&] {
        if (dao(m_saleSync).lockSale(saleId) == SaleSyncDao::State::Closed)
            return false;
        dao(m_saleItem).markKitchenPrinted(saleId, itemIds, clear);
        return true;
    });
}

// A missing or closed sale is refused. With lockSale set, the items are locked and the bill is
// marked printed in the same write.
bool RPBaseSql::markBillPrinted(qint64 saleId, const QList<qint64>* itemIds, bool lockSale)
{
    return tryWrite("Bill marking", [&] {
        const SaleSyncDao::State state = dao(m_saleSync).lockSale(saleId);
        if (state == SaleSyncDao::State::Missing || state == SaleSyncDao::State::Closed)
            return false;
        dao(m_saleItem).markBillPrinted(saleId, itemIds);
        if (lockSale)
            dao(m_sale).setItemsLocked(saleId, true, true);
        return true;
    });
}

bool RPBaseSql::cancelItems(qint64 saleId, const QList<qint64>& itemIds)
{
    const QList<qint64> ids = distinctIds(itemIds);
    if (ids.isEmpty())
        return false;
    return tryWrite("Cancelling lines", [&] {
        lockSaleForEdit(saleId);
        // Every line must be a top-level line of this sale still in force, or nothing is cancelled.
        if (dao(m_saleItem).countTopLevel(saleId, ids, true) != ids.size())
            return false;
        for (qint64 id : ids)
            if (dao(m_saleItem).cancelLine(id, -1) < 0)
                return false;
        // Cancelling lines changes other lines, so the totals are recounted in full rather than
        // moved by a delta.
        dao(m_sale).updateTotals(saleId);
        return true;
    });
}

bool RPBaseSql::setItemsReturned(qint64 saleId, const QList<qint64>& itemIds, bool returned)
{
    const QList<qint64> ids = distinctIds(itemIds);
    if (ids.isEmpty())
        return false;
    // Same lock and count check as cancelItems, but with countTopLevel's last argument false.
    // Clearing the mark sets InHouse, whatever type the line had before.
    return tryWrite("Marking returned lines", [&] {
        lockSaleForEdit(saleId);
        if (dao(m_saleItem).countTopLevel(saleId, ids, false) != ids.size())
            return false;
        dao(m_saleItem)
            .setDeliveryType(saleId, ids, returned ? DeliveryType::Returned : DeliveryType::InHouse);
        return true;
    });
}

bool RPBaseSql::setItemNote(qint64 itemId, const QString& note)
{
    return tryWrite("Line note", [&] {
        // Only a line of an open sale takes a note; any other state, a missing line included,
        // gives false.
        if (dao(m_saleSync).lockSaleOfItem(itemId) != SaleSyncDao::State::Open)
            return false;
        // The note is stored cleaned and cut to noteWidth characters.
        dao(m_saleItem).setNotes(itemId, VkPlatform::cleanText(note, noteWidth));
        return true;
    });
}

void RPBaseSql::waitingSales(std::vector<WaitingSale>& list, qint64 exceptSaleId)
{
    list.clear();
    const QString terminalId = AppSettings::getString(SettingKey::terminalId);
    // Lists this terminal's waiting sales, leaving out exceptSaleId.
    readOperation([&] { dao(m_sale).waitingSales(list, terminalId, exceptSaleId); });
}

void RPBaseSql::tableSales(std::vector<WaitingSale>& list, qint64 sectionTableId)
{
    list.clear();
    readOperation([&] { dao(m_sale).tableSales(list, sectionTableId); });
}

void RPBaseSql::customers(std::vector<CustomerEntity>& list, const QString& filter, int limit)
{
    list.clear();
    // The search runs on every key the cashier types: only the searched columns of every customer are
    // read, whole rows only for those shown.
    std::vector<CustomerTitle> titles;
    readOperation([&] { CustomerDao(m_connection).activeTitles(titles); });
    // Folded here, not in SQL: neither dialect's lower() knows that I and İ are different letters.
    const QString needle = VkPlatform::foldTurkish(filter.simplified());
    std::vector<const CustomerTitle*> matches;
    for (const CustomerTitle& t : titles)
        if (needle.isEmpty() || VkPlatform::foldTurkish(t.title).contains(needle) ||
            VkPlatform::foldTurkish(t.code).contains(needle) ||
            VkPlatform::foldTurkish(t.number).contains(needle))
            matches.push_back(&t);
    // The database sorts by code points (Ç after Z); the cashier expects the alphabet.
    QCollator collator(QLocale(QLocale::Turkish, QLocale::Turkey));
    const auto byTitle = [&](const CustomerTitle* a, const CustomerTitle* b) {
        const int c = collator.compare(a->title, b->title);
        return c != 0 ? c < 0 : a->code < b->code;
    };
    // A negative limit shows every match. partial_sort orders only the shown part, with ties on
    // title broken by code.
    const size_t shown = limit < 0 ? matches.size() : std::min(matches.size(), size_t(limit));
    std::partial_sort(matches.begin(), matches.begin() + std::ptrdiff_t(shown), matches.end(), byTitle);
    matches.resize(shown);
    QStringList codes;
    // Keeps each shown code's place in title order, so the rows read below can be put back in that
    // order.
    QHash<QString, int> position;
    for (const CustomerTitle* t : matches) {
        position.insert(t->code, codes.size());
        codes << t->code;
    }
    std::vector<CustomerEntity> rows;
    // A few hundred placeholders at most per statement, well inside either dialect's limit.
    for (int from = 0; from < codes.size(); from += 250)
        readOperation([&] { CustomerDao(m_connection).findCustomers(codes.mid(from, 250), rows); });
    // A customer removed between the two reads leaves its slot empty.
    list.resize(size_t(codes.size()));
    for (CustomerEntity& c : rows)
        list[size_t(position.value(c.code))] = std::move(c);
    // Slots that were never filled keep an empty code and are removed here, so the list can be
    // shorter than the matches.
    list.erase(
        std::remove_if(list.begin(), list.end(), [](const CustomerEntity& c) { return c.code.isEmpty(); }),
        list.end());
}
