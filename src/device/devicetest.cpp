/*
 * Tests one device choice from the device page. Each test releases the terminal's live devices and
 * checks that the chosen port opens. It then builds a throw-away driver with the port setting
 * pointed at the choice, runs one operation and turns the outcome into a Result. KeyOverride puts
 * each setting back when the test returns, and Owned deletes the driver through its QObject. The
 * accessors rebuild the cached devices from the saved settings on their next call.
 */
#include "device/devicetest.h"

#include "core/appsettings.h"
#include "core/qslog.h"
#include "core/vkexception.h"
#include "device/callerid/icalleriddevice.h"
#include "device/devicefactory.h"
#include "device/display/ivfddevice.h"
#include "device/drawer/icashdrawerdevice.h"
#include "device/keyboard/ikeyboarddevice.h"
#include "device/port/iport.h"
#include "device/printer/iprinterdevice.h"
#include "device/scale/iscaledevice.h"
#include "device/scanner/ibarcodedevice.h"

#include <QObject>
#include <functional>
#include <memory>

namespace DeviceTest
{

namespace
{

// These are the open timeouts given to the port; a printer gets longer.
constexpr int DeviceTimeoutMs = 3000;
constexpr int PrinterTimeoutMs = 5000;

// Drivers read their port from the settings while they are built; for the length of a test build
// the key holds the page's choice, and its saved value comes back afterwards.
class KeyOverride
{
public:
    // Whether the key existed and its old value are read before the new value is written.
    KeyOverride(SettingName key, const QVariant& value)
        : m_key(key), m_had(AppSettings::contains(key)), m_old(AppSettings::value(key))
    {
        AppSettings::setValue(key, value);
    }
    ~KeyOverride()
    {
        // A key that was absent is removed again rather than saved with an empty old value.
        if (m_had)
            AppSettings::setValue(m_key, m_old);
        else
            AppSettings::remove(m_key);
    }
    KeyOverride(const KeyOverride&) = delete;
    KeyOverride& operator=(const KeyOverride&) = delete;

private:
    SettingName m_key;
    bool m_had;
    QVariant m_old;
};

// Deletes a device through the QObject it is, whichever interface pointer it was made as.
template <class I> struct DeviceDeleter {
    // The driver is deleted through QObject, whose destructor is virtual, so the whole driver is
    // destroyed whichever interface pointer held it.
    void operator()(I* device) const { delete dynamic_cast<QObject*>(device); }
};
template <class I> using Owned = std::unique_ptr<I, DeviceDeleter<I>>;

Result outcome(Outcome o, const QString& detail = QString())
{
    return Result{o, detail};
}

// Runs the test operation; a driver's exception or a false answer is a refusal of the device.
Result run(const std::function<bool()>& op)
{
    try {
        // true becomes Sent and false becomes Failed with no detail.
        if (op())
            return outcome(Outcome::Sent);
        return outcome(Outcome::Failed);
    } catch (const VkException& e) {
        QLOG_WARN() << "Device test failed:" << e.message;
        // The exception's message becomes the Result's detail.
        return outcome(Outcome::Failed, e.message);
    }
}

// Before any device is built: the live ones go (they may hold the port), then the port itself.
bool prepare(const QString& port, int timeoutMs, Result* failure)
{
    releaseDevices();
    if (portOpens(port, timeoutMs))
        return true;
    *failure = outcome(Outcome::ConnectionError);
    return false;
}

} // namespace

bool portOpens(const QString& address, int timeoutMs)
{
    QObject owner;
    IPort* port = Ports::createPort(address, &owner);
    if (!port)
        return false;
    // A serial open only takes the settings; the device itself opens in ensureOpen.
    const bool ok = port->open(address.mid(1), timeoutMs, false) && port->ensureOpen();
    // The port is closed and deleted whether or not the check passed, so it is free for the driver
    // built next.
    port->close();
    delete Ports::portObject(port);
    return ok;
}

Result display(const QString& model, const QString& port, bool hardwareFlow, const QString& keyboardModel)
{
    if (model.isEmpty())
        return outcome(Outcome::NoModel);
    Result failure;
    if (!prepare(port, DeviceTimeoutMs, &failure))
        return failure;
    // Locals are destroyed in reverse order, so the driver built below is deleted before these
    // settings are restored.
    const KeyOverride portKey(SettingKey::vfdPort, port);
    const KeyOverride flowKey(SettingKey::hwFlowVFD, hardwareFlow ? "true" : "false");
    // The keyboard displays are the keyboard object itself: test a throw-away keyboard, never the
    // cached one the factory would hand out.
    const bool hengyu = model == QLatin1String("VFD_HENGYU_WITH_KEYBOARD");
    if (hengyu || model == QLatin1String("VFD_ESCORT_WITH_KEYBOARD")) {
        // The keyboard model must match the display, compared without case: a HENGYU display needs
        // a HENGYU keyboard, and an ESCORT display needs an ESCORT one.
        if (!keyboardModel.toUpper().contains(QLatin1String(hengyu ? "HENGYU" : "ESCORT")))
            return outcome(Outcome::NoModel);
        Owned<IKeyboardDevice> k(createKeyboard(keyboardModel, QString()));
        // A keyboard driver that is not also a display answers NoModel.
        auto* vfd = dynamic_cast<IVfdDevice*>(k.get());
        if (!vfd)
            return outcome(Outcome::NoModel);
        // switchPort gives no answer, so getting through it without an exception counts as Sent.
        return run([&] {
            vfd->switchPort(port, hardwareFlow);
            return true;
        });
    }
    Owned<IVfdDevice> vfd(createVfd(model));
    if (!vfd)
        return outcome(Outcome::NoModel);
    return run([&] {
        vfd->switchPort(port, hardwareFlow);
        return true;
    });
}

Result keyboard(const QString& model, const QString& vfdPort)
{
    if (model.isEmpty())
        return outcome(Outcome::NoModel);
    releaseDevices();
    // Only the keyboards with their own line (they share the display's) have a port to try.
    const bool serial = model.toUpper().contains(QLatin1String("HENGYU")) ||
                        model.toUpper().contains(QLatin1String("ESCORT"));
    // Keyboards without a serial line skip the port check and are only built.
    if (serial && !portOpens(vfdPort, DeviceTimeoutMs))
        return outcome(Outcome::ConnectionError);
    const KeyOverride portKey(SettingKey::vfdPort, vfdPort);
    // hasDriver checks the exact code; createKeyboard alone would fall back to the empty code for
    // an unknown model.
    if (!DeviceFactory::hasDriver(DeviceRole::Keyboard, model))
        return outcome(Outcome::NoModel);
    Owned<IKeyboardDevice> k(createKeyboard(model, QString()));
    // Building the keyboard is the whole test; nothing is sent to it.
    return k ? outcome(Outcome::Sent) : outcome(Outcome::NoModel);
}

Result scale(const QString& model, const QString& port)
{
    if (model.isEmpty())
        return outcome(Outcome::NoModel);
    Result failure;
    if (!prepare(port, DeviceTimeoutMs, &failure))
        return failure;
    const KeyOverride portKey(SettingKey::scalePort, port);
    Owned<IScaleDevice> device(createScale(model));
    if (!device)
        return outcome(Outcome::NoModel);
    return run([&] {
        device->switchPort(port);
        return true;
    });
}

Result barcode(const QString& model, const QString& port)
{
    if (model.isEmpty())
        return outcome(Outcome::NoModel);
    Result failure;
    if (!prepare(port, DeviceTimeoutMs, &failure))
        return failure;
    const KeyOverride portKey(SettingKey::barcodePort, port);
    Owned<IBarcodeDevice> device(createBarcode(model));
    if (!device)
        return outcome(Outcome::NoModel);
    return run([&] {
        device->switchPort(port);
        return true;
    });
}

Result callerId(const QString& model, const QString& port)
{
    if (model.isEmpty())
        return outcome(Outcome::NoModel);
    Result failure;
    if (!prepare(port, DeviceTimeoutMs, &failure))
        return failure;
    const KeyOverride portKey(SettingKey::callerIDPort, port);
    // The caller-ID driver gets the port both as an argument and through the overridden setting.
    Owned<ICallerIDDevice> device(createCallerId(model, port));
    if (!device)
        return outcome(Outcome::NoModel);
    // start throws when the port or the unit does not start, and run turns that into Failed with
    // the message.
    return run([&] { return device->start(); });
}

Result printer(const QString& model, const QString& port)
{
    if (model.isEmpty())
        return outcome(Outcome::NoModel);
    Result failure;
    // No setting is overridden for a printer, because createPrinter takes the port as an argument.
    if (!prepare(port, PrinterTimeoutMs, &failure))
        return failure;
    Owned<IPrinterDevice> device(createPrinter(model, port));
    if (!device)
        return outcome(Outcome::NoModel);
    // printTest's answer alone decides between Sent and Failed.
    return run([&] { return device->printTest(true); });
}

Result cashDrawer(const QString& model, const QString& printerModel, const QString& printerPort,
                  const QString& vfdPort)
{
    if (model.isEmpty())
        return outcome(Outcome::NoModel);
    // Printer drawers are recognised by prefix, so any code starting with CASHDRAWER_PRINTER
    // counts.
    const bool throughPrinter = model.startsWith(QLatin1String("CASHDRAWER_PRINTER"));
    const bool inDisplay = model == QLatin1String("CASHDRAWER_IBM_SUREPOS500");
    // Live devices are released before the port checks, as in prepare, but here the port to check
    // depends on the drawer kind.
    releaseDevices();
    if (throughPrinter && printerModel.isEmpty())
        return outcome(Outcome::NoModel);
    if (throughPrinter && !portOpens(printerPort, PrinterTimeoutMs))
        return outcome(Outcome::ConnectionError);
    // The IBM drawer is checked on the display's port.
    if (inDisplay && !portOpens(vfdPort, DeviceTimeoutMs))
        return outcome(Outcome::ConnectionError);
    // The display port is overridden for every drawer model, including ones that do not use it.
    const KeyOverride portKey(SettingKey::vfdPort, vfdPort);
    Owned<ICashDrawerDevice> drawer(createCashDrawer(model));
    if (!drawer)
        return outcome(Outcome::NoModel);
    return run([&] {
        // For a printer drawer, openWith builds its own printer from the page's model and port
        // rather than using a cached one.
        drawer->openWith(printerModel, printerPort);
        return true;
    });
}

} // namespace DeviceTest
