#include "component/vkscreen.h"
#include "component/vktouchkeyboard.h"
#include "component/vktouchkeyboardkey.h"
#include "guitest.h"
#include "support/vktestenv.h"

#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QSpinBox>
#include <QVBoxLayout>

class TstTouchKeyboard : public QObject
{
    Q_OBJECT
    VkTestEnv env;
    QWidget* form = nullptr;
    QLineEdit* edit = nullptr;
    QSpinBox* spin = nullptr;
    QLineEdit* ownKeypad = nullptr;
    VkTouchKeyboard* keyboard = nullptr;

    void tap(const QString& caption)
    {
        VkTouchKeyboardKey* key = keyboard->key(caption);
        QVERIFY2(key, qPrintable(caption));
        QTest::mouseClick(key, Qt::LeftButton);
        // Keys are posted to the control.
        QCoreApplication::processEvents();
    }
    // The offscreen platform activates every window it shows, the keyboard too; a real touch
    // screen leaves the form active.
    void focus(QWidget* w)
    {
        QApplication::setActiveWindow(form);
        w->setFocus(Qt::MouseFocusReason);
        QCOMPARE(QApplication::focusWidget(), w);
    }

private slots:
    void initTestCase()
    {
        GuiTest::applyTheme();
        form = new QWidget;
        auto* layout = new QVBoxLayout(form);
        edit = new QLineEdit(form);
        spin = new QSpinBox(form);
        spin->setRange(0, 9999);
        ownKeypad = new QLineEdit(form);
        edit->setObjectName(QStringLiteral("edit"));
        spin->setObjectName(QStringLiteral("spin"));
        ownKeypad->setObjectName(QStringLiteral("ownKeypad"));
        ownKeypad->setInputMethodHints(VkTouchKeyboard::keyboardFreeHints);
        for (QWidget* w :
             {static_cast<QWidget*>(edit), static_cast<QWidget*>(spin), static_cast<QWidget*>(ownKeypad)})
            layout->addWidget(w);
        keyboard = new VkTouchKeyboard(nullptr, 1024, 0);
        connect(qApp, &QApplication::focusChanged, keyboard, &VkTouchKeyboard::focusedControlChanged);
        form->show();
        QApplication::setActiveWindow(form);
        QVERIFY(QTest::qWaitForWindowActive(form));
    }
    void cleanupTestCase()
    {
        form->hide();
        delete keyboard;
        delete form;
    }
    void init()
    {
        edit->clear();
        focus(edit);
    }

    void lineEditGetsTheLetterRows()
    {
        QCOMPARE(keyboard->control(), edit);
        QVERIFY(keyboard->isVisible());
        QCOMPARE(keyboard->page(), 1);
        for (const char* caption : {"q", "ğ", "ş", "i", "ç", "1", "SPACE", "Shift"})
            QVERIFY2(keyboard->key(QString::fromUtf8(caption))->isVisibleTo(keyboard), caption);
    }

    void spinBoxGetsTheNumericPage()
    {
        focus(spin);
        QCOMPARE(keyboard->control(), spin);
        QCOMPARE(keyboard->page(), 2);
        for (const char* caption : {"q", "a", "SPACE", "Shift"})
            QVERIFY2(!keyboard->key(QLatin1String(caption))->isVisibleTo(keyboard), caption);
        for (const char* caption : {"1", "0", "<-", "Enter", "Close"})
            QVERIFY2(keyboard->key(QLatin1String(caption))->isVisibleTo(keyboard), caption);
        spin->clear();
        tap(QStringLiteral("4"));
        tap(QStringLiteral("2"));
        QCOMPARE(spin->value(), 42);
        focus(edit);
        QCOMPARE(keyboard->page(), 1);
        QVERIFY(keyboard->key(QStringLiteral("q"))->isVisibleTo(keyboard));
    }

    void typing_data()
    {
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<QString>("typed");
        QTest::newRow("letters") << QStringList{"k", "e", "b", "a", "p"} << "kebap";
        QTest::newRow("shift is one-shot") << QStringList{"Shift", "a", "a"} << "Aa";
        QTest::newRow("turkish letters") << QStringList{"ş", "ı", "ğ", "ü", "ö", "ç"} << "şığüöç";
        QTest::newRow("dotted capital I") << QStringList{"Shift", "i", "Shift", "ı"} << "İI";
        QTest::newRow("capital Ş") << QStringList{"Shift", "ş"} << "Ş";
        QTest::newRow("space and backspace") << QStringList{"a", "SPACE", "b", "<-"} << "a ";
        QTest::newRow("digits and symbols") << QStringList{"1", "Shift", "5", "-", "."} << "1&-.";
        QTest::newRow("cursor keys") << QStringList{"a", "b", "Left", "c"} << "acb";
        QTest::newRow("shift twice is off") << QStringList{"Shift", "Shift", "z"} << "z";
    }
    void typing()
    {
        QFETCH(QStringList, taps);
        QFETCH(QString, typed);
        for (const QString& caption : taps)
            tap(caption);
        QCOMPARE(edit->text(), typed);
        QVERIFY(!keyboard->isShiftOn());
        QCOMPARE(keyboard->key(QStringLiteral("a"))->label()->text(), QStringLiteral("a"));
    }

