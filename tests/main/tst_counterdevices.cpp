// The counter's input devices on the real sale screen, each driven from its simulator over a real
// port: a scanned code, a weight from the scale, a call from the phone line.
#include "backoffice/backofficefactory.h"
#include "backoffice/bcdemo.h"
#include "core/appsettings.h"
#include "core/db.h"
#include "core/vkcodes.h"
#include "data/codewpqdao.h"
#include "data/productdao.h"
#include "device/devicefactory.h"
#include "devsim/devicesimulator.h"
#include "devsim/simmodel.h"
#include "guitest.h"
#include "main/startup.h"
#include "main/vkmainwindow.h"
#include "main/vksaleditemlistview.h"
#include "repository/irepository.h"
#include "repository/repositoryfactory.h"
#include "support/dbfixture.h"
#include "support/scriptedprompt.h"
#include "support/vktestenv.h"

#include <QAbstractButton>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace
{
// Answers the next numeric entry with keypad buttons once its event loop runs.
class KeypadAnswerer : public QObject
{
public:
    explicit KeypadAnswerer(QStringList buttons) : m_buttons(std::move(buttons))
    {
        // Filtering at application level sees the Show event of any keypad, wherever it is
        // created.
        qApp->installEventFilter(this);
    }
    ~KeypadAnswerer() override { qApp->removeEventFilter(this); }
    QString title;
    int shown = 0;

protected:
    // Only a Show of a VkNumericEntry is counted, and only the first one is answered. Returning
    // false always lets the event reach the keypad unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->inherits("VkNumericEntry") && !shown++) {
            // Guarded by QPointer: the keypad may be gone before either timer fires, and then both
            // do nothing.
            QPointer<QWidget> dialog = static_cast<QWidget*>(watched);
            if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("lbTitle")))
                title = label->text();
            // The button names are copied into the lambda, so the clicks still work if this
            // answerer is destroyed first.
            const QStringList buttons = m_buttons;
            // The clicks go 50 ms later, from inside the keypad's own event loop, which the
            // caller's synchronous weigh() is blocked in.
            QTimer::singleShot(50, qApp, [dialog, buttons] {
                for (const QString& name : buttons)
                    if (dialog)
                        if (auto* bt = dialog->findChild<QAbstractButton*>(name))
                            QTest::mouseClick(bt, Qt::LeftButton);
            });
            // A keypad the buttons did not close fails the test instead of hanging it.
            QTimer::singleShot(5000, qApp, [dialog] {
                if (auto* d = qobject_cast<QDialog*>(dialog.data()); d && d->isVisible()) {
                    qWarning("keypad still open: rejected");
                    d->reject();
                }
            });
        }
        return false;
    }

private:
    QStringList m_buttons;
};

// Builds a simulator for the named model with default options, serving it on a port whose address
// the tests write into the settings.
std::unique_ptr<DeviceSimulator> simulator(const QString& model)
{
    return std::make_unique<DeviceSimulator>(createSimModel(model), DeviceSimulator::Options());
}
} // namespace

class TstCounterDevices : public QObject
{
    Q_OBJECT
    VkTestEnv env;
    ScriptedPrompt* prompt = nullptr;
    std::unique_ptr<VkMainWindow> window;
    // Incremented on each restart, so every restart runs as a new terminal, T1, T2 and so on.
    int terminal = 0;

    IRepository* repo() { return Repository::current(); }

    void addProduct(const QString& barcode, const QString& name, int price, const QString& saleType)
    {
        QVERIFY(DbFixture::addProduct(QStringLiteral("main"), barcode, name, price, saleType));
    }

    // A fresh start on a new terminal, with the devices the settings name now.
    void restart()
    {
        // Open devices are released first, so initialize() reopens exactly the devices the current
        // settings name.
        releaseDevices();
        AppSettings::setValue(SettingKey::terminalId, QStringLiteral("T%1").arg(++terminal));
        window->initialize();
        // A new terminal must start with no open sale, so each test's line counts begin from zero.
        QVERIFY(!window->sale());
        prompt->asked.clear();
    }

    // The product is looked up again by barcode and its unit_count set to 0, as a weighed product
    // touched in the menu, before it goes to the product-added handler.
    void weigh(const RDtoProduct& product)
    {
        auto copy = repo()->findProduct(product.barcode, false);
        copy->unit_count = 0;
        window->on_productNavigator_productAdded(QString(), QString(), copy.get());
    }

