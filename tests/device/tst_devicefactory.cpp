/*
 * Checks how the device factory turns stored model settings into device objects: which codes each
 * role offers, which settings give no device, which getters cache their object until
 * releaseDevices(), and which creators build a new object on every call. init() releases every
 * device and clears the settings before each test, so each one starts with an empty cache.
 * initTestCase registers the keyboards plus fake scanner and caller-id drivers, so those codes
 * resolve without hardware. Later tests use a device simulator, or a port path that does not
 * exist, to check that a shared keyboard-display object is deleted once and that drawer errors
 * surface as VkException.
 */
#include "core/appsettings.h"
#include "core/vkexception.h"
#include "device/callerid/icalleriddevice.h"
#include "device/devicefactory.h"
#include "device/display/ivfddevice.h"
#include "device/drawer/cashdrawer_printer.h"
#include "device/drawer/icashdrawerdevice.h"
#include "device/keyboard/ikeyboarddevice.h"
#include "device/keyboard/keyboards.h"
#include "device/scanner/ibarcodedevice.h"
#include "devsim/devicesimulator.h"
#include "support/vktestenv.h"

#include <QPointer>
#include <QtTest>

namespace
{
// Cross-casts an interface pointer to its QObject base, so identity and class names can be
// compared whatever interface a getter returns; a null device gives null.
template <class I> QObject* object(I* device)
{
    return dynamic_cast<QObject*>(device);
}
} // namespace

// Answers every control call with success and no port, so the factory can build a scanner with
// nothing attached.
class FakeScanner : public QObject, public IBarcodeDevice
{
    Q_OBJECT
public:
    bool wake() override { return true; }
    bool sleep() override { return true; }
    QString portAddress() const override { return QString(); }
    void switchPort(QString) override {}
    bool close() override { return true; }
    bool ensureOpen() override { return true; }
signals:
    // Declared under signals, so moc supplies the bodies that override the interface's members.
    void serial_status(int status) override;
    void serial_error(QString s) override;
    void serial_message(QString s) override;
    void serial_timeout(QString s) override;
    void serial_read(QByteArray& read) override;
    void barcode_read(QString barcode) override;
};

// Keeps the port it was built with, so a test can see which port reached the driver.
class FakeCallerId : public QObject, public ICallerIDDevice
{
    Q_OBJECT
public:
    explicit FakeCallerId(const QString& port) : port(port) {}
    QString port;
    bool start() override { return true; }
    void setEnabled(bool) override {}
    bool initialize() override { return true; }
    bool close() override { return true; }
signals:
    void incoming_call(QDateTime when, int lineNo, QString phone) override;
    void serial_status(int status) override;
    void serial_error(QString s) override;
    void serial_message(QString s) override;
    void serial_timeout(QString s) override;
    void serial_read(QByteArray& read) override;
};

class TstDeviceFactory : public QObject
{
    Q_OBJECT
    VkTestEnv env;

    static void set(SettingName key, const QString& value) { AppSettings::setValue(key, value); }

private slots:
    // Releasing first drops any objects cached by the previous test; clearing the settings next
    // means every getter builds from this test's own values.
    void init()
    {
        releaseDevices();
        env.clearSettings();
    }
    void cleanupTestCase() { releaseDevices(); }

    void initTestCase()
    {
        registerKeyboards();
        // registerModel must accept both. The scanner creator ignores its arguments; the caller-id
        // creator keeps the second one as its port.
        QVERIFY(DeviceFactory::registerModel(DeviceRole::Barcode, QStringLiteral("PERKON_PS4200"),
                                             [](const QString&, const QString&) { return new FakeScanner; }));
        QVERIFY(DeviceFactory::registerModel(
            DeviceRole::CallerId, QStringLiteral("CALLERID_HUGIN"),
            [](const QString&, const QString& port) { return new FakeCallerId(port); }));
    }

    // The lists the device page offers come from the drivers; a typo in a driver's code would
    // leave the stored setting without a device.
    void codesComeFromTheDrivers()
    {
        // QStringList comparison checks order as well as content, so the lists must come back in
        // registration order.
        QCOMPARE(
            DeviceFactory::modelCodes(DeviceRole::Printer),
            QStringList({"EPSON_TMH6000III", "IBM_4610", "GENERIC_THERMAL", "BT_KOZEN_D0", "INTER_INT295"}));
        QCOMPARE(DeviceFactory::modelCodes(DeviceRole::CashDrawer),
                 QStringList({"CASHDRAWER_FMU", "CASHDRAWER_PRINTER", "CASHDRAWER_PRINTERB",
                              "CASHDRAWER_IBM_SUREPOS500"}));
        // Every offered printer code must also have a driver behind it.
        for (const QString& code : DeviceFactory::modelCodes(DeviceRole::Printer))
            QVERIFY(DeviceFactory::hasDriver(DeviceRole::Printer, code));
        // The empty code is the PC keyboard, which also answers every code nobody registered.
        QCOMPARE(DeviceFactory::modelCodes(DeviceRole::Keyboard),
                 QStringList({"KEYBOARD_MPOS_15A", "KEYBOARD_MPOS_16A", "KEYBOARD_IPOS_S78B",
                              "KEYBOARD_HENGYU_S60D", "KEYBOARD_ESCORT", "KEYBOARD_TOSHIBA_67", ""}));
        QVERIFY(
            DeviceFactory::modelCodes(DeviceRole::Vfd).contains(QStringLiteral("VFD_ESCORT_WITH_KEYBOARD")));
        QVERIFY(
            DeviceFactory::modelCodes(DeviceRole::Vfd).contains(QStringLiteral("VFD_HENGYU_WITH_KEYBOARD")));
    }