    void shiftRelabels()
    {
        tap(QStringLiteral("Shift"));
        QVERIFY(keyboard->isShiftOn());
        QCOMPARE(keyboard->key(QStringLiteral("i"))->label()->text(), QStringLiteral("İ"));
        QCOMPARE(keyboard->key(QStringLiteral("ı"))->label()->text(), QStringLiteral("I"));
        tap(QStringLiteral("Shift"));
        QCOMPARE(keyboard->key(QStringLiteral("i"))->label()->text(), QStringLiteral("i"));
    }

    void enterTabAndClose()
    {
        qRegisterMetaType<QWidget*>();
        QSignalSpy finished(keyboard, &VkTouchKeyboard::editingFinished);
        tap(QStringLiteral("Enter"));
        tap(QStringLiteral("Tab"));
        QCOMPARE(finished.count(), 2);
        QCOMPARE(finished.at(0).at(0).value<QWidget*>()->objectName(), edit->objectName());
        QCOMPARE(finished.at(0).at(1).toBool(), true);

        // Tab moved on to the next control, and the keyboard followed.
        QCOMPARE(keyboard->control(), spin);

        finished.clear();
        tap(QStringLiteral("Close"));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).value<QWidget*>(), spin);
        QCOMPARE(finished.at(0).at(1).toBool(), false);
        QCOMPARE(keyboard->control(), nullptr);
        QVERIFY(!spin->hasFocus());
        QTRY_VERIFY(!keyboard->isVisible());
        // Nothing is attached: keys post nothing.
        tap(QStringLiteral("a"));
        QCOMPARE(edit->text(), QString());
    }

    void controlWithItsOwnKeypadClosesTheKeyboard()
    {
        QVERIFY(keyboard->isVisible());
        QSignalSpy finished(keyboard, &VkTouchKeyboard::editingFinished);
        focus(ownKeypad);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(1).toBool(), true);
        QCOMPARE(keyboard->control(), nullptr);
        QTRY_VERIFY(!keyboard->isVisible());
    }

    void followsIntoADialogAndSurvivesIt()
    {
        QPointer<VkTouchKeyboard> alive(keyboard);
        {
            QDialog dialog;
            auto* field = new QLineEdit(&dialog);
            (new QVBoxLayout(&dialog))->addWidget(field);
            dialog.show();
            QApplication::setActiveWindow(&dialog);
            field->setFocus(Qt::MouseFocusReason);
            QCOMPARE(keyboard->control(), field);
            // A modal dialog blocks other windows, so the keyboard must belong to the dialog's window.
            QCOMPARE(keyboard->parentWidget(), &dialog);
            tap(QStringLiteral("ç"));
            QCOMPARE(field->text(), QStringLiteral("ç"));
            dialog.hide();
        }
        QVERIFY(alive);
        QCOMPARE(keyboard->parentWidget(), nullptr);
        QCOMPARE(keyboard->control(), nullptr);
        focus(edit);
        QVERIFY(keyboard->isVisible());
    }

    void screenshot()
    {
        QVERIFY(keyboard->isVisible());
        const int unit = VkScreen::sizeUnit();
        for (auto* key : keyboard->keys())
            if (key->isVisibleTo(keyboard))
                QVERIFY2(key->height() >= unit * 2 && key->width() >= unit * 2, qPrintable(key->text()));
        // Lets the pressed colours of the keys typed so far fade out.
        QTest::qWait(350);
        GuiTest::saveShot(keyboard, QStringLiteral("touchkeyboard"));
        tap(QStringLiteral("Shift"));
        QTest::qWait(350);
        GuiTest::saveShot(keyboard, QStringLiteral("touchkeyboard_shift"));
        tap(QStringLiteral("Shift"));
    }
};

QTEST_MAIN(TstTouchKeyboard)
#include "tst_touchkeyboard.moc"
