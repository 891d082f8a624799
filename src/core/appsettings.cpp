#include "core/appsettings.h"

#include "core/qslog.h"
#include "core/vkfiles.h"

#include <QFileInfo>

#include <QMutex>
#include <QSet>
#include <cmath>

namespace
{

QSettings* g_store = nullptr;
constexpr double infinity = std::numeric_limits<double>::infinity();

using T = SettingType;
namespace K = SettingKey;

const QVector<SettingDef>& table()
{
    static const QVector<SettingDef> defs = {
        // Qt multiplies every size by it: far above 4 nothing fits, and at 1e308 nothing paints.
        // Zero and negative values mean "leave scaling alone".
        {K::highDpiAndScale, T::Double, -1.0, -infinity, 4.0},
        {K::theme, T::String, QStringLiteral("dark")},
        {K::language, T::String, QStringLiteral("tr")},
        {K::osdKeyboardEnabled, T::Bool, true},
        // Every font-size class derives from it: at 0 the smallest classes turn negative and labels
        // go blank; the preferences page offers the same range.
        {K::fontBase, T::Double, 11, 6.0, 40.0},
        {K::logLevel, T::Int, QStringLiteral("2"), 0, 6},
        {K::updateScope, T::String, QString()},
        // Empty: no update server is asked.
        {K::updateServerUrl, T::String, QString()},
        {K::tlsVerifyPeers, T::Bool, QStringLiteral("true")},
        // Lab servers only: plain http lets anyone on the way withhold or replay update documents.
        {K::updateAllowPlainHttp, T::Bool, QStringLiteral("false")},
        // Largest update package accepted, in MiB; a download beyond it is stopped and discarded.
        {K::updatePackageLimitMB, T::Int, QStringLiteral("512"), 1, 65536},
        {K::databaseType, T::String, QStringLiteral("QSQLITE")},
        {K::databaseName, T::String, QStringLiteral("velkaro.db")},
        {K::databaseHost, T::String, QStringLiteral("localhost")},
        {K::databasePort, T::Int, QStringLiteral("5432")},
        {K::databaseUser, T::String, QStringLiteral("postgres")},
        {K::databasePass, T::String, QVariant()},
        {K::databaseWALMode, T::Bool, QStringLiteral("true")},
        {K::repositoryType, T::Int, -9999},
        {K::repositoryHost, T::String, QVariant()},
        {K::terminalId, T::String, QString()},
        {K::backofficeType, T::Int, -9999},
        {K::demo_type, T::String, QStringLiteral("rst")},
        // Built-in demo content travels the same download path as a remote server.
        {K::demoContentUrl, T::String, QStringLiteral("qrc:")},
        {K::demoUserPassword, T::String, QStringLiteral("507318")},
        {K::nmb_email, T::String, QVariant()},
        {K::nmb_api_key, T::String, QVariant()},
        // The cloud API before the login names the store's own address; HTTPS with its own port.
        {K::nmbApiUrl, T::String, QStringLiteral("https://api.nimbora.example:8443/api")},
        {K::nmbSignupUrl, T::String, QStringLiteral("https://nimbora.example/uyelik")},
        {K::lastActiveUser, T::String, QVariant()},
        {K::mapsStaticUrl, T::String, QString()},
        {K::serviceUserCode, T::String, QStringLiteral("tavo")},
        // Off until an installer sets it; then only its salted hash (ServiceAccount::setPassword).
        {K::serviceUserPassword, T::String, QString()},
        {K::saleItemsMerge, T::Bool, QStringLiteral("false")},
        {K::customerOnlySalesMode, T::Bool, QVariant()},
        // 0 fits the columns to the width; many more make tiles too narrow to touch.
        {K::navProductColumns, T::Int, 0, 0, 12},
        {K::navProductItemDisplayMode, T::Int, 0},
        // Milliseconds a touch waits before it counts: beyond seconds a tap never seems to arrive.
        {K::productMenuTouchClickThreshold, T::Int, 0, 0, 5000},
        {K::saledItemsTouchClickThreshold, T::Int, 0, 0, 5000},
        {K::printerModel, T::String, QVariant()},
        {K::printerPort, T::String, QVariant()},
        {K::billPrinterModel, T::String, QVariant()},
        {K::billPrinterPort, T::String, QVariant()},
        {K::vfdModel, T::String, QVariant()},
        {K::vfdPort, T::String, QVariant()},
        {K::hwFlowVFD, T::Bool, QStringLiteral("false")},
        {K::keyboardModel, T::String, QVariant()},
        {K::customerCardNoPrefix, T::Int, QVariant()},
        {K::lookInCodeForCustomerCards, T::Bool, QStringLiteral("true")},
        {K::barcodeModel, T::String, QVariant()},
        {K::barcodePort, T::String, QVariant()},
        {K::scaleModel, T::String, QVariant()},
        {K::scalePort, T::String, QVariant()},
        {K::scaleContinousRead, T::Bool, QVariant()},
        {K::callerIDModel, T::String, QVariant()},
        {K::callerIDPort, T::String, QVariant()},
        {K::cashDrawerModel, T::String, QVariant()},
        // The payment types (codes, comma separated) whose tenders open the drawer when a sale is paid.
        {K::cashDrawerTenders, T::String, QStringLiteral("1")},
        // Without a value the till closes its sales itself on SQLite and in the demo, and leaves it to
        // the programs sharing a server otherwise (see PaymentActions::closesSales).
        {K::closeSalesOnTerminal, T::Bool, QVariant()},
        // The credit keys whose accounts are meal-card firms; their tenders are stored as meal cards.
        {K::mealCardAccountKeys, T::String, QString()},
        {K::panelWelcomeMessage1, T::String, QVariant()},
        {K::panelWelcomeMessage2, T::String, QVariant()},
        {K::panelByeMessage1, T::String, QVariant()},
        {K::panelByeMessage2, T::String, QVariant()},
        {K::panelClosedMessage1, T::String, QVariant()},
        {K::panelClosedMessage2, T::String, QVariant()},
    };
    return defs;
}

QSettings& storeOrFallback()
{
    if (!g_store) {
        // Used only when nothing registered a store (a library used on its own).
        static QSettings fallback(QStringLiteral("58kodlama"), QStringLiteral("velkaro"));
        return fallback;
    }
    return *g_store;
}

QVariant convert(const QVariant& raw, SettingType type, bool* ok)
{
    *ok = true;
    switch (type) {
    case T::String:
        return raw.toString();
    case T::Int: {
        if (!raw.isValid())
            return 0;
        const int v = raw.toString().trimmed().toInt(ok);
        return v;
    }
    case T::Double: {
        if (!raw.isValid())
            return 0.0;
        const double v = raw.toString().trimmed().toDouble(ok);
        return v;
    }
    case T::Bool: {
        if (!raw.isValid())
            return false;
        if (raw.type() == QVariant::Bool)
            return raw.toBool();
        const QString s = raw.toString().trimmed().toLower();
        if (s == QLatin1String("true") || s == QLatin1String("1"))
            return true;
        if (s == QLatin1String("false") || s == QLatin1String("0") || s.isEmpty())
            return false;
        *ok = false;
        return false;
    }
    }
    return raw;
}

// A bad value is read again and again (the font size once per font class): it is logged once.
bool firstComplaint(SettingName key, const QVariant& raw)
{
    static QMutex mutex;
    static QSet<QString> told;
    QMutexLocker lock(&mutex);
    const QString what = key.toString() + QLatin1Char('=') + raw.toString();
    if (told.contains(what))
        return false;
    told.insert(what);
    return true;
}

} // namespace

