#include "core/appsettings.h"
#include "core/vkexception.h"
#include "device/basedevice.h"
#include "device/devicefactory.h"
#include "device/display/ivfddevice.h"
#include "device/printer/iprinterdevice.h"
#include "device/scale/iscaledevice.h"
#include "devsim/devicesimulator.h"
#include "devsim/printermodels.h"
#include "guitest.h"
#include "main/settings/devicesettingsview.h"
#include "support/scriptedprompt.h"
#include "support/vktestenv.h"

#include <QBluetoothAddress>
#include <QBluetoothDeviceInfo>
#include <QBluetoothServiceInfo>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

namespace
{

// Raised by FakeVfd's constructor and lowered by its destructor. Zero after a Test button means
// the device built for that test was destroyed.
int g_vfdsAlive = 0;

// Stands in for a display driver until the real ones register: opens the page's port on
// switchPort and writes a banner, as the drivers do, and throws their texts when it cannot.
class FakeVfd : public BaseDevice, public IVfdDevice
{
    Q_OBJECT
public:
    // Opens the port named by the saved VFD setting as soon as it is built. switchPort later moves
    // it to the port the page passes.
    FakeVfd()
    {
        ++g_vfdsAlive;
        openPort(AppSettings::getString(SettingKey::vfdPort), 3000, false);
    }
    ~FakeVfd() override { --g_vfdsAlive; }
    void showWelcome() override {}
    void showItem(int, QString, QString, QString, QString, QString, QString) override {}
    void showTotal(int, QString, QString, QString, QString, QString, QString) override {}
    void showBye() override {}
    void showClosed() override {}
    void showSubtotalPrompt(int) override {}
    void showPaymentInProgress() override {}
    void showSubtotalAndBalance(int, int) override {}
    void showText(QString, QString) override {}
    void showPrompt(QString, QString) override {}
    void setMode(int, int) override {}
    void setEnabled(bool) override {}
    // The two failures are told apart by their texts: one for a port that will not open, one for a
    // write that fails. On success, "BANNER" is what the display row later finds among the
    // simulator's bytes.
    void switchPort(QString address, bool hardwareFlow) override
    {
        openPort(address, 3000, hardwareFlow);
        if (!ensurePortOpen())
            throw VkException(QStringLiteral("Port açılamadı"));
        if (!send("BANNER", QStringLiteral("BANNER")))
            throw VkException(QStringLiteral("Porta yazılamadı"));
    }
    void readData(QByteArray&) override {}

signals:
    void serial_status(int status) override;
    void serial_error(QString s) override;
    void serial_message(QString s) override;
    void serial_timeout(QString s) override;
    void serial_read(QByteArray& read) override;
};

// A scale that is reached but never starts: the page's "anything else".
class StubbornScale : public QObject, public IScaleDevice
{
    Q_OBJECT
public:
    // Every call fails: readWeight and start return false and switchPort throws. The page
    // therefore reaches the device and is refused there.
    bool readWeight(int*, int*) override { return false; }
    void switchPort(QString) override { throw VkException(QStringLiteral("Cihaz başlatılamadı")); }
    void setEnabled(bool) override {}
    bool start() override { return false; }
    void stop() override {}
    bool isContinuous() override { return false; }

signals:
    void scale_read(int net, int tare) override;
    void serial_status(int status) override;
    void serial_error(QString s) override;
    void serial_message(QString s) override;
    void serial_timeout(QString s) override;
    void serial_read(QByteArray& read) override;
};

// The raw model pointer is written through model before ownership moves into the simulator, so it
// is valid only while the returned simulator lives.
std::unique_ptr<DeviceSimulator> printerSim(PrinterModel** model)
{
    auto m = std::make_unique<PrinterModel>(PrinterModel::Thermal);
    *model = m.get();
    return std::make_unique<DeviceSimulator>(std::move(m), DeviceSimulator::Options());
}

} // namespace

class TstDevicePage : public QObject
{
    Q_OBJECT
    VkTestEnv env;
    ScriptedPrompt* prompt = nullptr;

