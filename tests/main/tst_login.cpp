/*
 * Drives the login dialog through real key, mouse and on-screen keyboard input against a fresh
 * SQLite file that holds the demo users. initTestCase builds the repository once, and init clears
 * the scripted prompt's record, the session user and the stored last user before every test, so
 * each test starts from an empty login. Each test builds its own LoginView on the shared
 * repository and shows it as the active window. It then types into fields found by object name and
 * reads the dialog result, the session, the stored settings and the prompt's record of messages.
 */
#include "backoffice/bcdemo.h"
#include "component/vkscreen.h"
#include "component/vktouchkeyboard.h"
#include "component/vktouchkeyboardkey.h"
#include "core/appsettings.h"
#include "data/session.h"
#include "guitest.h"
#include "main/loginview.h"
#include "repository/rpbasesql.h"
#include "support/dbfixture.h"
#include "support/scriptedprompt.h"
#include "support/vktestenv.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// One fixture serves all tests: env supplies the scratch directory the SQLite file is opened in,
// and the repository built in initTestCase is shared by every LoginView the tests create.
class TstLogin : public QObject
{
    Q_OBJECT
    VkTestEnv env;
    // Installed once in initTestCase; tests compare its asked list, which holds one string per
    // message shown, and init empties it between tests.
    ScriptedPrompt* prompt = nullptr;
    std::unique_ptr<RPBaseSql> repo;

    // Looks a line edit up by object name; findChild yields nullptr when the view has no child by
    // that name.
    static QLineEdit* field(QWidget& view, const char* name)
    {
        return view.findChild<QLineEdit*>(QLatin1String(name));
    }
    // Focus checks such as the one in sixthCharacterLogsIn need the view to be the active window
    // before the first keystroke, so the helper waits for activation.
    static void showActive(QWidget& view)
    {
        view.show();
        QApplication::setActiveWindow(&view);
        QVERIFY(QTest::qWaitForWindowActive(&view));
    }

private slots:
    void initTestCase()
    {
        prompt = ScriptedPrompt::install();
        GuiTest::applyTheme();
        AppSettings::setValue(SettingKey::demoContentUrl, QStringLiteral("qrc:"));
        // openFresh answers an empty connection name when it cannot open the file, and the QVERIFY
        // stops the setup there.
        const QString conn = DbFixture::openFresh(QStringLiteral("sqlite"), env.dir());
        QVERIFY(!conn.isEmpty());
        repo = std::make_unique<RPBaseSql>(conn);
        repo->createSchema();
        // The demo users are imported into the new schema and committed before any test opens a
        // LoginView on this repository.
        BcDemo demo(repo.get());
        demo.importUsers();
        repo->commit(true);
    }
    void cleanupTestCase() { repo.reset(); }
    void init()
    {
        prompt->asked.clear();
        // Each test starts with no session user and no remembered user, so the dialog opens on the
        // user field as sixthCharacterLogsIn expects.
        Session::setActiveUser(nullptr);
        AppSettings::remove(SettingKey::lastActiveUser);
    }

    // No button is touched. After kasiyer and five digits the dialog is still open and nobody is
    // logged in. The sixth digit alone accepts it, sets the session user, stores the bare user
    // name as the last one, and shows no message.
    void sixthCharacterLogsIn()
    {
        LoginView view(nullptr, repo.get());
        showActive(view);
        QCOMPARE(QApplication::focusWidget(), field(view, "teUser"));
        QTest::keyClicks(field(view, "teUser"), QStringLiteral("kasiyer"));
        QTest::keyClicks(field(view, "tePass"), QStringLiteral("50731"));
        QVERIFY(view.isVisible());
        QVERIFY(!Session::activeUser());
        QTest::keyClick(field(view, "tePass"), Qt::Key_8);
        QCOMPARE(view.result(), int(QDialog::Accepted));
        QVERIFY(!view.isVisible());
        QCOMPARE(Session::activeUserKey(), QStringLiteral("1.kasiyer"));
        QCOMPARE(AppSettings::getString(SettingKey::lastActiveUser), QStringLiteral("kasiyer"));
        QVERIFY(prompt->asked.isEmpty());
    }

    // The last digit logs in at once; the finger already on its way to "Giriş" must not reach the
    // screen that appears beneath it.
    void touchAfterTheLastDigitIsSwallowed()
    {
        // A top-level button standing where the next screen would appear; the spy counts every
        // touch that gets through to it.
        QPushButton beneath(QStringLiteral("Mercimek Çorbası"));
        beneath.resize(300, 200);
        beneath.show();
        QVERIFY(QTest::qWaitForWindowExposed(&beneath));
        QSignalSpy rung(&beneath, &QPushButton::clicked);
        {
            LoginView view(nullptr, repo.get());
            showActive(view);
            QTest::keyClicks(field(view, "teUser"), QStringLiteral("kasiyer"));
            QTest::keyClicks(field(view, "tePass"), QStringLiteral("507318"));
            QCOMPARE(view.result(), int(QDialog::Accepted));
        }
        // A click right after the login is swallowed; after 1100 ms the same click counts, so the
        // swallowing ends within that time.
        QTest::mouseClick(&beneath, Qt::LeftButton);
        QCOMPARE(rung.count(), 0);
        QTest::qWait(1100);
        QTest::mouseClick(&beneath, Qt::LeftButton);
        QCOMPARE(rung.count(), 1);
    }