namespace AppSettings
{

void setStore(QSettings* store)
{
    g_store = store;
}
QSettings* store()
{
    return &storeOrFallback();
}

bool protectStoreFiles()
{
#ifdef Q_OS_WIN
    // The native store is the registry, which keeps its own access rights.
    if (storeOrFallback().format() == QSettings::NativeFormat)
        return true;
#endif
    const QString file = storeOrFallback().fileName();
    const bool folder = VkFiles::makeOwnerOnlyFolder(QFileInfo(file).absolutePath());
    if (!folder)
        QLOG_WARN() << "The settings folder stays open to other users:" << QFileInfo(file).absolutePath();
    return VkFiles::makeOwnerOnly(file) && folder;
}

QVariant value(SettingName key, const QVariant& defaultValue)
{
    return storeOrFallback().value(key.toString(), defaultValue);
}
QVariant value(SettingName key)
{
    return storeOrFallback().value(key.toString());
}
bool contains(SettingName key)
{
    return storeOrFallback().contains(key.toString());
}
void setValue(SettingName key, const QVariant& v)
{
    storeOrFallback().setValue(key.toString(), v);
}
void remove(SettingName key)
{
    storeOrFallback().remove(key.toString());
}

qreal fontBase()
{
    return getDouble(SettingKey::fontBase);
}

const QVector<SettingDef>& definitions()
{
    return table();
}

const SettingDef* definition(SettingName key)
{
    for (const SettingDef& d : table())
        if (d.key == key)
            return &d;
    return nullptr;
}

const SettingDef* definitionByName(const QString& name)
{
    for (const SettingDef& d : table())
        if (name == QLatin1String(d.key.name()))
            return &d;
    return nullptr;
}

QVariant get(SettingName key)
{
    const SettingDef* def = definition(key);
    Q_ASSERT_X(def, "AppSettings::get", "key missing from the key index");
    if (!def)
        return value(key);
    const QVariant raw = value(key, def->defaultValue);
    bool ok = true;
    QVariant v = convert(raw, def->type, &ok);
    if (!ok) {
        if (firstComplaint(key, raw))
            QLOG_WARN() << "Unreadable setting" << key.toString() << raw.toString() << "- using its default";
        return convert(def->defaultValue, def->type, &ok);
    }
    if (def->type == T::Int || def->type == T::Double) {
        const double n = v.toDouble();
        if (!std::isfinite(n) || n < def->lowest || n > def->highest) {
            if (firstComplaint(key, raw))
                QLOG_WARN() << "Setting" << key.toString() << raw.toString() << "is outside" << def->lowest
                            << "to" << def->highest << "- using its default";
            return convert(def->defaultValue, def->type, &ok);
        }
    }
    return v;
}

QString getString(SettingName key)
{
    return get(key).toString();
}
int getInt(SettingName key)
{
    return get(key).toInt();
}
bool getBool(SettingName key)
{
    return get(key).toBool();
}
double getDouble(SettingName key)
{
    return get(key).toDouble();
}

} // namespace AppSettings