    QAbstractButton* callerButton() const
    {
        return window->findChild<QAbstractButton*>(QStringLiteral("btCallerIdSale"));
    }

private slots:
    void initTestCase()
    {
        prompt = ScriptedPrompt::install();
        GuiTest::applyTheme();
        Db::setDataDirectory(env.dir());
        AppSettings::setValue(SettingKey::demoContentUrl, QStringLiteral("qrc:"));
        AppSettings::setValue(SettingKey::osdKeyboardEnabled, false);
        VkStartup::prepareDemo();
        QVERIFY(Repository::openRepository(QStringLiteral("main"), false));
        BcDemo demo(repo());
        demo.importUsers();
        demo.importMenu();
        repo()->commit(true);
        // A piece product sold by barcode, used by the scanner and caller tests.
        addProduct(QStringLiteral("8690000000005"), QStringLiteral("Çay Şekeri"), 2500, QStringLiteral("H"));
        // Weighed products carry the in-store prefix 27; touched in the menu they have no weight yet.
        CodeWPQEntity rule;
        rule.code = QStringLiteral("27");
        rule.type = QStringLiteral("G");
        rule.barcode_length = 2;
        rule.value_length = 5;
        CodeWPQDao(QStringLiteral("main")).insert(rule);
        addProduct(QStringLiteral("2713"), QStringLiteral("Beyaz Peynir"), 30000, QStringLiteral("E"));

        // One main window serves all the tests. restart() reinitialises it for each test instead
        // of building a new one.
        window = std::make_unique<VkMainWindow>();
        window->setLoginHandler([this](QWidget*) {
            return repo()->login(QStringLiteral("kasiyer"), QStringLiteral("507318")).isEmpty();
        });
        window->resize(1024, 768);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanupTestCase()
    {
        window.reset();
        releaseDevices();
        BackOffice::closeBackOffice();
        Repository::closeRepository();
    }

    // A simulator's pseudo-terminal may be handed to the next one: no device outlives its test.
    void cleanup()
    {
        // Resets the larger font set by callStartsAPackageSale.
        GuiTest::applyTheme();
        // Without a model setting, no device of that kind is opened on the next restart, so a
        // later test never reaches a simulator that has already been destroyed.
        for (SettingName key : {SettingKey::barcodeModel, SettingKey::scaleModel, SettingKey::callerIDModel})
            AppSettings::remove(key);
        releaseDevices();
    }

    void scannedCodeBecomesALine()
    {
        auto sim = simulator(QStringLiteral("scanner-perkon"));
        AppSettings::setValue(SettingKey::barcodeModel, QStringLiteral("PERKON_PS4200"));
        AppSettings::setValue(SettingKey::barcodePort, sim->portAddress());
        restart();
        auto* list = window->findChild<VkSaledItemListView*>(QStringLiteral("listSaledItems"));
        // An empty reply means the simulator accepted the command.
        QCOMPARE(sim->command(QStringLiteral("scan 8690000000005")), QString());
        QTRY_VERIFY(window->sale() && window->sale()->items.size() == 1);
        QCOMPARE(window->sale()->items.first()->product_barcode, QStringLiteral("8690000000005"));
        QCOMPARE(list->model()->rowCount(), 1);
        // The scanner is woken once the code is in.
        QTRY_VERIFY(sim->received().contains('\x14'));

        // Two codes in one burst are two lines; half a code waits for its end.
        sim->command(QStringLiteral("scans 8690000000005 8690000000005"));
        QTRY_COMPARE(window->sale()->items.size(), 3);
        sim->command(QStringLiteral("half 86900"));
        QTest::qWait(150);
        QCOMPARE(window->sale()->items.size(), 3);
        // "86900" followed by "00000005" completes the code 8690000000005, which adds the fourth
        // line.
        sim->command(QStringLiteral("scan 00000005"));
        QTRY_COMPARE(window->sale()->items.size(), 4);
        QVERIFY2(prompt->asked.isEmpty(), qPrintable(prompt->asked.join('\n')));

        // A code read while a dialog is open is dropped, and says so in the log.
        const QString log = env.startLog(2);
        QDialog modal(window.get());
        modal.setModal(true);
        modal.show();
        QTRY_VERIFY(QApplication::activeModalWidget());
        sim->command(QStringLiteral("scan 8690000000005"));
        QTRY_VERIFY(readFile(log).contains(QStringLiteral("Barcode dropped while a dialog is open")));
        modal.close();
        // Still 4 after the dialog closes: the dropped code does not come back.
        QCOMPARE(window->sale()->items.size(), 4);
        GuiTest::saveShot(window.get(), QStringLiteral("counter-scanned-lines"));
    }

    void scaleWeightBecomesTheQuantity_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("sim");
        QTest::newRow("ecolcd") << "INTER_ECOLCD"
                                << "scale-ecolcd";
        QTest::newRow("toledo") << "DL_MTOLEDO8300"
                                << "scale-toledo";
    }
    void scaleWeightBecomesTheQuantity()
    {
        QFETCH(QString, model);
        QFETCH(QString, sim);
        auto s = simulator(sim);
        AppSettings::setValue(SettingKey::scaleModel, model);
        AppSettings::setValue(SettingKey::scalePort, s->portAddress());
        restart();
        // The weight is set before the product is touched, so it is ready when the till reads the
        // scale.
        s->command(QStringLiteral("weight 1250"));
        auto product = repo()->findProduct(QStringLiteral("2713"), false);
        // The answerer would press cancel if asked, but shown must stay 0: a weight from the scale
        // means no keypad.
        KeypadAnswerer none({QStringLiteral("btCancel")});
        weigh(*product);
        QCOMPARE(none.shown, 0);
        QVERIFY(window->sale());
        // The quantity is 1250 thousandths, and the line total is 1250 * 30000 / 1000 = 37500.
        QCOMPARE(window->sale()->items.first()->initial_quantity, 1250);
        QCOMPARE(window->sale()->items.first()->total_price, 37500);
        QVERIFY2(prompt->asked.isEmpty(), qPrintable(prompt->asked.join('\n')));
    }

