/*
 * Maps each device role and model code to a creator function, builds drivers from those creators,
 * and keeps one cached device per role for the accessors. The built-in drivers register the first
 * time any lookup, listing or registration happens. build finds the creator, calls it and checks
 * that the object implements the role's interface. Each accessor builds its device from the
 * settings on first call and keeps it until releaseDevices deletes them all, so a changed setting
 * takes effect only after a release.
 */
#include "device/devicefactory.h"

#include "core/appsettings.h"
#include "core/qslog.h"
#include "device/callerid/callerid_hugin.h"
#include "device/callerid/callerid_modem_generic.h"
#include "device/callerid/icalleriddevice.h"
#include "device/display/ivfddevice.h"
#include "device/display/vfd_cd7220.h"
#include "device/display/vfd_ibm_surepos500.h"
#include "device/display/vfd_ipos_with_keyboard.h"
#include "device/display/vfd_mpos.h"
#include "device/display/vfd_possify_pl100f.h"
#include "device/drawer/cashdrawer_fmu.h"
#include "device/drawer/cashdrawer_ibm_surepos500.h"
#include "device/drawer/cashdrawer_printer.h"
#include "device/drawer/icashdrawerdevice.h"
#include "device/keyboard/ikeyboarddevice.h"
#include "device/printer/iprinterdevice.h"
#include "device/printer/printer_epson_tmh6000iii.h"
#include "device/printer/printer_generic_thermal.h"
#include "device/printer/printer_ibm4610.h"
#include "device/printer/printer_kozen_d0.h"
#include "device/printer/printer_star_sp298.h"
#include "device/scale/iscaledevice.h"
#include "device/scale/scale_cas_erjr.h"
#include "device/scale/scale_dlm_toledo8300.h"
#include "device/scale/scale_inter_ecolcd.h"
#include "device/scanner/barcode_perkon.h"
#include "device/scanner/ibarcodedevice.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

namespace
{

// These stay null until first asked for and again after releaseDevices. A failed build leaves a
// pointer null, so the next call tries again.
IKeyboardDevice* g_keyboard = nullptr;
IVfdDevice* g_vfd = nullptr;
IPrinterDevice* g_printer = nullptr;
IPrinterDevice* g_billPrinter = nullptr;
IScaleDevice* g_scale = nullptr;
IBarcodeDevice* g_barcode = nullptr;
ICashDrawerDevice* g_cashDrawer = nullptr;

QHash<QString, DeviceFactory::Creator>& creators(DeviceRole role)
{
    // The tables are keyed by the role's int, so one static map serves every role; operator[] adds
    // an empty table for a role not yet seen.
    static QHash<int, QHash<QString, DeviceFactory::Creator>> all;
    return all[int(role)];
}

// Declared ahead because creatorFor calls it before its definition.
void registerBuiltIns();

// In the order the drivers registered, which is the order the device page offers them.
QStringList& codeList(DeviceRole role)
{
    static QHash<int, QStringList> all;
    return all[int(role)];
}

const DeviceFactory::Creator* creatorFor(DeviceRole role, const QString& model)
{
    // Makes sure the built-in drivers are in the tables before the lookup.
    registerBuiltIns();
    const auto& table = creators(role);
    const auto it = table.constFind(model);
    // This points into the hash, so it stays valid only until that role's table changes.
    return it == table.constEnd() ? nullptr : &it.value();
}

// Returns the object when it implements the role's interface; anything else is a wiring fault.
template <class I> I* build(DeviceRole role, const QString& model, const QString& port)
{
    const DeviceFactory::Creator* creator = creatorFor(role, model);
    if (!creator) {
        // Logged once per model, since a missing device is asked for again at every use.
        static QSet<QString> told;
        // Role and model are joined in the key, so the same code under two roles is warned about
        // separately.
        const QString key = QString::number(int(role)) + QLatin1Char('/') + model;
        // An empty model is the ordinary no-device setting and is never logged.
        if (!model.isEmpty() && !told.contains(key)) {
            told.insert(key);
            QLOG_WARN() << "Unknown device model" << model;
        }
        return nullptr;
    }
    // A creator may return null; then device is null too and nothing is deleted.
    QObject* object = (*creator)(model, port);
    I* device = dynamic_cast<I*>(object);
    if (object && !device) {
        QLOG_ERROR() << "Driver for" << model << "does not implement its role";
        // The stray object is deleted here, so the caller never receives a driver of the wrong
        // kind.
        delete object;
    }
    return device;
}

void registerBuiltIns()
{
    static bool done = false;
    if (done)
        return;
    // done is set before registering because each registerModel below calls registerBuiltIns
    // again. Setting it first makes those calls return at once instead of recursing.
    done = true;
    using DeviceFactory::addDriver;
    using R = DeviceRole;
    // The order of these calls is the order in which modelCodes lists the codes.
    addDriver<PrinterEpsonTMH6000III>(R::Printer);
    addDriver<PrinterIbm4610>(R::Printer);
    addDriver<PrinterGenericThermal>(R::Printer);
    addDriver<PrinterKozenD0>(R::Printer);
    addDriver<PrinterStarSp298>(R::Printer);
    addDriver<VFDMPos>(R::Vfd);
    addDriver<VFDCD7220>(R::Vfd);
    addDriver<VFDIPosWithKeyboard>(R::Vfd);
    addDriver<VFDIbmSurePos500>(R::Vfd);
    addDriver<VFDPossifyPL100F>(R::Vfd);
    addDriver<ScaleInterEcoLcd>(R::Scale);
    addDriver<ScaleCasERJr>(R::Scale);
    addDriver<ScaleDLMToledo8300>(R::Scale);
    addDriver<BarcodePerkon>(R::Barcode);
    addDriver<CashDrawerFMU>(R::CashDrawer);
    addDriver<CashDrawerPrinter>(R::CashDrawer);
    addDriver<CashDrawerIbmSurePos500>(R::CashDrawer);
    addDriver<CallerIDModemGeneric>(R::CallerId);
    addDriver<CallerIDHugin>(R::CallerId);
}

} // namespace

