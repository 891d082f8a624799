/*
 * Tests start-up, from the pure high-DPI plan and the application fonts to a program launched as a
 * child process that writes its own log. The on-screen keyboard is tested following focus across
 * windows and over the sale screen at kiosk sizes. The sale-screen test opens the "main"
 * repository once, using a static flag shared by both data rows, and cleanupTestCase closes it.
 * The two process tests first call installCopy and then childEnvironment, so the child finds a
 * per-test settings file and writes its log beside the copied program, where the test reads it
 * back.
 */
#include "backoffice/backofficefactory.h"
#include "backoffice/bcdemo.h"
#include "component/vkiconpainter.h"
#include "component/vkscreen.h"
#include "component/vktouchkeyboard.h"
#include "component/vktouchkeyboardkey.h"
#include "core/appsettings.h"
#include "core/db.h"
#include "data/rdtoproduct.h"
#include "guitest.h"
#include "main/settings/setupwizard.h"
#include "main/startup.h"
#include "main/vkmainwindow.h"
#include "repository/irepository.h"
#include "repository/repositoryfactory.h"
#include "support/httptestserver.h"
#include "support/scriptedprompt.h"
#include "support/testsigner.h"
#include "support/vktestenv.h"

#include <QLineEdit>
#include <QScreen>
#include <QVBoxLayout>

#include <QProcess>
#include <QSettings>
#include <QtTest>

class TstStartup : public QObject
{
    Q_OBJECT
    VkTestEnv env;
    // Group and other permission bits: a file's permissions masked with these compare equal to
    // empty only when no one but the owner may read, write or run it; a 0644 file keeps ReadGroup
    // and ReadOther and fails the check.
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

    // Copies a program into a folder of its own: the log file is written beside the program.
    QString installCopy(const QString& program, const QString& folder)
    {
        // mkpath also creates missing parents and succeeds if the folder is already there.
        QDir(env.dir()).mkpath(folder);
        const QString target = env.path(folder + QStringLiteral("/") + QFileInfo(program).fileName());
        // QFile::copy refuses to overwrite an existing file, so a copy left by an earlier run is
        // removed first.
        QFile::remove(target);
        // An empty string signals the failed copy; each caller checks for it with QVERIFY.
        if (!QFile::copy(program, target))
            return QString();
        return target;
    }

