/*
 * Drives the on-screen keyboard against one form, built once, that holds a line edit, a spin box,
 * a line edit with the keyboard-free hints and a button. The keyboard follows focus only through
 * QApplication::focusChanged, connected in initTestCase. init clears the edit and focuses it for a
 * mouse reason, so each case starts with the keyboard up on page 1 and serving the edit. Keys are
 * found by their lower-case caption, or for the named ones by the Qt key they send, and clicked.
 * processEvents then delivers what the keyboard posted to the control. Some cases build their own
 * window or dialog and check that the keyboard moves to it and lets go of it.
 */
#include "component/vkscreen.h"
#include "component/vktouchkeyboard.h"
#include "component/vktouchkeyboardkey.h"
#include "core/vklocale.h"
#include "guitest.h"
#include "support/vktestenv.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QVBoxLayout>

namespace
{
// The keys the tests name by their role; character keys go by their lower-case caption.
const QMap<QString, int> namedKeys = {
    {QStringLiteral("Shift"), Qt::Key_Shift},  {QStringLiteral("SPACE"), Qt::Key_Space},
    {QStringLiteral("<-"), Qt::Key_Backspace}, {QStringLiteral("Left"), Qt::Key_Left},
    {QStringLiteral("Enter"), Qt::Key_Enter},  {QStringLiteral("Tab"), Qt::Key_Tab},
    {QStringLiteral("Close"), Qt::Key_Escape}, {QStringLiteral("Next"), Qt::Key_PageDown},
    {QStringLiteral("Prior"), Qt::Key_PageUp}, {QStringLiteral("Right"), Qt::Key_Right},
    {QStringLiteral("Up"), Qt::Key_Up},        {QStringLiteral("Down"), Qt::Key_Down},
};

// The widget's rectangle in screen coordinates, which can be compared with the keyboard's
// geometry.
QRect globalRect(const QWidget* w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}
} // namespace

class TstTouchKeyboard : public QObject
{
    Q_OBJECT
    VkTestEnv env;
    // Created in initTestCase and deleted in cleanupTestCase; the same keyboard and form serve
    // every case.
    QWidget* form = nullptr;
    QLineEdit* edit = nullptr;
    QSpinBox* spin = nullptr;
    QLineEdit* ownKeypad = nullptr;
    QPushButton* button = nullptr;
    VkTouchKeyboard* keyboard = nullptr;

    // A caption listed in namedKeys is looked up by the Qt key it sends, because the label on
    // screen is translated. Any other caption goes to key(), which takes the lower-case caption
    // even while Shift relabels the keys.
    VkTouchKeyboardKey* keyNamed(const QString& caption) const
    {
        return namedKeys.contains(caption) ? keyboard->keyFor(namedKeys.value(caption))
                                           : keyboard->key(caption);
    }
    void tap(const QString& caption)
    {
        VkTouchKeyboardKey* key = keyNamed(caption);
        // On a missing key QVERIFY2 fails the test and returns from this helper alone; the caller
        // goes on.
        QVERIFY2(key, qPrintable(caption));
        QTest::mouseClick(key, Qt::LeftButton);
        // Keys are posted to the control.
        QCoreApplication::processEvents();
    }
    // The offscreen platform activates every window it shows, the keyboard too; a real touch
    // screen leaves the form active.
    void focus(QWidget* w, Qt::FocusReason reason = Qt::MouseFocusReason)
    {
        QApplication::setActiveWindow(w->window());
        // Activation may have focused it already; the reason given here is the one that counts.
        if (QApplication::focusWidget() == w)
            w->clearFocus();
        // The reason is passed through so comesOnlyForATouch can try each one; the check that
        // follows fails the test if focus ended up elsewhere.
        w->setFocus(reason);
        QCOMPARE(QApplication::focusWidget(), w);
    }
    // A finger on the widget: the press gives the focus as on a real screen, where the keyboard's
    // window never takes the activation.
    static void touch(QWidget* w, QPoint at = QPoint())
    {
        // Activated before the click and again after it: the keyboard showing can take activation
        // on the offscreen platform, and this puts it back where a real screen leaves it.
        QApplication::setActiveWindow(w->window());
        QTest::mouseClick(w, Qt::LeftButton, {}, at.isNull() ? w->rect().center() : at);
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(w->window());
    }
    // Closes the keyboard with its own Close key if it is up, then waits until it is hidden, so
    // the case starts with no control attached.
    void putAway()
    {
        if (keyboard->isVisible())
            tap(QStringLiteral("Close"));
        QTRY_VERIFY(!keyboard->isVisible());
    }

private slots:
    void initTestCase()
    {
        GuiTest::installTurkish();
        GuiTest::applyTheme();
        form = new QWidget;
        auto* layout = new QVBoxLayout(form);
        edit = new QLineEdit(form);
        spin = new QSpinBox(form);
        spin->setRange(0, 9999);
        ownKeypad = new QLineEdit(form);
        button = new QPushButton(QStringLiteral("Kaydet"), form);
        edit->setObjectName(QStringLiteral("edit"));
        spin->setObjectName(QStringLiteral("spin"));
        ownKeypad->setObjectName(QStringLiteral("ownKeypad"));
        // With these hints the field counts as one with its own keypad;
        // controlWithItsOwnKeypadClosesTheKeyboard relies on it.
        ownKeypad->setInputMethodHints(VkTouchKeyboard::keyboardFreeHints);
        for (QWidget* w : std::initializer_list<QWidget*>{edit, spin, ownKeypad, button})
            layout->addWidget(w);
        keyboard = new VkTouchKeyboard(nullptr, 0, 0);
        // The keyboard hears of focus changes only through this connection; without it, no case
        // would bring the keyboard up.
        connect(qApp, &QApplication::focusChanged, keyboard, &VkTouchKeyboard::focusedControlChanged);
        form->show();
        QApplication::setActiveWindow(form);
        // Waits for activation so that init's first focus lands inside the form.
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
        // Every case starts with an empty edit focused for a mouse reason, so the keyboard is up
        // and serving the edit.
        edit->clear();
        focus(edit);
    }