    // Only warns and returns null when the child is missing. Callers that use the result at once
    // rely on the name being right.
    template <class T> static T* child(QWidget& w, const char* name)
    {
        T* c = w.findChild<T*>(QLatin1String(name));
        if (!c)
            qWarning("no child %s", name);
        return c;
    }
    // The button's tab is made current first, since a button on a hidden tab is not visible and
    // the visibility check would fail.
    static void click(QWidget& w, const char* name)
    {
        auto* bt = child<QPushButton>(w, name);
        QVERIFY(bt);
        // The button must be where a finger can reach it: on its tab, shown.
        auto* tabs = child<QTabWidget>(w, "tabWidget");
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(bt))
                tabs->setCurrentIndex(i);
        QVERIFY(bt->isVisible());
        QTest::mouseClick(bt, Qt::LeftButton);
    }
    // Selects by item data (the model code), not by the shown text. A code the combo lacks fails
    // the test.
    static void choose(QWidget& w, const char* combo, const QString& code)
    {
        auto* cb = child<QComboBox>(w, combo);
        const int i = cb->findData(code);
        QVERIFY2(i >= 0, qPrintable(code));
        cb->setCurrentIndex(i);
    }
    // Sets the editable combo's text, which is how a port not in the list gets entered.
    static void typePort(QWidget& w, const char* combo, const QString& address)
    {
        child<QComboBox>(w, combo)->setEditText(address);
    }
    // Waits for the view to become active, not only exposed, before any click.
    static void showActive(QWidget& view)
    {
        view.resize(1024, 768);
        view.show();
        QApplication::setActiveWindow(&view);
        QVERIFY(QTest::qWaitForWindowActive(&view));
    }
    // Returns an empty string when nothing was asked.
    QString lastAsked() const { return prompt->asked.isEmpty() ? QString() : prompt->asked.last(); }