    void withoutAWeightTheCashierTypesIt()
    {
        auto s = simulator(QStringLiteral("scale-cas"));
        AppSettings::setValue(SettingKey::scaleModel, QStringLiteral("CAS_ERJR"));
        AppSettings::setValue(SettingKey::scalePort, s->portAddress());
        restart();
        // Only a tare on the pan: the read times out and the keypad asks.
        QObject timerScope;
        DeviceSimulator* scale = s.get();
        // 200 ms in, only a tare reaches the pan. The timer's parent is a local object, so it
        // cannot fire after the test ends.
        QTimer::singleShot(200, &timerScope, [scale] { scale->command(QStringLiteral("tare 120")); });
        auto product = repo()->findProduct(QStringLiteral("2713"), false);
        // The keypad answer 5, 0, 0, OK becomes a quantity of 500.
        KeypadAnswerer typed(
            {QStringLiteral("bt5"), QStringLiteral("bt0"), QStringLiteral("bt0"), QStringLiteral("btOK")});
        QElapsedTimer waited;
        waited.start();
        weigh(*product);
        QCOMPARE(typed.shown, 1);
        // The keypad opens only after the read has waited at least 2400 ms without a weight.
        QVERIFY2(waited.elapsed() >= 2400, qPrintable(QString::number(waited.elapsed())));
        QVERIFY2(typed.title.contains(QStringLiteral("Teraziden ağırlık okunamadı")),
                 qPrintable(typed.title));
        QVERIFY(window->sale());
        QCOMPARE(window->sale()->items.first()->initial_quantity, 500);

        // An unplugged scale too, at once.
        s.reset();
        restart();
        KeypadAnswerer again({QStringLiteral("btCancel")});
        QElapsedTimer clock;
        clock.start();
        weigh(*product);
        QCOMPARE(again.shown, 1);
        QVERIFY(!window->sale());
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    }

