// The customer display on the real sale screen, with the bench's CD7220 at the end of a pty: the
// welcome after login, each line as it is rung up, the amount due at payment, the goodbye after it,
// the closed text at log-off, and a display pulled out that never holds up the till.
#include "backoffice/backofficefactory.h"
#include "backoffice/bcdemo.h"
#include "core/appsettings.h"
#include "core/db.h"
#include "core/vkcodes.h"
#include "core/vkmoney.h"
#include "core/vktext.h"
#include "device/devicefactory.h"
#include "devsim/devicesimulator.h"
#include "devsim/displaymodels.h"
#include "guitest.h"
#include "main/paymentview.h"
#include "main/startup.h"
#include "main/vkmainwindow.h"
#include "repository/irepository.h"
#include "repository/repositoryfactory.h"
#include "support/scriptedprompt.h"
#include "support/vktestenv.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QStackedWidget>

namespace
{
// Centres text on a 20-column line the way the welcome, bye and closed texts are expected. The
// text passes through toDisplayText and is cut to 20 characters. The spare columns are split with
// the odd one on the right. "Velkaro Cafe" has 12 characters, so 8 are missing: 4 spaces go on
// each side. An 11-character text gets 4 on the left and 5 on the right. A text of 20 or more
// characters gets no padding.
QString glass(const QString& text)
{
    const QString plain = VkPlatform::toDisplayText(text, false).left(20);
    const int missing = 20 - plain.size();
    return QString(missing / 2, QLatin1Char(' ')) + plain + QString(missing - missing / 2, QLatin1Char(' '));
}
} // namespace

class TstCustomerDisplay : public QObject
{
    Q_OBJECT
    VkTestEnv env;
    // Records each prompt in asked and hands out queued answers. cleanup requires asked to be
    // empty after every test.
    ScriptedPrompt* prompt = nullptr;
    std::unique_ptr<VkMainWindow> window;
    // Points into the model handed to sim, so it is valid only while sim lives. The display checks
    // read their lines from it.
    DisplayModel* display = nullptr;
    std::unique_ptr<DeviceSimulator> sim;

    IRepository* repo() { return Repository::current(); }
    template <class T = QWidget> T* child(const char* name) const
    {
        return window->findChild<T*>(QLatin1String(name));
    }
    // Null unless the current page of the "content" stack is a PaymentView. This is how the tests
    // tell whether payment is on screen.
    PaymentView* page() const
    {
        return qobject_cast<PaymentView*>(child<QStackedWidget>("content")->currentWidget());
    }
    // Looks on the payment page first and falls back to the whole window, so a name used in both
    // places resolves to the payment page's button. A failed check returns from touch only, and
    // the calling test goes on.
    void touch(const char* name)
    {
        QAbstractButton* bt = page() ? page()->findChild<QAbstractButton*>(QLatin1String(name)) : nullptr;
        if (!bt)
            bt = child<QAbstractButton>(name);
        QVERIFY2(bt && bt->isVisible() && bt->isEnabled(), name);
        QTest::mouseClick(bt, Qt::LeftButton);
    }
    void scan(const QString& code)
    {
        auto* search = child<QLineEdit>("teAllSearch");
        search->setText(code);
        QTest::keyClick(search, Qt::Key_Return);
    }
    // Takes item i of the first category's first group. The tests use indices 0 to 2, so that
    // group needs at least three products.
    RDtoProduct* product(int i) const
    {
        return window->menu()->categories.first()->groups.first()->products.at(i);
    }
    // The bytes returned by receivedWhenQuiet are dropped. The comparison goes by the model's
    // lines, read after that call.
    QStringList seen() const
    {
        sim->receivedWhenQuiet(80);
        return display->lines();
    }

private slots:
    void initTestCase()
    {
        prompt = ScriptedPrompt::install();
        GuiTest::installTurkish();
        GuiTest::applyTheme();
        Db::setDataDirectory(env.dir());
        AppSettings::setValue(SettingKey::demoContentUrl, QStringLiteral("qrc:"));
        AppSettings::setValue(SettingKey::osdKeyboardEnabled, false);
        AppSettings::setValue(SettingKey::panelWelcomeMessage1, QStringLiteral("Hoş geldiniz"));
        AppSettings::setValue(SettingKey::panelWelcomeMessage2, QStringLiteral("Velkaro Cafe"));
        AppSettings::setValue(SettingKey::panelByeMessage1, QStringLiteral("Güle güle"));
        AppSettings::setValue(SettingKey::panelByeMessage2, QStringLiteral("Yine bekleriz"));
        AppSettings::setValue(SettingKey::panelClosedMessage1, QStringLiteral("KAPALI"));
        AppSettings::setValue(SettingKey::panelClosedMessage2, QStringLiteral("Kasa kapandı"));

        // The raw pointer is kept before ownership of the model moves into the simulator.
        auto model = std::make_unique<DisplayModel>(DisplayModel::CD7220);
        display = model.get();
        DeviceSimulator::Options options;
        options.linkPath = env.path(QStringLiteral("vfd"));
        sim = std::make_unique<DeviceSimulator>(std::move(model), options);
        QVERIFY(sim->isRunning());
        // The model and port settings name the simulator, whose port address is known only once it
        // runs. releaseDevices follows, so no device built from earlier settings is kept.
        AppSettings::setValue(SettingKey::vfdModel, QStringLiteral("VFD_CD7220"));
        AppSettings::setValue(SettingKey::vfdPort, sim->portAddress());
        releaseDevices();

        VkStartup::prepareDemo();
        QVERIFY(Repository::openRepository(QStringLiteral("main"), false));
        BcDemo demo(repo());
        demo.importUsers();
        demo.importMenu();
        repo()->commit(true);

        window = std::make_unique<VkMainWindow>();
        // Login counts as successful when login returns an empty string.
        window->setLoginHandler([this](QWidget*) {
            return repo()->login(QStringLiteral("kasiyer"), QStringLiteral("507318")).isEmpty();
        });
        window->resize(1024, 768);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->initialize();
        QVERIFY(window->menu());
    }
    void cleanupTestCase()
    {
        window.reset();
        releaseDevices();
        BackOffice::closeBackOffice();
        Repository::closeRepository();
    }
    void cleanup()
    {
        // A prompt no test expected fails the test that caused it. A sale left open is paused so
        // the next test starts from the welcome.
        QVERIFY2(prompt->asked.isEmpty(), qPrintable(prompt->asked.join('\n')));
        prompt->asked.clear();
        if (window->sale())
            window->on_btPause_clicked();
    }

