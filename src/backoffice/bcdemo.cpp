/*
 * Serves as the back office of a terminal without a real one. importMenu downloads a sector's
 * menu, reads it into import records and stores it, then adds the restaurant floor and payment
 * accounts only where the terminal has none of its own; every step that can fail on the download
 * comes before the repository is touched. importUsers builds four fixed users and their rights in
 * code, all with the demo password setting.
 */
#include "backoffice/bcdemo.h"

#include "backoffice/menurecordcheck.h"
#include "core/appsettings.h"
#include "core/qslog.h"
#include "core/rest.h"
#include "core/vkdates.h"
#include "core/vkexception.h"
#include "core/vktext.h"
#include "data/authorizationdao.h"
#include "data/creditaccountdao.h"
#include "data/extraauthorizationdao.h"
#include "repository/irepository.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QString BcDemo::contentUrl(const QString& demoType)
{
    QString base = AppSettings::getString(SettingKey::demoContentUrl);
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    // Trailing slashes are dropped so the join has one slash: a base ending in "content//" with
    // type "nut" gives "content/_demo/demo_nut.json".
    return base + QStringLiteral("/_demo/%1").arg(QStringLiteral("demo_%1.json").arg(demoType));
}

QStringList BcDemo::demoTypes()
{
    return {QStringLiteral("rst"), QStringLiteral("nut"), QStringLiteral("clo"), QStringLiteral("mkt")};
}

void BcDemo::parseContent(const QByteArray& bytes, ImportSource& source)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        throw VkException(
            tr("Error parsing json\n%1\nPosition %2").arg(error.errorString()).arg(error.offset));
    QJsonArray categories;
    // Rules are reset first, so a bare category list, or an object without codeRules, leaves the
    // source with no rules.
    source.codeRules = std::vector<ImportCodeRule>();
    if (doc.isArray()) {
        categories = doc.array();
    } else if (doc.isObject()) {
        const QJsonObject shop = doc.object();
        categories = shop.value(QLatin1String("categories")).toArray();
        const QJsonValue rules = shop.value(QLatin1String("codeRules"));
        // A missing or null codeRules is no error; any other value that is not a list is noted in
        // refused and skipped.
        if (rules.isArray())
            MenuRecordCheck::readCodeRules(rules.toArray(), source);
        else if (!rules.isUndefined() && !rules.isNull())
            source.refused << tr("Code rules skipped: not a list");
    }
    // Anything but a list of categories would replace the menu with nothing.
    if (categories.isEmpty())
        throw VkException(tr("No demo contents found"));
    MenuRecordCheck::readCategories(categories, source);
}

ImportFloor BcDemo::demoFloor(const QString& demoType)
{
    ImportFloor floor;
    // Only the restaurant has a floor; other sectors get one with no sections, which importMenu
    // takes as nothing to import.
    if (demoType != QLatin1String("rst"))
        return floor;
    auto printer = [](const char* code, const char* name, int port) {
        ImportPrinter p;
        p.code = QLatin1String(code);
        p.name = QString::fromUtf8(name);
        p.modelId = QStringLiteral("GENERIC_THERMAL");
        p.address = QStringLiteral("T127.0.0.1:%1").arg(port);
        return p;
    };
    floor.printers = {printer("1", "Mutfak", 9101), printer("2", "Bar", 9102),
                      printer("3", "Bahçe Izgara", 9103)};
    // Numbers as names keep the order a waiter expects (sections as listed, "Salon 2" before
    // "Salon 10"); the labels are what the tabs, tiles and kitchen tickets show.
    auto section = [&](const char* label, int tables) {
        ImportSection s;
        // Names count from 1 in the order sections are added: Salon 1, Bahçe 2, Teras 3.
        s.name = QString::number(floor.sections.size() + 1);
        s.displayLabel = QString::fromUtf8(label);
        for (int n = 1; n <= tables; ++n) {
            ImportTable t;
            t.name = QString::number(n);
            // A table keeps its number as name and shows the section with it: table 12 of Salon
            // shows "Salon 12".
            t.displayLabel = QStringLiteral("%1 %2").arg(s.displayLabel).arg(n);
            s.tables.push_back(t);
        }
        floor.sections.push_back(s);
        // The pointer is used at once by the caller, before the next push_back can move the
        // vector's storage.
        return &floor.sections.back();
    };
    section("Salon", 12);
    // The garden grills its own food: what goes to the kitchen elsewhere goes to the garden's printer.
    section("Bahçe", 8)->printerRules.push_back({QStringLiteral("1"), QStringLiteral("3")});
    section("Teras", 6);
    return floor;
}