    void callStartsAPackageSale_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("sim");
        QTest::addColumn<QString>("ring");
        QTest::addColumn<int>("line");
        QTest::newRow("modem") << "CALLERID_MODEM_GENERIC"
                               << "callerid-modem"
                               << "ring 05321234567" << 1;
        QTest::newRow("hugin") << "CALLERID_HUGIN"
                               << "callerid-hugin"
                               << "ring 2 05321234567" << 2;
    }
    void callStartsAPackageSale()
    {
        QFETCH(QString, model);
        QFETCH(QString, sim);
        QFETCH(QString, ring);
        QFETCH(int, line);
        auto s = simulator(sim);
        AppSettings::setValue(SettingKey::callerIDModel, model);
        AppSettings::setValue(SettingKey::callerIDPort, s->portAddress());
        // The large type of a till whose screen asks for it: the bar must grow with its font.
        GuiTest::applyTheme(15);
        restart();
        QVERIFY(!callerButton()->isVisible());
        // Whatever the device exchanged when it opened is consumed first, so the ring is handled
        // on its own.
        s->receivedWhenQuiet(150);
        QCOMPARE(s->command(ring), QString());
        QTRY_VERIFY(callerButton()->isVisible());
        QVERIFY2(callerButton()->text().contains(QStringLiteral("05321234567")),
                 qPrintable(callerButton()->text()));
        QVERIFY(callerButton()->text().contains(QStringLiteral("Hat %1").arg(line)));
        // The bar must be a touch target and tall enough for two styled lines, with an 8-pixel
        // margin.
        QVERIFY(callerButton()->height() >= 40);
        // Both lines in the styled font, marks above and below included: a bar sized before the
        // style sheet applied cut the top line and the cedillas.
        QVERIFY2(callerButton()->height() >= 2 * callerButton()->fontMetrics().lineSpacing() + 8,
                 qPrintable(QString::number(callerButton()->height())));
        auto* dismiss = window->findChild<QAbstractButton*>(QStringLiteral("btCallerIdDismiss"));
        QVERIFY(dismiss->width() >= 40 && dismiss->height() >= 40);
        // Each line of the bar's text must fit its content width in the current font.
        for (const QString& text : callerButton()->text().split(QLatin1Char('\n')))
            QVERIFY2(callerButton()->fontMetrics().horizontalAdvance(text) <
                         callerButton()->contentsRect().width(),
                     qPrintable(text));
        GuiTest::saveShot(window.get(), QStringLiteral("counter-caller-") + sim);

        // The newest phone-call row must record this call's line, number and current terminal. Its
        // id is kept to check the sale's link.
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("main")));
        QVERIFY(
            q.exec(QStringLiteral("select id, line_number, caller_number, terminal_id from POS_PHONE_CALL "
                                  "order by id desc")) &&
            q.next());
        const qint64 callId = q.value(0).toLongLong();
        QCOMPARE(q.value(1).toInt(), line);
        QCOMPARE(q.value(2).toString(), QStringLiteral("05321234567"));
        QCOMPARE(q.value(3).toString(), AppSettings::getString(SettingKey::terminalId));

        // Clicking the caller bar hides it and opens a sale linked to the call. Adding a scanned
        // line saves the sale, and the saved sale keeps the link and has a package line.
        QTest::mouseClick(callerButton(), Qt::LeftButton);
        QVERIFY(!callerButton()->isVisible());
        QVERIFY(window->sale());
        QCOMPARE(window->sale()->phone_call_id, callId);
        window->barcodeRead(QStringLiteral("8690000000005"));
        QVERIFY2(prompt->asked.isEmpty(), qPrintable(prompt->asked.join('\n')));
        QVERIFY(window->sale()->id >= 0);
        QCOMPARE(window->sale()->phone_call_id, callId);
        QCOMPARE(window->sale()->items.first()->delivery_type, DeliveryType::Package);

        // A call put away leaves the screen as it was.
        s->command(ring);
        QTRY_VERIFY(callerButton()->isVisible());
        QTest::mouseClick(window->findChild<QAbstractButton*>(QStringLiteral("btCallerIdDismiss")),
                          Qt::LeftButton);
        QVERIFY(!callerButton()->isVisible());
    }

    void deadPhoneLineDoesNotHoldTheTill()
    {
        const QString log = env.startLog(2);
        // The caller-ID port points at a path in the test directory that no simulator serves. The
        // restart must go through without a prompt, and the log records that caller ID did not
        // start.
        AppSettings::setValue(SettingKey::callerIDModel, QStringLiteral("CALLERID_HUGIN"));
        AppSettings::setValue(SettingKey::callerIDPort,
                              QString(QStringLiteral("S") + env.path(QStringLiteral("no-tty"))));
        restart();
        QVERIFY(prompt->asked.isEmpty());
        QVERIFY(readFile(log).contains(QStringLiteral("Caller ID not started")));
    }
};

QTEST_MAIN(TstCounterDevices)
#include "tst_counterdevices.moc"