    void lineEditGetsTheLetterRows()
    {
        QCOMPARE(keyboard->control(), edit);
        QVERIFY(keyboard->isVisible());
        QCOMPARE(keyboard->page(), 1);
        // A line edit gets page 1, which includes the Turkish letters ğ, ü, ş, ı, i, ö and ç next
        // to digits, space and Shift.
        for (const char* caption : {"q", "ğ", "ü", "ş", "ı", "i", "ö", "ç", "1", "SPACE", "Shift"})
            QVERIFY2(keyNamed(QString::fromUtf8(caption))->isVisibleTo(keyboard), caption);
    }

    void spinBoxGetsTheNumericPage()
    {
        focus(spin);
        QCOMPARE(keyboard->control(), spin);
        // A spin box gets page 2: digits, backspace, Enter and Close, with no letters, space or
        // Shift. After clear, 4 and 2 give the value 42. Going back to the edit brings page 1
        // back.
        QCOMPARE(keyboard->page(), 2);
        for (const char* caption : {"q", "a", "SPACE", "Shift"})
            QVERIFY2(!keyNamed(QLatin1String(caption))->isVisibleTo(keyboard), caption);
        for (const char* caption : {"1", "0", "<-", "Enter", "Close"})
            QVERIFY2(keyNamed(QLatin1String(caption))->isVisibleTo(keyboard), caption);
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
        // Shift is one-shot: it applies to the next key and a second tap turns it off. Turkish
        // casing gives i to İ and ı to I. Shifted 5 types &. Left moves the cursor, so c lands
        // between a and b.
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
        // Whatever the row, Shift is off at the end and the a key is back to its lower-case label.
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

    // The named keys speak the cashier's language, and follow a change of language.
    void namedKeysAreTranslated()
    {
        // Each named key shows a translated label that must not contain the English name in the
        // map, so a key left untranslated fails here.
        for (auto it = namedKeys.begin(); it != namedKeys.end(); ++it) {
            const QString caption = keyboard->keyFor(it.value())->label()->text();
            QVERIFY2(!caption.isEmpty() && !caption.contains(it.key(), Qt::CaseInsensitive),
                     qPrintable(caption));
        }
        QCOMPARE(keyboard->keyFor(Qt::Key_Escape)->label()->text(), QStringLiteral("Kapat"));
        QCOMPARE(keyboard->keyFor(Qt::Key_Space)->label()->text(), QStringLiteral("Boşluk"));
        QVERIFY(VkPlatform::installTranslations(QStringLiteral("velkaro"), QStringLiteral("en")));
        // QTRY because the relabel follows the language change through events rather than at once.
        QTRY_COMPARE(keyboard->keyFor(Qt::Key_Escape)->label()->text(), QStringLiteral("Close"));
        QVERIFY(VkPlatform::installTranslations(QStringLiteral("velkaro"), QStringLiteral("tr")));
        QTRY_COMPARE(keyboard->keyFor(Qt::Key_Escape)->label()->text(), QStringLiteral("Kapat"));
        // Typing goes on as before: a relabelled key still sends its key.
        tap(QStringLiteral("a"));
        tap(QStringLiteral("SPACE"));
        QCOMPARE(edit->text(), QStringLiteral("a "));
    }

    void enterTabAndClose()
    {
        // Lets the spy store the QWidget* argument of editingFinished.
        qRegisterMetaType<QWidget*>();
        QSignalSpy finished(keyboard, &VkTouchKeyboard::editingFinished);
        // Enter and Tab each finish editing with true for the edit; Tab also moves focus on to the
        // spin box.
        tap(QStringLiteral("Enter"));
        tap(QStringLiteral("Tab"));
        QCOMPARE(finished.count(), 2);
        QCOMPARE(finished.at(0).at(0).value<QWidget*>()->objectName(), edit->objectName());
        QCOMPARE(finished.at(0).at(1).toBool(), true);

        // Tab moved on to the next control, and the keyboard followed.
        QCOMPARE(keyboard->control(), spin);

        // Close finishes with false, detaches the control, takes focus from the spin box and hides
        // the keyboard.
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

    // Focus that moves by itself never brings the keyboard: only a finger (or a Tab typed into the
    // control it serves) does.
    void comesOnlyForATouch_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("shown");
        QTest::newRow("touch") << int(Qt::MouseFocusReason) << true;
        QTest::newRow("set by a page") << int(Qt::OtherFocusReason) << false;
        QTest::newRow("window came back") << int(Qt::ActiveWindowFocusReason) << false;
        QTest::newRow("next in the chain") << int(Qt::TabFocusReason) << false;
        QTest::newRow("popup closed") << int(Qt::PopupFocusReason) << false;
    }
    void comesOnlyForATouch()
    {
        QFETCH(int, reason);
        QFETCH(bool, shown);
        // Starts with the keyboard away; otherwise a keyboard left up would hide whether this
        // reason brings it.
        putAway();
        focus(spin, Qt::FocusReason(reason));
        QCOMPARE(keyboard->isVisible(), shown);
        QCOMPARE(keyboard->control(), shown ? spin : nullptr);
    }

    void controlGoneTakesTheKeyboardAway_data()
    {
        // Hiding or deleting the page that holds the focused field both take the keyboard away,
        // whether focus moves to another line edit or has nowhere to go.
        QTest::addColumn<bool>("alone");
        QTest::addColumn<bool>("destroyed");
        QTest::newRow("page closed, focus moves on") << false << false;
        QTest::newRow("page closed, nothing else to focus") << true << false;
        QTest::newRow("page destroyed, focus moves on") << false << true;
        QTest::newRow("page destroyed, nothing else to focus") << true << true;
    }
    void controlGoneTakesTheKeyboardAway()
    {
        QFETCH(bool, alone);
        QFETCH(bool, destroyed);
        // A separate top-level window on the stack, destroyed when the case ends.
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        if (!alone)
            layout->addWidget(new QLineEdit(&window));
        // A page with its field focused closes: the focus moves on, or is gone, by itself.
        auto* page = new QWidget(&window);
        auto* field = new QLineEdit(page);
        (new QVBoxLayout(page))->addWidget(field);
        layout->addWidget(page);
        window.show();
        touch(field);
        QCOMPARE(keyboard->control(), field);
        QVERIFY(keyboard->isVisible());
        if (destroyed)
            delete page;
        else
            page->hide();
        QTRY_VERIFY(!keyboard->isVisible());
        QCOMPARE(keyboard->control(), nullptr);
    }

    void touchOnTheFocusedControlBringsItBack()
    {
        putAway();
        // Focus set by code leaves the keyboard away; a touch on the edit that already has focus
        // brings it back.
        focus(edit, Qt::OtherFocusReason);
        QVERIFY(!keyboard->isVisible());
        touch(edit);
        QVERIFY(keyboard->isVisible());
        QCOMPARE(keyboard->control(), edit);
        // The spin box's own line edit takes the touch; the spin box is the control.
        touch(spin->findChild<QLineEdit*>());
        QCOMPARE(keyboard->control(), spin);
        QCOMPARE(keyboard->page(), 2);
    }

    void touchElsewhereNeverTypes()
    {
        QVERIFY(keyboard->isVisible());
        // A release that arrives at a key without its press (the finger went down elsewhere).
        VkTouchKeyboardKey* quote = keyboard->key(QStringLiteral("\""));
        // A release with no press on the key types nothing.
        QTest::mouseRelease(quote, Qt::LeftButton, {}, quote->rect().center());
        QCoreApplication::processEvents();
        QCOMPARE(edit->text(), QString());

        // A touch outside the keyboard and the control is for what lies under it, and ends the typing.
        QSignalSpy clicked(button, &QPushButton::clicked);
        // The touch reaches the button, which emits clicked once, and it also ends the typing: the
        // keyboard hides and lets go of the edit.
        touch(button);
        QCOMPARE(clicked.count(), 1);
        QVERIFY(!keyboard->isVisible());
        QCOMPARE(keyboard->control(), nullptr);
        QCOMPARE(edit->text(), QString());
    }

    void escapePutsItAway()
    {
        QDialog dialog;
        auto* field = new QLineEdit(&dialog);
        (new QVBoxLayout(&dialog))->addWidget(field);
        dialog.show();
        touch(field);
        QVERIFY(keyboard->isVisible());
        qRegisterMetaType<QWidget*>();
        QSignalSpy finished(keyboard, &VkTouchKeyboard::editingFinished);
        // The first Escape is the keyboard's; the dialog stays open and the field keeps its text.
        QTest::keyClick(field, Qt::Key_Escape);
        QTRY_VERIFY(!keyboard->isVisible());
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(1).toBool(), false);
        QVERIFY(dialog.isVisible());
        // The next one reaches the dialog.
        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void controlWithItsOwnKeypadClosesTheKeyboard()
    {
        QVERIFY(keyboard->isVisible());
        QSignalSpy finished(keyboard, &VkTouchKeyboard::editingFinished);
        // Focusing the field with keyboard-free hints finishes the edit with true and hides the
        // keyboard.
        focus(ownKeypad);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(1).toBool(), true);
        QCOMPARE(keyboard->control(), nullptr);
        QTRY_VERIFY(!keyboard->isVisible());
    }