    void keyboardIsNeverMissing_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("empty") << QString();
        QTest::newRow("unknown") << QStringLiteral("NO_SUCH_MODEL");
    }
    // Both the empty and the unknown model must give the PC keyboard class; the test dereferences
    // keyboard() without a null check, relying on that.
    void keyboardIsNeverMissing()
    {
        QFETCH(QString, model);
        set(SettingKey::keyboardModel, model);
        QCOMPARE(QString::fromLatin1(object(keyboard())->metaObject()->className()),
                 QStringLiteral("KeyboardPC"));
    }

    void unknownModelsGiveNoDevice_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("empty") << QString();
        QTest::newRow("unknown") << QStringLiteral("NO_SUCH_MODEL");
        QTest::newRow("case differs") << QStringLiteral("cashdrawer_fmu");
    }

    // Every role but the keyboard gives null for an empty, unknown or differently cased code, so
    // codes are matched case-sensitively.
    void unknownModelsGiveNoDevice()
    {
        QFETCH(QString, model);
        for (SettingName key :
             {SettingKey::vfdModel, SettingKey::printerModel, SettingKey::billPrinterModel,
              SettingKey::scaleModel, SettingKey::barcodeModel, SettingKey::cashDrawerModel})
            set(key, model);
        QVERIFY(!vfd());
        QVERIFY(!hasVfd());
        QVERIFY(!printer());
        QVERIFY(!billPrinter());
        QVERIFY(!scale());
        QVERIFY(!barcode());
        QVERIFY(!cashDrawer());
        // createCallerId takes the model directly instead of reading it from the settings.
        QVERIFY(!createCallerId(model, QStringLiteral("SttyS0")));
    }

    void cachedUntilReleased()
    {
        set(SettingKey::cashDrawerModel, QStringLiteral("NOT_YET"));
        QVERIFY(!cashDrawer());
        // A null result is not kept: the next call builds from the settings again.
        set(SettingKey::cashDrawerModel, QStringLiteral("CASHDRAWER_FMU"));
        // QPointer turns null when the object is deleted, which makes the deletion inside
        // releaseDevices visible.
        QPointer<QObject> first = object(cashDrawer());
        QVERIFY(first);
        QCOMPARE(object(cashDrawer()), first.data());

        set(SettingKey::cashDrawerModel, QStringLiteral("CASHDRAWER_PRINTERB"));
        // Changing the setting does not replace the cached drawer: the same object comes back
        // until a release.
        QCOMPARE(object(cashDrawer()), first.data());
        releaseDevices();
        QVERIFY(first.isNull());
        // After the release the getter reads the newer setting and builds the printer-driven
        // drawer on output B.
        auto* drawer = dynamic_cast<CashDrawerPrinter*>(cashDrawer());
        QVERIFY(drawer);
        QVERIFY(drawer->isDrawerB());
    }

    void uncachedCreatorsBuildEachTime()
    {
        set(SettingKey::barcodeModel, QStringLiteral("PERKON_PS4200"));
        IBarcodeDevice* cached = barcode();
        QVERIFY(cached);
        std::unique_ptr<IBarcodeDevice> a(createBarcode(QStringLiteral("PERKON_PS4200")));
        std::unique_ptr<IBarcodeDevice> b(createBarcode(QStringLiteral("PERKON_PS4200")));
        // Each createBarcode call returns a new object owned by the caller, distinct from the
        // cached one, and the cached getter keeps returning its own.
        QVERIFY(a && b && a != b && a.get() != cached);
        QCOMPARE(barcode(), cached);

        std::unique_ptr<ICallerIDDevice> c(
            createCallerId(QStringLiteral("CALLERID_HUGIN"), QStringLiteral("SttyS1")));
        std::unique_ptr<ICallerIDDevice> d(
            createCallerId(QStringLiteral("CALLERID_HUGIN"), QStringLiteral("SttyS2")));
        QVERIFY(c && d && c != d);
        // The registered creator builds FakeCallerId, so the cast holds, and the second call's
        // port is the one that reached it.
        QCOMPARE(static_cast<FakeCallerId*>(d.get())->port, QStringLiteral("SttyS2"));
        // A driver of the library itself: built even without a port to listen on.
        std::unique_ptr<ICallerIDDevice> modem(
            createCallerId(QStringLiteral("CALLERID_MODEM_GENERIC"), QString()));
        QVERIFY(modem);
    }

    void keyboardDisplayIsSharedAndDeletedOnce_data()
    {
        QTest::addColumn<QString>("keyboardModel");
        QTest::addColumn<QString>("vfdModel");
        QTest::addColumn<bool>("shared");
        QTest::addColumn<QString>("keyboardModelAtRelease");
        // shared holds only when the keyboard and display codes name the same combined device; the
        // escort display with the hengyu keyboard gets no display at all.
        QTest::newRow("escort") << "KEYBOARD_ESCORT"
                                << "VFD_ESCORT_WITH_KEYBOARD" << true << "KEYBOARD_ESCORT";
        QTest::newRow("hengyu") << "KEYBOARD_HENGYU_S60D"
                                << "VFD_HENGYU_WITH_KEYBOARD" << true << "KEYBOARD_HENGYU_S60D";
        QTest::newRow("escort display, hengyu keyboard")
            << "KEYBOARD_HENGYU_S60D"
            << "VFD_ESCORT_WITH_KEYBOARD" << false << "KEYBOARD_HENGYU_S60D";
        // The settings view saves the new keyboard before it releases the old devices.
        QTest::newRow("keyboard changed before release")
            << "KEYBOARD_ESCORT"
            << "VFD_ESCORT_WITH_KEYBOARD" << true << "KEYBOARD_MPOS_15A";
    }

    void keyboardDisplayIsSharedAndDeletedOnce()
    {
        QFETCH(QString, keyboardModel);
        QFETCH(QString, vfdModel);
        QFETCH(bool, shared);
        QFETCH(QString, keyboardModelAtRelease);
        // The serial keyboards open their port at once; this one is not there.
        set(SettingKey::vfdPort, QStringLiteral("S") + env.path(QStringLiteral("no-tty")));
        set(SettingKey::keyboardModel, keyboardModel);
        set(SettingKey::vfdModel, vfdModel);
        // With a matching pair vfd() returns the keyboard object itself; otherwise no display is
        // built and hasVfd() stays false.
        IVfdDevice* display = vfd();
        QCOMPARE(hasVfd(), shared);
        if (shared)
            QCOMPARE(dynamic_cast<QObject*>(display), dynamic_cast<QObject*>(keyboard()));
        else
            QVERIFY(!display);
        // Release must delete the keyboard object once even when the keyboard setting has changed
        // in between, as the last row does; kept turning null shows it was deleted.
        QPointer<QObject> kept = object(keyboard());
        QVERIFY(kept);
        set(SettingKey::keyboardModel, keyboardModelAtRelease);
        // A second delete of the shared object would crash here (and show under the sanitizers).
        releaseDevices();
        QVERIFY(kept.isNull());
        QVERIFY(!hasVfd());
    }

    // This drawer model sends its kick through the port set for the display, so a generic
    // simulator on that port must receive exactly one byte when open() succeeds.
    void ibmDrawerKicksThroughTheDisplayPort()
    {
        auto sim =
            std::make_unique<DeviceSimulator>(std::make_unique<GenericModel>(), DeviceSimulator::Options());
        set(SettingKey::vfdPort, sim->portAddress());
        set(SettingKey::cashDrawerModel, QStringLiteral("CASHDRAWER_IBM_SUREPOS500"));
        QVERIFY(cashDrawer());
        QVERIFY(cashDrawer()->open());
        QVERIFY(sim->waitForReceived(1));
        QCOMPARE(sim->received(), QByteArray::fromHex("07"));

        releaseDevices();
        set(SettingKey::vfdPort, QStringLiteral("S") + env.path(QStringLiteral("no-tty")));
        // After the release the drawer is built again on a port path that does not exist, and
        // open() must throw VkException with the port-open message.
        try {
            cashDrawer()->open();
            QFAIL("no exception");
        } catch (const VkException& e) {
            QCOMPARE(e.message, QStringLiteral("Port açılamadı"));
        }
    }

    void printerDrawerWithoutPrinter()
    {
        set(SettingKey::cashDrawerModel, QStringLiteral("CASHDRAWER_PRINTER"));
        // Runs once with open() and once with openWith() and an unknown printer code; with no
        // printer configured both must throw the same message.
        for (int with = 0; with < 2; ++with) {
            try {
                if (with)
                    cashDrawer()->openWith(QStringLiteral("NO_PRINTER"), QString());
                else
                    cashDrawer()->open();
                QFAIL("no exception");
            } catch (const VkException& e) {
                QCOMPARE(e.message, QStringLiteral("No active printer"));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TstDeviceFactory)
#include "tst_devicefactory.moc"
