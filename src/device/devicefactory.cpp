#include "device/devicefactory.h"

#include "core/appsettings.h"
#include "core/qslog.h"
#include "device/cashdrawer_fmu.h"
#include "device/cashdrawer_ibm_surepos500.h"
#include "device/cashdrawer_printer.h"
#include "device/ibarcodedevice.h"
#include "device/icalleriddevice.h"
#include "device/icashdrawerdevice.h"
#include "device/ikeyboarddevice.h"
#include "device/iprinterdevice.h"
#include "device/iscaledevice.h"
#include "device/ivfddevice.h"
#include "device/printer_epson_tmh6000iii.h"
#include "device/printer_generic_thermal.h"
#include "device/printer_ibm4610.h"
#include "device/printer_kozen_d0.h"
#include "device/printer_star_sp298.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

namespace
{

IKeyboardDevice* g_keyboard = nullptr;
IVfdDevice* g_vfd = nullptr;
IPrinterDevice* g_printer = nullptr;
IPrinterDevice* g_billPrinter = nullptr;
IScaleDevice* g_scale = nullptr;
IBarcodeDevice* g_barcode = nullptr;
ICashDrawerDevice* g_cashDrawer = nullptr;

QString s(const char* text)
{
    return QString::fromLatin1(text);
}

QHash<QString, DeviceFactory::Creator>& creators(DeviceRole role)
{
    static QHash<int, QHash<QString, DeviceFactory::Creator>> all;
    return all[int(role)];
}

void registerBuiltIns();

const DeviceFactory::Creator* creatorFor(DeviceRole role, const QString& model)
{
    registerBuiltIns();
    const auto& table = creators(role);
    const auto it = table.constFind(model);
    return it == table.constEnd() ? nullptr : &it.value();
}

// Returns the object when it implements the role's interface; anything else is a wiring fault.
template <class I> I* build(DeviceRole role, const QString& model, const QString& port)
{
    if (!DeviceFactory::modelCodes(role).contains(model)) {
        if (!model.isEmpty())
            QLOG_WARN() << "Unknown device model" << model;
        return nullptr;
    }
    const DeviceFactory::Creator* creator = creatorFor(role, model);
    if (!creator) {
        // Logged once per model, since a missing device is asked for again at every use.
        static QSet<QString> told;
        const QString key = QString::number(int(role)) + QLatin1Char('/') + model;
        if (!told.contains(key)) {
            told.insert(key);
            QLOG_WARN() << "No driver in this build for device model" << model;
        }
        return nullptr;
    }
    QObject* object = (*creator)(model, port);
    I* device = dynamic_cast<I*>(object);
    if (object && !device) {
        QLOG_ERROR() << "Driver for" << model << "does not implement its role";
        delete object;
    }
    return device;
}

void registerBuiltIns()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    using R = DeviceRole;
    auto& printers = creators(R::Printer);
    printers.insert(s("EPSON_TMH6000III"),
                    [](const QString&, const QString& port) { return new PrinterEpsonTMH6000III(port); });
    printers.insert(s("IBM_4610"),
                    [](const QString&, const QString& port) { return new PrinterIbm4610(port); });
    printers.insert(s("GENERIC_THERMAL"),
                    [](const QString&, const QString& port) { return new PrinterGenericThermal(port); });
    printers.insert(s("BT_KOZEN_D0"),
                    [](const QString&, const QString& port) { return new PrinterKozenD0(port); });
    printers.insert(s("INTER_INT295"),
                    [](const QString&, const QString& port) { return new PrinterStarSp298(port); });
    auto& drawers = creators(R::CashDrawer);
    drawers.insert(s("CASHDRAWER_FMU"), [](const QString&, const QString&) { return new CashDrawerFMU(); });
    drawers.insert(s("CASHDRAWER_PRINTER"),
                   [](const QString&, const QString&) { return new CashDrawerPrinter(false); });
    drawers.insert(s("CASHDRAWER_PRINTERB"),
                   [](const QString&, const QString&) { return new CashDrawerPrinter(true); });
    drawers.insert(s("CASHDRAWER_IBM_SUREPOS500"),
                   [](const QString&, const QString&) { return new CashDrawerIbmSurePos500(); });
}

bool keyboardCarriesDisplay(const char* family)
{
    return AppSettings::getString(SettingKey::keyboardModel).toUpper().contains(QLatin1String(family));
}

} // namespace

namespace DeviceFactory
{

const QStringList& modelCodes(DeviceRole role)
{
    static const QHash<int, QStringList> codes = {
        {int(DeviceRole::Keyboard),
         {s("KEYBOARD_MPOS_15A"), s("KEYBOARD_MPOS_16A"), s("KEYBOARD_IPOS_S78B"), s("KEYBOARD_HENGYU_S60D"),
          s("KEYBOARD_ESCORT"), s("KEYBOARD_TOSHIBA_67"), QString()}},
        {int(DeviceRole::Vfd),
         {s("VFD_MPOS"), s("VFD_CD7220"), s("VFD_IPOS_WITH_KEYBOARD"), s("VFD_HENGYU_WITH_KEYBOARD"),
          s("VFD_ESCORT_WITH_KEYBOARD"), s("VFD_IBM_SUREPOS500"), s("VFD_POSSIFY_PL100F")}},
        {int(DeviceRole::Printer),
         {s("EPSON_TMH6000III"), s("IBM_4610"), s("GENERIC_THERMAL"), s("BT_KOZEN_D0"), s("INTER_INT295")}},
        {int(DeviceRole::Scale), {s("INTER_ECOLCD"), s("CAS_ERJR"), s("DL_MTOLEDO8300")}},
        {int(DeviceRole::Barcode), {s("PERKON_PS4200")}},
        {int(DeviceRole::CashDrawer),
         {s("CASHDRAWER_FMU"), s("CASHDRAWER_PRINTER"), s("CASHDRAWER_PRINTERB"),
          s("CASHDRAWER_IBM_SUREPOS500")}},
        {int(DeviceRole::CallerId), {s("CALLERID_MODEM_GENERIC"), s("CALLERID_HUGIN")}},
    };
    return codes.find(int(role)).value();
}

bool registerModel(DeviceRole role, const QString& model, Creator creator)
{
    if (!modelCodes(role).contains(model)) {
        QLOG_ERROR() << "Refusing to register unknown device model" << model;
        return false;
    }
    registerBuiltIns();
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
    // These displays are the keyboard's own: the same object answers both roles.
    const bool hengyu = model == QLatin1String("VFD_HENGYU_WITH_KEYBOARD");
    if (hengyu || model == QLatin1String("VFD_ESCORT_WITH_KEYBOARD")) {
        IKeyboardDevice* k = keyboard();
        if (!k || !keyboardCarriesDisplay(hengyu ? "HENGYU" : "ESCORT"))
            return nullptr;
        return dynamic_cast<IVfdDevice*>(k);
    }
    return build<IVfdDevice>(DeviceRole::Vfd, model, QString());
}

IPrinterDevice* createPrinter(const QString& model, const QString& port)
{
    IPrinterDevice* p = build<IPrinterDevice>(DeviceRole::Printer, model, port);
    if (p) {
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