private slots:
    void initTestCase()
    {
        prompt = ScriptedPrompt::install();
        env.startLog(0);
        GuiTest::applyTheme();
        // Discovery is off, so the port lists hold only what the tests add. The Bluetooth test
        // feeds its services by hand.
        DeviceSettingsView::setBluetoothDiscoveryEnabled(false);
        QVERIFY(DeviceFactory::registerModel(DeviceRole::Vfd, QStringLiteral("VFD_MPOS"),
                                             [](const QString&, const QString&) { return new FakeVfd; }));
        QVERIFY(
            DeviceFactory::registerModel(DeviceRole::Scale, QStringLiteral("CAS_ERJR"),
                                         [](const QString&, const QString&) { return new StubbornScale; }));
    }
    void init()
    {
        // Devices are released before the settings are cleared, so none built from the previous
        // test's settings is kept.
        releaseDevices();
        env.clearSettings();
        prompt->asked.clear();
        prompt->answers.clear();
    }
    void cleanupTestCase() { releaseDevices(); }

    // The tabs of the page, each model list from the factory behind an empty "none" entry, and what
    // is saved shown again, a serial port's speed and frame in their own fields.
    void tabsAndListsComeFromTheFactory()
    {
        AppSettings::setValue(SettingKey::vfdModel, QStringLiteral("VFD_MPOS"));
        // A saved serial port is the port, its speed and its frame joined by '|'. The page splits
        // these into three fields, while a TCP port is shown whole.
        AppSettings::setValue(SettingKey::vfdPort, QStringLiteral("SttyS3|4800|7E2"));
        AppSettings::setValue(SettingKey::printerPort, QStringLiteral("T127.0.0.1:9100"));
        DeviceSettingsView view;
        auto* tabs = child<QTabWidget>(view, "tabWidget");
        QStringList titles;
        // Tab titles may be broken over lines. Newlines become spaces and double spaces become
        // single before comparing.
        for (int i = 0; i < tabs->count(); ++i)
            titles << tabs->tabText(i)
                          .replace(QLatin1Char('\n'), QLatin1Char(' '))
                          .replace(QStringLiteral("  "), QStringLiteral(" "));
        QCOMPARE(titles, QStringList({"Keyboard / VFD", "Barcode / Scale", "CallerID / CashDrawer",
                                      "Printers", "Fiscal Memory Unit"}));
        const QList<QPair<const char*, DeviceRole>> combos = {
            {"cbKeyboardModel", DeviceRole::Keyboard}, {"cbVfdModel", DeviceRole::Vfd},
            {"cbBarcodeModel", DeviceRole::Barcode},   {"cbScaleModel", DeviceRole::Scale},
            {"cbCallerIDModel", DeviceRole::CallerId}, {"cbCashDrawerModel", DeviceRole::CashDrawer},
            {"cbPrinterModel", DeviceRole::Printer},   {"cbBillPrinterModel", DeviceRole::Printer}};
        for (const auto& [name, role] : combos) {
            auto* cb = child<QComboBox>(view, name);
            QStringList codes;
            for (int i = 0; i < cb->count(); ++i)
                codes << cb->itemData(i).toString();
            // Every model combo starts with an empty "none" entry, followed by the factory's codes
            // for its role in order. Any empty code from the factory is skipped so "none" is not
            // doubled.
            QStringList expected{QString()};
            for (const QString& c : DeviceFactory::modelCodes(role))
                if (!c.isEmpty())
                    expected << c;
            QCOMPARE(codes, expected);
        }
        QCOMPARE(child<QComboBox>(view, "cbVfdModel")->currentData().toString(), QStringLiteral("VFD_MPOS"));
        QCOMPARE(child<QComboBox>(view, "cbVfdPort")->currentText(), QStringLiteral("SttyS3"));
        QCOMPARE(child<QComboBox>(view, "cbVfdBaud")->currentText(), QStringLiteral("4800"));
        QCOMPARE(child<QComboBox>(view, "cbVfdFrame")->currentText(), QStringLiteral("7E2"));
        QCOMPARE(child<QComboBox>(view, "cbPrinterPort")->currentText(), QStringLiteral("T127.0.0.1:9100"));
        // Pairing and migration have nothing behind them yet, and say so.
        QVERIFY(!child<QPushButton>(view, "btFmuPair")->isEnabled());
        // The disabled pairing button must still carry a tooltip.
        QVERIFY(!child<QPushButton>(view, "btFmuPair")->toolTip().isEmpty());
        QVERIFY(!child<QPushButton>(view, "btFmuMigrate")->isEnabled());
    }

    // Save writes every key, a serial port with its speed and frame, and drops the devices built from
    // the old settings.
    void saveWritesTheKeysAndRebuildsDevices()
    {
        PrinterModel* model = nullptr;
        // The simulator gives the page a port that exists, so the rebuilt printer has somewhere to
        // connect.
        auto sim = printerSim(&model);
        AppSettings::setValue(SettingKey::printerModel, QStringLiteral("GENERIC_THERMAL"));
        AppSettings::setValue(SettingKey::printerPort, QStringLiteral("T127.0.0.1:1"));
        // This is the printer built from the settings before Save. Its address is the saved one
        // without the leading T.
        IPrinterDevice* before = printer();
        QVERIFY(before);
        QCOMPARE(before->portAddress(), QStringLiteral("127.0.0.1:1"));

        DeviceSettingsView view;
        QSignalSpy done(&view, &SettingsPage::done);
        showActive(view);
        choose(view, "cbVfdModel", QStringLiteral("VFD_MPOS"));
        typePort(view, "cbVfdPort", QStringLiteral("SttyUSB0"));
        child<QComboBox>(view, "cbVfdBaud")->setCurrentText(QStringLiteral("19200"));
        child<QComboBox>(view, "cbVfdFrame")->setCurrentText(QStringLiteral("7O1"));
        child<QCheckBox>(view, "chScaleContinousRead")->setChecked(true);
        typePort(view, "cbPrinterPort", sim->portAddress());
        child<QLineEdit>(view, "teFmuUserId")->setText(QStringLiteral("kasa1"));
        click(view, "btSave");
        QCOMPARE(done.count(), 1);
        QVERIFY2(prompt->asked.isEmpty(), qPrintable(prompt->asked.join('\n')));
        QCOMPARE(AppSettings::getString(SettingKey::vfdModel), QStringLiteral("VFD_MPOS"));
        // Speed and frame are joined back onto the port with '|', in that order.
        QCOMPARE(AppSettings::getString(SettingKey::vfdPort), QStringLiteral("SttyUSB0|19200|7O1"));
        QCOMPARE(AppSettings::getString(SettingKey::printerPort), sim->portAddress());
        QCOMPARE(AppSettings::getString(SettingKey::printerModel), QStringLiteral("GENERIC_THERMAL"));
        QVERIFY(AppSettings::getBool(SettingKey::scaleContinousRead));
        QCOMPARE(AppSettings::value(SettingName("fmuUserId")).toString(), QStringLiteral("kasa1"));
        // The next accessor builds a new printer on the new port.
        IPrinterDevice* after = printer();
        QVERIFY(after);
        // The new printer's address is the simulator's port without its first character, the same
        // way the old one lost its T.
        QCOMPARE(after->portAddress(), sim->portAddress().mid(1));
    }

    // A port chosen for two devices refuses the save and writes nothing, whatever speed each names;
    // a port left over from a device that is not chosen does not count.
    void samePortTwiceIsRefused_data()
    {
        QTest::addColumn<QString>("vfdPort");
        QTest::addColumn<QString>("scalePort");
        QTest::addColumn<QString>("scaleModel");
        QTest::addColumn<bool>("refused");
        QTest::newRow("same serial") << "SttyS3"
                                     << "SttyS3"
                                     << "CAS_ERJR" << true;
        // Ports are compared without their speed. "SttyS3|9600" and "S/dev/ttyS3|4800" both name
        // ttyS3, so they clash.
        QTest::newRow("same serial other speed") << "SttyS3|9600"
                                                 << "S/dev/ttyS3|4800"
                                                 << "CAS_ERJR" << true;
        QTest::newRow("same tcp") << "T10.0.0.5:9100"
                                  << "T10.0.0.5:9100"
                                  << "CAS_ERJR" << true;
        QTest::newRow("other serial") << "SttyS3"
                                      << "SttyS4"
                                      << "CAS_ERJR" << false;
        // With no scale model chosen, the scale's port is ignored, and sharing the display's port
        // is accepted.
        QTest::newRow("scale not chosen") << "SttyS3"
                                          << "SttyS3"
                                          << "" << false;
    }
    void samePortTwiceIsRefused()
    {
        QFETCH(QString, vfdPort);
        QFETCH(QString, scalePort);
        QFETCH(QString, scaleModel);
        QFETCH(bool, refused);
        DeviceSettingsView view;
        QSignalSpy done(&view, &SettingsPage::done);
        showActive(view);
        choose(view, "cbVfdModel", QStringLiteral("VFD_MPOS"));
        typePort(view, "cbVfdPort", vfdPort);
        choose(view, "cbScaleModel", scaleModel);
        typePort(view, "cbScalePort", scalePort);
        click(view, "btSave");
        if (refused) {
            QCOMPARE(done.count(), 0);
            QCOMPARE(prompt->asked.size(), 1);
            // The refusal is a single warning whose text ends in " already used".
            QVERIFY2(prompt->asked.first().startsWith(QLatin1String("warning|Error|")) &&
                         prompt->asked.first().endsWith(QLatin1String(" already used")),
                     qPrintable(prompt->asked.first()));
            // Nothing is written on refusal, not even the display model, which had no clash of its
            // own.
            QVERIFY(!AppSettings::contains(SettingKey::vfdModel));
            QVERIFY(!AppSettings::contains(SettingKey::scalePort));
        } else {
            QCOMPARE(done.count(), 1);
            QVERIFY(prompt->asked.isEmpty());
            QCOMPARE(AppSettings::getString(SettingKey::scaleModel), scaleModel);
        }
    }

    // Each Test button with the messages a cashier sees: no model, a port that does not open, a
    // device that is reached but refuses, and success against the simulator over a pty.
    void testButtonsTellWhatHappened_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("modelCombo");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("portCombo");
        QTest::addColumn<QString>("port"); // "sim": the printer simulator's pty
        QTest::addColumn<QString>("shown");
        // Expected prompts use the recorded form kind|title|text.
        const QString none = QStringLiteral("warning|Error|Cihaz modeli tanımlanmamış");
        const QString noPort = QStringLiteral("warning|Error|Bağlantı Hatası");
        const QString sent = QStringLiteral("information|Başarılı|Test komutları gönderildi");
        // A serial path that does not exist, so any device that tries it fails to open its port.
        const QString missing = QStringLiteral("S/nonexistent/ttyVK9");
        // No model chosen, for every device.
        const char* buttons[][3] = {{"btKeyboardTest", "cbKeyboardModel", ""},
                                    {"btVfdTest", "cbVfdModel", "cbVfdPort"},
                                    {"btBarcodeTest", "cbBarcodeModel", "cbBarcodePort"},
                                    {"btScaleTest", "cbScaleModel", "cbScalePort"},
                                    {"btCallerIDTest", "cbCallerIDModel", "cbCallerIDPort"},
                                    {"btCashDrawerTest", "cbCashDrawerModel", ""},
                                    {"btBillPrinterTest", "cbBillPrinterModel", "cbBillPrinterPort"},
                                    {"btPrinterTest", "cbPrinterModel", "cbPrinterPort"}};
        // Each button gets a row with an empty model. The keyboard and drawer have no port combo,
        // so their third entry is empty and no port is typed.
        for (const auto& b : buttons)
            QTest::addRow("%s no model", b[0]) << b[0] << b[1] << "" << b[2] << missing << none;
        // A port that does not open, before any device is built.
        QTest::newRow("vfd no port") << "btVfdTest"
                                     << "cbVfdModel"
                                     << "VFD_MPOS"
                                     << "cbVfdPort" << missing << noPort;
        QTest::newRow("scale no port") << "btScaleTest"
                                       << "cbScaleModel"
                                       << "CAS_ERJR"
                                       << "cbScalePort" << missing << noPort;
        QTest::newRow("printer no port") << "btPrinterTest"
                                         << "cbPrinterModel"
                                         << "GENERIC_THERMAL"
                                         << "cbPrinterPort" << missing << noPort;
        // An empty port gives the same connection error as a port that does not open.
        QTest::newRow("bill printer empty port") << "btBillPrinterTest"
                                                 << "cbBillPrinterModel"
                                                 << "GENERIC_THERMAL"
                                                 << "cbBillPrinterPort"
                                                 << "" << noPort;
        // Port 1 on the local host, where the TCP connection is refused.
        QTest::newRow("printer tcp refused") << "btPrinterTest"
                                             << "cbPrinterModel"
                                             << "GENERIC_THERMAL"
                                             << "cbPrinterPort"
                                             << "T127.0.0.1:1" << noPort;
        // Reached, and refused by the device.
        QTest::newRow("scale refuses") << "btScaleTest"
                                       << "cbScaleModel"
                                       << "CAS_ERJR"
                                       << "cbScalePort"
                                       << "sim"
                                       << "warning|Error|Unknown Error\nCihaz başlatılamadı";
        // Through to the device.
        QTest::newRow("vfd sent") << "btVfdTest"
                                  << "cbVfdModel"
                                  << "VFD_MPOS"
                                  << "cbVfdPort"
                                  << "sim" << sent;
        QTest::newRow("printer sent") << "btPrinterTest"
                                      << "cbPrinterModel"
                                      << "GENERIC_THERMAL"
                                      << "cbPrinterPort"
                                      << "sim" << sent;
        QTest::newRow("bill printer sent") << "btBillPrinterTest"
                                           << "cbBillPrinterModel"
                                           << "GENERIC_THERMAL"
                                           << "cbBillPrinterPort"
                                           << "sim" << sent;
    }
    void testButtonsTellWhatHappened()
    {
        QFETCH(QString, button);
        QFETCH(QString, modelCombo);
        QFETCH(QString, model);
        QFETCH(QString, portCombo);
        QFETCH(QString, port);
        QFETCH(QString, shown);
        PrinterModel* printerModel = nullptr;
        auto sim = printerSim(&printerModel);
        DeviceSettingsView view;
        showActive(view);
        choose(view, qPrintable(modelCombo), model);
        if (!portCombo.isEmpty())
            typePort(view, qPrintable(portCombo), port == QLatin1String("sim") ? sim->portAddress() : port);
        QElapsedTimer t;
        t.start();
        click(view, qPrintable(button));
        QCOMPARE(prompt->asked, QStringList{shown});
        // Each button, whether it fails or succeeds, must answer within 4000 ms.
        QVERIFY2(t.elapsed() < 4000, qPrintable(QString::number(t.elapsed())));
        QCOMPARE(g_vfdsAlive, 0); // the throw-away device is gone again
        // Success is proven by the BANNER bytes for the display, and by a printed line in the
        // model for the printers.
        if (shown.startsWith(QLatin1String("information"))) {
            const QByteArray got = sim->receivedWhenQuiet();
            if (button == QLatin1String("btVfdTest"))
                QVERIFY(got.contains("BANNER"));
            else
                QVERIFY2(!printerModel->printed().isEmpty(), got.toHex(' ').constData());
        }
        // The page's choice was tried, not saved.
        QVERIFY(!AppSettings::contains(SettingKey::vfdPort));
    }

    // The drawer is kicked through the printer chosen on the Printers tab, the receipt printer first.
    void drawerTestKicksThroughThePagesPrinter()
    {
        PrinterModel* model = nullptr;
        auto sim = printerSim(&model);
        DeviceSettingsView view;
        showActive(view);
        // The drawer kicks through a printer, so with no printer chosen yet its test reports that
        // no model is defined.
        choose(view, "cbCashDrawerModel", QStringLiteral("CASHDRAWER_PRINTERB"));
        click(view, "btCashDrawerTest");
        QCOMPARE(lastAsked(), QStringLiteral("warning|Error|Cihaz modeli tanımlanmamış"));
        choose(view, "cbBillPrinterModel", QStringLiteral("GENERIC_THERMAL"));
        typePort(view, "cbBillPrinterPort", sim->portAddress());
        prompt->asked.clear();
        click(view, "btCashDrawerTest");
        QCOMPARE(prompt->asked, QStringList{"information|Başarılı|Test komutları gönderildi"});
        QTRY_VERIFY(!model->printed().isEmpty());
        QCOMPARE(model->printed().last().kind, PrintedLine::DrawerKick);
        // The kick comes through the bill printer here. The model records it as a DrawerKick line
        // with the text "B".
        QCOMPARE(model->printed().last().text, QStringLiteral("B"));
        // A receipt printer on a dead port comes first, and its port is what fails.
        choose(view, "cbPrinterModel", QStringLiteral("GENERIC_THERMAL"));
        // With both printers chosen, the receipt printer is tried first. Its dead port makes the
        // drawer test fail with the connection error, although the bill printer worked a moment
        // ago.
        typePort(view, "cbPrinterPort", QStringLiteral("S/nonexistent/ttyVK9"));
        prompt->asked.clear();
        click(view, "btCashDrawerTest");
        QCOMPARE(prompt->asked, QStringList{"warning|Error|Bağlantı Hatası"});
    }

    // A Bluetooth service becomes a choice in every port list in the form a port reads; one without
    // an address is left out.
    void bluetoothServicesJoinThePortLists()
    {
        DeviceSettingsView view;
        QBluetoothDeviceInfo printerDevice(QBluetoothAddress(QStringLiteral("11:22:33:44:55:66")),
                                           QStringLiteral("Yazıcı"), 0);
        QBluetoothServiceInfo service;
        service.setDevice(printerDevice);
        service.setServiceName(QStringLiteral("Serial Port"));
        view.serviceDiscovered(service);
        QBluetoothServiceInfo anonymous;
        anonymous.setServiceName(QStringLiteral("Nowhere"));
        view.serviceDiscovered(anonymous);
        for (const char* name : {"cbVfdPort", "cbScalePort", "cbPrinterPort"}) {
            auto* cb = child<QComboBox>(view, name);
            // Each port list gets the service as "B", then the device name, a space, the service
            // name, "~" and the device address.
            QVERIFY(cb->findText(QStringLiteral("BYazıcı Serial Port~11:22:33:44:55:66")) >= 0);
            // The service with no device has no address and appears in no list.
            QCOMPARE(cb->findText(QStringLiteral("Nowhere"), Qt::MatchContains), -1);
        }
    }

    // What a person sees, in Turkish, on the till's screen and on the smallest till.
    void screenshots_data()
    {
        QTest::addColumn<QSize>("size");
        // One row for the till's screen and one for the smallest till the page must fit.
        for (const QSize& size : {QSize(1024, 768), QSize(600, 690)})
            QTest::addRow("%dx%d", size.width(), size.height()) << size;
    }
    void screenshots()
    {
        QFETCH(QSize, size);
        GuiTest::installTurkish();
        AppSettings::setValue(SettingKey::vfdModel, QStringLiteral("VFD_MPOS"));
        AppSettings::setValue(SettingKey::vfdPort, QStringLiteral("SttyS3|9600|7E2"));
        AppSettings::setValue(SettingKey::printerModel, QStringLiteral("GENERIC_THERMAL"));
        AppSettings::setValue(SettingKey::printerPort, QStringLiteral("T192.168.1.50:9100"));
        DeviceSettingsView view;
        view.resize(size);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto* tabs = child<QTabWidget>(view, "tabWidget");
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            // A short wait lets the newly current tab lay out before the shot and the size check.
            QTest::qWait(20);
            GuiTest::saveShot(
                &view, QStringLiteral("devicepage_%1x%2_tab%3").arg(size.width()).arg(size.height()).arg(i));
            for (QPushButton* b : tabs->currentWidget()->findChildren<QPushButton*>())
                QVERIFY2(b->height() >= 40 && b->width() >= 40, qPrintable(b->objectName()));
        }
        // Drops the translations again so the Turkish texts do not outlast this test.
        VkPlatform::installTranslations(QStringLiteral("velkaro"), QString());
    }
};

QTEST_MAIN(TstDevicePage)
#include "tst_devicepage.moc"