    // Welcome while idle; a scanned line shows its name and amount; "Ödeme" shows what is due; the
    // payment closed shows the goodbye.
    void saleOnTheDisplay()
    {
        // Tests run in declaration order, so this first check sees the welcome shown after
        // initialize in initTestCase.
        QCOMPARE(seen(), (QStringList{glass("Hoş geldiniz"), glass("Velkaro Cafe")}));
        const RDtoProduct* first = product(0);
        scan(first->barcode);
        QVERIFY(window->sale());
        const RDtoSaleItem* line = window->sale()->items.last();
        const QString amount = VkPlatform::formatAmount(line->amount, false, 2);
        QStringList lines = seen();
        // The first line carries the product name cut to 20 characters. The second line starts
        // with the quantity 1 and ends with the line amount in TL.
        QCOMPARE(lines.value(0).trimmed(), VkPlatform::toDisplayText(first->name, false).left(20).trimmed());
        QVERIFY2(lines.value(1).endsWith(QStringLiteral(" %1 TL").arg(amount)), qPrintable(lines.value(1)));
        QVERIFY2(lines.value(1).startsWith(QStringLiteral("1 ")), qPrintable(lines.value(1)));

        // One text per line rung up: the redraws on the way to it send nothing.
        sim->clearReceived();
        scan(product(1)->barcode);
        QCOMPARE(seen().value(0).trimmed(),
                 VkPlatform::toDisplayText(product(1)->name, false).left(20).trimmed());
        QCOMPARE(sim->received().count("\x1B\x3D\x31"), 1);

        // Read before paying, while the sale still exists.
        const QString due = VkPlatform::formatAmount(window->sale()->amount, false, 2);
        touch("btCash");
        QVERIFY(page());
        lines = seen();
        // Unlike the glass texts, this label is left-aligned and padded to 20 columns.
        QCOMPARE(lines.value(0), QStringLiteral("Odenecek").leftJustified(20));
        QCOMPARE(lines.value(1).trimmed(), due);
        touch("btQuick0");
        touch("btOK");
        // QTRY_VERIFY polls until the payment page is gone.
        QTRY_VERIFY(!page());
        QVERIFY(!window->sale());
        QCOMPARE(seen(), (QStringList{glass("Güle güle"), glass("Yine bekleriz")}));
    }

    // Leaving the payment page shows the sale's total again; pausing the sale brings the welcome back.
    void leavingPaymentAndPausing()
    {
        scan(product(0)->barcode);
        const QString total = VkPlatform::formatAmount(window->sale()->amount, false, 2);
        touch("btCash");
        touch("btCancel");
        QTRY_VERIFY(!page());
        QStringList lines = seen();
        QCOMPARE(lines.value(0), QStringLiteral("Toplam").leftJustified(20));
        QCOMPARE(lines.value(1).trimmed(), total);
        window->on_btPause_clicked();
        QCOMPARE(seen(), (QStringList{glass("Hoş geldiniz"), glass("Velkaro Cafe")}));
    }

    void logoffShowsClosed()
    {
        sim->clearReceived();
        // The logoff asks one question, which the queued true answers. asked is cleared afterwards
        // so cleanup does not count it.
        prompt->answers.enqueue(true);
        window->logoff();
        const QByteArray sent = sim->receivedWhenQuiet();
        QVERIFY2(sent.contains("KAPALI"), sent.constData());
        QCOMPARE(prompt->count(QStringLiteral("question")), 1);
        prompt->asked.clear();
        // Logged in again at once: the welcome follows, or the total of the terminal's open sale.
        if (window->sale() && window->sale()->id >= 0)
            QCOMPARE(seen().value(0), QStringLiteral("Toplam").leftJustified(20));
        else
            QCOMPARE(seen(), (QStringList{glass("Hoş geldiniz"), glass("Velkaro Cafe")}));
    }

    // A display pulled out: lines still ring up at the till's pace, nobody is asked anything, and the
    // display shows the sale again once it is back.
    void unpluggedDisplayNeverBlocks()
    {
        // A sale may already be open after the re-login in logoffShowsClosed, so the item count is
        // measured from what is there.
        const int before = window->sale() ? window->sale()->items.size() : 0;
        sim->unplug();
        QElapsedTimer timer;
        timer.start();
        scan(product(0)->barcode);
        scan(product(1)->barcode);
        // This bound is what "never holds up the till" means here: both scans together must finish
        // within 1500 ms.
        QVERIFY2(timer.elapsed() < 1500, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(window->sale()->items.size(), before + 2);
        QVERIFY(prompt->asked.isEmpty());
        // plug must succeed before the third scan, whose product name must then reach the display.
        QVERIFY(sim->plug());
        scan(product(2)->barcode);
        QCOMPARE(seen().value(0).trimmed(),
                 VkPlatform::toDisplayText(product(2)->name, false).left(20).trimmed());
    }
};

QTEST_MAIN(TstCustomerDisplay)
#include "tst_customerdisplay.moc"