void BcDemo::importMenu()
{
    const QString type = AppSettings::getString(SettingKey::demo_type);
    ImportSource source;
    source.code = QStringLiteral("DEMO");
    source.name = QStringLiteral("Demo (%1)").arg(type);
    source.timestamp = VkPlatform::nowIso();
    // The type is checked before anything is downloaded; it comes from settings, so the message
    // shows it only after cleanText.
    if (!demoTypes().contains(type))
        throw VkException(tr("no matching demo found with key") +
                          QStringLiteral(" \"%1\"").arg(VkPlatform::cleanText(type, 20)));
    QByteArray bytes;
    if (!Rest::getBytes(contentUrl(type), QString(), QString(), bytes))
        throw VkException(tr("Couldnt download demo contents"));
    // An empty download throws as well, so the repository is never asked to import an empty
    // answer.
    if (bytes.isEmpty())
        throw VkException(tr("No demo contents found"));
    parseContent(bytes, source);
    // Nothing local changes before the content is downloaded and understood.
    repository().importMenu(source);
    // A floor the terminal has already (the demo's, or a site's own) stays as it is.
    const ImportFloor floor = demoFloor(type);
    // A false from importFloor is not an error: the terminal's floor is kept and the fact only
    // logged.
    if (!floor.sections.empty() && !repository().importFloor(floor))
        QLOG_INFO() << "The terminal has its own floor; the demo floor was not imported";
    // Accounts to take payment with, for a terminal that has none of its own; a site's stay as they are.
    const QString terminal = AppSettings::getString(SettingKey::terminalId);
    if (repository().importCreditAccounts(demoAccounts(), terminal)) {
        // The meal card setting is written only after the accounts were imported and only when
        // absent, so a choice already made stays.
        if (!AppSettings::contains(SettingKey::mealCardAccountKeys))
            AppSettings::setValue(SettingKey::mealCardAccountKeys, QString::number(demoMealCardKey));
    } else {
        QLOG_INFO() << "The terminal has its own payment accounts; the demo accounts were not imported";
    }
}

std::vector<CreditAccountEntity> BcDemo::demoAccounts()
{
    // Keys 1, 2, demoMealCardKey and 9; cash alone is marked no_card_payment and the open account
    // alone open_account.
    const auto account = [](int key, const QString& name, bool noCard, bool openAccount) {
        CreditAccountEntity a;
        a.key = key;
        a.name = name;
        a.no_card_payment = noCard;
        a.open_account = openAccount;
        return a;
    };
    return {account(1, QStringLiteral("Nakit"), true, false),
            account(2, QStringLiteral("Kredi Kartı"), false, false),
            account(demoMealCardKey, QStringLiteral("Yemek Kartı"), false, false),
            account(9, QStringLiteral("Açık Hesap"), false, true)};
}

void BcDemo::importUsers()
{
    // Without a known demo type no users are imported and nothing throws, unlike importMenu.
    if (!demoTypes().contains(AppSettings::getString(SettingKey::demo_type)))
        return;
    const QString password = AppSettings::getString(SettingKey::demoUserPassword);
    auto rights = [](const char* code, std::initializer_list<const char*> granted, bool all = false) {
        AuthorizationEntity a;
        a.code = QLatin1String(code);
        // Every right is set first when all is true, then the listed ones; level A passes an empty
        // list, so it keeps all of them.
        if (all)
            a.rights.fill(true);
        for (const char* r : granted)
            a.right(r) = true;
        return a;
    };
    const std::vector<AuthorizationEntity> auths = {
        rights("A", {}, true),
        rights("K", {"discount_item",
                     "discount_amount",
                     "cancel_product",
                     "cancel_document",
                     "price_list",
                     "sell_from_price_list",
                     "cash_draw_open",
                     "select_customer",
                     "enter_product_price",
                     "enter_credit_card_no",
                     "report_x",
                     "document_pause",
                     "repeat_invoice",
                     "cash_in",
                     "sell_with_quantity",
                     "instalment_sale",
                     "exchange_rate_list",
                     "enter_customer_card_no",
                     "cash_out",
                     "price_list_barcode",
                     "accept_score",
                     "finish_cash_without_amount",
                     "cancel_payment",
                     "cashier_report"}),
        rights("G", {"cancel_product", "price_list", "select_customer", "document_pause",
                     "sell_with_quantity", "enter_customer_card_no"}),
        rights("P", {"select_customer", "document_pause"}),
    };
    ExtraAuthorizationEntity adminExtra;
    adminExtra.code = QStringLiteral("A");
    // Extra rights go only to level A, every one from 1 to maxRight.
    for (int n = 1; n <= ExtraAuthorizationEntity::maxRight; ++n)
        adminExtra.setRight(n, true);
    auto user = [&](const char* code, const char* name, const char* level) {
        UserEntity u;
        u.type = 1;
        u.code = QLatin1String(code);
        u.name = QString::fromUtf8(name);
        u.password = password;
        u.authorizationLevel = QLatin1String(level);
        return u;
    };
    const std::vector<UserEntity> users = {
        user("yonetici", "Demo Yönetici", "A"), user("kasiyer", "Demo Kasiyer", "K"),
        user("garson", "Demo Garson", "G"), user("kurye", "Demo Kurye", "P")};
    repository().importUsers(users, auths, {adminExtra});
    // Written only after importUsers returns, so a throwing import leaves the last active user as
    // it was.
    AppSettings::setValue(SettingKey::lastActiveUser, QStringLiteral("kasiyer"));
}