namespace DeviceFactory
{

const QStringList& modelCodes(DeviceRole role)
{
    registerBuiltIns();
    return codeList(role);
}

bool registerModel(DeviceRole role, const QString& model, Creator creator)
{
    // An empty creator is refused without touching either table.
    if (!creator)
        return false;
    registerBuiltIns();
    QStringList& codes = codeList(role);
    // A duplicate code keeps its first place in the list; only its creator is replaced.
    if (!codes.contains(model))
        codes.append(model);
    creators(role).insert(model, std::move(creator));
    return true;
}

bool hasDriver(DeviceRole role, const QString& model)
{
    return creatorFor(role, model) != nullptr;
}

} // namespace DeviceFactory

IKeyboardDevice* createKeyboard(const QString& model, const QString& port)
{
    const QString known = DeviceFactory::modelCodes(DeviceRole::Keyboard).contains(model) ? model : QString();
    return build<IKeyboardDevice>(DeviceRole::Keyboard, known, port);
}

IVfdDevice* createVfd(const QString& model)
{
    return build<IVfdDevice>(DeviceRole::Vfd, model, QString());
}

IPrinterDevice* createPrinter(const QString& model, const QString& port)
{
    IPrinterDevice* p = build<IPrinterDevice>(DeviceRole::Printer, model, port);
    if (p) {
        // Every printer built here gets the same code and display name, whether it is the main
        // printer, the bill printer or a test printer.
        p->setCode(QStringLiteral("[DEF]"));
        p->setName(QCoreApplication::translate("Devices", "Default / Defined"));
    }
    return p;
}

IScaleDevice* createScale(const QString& model)
{
    return build<IScaleDevice>(DeviceRole::Scale, model, QString());
}

IBarcodeDevice* createBarcode(const QString& model)
{
    return build<IBarcodeDevice>(DeviceRole::Barcode, model, QString());
}

ICashDrawerDevice* createCashDrawer(const QString& model)
{
    return build<ICashDrawerDevice>(DeviceRole::CashDrawer, model, QString());
}

ICallerIDDevice* createCallerId(const QString& model, const QString& port)
{
    return build<ICallerIDDevice>(DeviceRole::CallerId, model, port);
}

IKeyboardDevice* keyboard()
{
    // No port is passed, so the keyboard driver reads its own port setting.
    if (!g_keyboard)
        g_keyboard = createKeyboard(AppSettings::getString(SettingKey::keyboardModel), QString());
    return g_keyboard;
}

IVfdDevice* vfd()
{
    if (!g_vfd)
        g_vfd = createVfd(AppSettings::getString(SettingKey::vfdModel));
    return g_vfd;
}

IPrinterDevice* printer()
{
    if (!g_printer)
        g_printer = createPrinter(AppSettings::getString(SettingKey::printerModel), QString());
    return g_printer;
}

IPrinterDevice* billPrinter()
{
    // The bill printer is the only accessor that passes an explicit port, taken from its own
    // setting.
    if (!g_billPrinter)
        g_billPrinter = createPrinter(AppSettings::getString(SettingKey::billPrinterModel),
                                      AppSettings::getString(SettingKey::billPrinterPort));
    return g_billPrinter;
}

IScaleDevice* scale()
{
    if (!g_scale)
        g_scale = createScale(AppSettings::getString(SettingKey::scaleModel));
    return g_scale;
}

IBarcodeDevice* barcode()
{
    if (!g_barcode)
        g_barcode = createBarcode(AppSettings::getString(SettingKey::barcodeModel));
    return g_barcode;
}

ICashDrawerDevice* cashDrawer()
{
    if (!g_cashDrawer)
        g_cashDrawer = createCashDrawer(AppSettings::getString(SettingKey::cashDrawerModel));
    return g_cashDrawer;
}

bool hasVfd()
{
    // This only reports whether a display was already built; it never builds one.
    return g_vfd != nullptr;
}

template <class I> static void drop(I*& device)
{
    delete device;
    device = nullptr;
}

void releaseDevices()
{
    // The display is forgotten, not deleted, when it is the keyboard itself. Compared by object
    // rather than by the keyboard model setting, which the settings view has already changed
    // when it calls this.
    QObject* keyboardObject = dynamic_cast<QObject*>(g_keyboard);
    // This is decided before the keyboard is deleted, while both pointers are still valid to cast.
    const bool shared = g_vfd && keyboardObject && dynamic_cast<QObject*>(g_vfd) == keyboardObject;
    drop(g_keyboard);
    if (shared)
        g_vfd = nullptr;
    drop(g_scale);
    drop(g_vfd);
    drop(g_cashDrawer);
    drop(g_printer);
    drop(g_billPrinter);
    drop(g_barcode);
}