    // In the first and last rows the sixth character submits by itself; four digits never reach
    // that length, so that row touches btLogin instead.
    void refused_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("button");
        QTest::newRow("wrong six digits") << "kasiyer"
                                          << "111111" << false;
        QTest::newRow("short password on the button") << "kasiyer"
                                                      << "5073" << true;
        QTest::newRow("unknown user") << "nobody"
                                      << "507318" << false;
    }
    // Every refusal shows the single warning, empties the password, puts focus back into it, and
    // leaves the dialog open with no session user and no stored last user.
    void refused()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, button);
        LoginView view(nullptr, repo.get());
        showActive(view);
        QTest::keyClicks(field(view, "teUser"), user);
        QTest::keyClicks(field(view, "tePass"), password);
        if (button)
            QTest::mouseClick(view.findChild<QPushButton*>(QStringLiteral("btLogin")), Qt::LeftButton);
        QCOMPARE(prompt->asked, QStringList{QStringLiteral("warning|Error|Invalid credentials")});
        QCOMPARE(field(view, "tePass")->text(), QString());
        QCOMPARE(QApplication::focusWidget(), field(view, "tePass"));
        QVERIFY(view.isVisible());
        QVERIFY(!Session::activeUser());
        QCOMPARE(AppSettings::getString(SettingKey::lastActiveUser), QString());
    }

    // The first dialog lives in its own block, so it is destroyed before the second one reads the
    // stored last user; that user is prefilled and focus skips to the password.
    void nextStartOffersTheLastUser()
    {
        {
            LoginView first(nullptr, repo.get());
            showActive(first);
            QTest::keyClicks(field(first, "teUser"), QStringLiteral("kasiyer"));
            QTest::keyClicks(field(first, "tePass"), QStringLiteral("507318"));
            QCOMPARE(first.result(), int(QDialog::Accepted));
        }
        LoginView next(nullptr, repo.get());
        showActive(next);
        QCOMPARE(field(next, "teUser")->text(), QStringLiteral("kasiyer"));
        QCOMPARE(QApplication::focusWidget(), field(next, "tePass"));
    }

    // Escape is sent both to the user field and to the dialog itself, and neither closes it; the
    // window also has no frame to close it by.
    void escapeDoesNotClose()
    {
        LoginView view(nullptr, repo.get());
        showActive(view);
        QTest::keyClick(field(view, "teUser"), Qt::Key_Escape);
        QTest::keyClick(&view, Qt::Key_Escape);
        QVERIFY(view.isVisible());
        QVERIFY(view.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(view.findChild<QLabel*>(QStringLiteral("lbVersion"))->text(), QStringLiteral("ver:1.0.127"));
    }

    void hostedKeyboardTypesThePassword()
    {
        // Made the shared instance and connected to application focus changes, so it can follow
        // whichever field gains focus.
        VkTouchKeyboard keyboard(nullptr, 1024, 0);
        VkTouchKeyboard::setInstance(&keyboard);
        connect(qApp, &QApplication::focusChanged, &keyboard, &VkTouchKeyboard::focusedControlChanged);
        // With a remembered user, focus starts in the password field, which the keyboard must be
        // attached to once the view is shown.
        AppSettings::setValue(SettingKey::lastActiveUser, QStringLiteral("kasiyer"));
        {
            LoginView view(nullptr, repo.get());
            view.resize(1024, 720);
            // The view takes the keyboard into its keyboardHost widget at construction, before it
            // is shown.
            QCOMPARE(keyboard.parentWidget(), view.findChild<QWidget*>(QStringLiteral("keyboardHost")));
            showActive(view);
            QVERIFY(keyboard.isVisible());
            QCOMPARE(keyboard.control(), field(view, "tePass"));
            GuiTest::saveShot(&view, QStringLiteral("login"));
            // Every field and the login button must be at least three size units tall.
            const int unit = VkScreen::sizeUnit();
            for (QWidget* w :
                 {static_cast<QWidget*>(field(view, "teUser")), static_cast<QWidget*>(field(view, "tePass")),
                  static_cast<QWidget*>(view.findChild<QPushButton*>(QStringLiteral("btLogin")))})
                QVERIFY2(w->height() >= unit * 3, qPrintable(w->objectName()));
            // Each digit is clicked on the keyboard's own key. processEvents lets that key's input
            // reach the password before the next click, and the sixth digit logs in.
            for (const char* digit : {"5", "0", "7", "3", "1", "8"}) {
                QTest::mouseClick(keyboard.key(QLatin1String(digit)), Qt::LeftButton);
                QCoreApplication::processEvents();
            }
            QCOMPARE(view.result(), int(QDialog::Accepted));
            QCOMPARE(Session::activeUserKey(), QStringLiteral("1.kasiyer"));
        }
        // The login gave the keyboard back before it went away.
        QCOMPARE(keyboard.parentWidget(), nullptr);
        // Clearing the shared instance before this stack keyboard is destroyed keeps later code
        // from reaching it.
        QVERIFY(!keyboard.isVisible());
        VkTouchKeyboard::setInstance(nullptr);
    }
};

QTEST_MAIN(TstLogin)
#include "tst_login.moc"