    void followsIntoADialogAndSurvivesIt()
    {
        // The QPointer shows afterwards that the keyboard outlived the dialog it was attached to.
        QPointer<VkTouchKeyboard> alive(keyboard);
        {
            QDialog dialog;
            auto* field = new QLineEdit(&dialog);
            (new QVBoxLayout(&dialog))->addWidget(field);
            dialog.show();
            touch(field);
            QCOMPARE(keyboard->control(), field);
            // A modal dialog blocks other windows, so the keyboard must belong to the dialog's window.
            QCOMPARE(keyboard->parentWidget(), &dialog);
            tap(QStringLiteral("ç"));
            QCOMPARE(field->text(), QStringLiteral("ç"));
            // Hidden inside the scope; once the dialog is gone, the keyboard must have no parent,
            // no control, and still come up for the edit.
            dialog.hide();
        }
        QVERIFY(alive);
        QCOMPARE(keyboard->parentWidget(), nullptr);
        QCOMPARE(keyboard->control(), nullptr);
        focus(edit);
        QVERIFY(keyboard->isVisible());
    }

    // The keyboard lies whole along the bottom of the screen; the window being typed into makes room,
    // so the field and the window's buttons stay in sight, and gets its room back afterwards.
    void makesRoom_data()
    {
        // Each row gives the screen size, whether the window fills the screen or is a centred
        // 560x420 dialog, and whether the field sits at the bottom.
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<bool>("fieldAtBottom");
        QTest::newRow("sale screen 1280x800") << QSize(1280, 800) << true << false;
        QTest::newRow("sale screen 1024x768") << QSize(1024, 768) << true << false;
        QTest::newRow("field at the bottom 1024x768") << QSize(1024, 768) << true << true;
        QTest::newRow("dialog 1280x800") << QSize(1280, 800) << false << false;
        QTest::newRow("dialog 1024x768") << QSize(1024, 768) << false << false;
    }
    void makesRoom()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, fullScreen);
        QFETCH(bool, fieldAtBottom);
        const QRect area(QPoint(0, 0), screen);
        // The override makes both the full-screen window and the keyboard size themselves to this
        // area.
        VkScreen::setAreaOverride(area);
        putAway();

        // What the screen shows behind a dialog.
        QFrame backdrop;
        if (!fullScreen) {
            backdrop.setGeometry(area);
            backdrop.show();
        }
        // A till's window has no frame.
        QWidget window(nullptr, fullScreen ? Qt::FramelessWindowHint : Qt::Dialog);
        auto* layout = new QVBoxLayout(&window);
        auto* field = new QLineEdit(&window);
        field->setPlaceholderText(QStringLiteral("Aramak için yazınız..."));
        auto* body = new QLabel(QStringLiteral("Menü"), &window);
        // With the field at the bottom the body is screen height minus 250, for example 768 − 250
        // = 518, which pushes the field down where the keyboard would cover it.
        body->setMinimumHeight(fieldAtBottom ? screen.height() - 250 : 100);
        auto* buttons = new QHBoxLayout;
        auto* pay = new QPushButton(QStringLiteral("Ödeme"), &window);
        auto* cancel = new QPushButton(QStringLiteral("Vazgeç"), &window);
        buttons->addWidget(cancel);
        buttons->addWidget(pay);
        if (fieldAtBottom) {
            layout->addWidget(body, 1);
            layout->addLayout(buttons);
            layout->addWidget(field);
        } else {
            layout->addWidget(field);
            layout->addWidget(body, 1);
            layout->addLayout(buttons);
        }
        if (fullScreen) {
            VkScreen::showFullScreen(&window);
        } else {
            window.resize(560, 420);
            window.move(area.center() - window.rect().center());
            window.show();
        }
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A full-screen window matches the area exactly; the dialog must not.
        QCOMPARE(window.geometry() == area, fullScreen);
        // Recorded so the case can check that the window gets back its place and margins after
        // Close.
        const QPoint startPos = window.pos();
        const QMargins startMargins = window.contentsMargins();

        touch(field);
        QVERIFY(keyboard->isVisible());
        QCOMPARE(keyboard->control(), field);
        const QRect kb = keyboard->geometry();
        QVERIFY2(area.contains(kb), "the keyboard lies whole on the screen");
        QCOMPARE(kb.width(), area.width());
        const int touchSize = VkScreen::touchSize();
        for (auto* key : keyboard->keys())
            if (key->isVisibleTo(keyboard))
                QVERIFY2(key->height() >= touchSize && key->width() >= touchSize, qPrintable(key->text()));
        // The field must never end up under the keyboard.
        QCOMPARE(globalRect(field).intersects(kb), false);
        // In the fieldAtBottom row the keyboard sits at the top of the area. In the others it sits
        // at the bottom, and the pay and cancel buttons must stay clear of it.
        if (fieldAtBottom) {
            // Nothing could shrink this window far enough: the keyboard took the top edge.
            QCOMPARE(kb.top(), area.top());
        } else {
            QCOMPARE(kb.bottom(), area.bottom());
            for (QPushButton* w : {pay, cancel})
                QVERIFY2(!globalRect(w).intersects(kb), qPrintable(w->text()));
        }
        // For a dialog the backdrop is the base picture, with the dialog and then the keyboard
        // drawn over it at their places; a full-screen window is itself the base.
        GuiTest::saveScreen(
            fullScreen ? static_cast<QWidget*>(&window) : &backdrop,
            QStringLiteral("keyboard_%1_%2x%3")
                .arg(fullScreen ? fieldAtBottom ? "fullscreen_low_field" : "fullscreen" : "dialog")
                .arg(screen.width())
                .arg(screen.height()),
            fullScreen ? QList<QWidget*>{keyboard} : QList<QWidget*>{&window, keyboard});

        // Typing reaches the field where it now lies.
        tap(QStringLiteral("ç"));
        tap(QStringLiteral("ı"));
        QCOMPARE(field->text(), QStringLiteral("çı"));
        tap(QStringLiteral("Close"));
        QTRY_VERIFY(!keyboard->isVisible());
        // After Close the window is back at its first position with its first margins.
        QCOMPARE(window.pos(), startPos);
        QCOMPARE(window.contentsMargins(), startMargins);
        window.hide();
        backdrop.hide();
        VkScreen::setAreaOverride(QRect());
    }

    void screenshot()
    {
        QApplication::setActiveWindow(form);
        // The touch brings the keyboard up on the edit for both pictures.
        touch(edit);
        QVERIFY(keyboard->isVisible());
        // Lets the pressed colours of the keys typed so far fade out.
        QTest::qWait(350);
        GuiTest::saveShot(keyboard, QStringLiteral("touchkeyboard"));
        // The second picture shows the shifted labels; the final tap turns Shift off again.
        tap(QStringLiteral("Shift"));
        QTest::qWait(350);
        GuiTest::saveShot(keyboard, QStringLiteral("touchkeyboard_shift"));
        tap(QStringLiteral("Shift"));
    }
};

QTEST_MAIN(TstTouchKeyboard)
#include "tst_touchkeyboard.moc"