    // Writes the given keys into an INI settings file under the folder's own config directory,
    // then hands back the system environment with XDG_CONFIG_HOME pointed there, so the child
    // reads that file rather than the user's settings.
    QProcessEnvironment childEnvironment(const QString& folder, const QMap<QString, QString>& settings)
    {
        const QString config = env.path(folder + QStringLiteral("/config"));
        QSettings s(config + QStringLiteral("/58kodlama/velkaro.conf"), QSettings::IniFormat);
        for (auto it = settings.begin(); it != settings.end(); ++it)
            s.setValue(it.key(), it.value());
        s.sync();
        QProcessEnvironment pe = QProcessEnvironment::systemEnvironment();
        pe.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        // The offscreen platform lets the child build its windows without a display.
        pe.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return pe;
    }

private slots:
    // A value of -1 means no setting and leaves scaling to Qt; 1, 1.5 and 2 set the attributes,
    // and only values other than 1 give a factor, written with two decimals; zero and other
    // negatives do neither.
    void highDpi_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("autoScale");
        QTest::addColumn<bool>("attributes");
        QTest::addColumn<QString>("factor");
        QTest::newRow("absent") << -1.0 << true << false << "";
        QTest::newRow("one") << 1.0 << false << true << "";
        QTest::newRow("one and a half") << 1.5 << false << true << "1.50";
        QTest::newRow("two") << 2.0 << false << true << "2.00";
        QTest::newRow("zero") << 0.0 << false << false << "";
        QTest::newRow("other negative") << -2.0 << false << false << "";
    }
    void highDpi()
    {
        QFETCH(double, value);
        QFETCH(bool, autoScale);
        QFETCH(bool, attributes);
        QFETCH(QString, factor);
        // highDpiPlan depends only on the value passed in, so each row checks it without touching
        // application state.
        const auto plan = VkStartup::highDpiPlan(value);
        QCOMPARE(plan.autoScreenScale, autoScale);
        QCOMPARE(plan.attributes, attributes);
        QCOMPARE(plan.scaleFactor, factor);
    }

    void fonts()
    {
        // The function returns the family name of the font it loaded.
        QCOMPARE(VkStartup::loadApplicationFont(), QStringLiteral("Lato"));
        auto& icons = VkIconPainter::instance();
        // init must run before isLoaded, family or font give meaningful answers.
        icons.init();
        QVERIFY(icons.isLoaded());
        QCOMPARE(icons.family(), QStringLiteral("Font Awesome 5 Free"));
        QCOMPARE(icons.font(14).pointSizeF(), 14.0);
        QVERIFY(QFontMetrics(icons.font(14)).inFontUcs4(0xf0c7)); // floppy disk glyph
        QCOMPARE(icons.defaultColor(), QColor(190, 192, 193, 255));
    }

    void onScreenKeyboardFollowsTheSetting()
    {
        QWidget window;
        auto* edit = new QLineEdit(&window);
        (new QVBoxLayout(&window))->addWidget(edit);
        // With the setting off no keyboard is built and no instance is registered.
        AppSettings::setValue(SettingKey::osdKeyboardEnabled, QStringLiteral("false"));
        QCOMPARE(VkStartup::createKeyboard(&window), nullptr);
        QCOMPARE(VkTouchKeyboard::instance(), nullptr);

        AppSettings::remove(SettingKey::osdKeyboardEnabled); // on by default
        VkTouchKeyboard* keyboard = VkStartup::createKeyboard(&window);
        QVERIFY(keyboard);
        // instance() returns the keyboard just created.
        QCOMPARE(VkTouchKeyboard::instance(), keyboard);
        window.show();
        // The window is made active so the click gives the line edit focus, and the keyboard
        // attaches to the focused control.
        QApplication::setActiveWindow(&window);
        QTest::mouseClick(edit, Qt::LeftButton);
        QCOMPARE(keyboard->control(), edit);

        // It serves the set-up wizard too, a window of its own where the terminal number is typed.
        {
            SetupWizard wizard;
            wizard.show();
            QApplication::setActiveWindow(&wizard);
            // Takes the first visible line edit the keyboard accepts typing for, in the wizard's
            // child order.
            QLineEdit* field = nullptr;
            for (QLineEdit* e : wizard.findChildren<QLineEdit*>())
                if (e->isVisible() && VkTouchKeyboard::takesTyping(e)) {
                    field = e;
                    break;
                }
            QVERIFY(field);
            // Emptied first so that after one key press the text is exactly "7".
            field->clear();
            QTest::mouseClick(field, Qt::LeftButton);
            QCOMPARE(keyboard->control(), field);
            // The keyboard is a top-level window of its own, yet it is reparented to the wizard
            // that holds the focused control.
            QCOMPARE(keyboard->window(), keyboard);
            QCOMPARE(keyboard->parentWidget(), &wizard);
            QVERIFY(keyboard->isVisible());
            QTest::mouseClick(keyboard->key(QStringLiteral("7")), Qt::LeftButton);
            // Lets the key press reach the field before its text is read.
            QCoreApplication::processEvents();
            QCOMPARE(field->text(), QStringLiteral("7"));
            wizard.hide();
        }
        // The keyboard is still alive after the wizard is destroyed at the end of the scope and is
        // back under the first window.
        QCOMPARE(keyboard->parentWidget(), &window);
        window.hide();
        // Deleting the keyboard clears the registered instance.
        delete keyboard;
        QCOMPARE(VkTouchKeyboard::instance(), nullptr);
    }

    // Without a window manager nobody makes a window full screen but the program itself.
    void fullScreenTakesTheScreen()
    {
        QWidget window;
        // A size that differs from the screen, so the comparison below shows showFullScreen
        // changed the geometry.
        window.resize(1280, 800);
        VkScreen::showFullScreen(&window);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The geometry may change after the window is exposed, so the comparison is retried until
        // it matches the available area.
        QTRY_COMPARE(window.geometry(), window.screen()->availableGeometry());
        QVERIFY(window.isFullScreen());
    }

    // The sale screen as a kiosk shows it, with the on-screen keyboard over it: the window fills the
    // screen, the keyboard comes only for a touch on the search box and leaves the box and the payment
    // buttons in sight.
    void keyboardOverTheSaleScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1280x800") << QSize(1280, 800);
        QTest::newRow("1024x768") << QSize(1024, 768);
    }
    void keyboardOverTheSaleScreen()
    {
        QFETCH(QSize, screen);
        // The translations, theme and demo repository are set up once for both screen sizes; the
        // repository stays open until cleanupTestCase.
        static bool demoReady = false;
        if (!demoReady) {
            ScriptedPrompt::install();
            GuiTest::installTurkish();
            GuiTest::applyTheme();
            Db::setDataDirectory(env.dir());
            AppSettings::setValue(SettingKey::demoContentUrl, QStringLiteral("qrc:"));
            VkStartup::prepareDemo();
            QVERIFY(Repository::openRepository(QStringLiteral("main"), false));
            BcDemo demo(Repository::current());
            demo.importUsers();
            demo.importMenu();
            Repository::current()->commit(true);
            demoReady = true;
        }
        // Makes sure the keyboard is on (its default), whatever an earlier test left in the
        // setting.
        AppSettings::remove(SettingKey::osdKeyboardEnabled);
        const QRect area(QPoint(0, 0), screen);
        // VkScreen then treats this rectangle as the screen; the empty QRect at the end puts the
        // real screen back for later tests.
        VkScreen::setAreaOverride(area);
        {
            VkMainWindow window;
            VkTouchKeyboard* keyboard = VkStartup::createKeyboard(&window);
            QVERIFY(keyboard);
            // The login counts as successful when the repository's login call returns an empty
            // value.
            window.setLoginHandler([](QWidget*) {
                return Repository::current()
                    ->login(QStringLiteral("kasiyer"), QStringLiteral("507318"))
                    .isEmpty();
            });
            VkScreen::showFullScreen(&window);
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QCOMPARE(window.geometry(), area);
            window.initialize();
            QVERIFY(window.menu());
            const RDtoProductCategory* category = window.menu()->categories.first();
            // Adds the first product of the first group of the first category, so the sale screen
            // holds a line.
            window.on_productNavigator_productAdded(category->group_code,
                                                    category->groups.first()->group_code,
                                                    category->groups.first()->products.first());
            QCoreApplication::processEvents();
            // Nobody touched a field yet, wherever the focus went by itself.
            QVERIFY(!keyboard->isVisible());
            // Pressing btMenu twice goes there and back; the keyboard must stay hidden both times
            // because no text field was touched.
            auto* menu = window.findChild<QAbstractButton*>(QStringLiteral("btMenu"));
            QTest::mouseClick(menu, Qt::LeftButton);
            QCoreApplication::processEvents();
            QVERIFY(!keyboard->isVisible());
            QTest::mouseClick(menu, Qt::LeftButton);
            QCoreApplication::processEvents();
            QVERIFY(!keyboard->isVisible());

            auto* search = window.findChild<QLineEdit*>(QStringLiteral("teAllSearch"));
            QApplication::setActiveWindow(&window);
            QTest::mouseClick(search, Qt::LeftButton);
            QApplication::setActiveWindow(&window);
            QVERIFY(keyboard->isVisible());
            QCOMPARE(keyboard->control(), search);
            // Read while shown; the keyboard is a top-level window, so its geometry is in screen
            // coordinates, as are the mapped widget rectangles below.
            const QRect kb = keyboard->geometry();
            QVERIFY(area.contains(kb));
            // Each visible one of the search box and the two payment buttons must stay clear of
            // the keyboard; hidden ones are skipped.
            for (const char* name : {"teAllSearch", "btCash", "btCredit"}) {
                auto* w = window.findChild<QWidget*>(QLatin1String(name));
                if (!w->isVisible())
                    continue;
                QVERIFY2(!QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).intersects(kb), name);
            }
            QTest::qWait(350); // the pressed key colours fade
            GuiTest::saveScreen(
                &window, QStringLiteral("salescreen_keyboard_%1x%2").arg(screen.width()).arg(screen.height()),
                {keyboard});
            // Escape in the search box hides the keyboard, and the window keeps the whole area.
            QTest::keyClick(search, Qt::Key_Escape);
            QTRY_VERIFY(!keyboard->isVisible());
            QCOMPARE(window.geometry(), area);
            // Deleting the keyboard here clears the instance before the next row creates another.
            delete keyboard;
        }
        VkScreen::setAreaOverride(QRect());
        BackOffice::closeBackOffice();
    }

    // Closes the repository the first sale-screen row opened.
    void cleanupTestCase() { Repository::closeRepository(); }

    void refusedCriticalUpdateExits999()
    {
        HttpTestServer server;
        TestSigner signer;
        // A signed update document marking version 999.0.0 as critical; its signature file is
        // served on the route beside it.
        const QByteArray doc =
            "{\"999.0.0\":{\"link\":\"http://127.0.0.1:1/p\",\"critical\":true,\"sha256\":\"" +
            QByteArray(64, 'a') + "\"}}";
        server.setRoute("/linux/x64/script/update.json", doc);
        server.setRoute("/linux/x64/script/update.json.sig", signer.signatureFile(doc));
        // VK_PROBE names the probe binary; it is copied into probe/ so its log lands in
        // probe/velkaro.log.
        const QString probe = installCopy(QStringLiteral(VK_PROBE), QStringLiteral("probe"));
        QVERIFY(!probe.isEmpty());
        QProcess p;
        p.setProcessEnvironment(childEnvironment(
            QStringLiteral("probe"), {{QStringLiteral("updateServerUrl"), server.baseUrl()},
                                      {QStringLiteral("updateAllowPlainHttp"), QStringLiteral("true")}}));
        auto pe = p.processEnvironment();
        // The scripted answer "no" refuses the update; the public key lets the probe check the
        // test signer's signature.
        pe.insert(QStringLiteral("VK_PROBE_ANSWERS"), QStringLiteral("no"));
        pe.insert(QStringLiteral("VK_PROBE_SIGNING_KEY"), QString::fromLatin1(signer.publicKey().toBase64()));
        p.setProcessEnvironment(pe);
        p.start(probe, QStringList());
        // Waits up to 30 s for the probe to exit.
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode() & 0xff, 999 & 0xff); // the shell sees the low byte
        const QString log = readFile(env.path(QStringLiteral("probe/velkaro.log")));
        QVERIFY2(log.contains(QStringLiteral("WARN  ")) &&
                     log.contains(QStringLiteral("Using Settings file from ")),
                 qPrintable(log));
        QVERIFY(log.contains(QStringLiteral("FATAL")) && log.contains(QStringLiteral("Update error")));
        // The settings file was written 0644 before the start; start-up made it the owner's alone.
        QCOMPARE(QFile::permissions(env.path(QStringLiteral("probe/config/58kodlama/velkaro.conf"))) & others,
                 QFile::Permissions());
    }

    void programStartsAndLogs()
    {
        // The real program, copied into app/ with an empty settings map, so start-up creates the
        // settings file itself.
        const QString program = installCopy(QStringLiteral(VK_BIN_DIR "/velkaro"), QStringLiteral("app"));
        QVERIFY(!program.isEmpty());
        QProcess p;
        p.setProcessEnvironment(childEnvironment(QStringLiteral("app"), {}));
        p.start(program, QStringList());
        QVERIFY(p.waitForStarted());
        const QString logPath = env.path(QStringLiteral("app/velkaro.log"));
        // Polls the log for up to 20 s until start-up has got past the update check.
        QTRY_VERIFY_WITH_TIMEOUT(readFile(logPath).contains(QStringLiteral("update check skipped")), 20000);
        // Start-up goes on to the window and its event loop: the program is still running.
        QTest::qWait(500);
        QCOMPARE(p.state(), QProcess::Running);
        const QString log = readFile(logPath);
        // The first thing logged is at warning level.
        QVERIFY(log.startsWith(QStringLiteral("WARN  ")));
        QVERIFY(log.contains(QStringLiteral("Using Settings file from ")));
        QVERIFY(!log.contains(QStringLiteral("Couldnt load translations")));
        // Start-up says where the log and the data are; neither the log nor the new settings file is
        // open to other users.
        QVERIFY2(log.contains(QStringLiteral("Log file \"%1\"").arg(QDir::toNativeSeparators(logPath))),
                 qPrintable(log));
        QVERIFY(log.contains(QStringLiteral("- data folder")));
        QCOMPARE(QFile::permissions(logPath) & others, QFile::Permissions());
        QCOMPARE(QFile::permissions(env.path(QStringLiteral("app/config/58kodlama/velkaro.conf"))) & others,
                 QFile::Permissions());
        // The program is still running its event loop, so it is asked to end and given 10 s.
        p.terminate();
        QVERIFY(p.waitForFinished(10000));
    }
};

QTEST_MAIN(TstStartup)
#include "tst_startup.moc"
