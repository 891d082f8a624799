#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>
#include <limits>

// A settings key. Only the constants of SettingKey exist, so no caller spells a key as text.
class SettingName
{
public:
    explicit constexpr SettingName(const char* name) : m_name(name) {}
    constexpr const char* name() const { return m_name; }
    QString toString() const { return QLatin1String(m_name); }
    bool operator==(const SettingName& o) const { return qstrcmp(m_name, o.m_name) == 0; }

private:
    const char* m_name;
};

// Every settings key; the type and default of each live in one table in appsettings.cpp.
namespace SettingKey
{
#define VK_KEY(name)                                                                                         \
    inline constexpr SettingName name                                                                        \
    {                                                                                                        \
#name                                                                                                \
    }
VK_KEY(highDpiAndScale);
VK_KEY(theme);
VK_KEY(language);
VK_KEY(osdKeyboardEnabled);
VK_KEY(fontBase);
VK_KEY(logLevel);
VK_KEY(updateScope);
VK_KEY(updateServerUrl);
VK_KEY(tlsVerifyPeers);
VK_KEY(updateAllowPlainHttp);
VK_KEY(updatePackageLimitMB);
VK_KEY(databaseType);
VK_KEY(databaseName);
VK_KEY(databaseHost);
VK_KEY(databasePort);
VK_KEY(databaseUser);
VK_KEY(databasePass);
VK_KEY(databaseWALMode);
VK_KEY(repositoryType);
VK_KEY(repositoryHost);
VK_KEY(terminalId);
VK_KEY(backofficeType);
VK_KEY(demo_type);
VK_KEY(demoContentUrl);
VK_KEY(demoUserPassword);
VK_KEY(nmb_email);
VK_KEY(nmb_api_key);
VK_KEY(nmbApiUrl);
VK_KEY(nmbSignupUrl);
VK_KEY(lastActiveUser);
VK_KEY(mapsStaticUrl);
VK_KEY(serviceUserCode);
VK_KEY(serviceUserPassword);
VK_KEY(saleItemsMerge);
VK_KEY(customerOnlySalesMode);
VK_KEY(navProductColumns);
VK_KEY(navProductItemDisplayMode);
VK_KEY(productMenuTouchClickThreshold);
VK_KEY(saledItemsTouchClickThreshold);
VK_KEY(printerModel);
VK_KEY(printerPort);
VK_KEY(billPrinterModel);
VK_KEY(billPrinterPort);
VK_KEY(vfdModel);
VK_KEY(vfdPort);
VK_KEY(hwFlowVFD);
VK_KEY(keyboardModel);
VK_KEY(customerCardNoPrefix);
VK_KEY(lookInCodeForCustomerCards);
VK_KEY(barcodeModel);
VK_KEY(barcodePort);
VK_KEY(scaleModel);
VK_KEY(scalePort);
VK_KEY(scaleContinousRead);
VK_KEY(callerIDModel);
VK_KEY(callerIDPort);
VK_KEY(cashDrawerModel);
VK_KEY(cashDrawerTenders);
VK_KEY(closeSalesOnTerminal);
VK_KEY(mealCardAccountKeys);
VK_KEY(panelWelcomeMessage1);
VK_KEY(panelWelcomeMessage2);
VK_KEY(panelByeMessage1);
VK_KEY(panelByeMessage2);
VK_KEY(panelClosedMessage1);
VK_KEY(panelClosedMessage2);
#undef VK_KEY
} // namespace SettingKey

enum class SettingType { String, Int, Bool, Double };

struct SettingDef {
    SettingName key;
    SettingType type;
    QVariant defaultValue; // invalid: no default (reads as empty, 0 or false)
    // Numbers outside these bounds (and any that is not finite) read as the default: only keys where
    // a wrong value breaks the program have bounds.
    double lowest = -std::numeric_limits<double>::infinity();
    double highest = std::numeric_limits<double>::infinity();
};

namespace AppSettings
{

// The process-wide store. main() registers the one it creates; tests register their own.
void setStore(QSettings* store);
QSettings* store();
// The store will hold the database password and the cloud API key: its folder and file are made
// owner-only, and tightened when found looser (QSettings keeps an existing file's mode when it
// rewrites it). False when either stays open to others.
bool protectStoreFiles();

QVariant value(SettingName key, const QVariant& defaultValue);
QVariant value(SettingName key);
bool contains(SettingName key);
void setValue(SettingName key, const QVariant& value);
void remove(SettingName key);
qreal fontBase();

// The key index: every key with its type and default. Null for an unknown key.
const SettingDef* definition(SettingName key);
// By the stored name, for listing what a settings file holds.
const SettingDef* definitionByName(const QString& name);
const QVector<SettingDef>& definitions();

// Read a key with the default of the index, converted to its type. A stored value that does not
// convert, or a number outside the key's bounds, is answered with the default and logged (once per
// key and value), so a hand-edited file never stops the program.
QVariant get(SettingName key);
QString getString(SettingName key);
int getInt(SettingName key);
bool getBool(SettingName key);
double getDouble(SettingName key);

} // namespace AppSettings
