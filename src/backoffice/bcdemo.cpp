#include "backoffice/bcdemo.h"

#include "backoffice/menurecordcheck.h"
#include "core/appsettings.h"
#include "core/rest.h"
#include "core/vkdates.h"
#include "core/vkexception.h"
#include "data/authorizationdao.h"
#include "data/extraauthorizationdao.h"
#include "repository/irepository.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

QString BcDemo::contentUrl(const QString& demoType)
{
    QString base = AppSettings::getString(SettingKey::demoContentUrl);
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QStringLiteral("/_demo/%1").arg(QStringLiteral("demo_%1.json").arg(demoType));
}

void BcDemo::parseContent(const QByteArray& bytes, ImportSource& source)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        throw VkException(QCoreApplication::translate("BcDemo", "Error parsing json\n%1\nPosition %2")
                              .arg(error.errorString())
                              .arg(error.offset));
    // Anything but a list of categories would replace the menu with nothing.
    if (!doc.isArray() || doc.array().isEmpty())
        throw VkException(QCoreApplication::translate("BcDemo", "No demo contents found"));
    MenuRecordCheck::readCategories(doc.array(), source);
}

void BcDemo::importMenu()
{
    const QString type = AppSettings::getString(SettingKey::demo_type);
    ImportSource source;
    source.code = QStringLiteral("DEMO");
    source.name = QStringLiteral("Demo (%1)").arg(type);
    source.timestamp = VkPlatform::nowIso();
    if (type != QLatin1String("rst"))
        throw VkException(QStringLiteral("no matching demo found with key"));
    QByteArray bytes;
    if (!Rest::getBytes(contentUrl(type), QString(), QString(), bytes))
        throw VkException(QCoreApplication::translate("BcDemo", "Couldnt download demo contents"));
    if (bytes.isEmpty())
        throw VkException(QCoreApplication::translate("BcDemo", "No demo contents found"));
    parseContent(bytes, source);
    // Nothing local changes before the content is downloaded and understood.
    repository().importMenu(source);
}

void BcDemo::importUsers()
{
    if (AppSettings::getString(SettingKey::demo_type) != QLatin1String("rst"))
        return;
    const QString password = AppSettings::getString(SettingKey::demoUserPassword);
    auto rights = [](const char* code, std::initializer_list<const char*> granted, bool all = false) {
        AuthorizationEntity a;
        a.code = QLatin1String(code);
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
    AppSettings::setValue(SettingKey::lastActiveUser, QStringLiteral("kasiyer"));
}
