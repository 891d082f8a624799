/*
 * Qt Test suite that drives the program's touch widgets on an offscreen screen under the Turkish
 * translation and the app theme, checking behaviour, signals, sizes and rendered pixels. Each
 * private slot builds its own widgets and checks them on its own, while the VkTestEnv member lives
 * as long as the test object. initTestCase runs first and installs the translation and theme,
 * which the later comparisons against Turkish texts, theme colours and sizes depend on.
 * Process-wide state (AppSettings values, the installed VkPrompt and the VkImage cache) is set or
 * cleared inside the tests that use it, so each test starts from a known value.
 */
#include "component/dlgquestion.h"
#include "component/vkdialogprompt.h"
#include "component/vkgmaps.h"
#include "component/vkimage.h"
#include "component/vklabelwithbadge.h"
#include "component/vkscreen.h"
#include "component/vkselectionaction.h"
#include "component/vksidebar.h"
#include "core/appsettings.h"
#include "core/theme.h"
#include "core/vkscreenmetrics.h"
#include "guitest.h"
#include "support/httptestserver.h"
#include "support/scriptedprompt.h"
#include "support/vktestenv.h"

#include <QAbstractItemView>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyleOptionSpinBox>
#include <cmath>

// Lets QMouseEvent* be stored in a QVariant, so signals whose arguments include one can be
// recorded by QSignalSpy; the runtime registration follows in initTestCase.
Q_DECLARE_METATYPE(QMouseEvent*)

class TstWidgets : public QObject
{
    Q_OBJECT
    VkTestEnv env;

    // Encodes an 8x8 image filled with one colour as PNG bytes, used both as an HTTP reply body
    // and as image data whose pixel (0,0) is later compared with the colour.
    static QByteArray png(const QColor& colour)
    {
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        img.save(&buffer, "PNG");
        return bytes;
    }

private slots:
    // Runs once before every other slot; the Turkish translation must be in place before any
    // dialog is built, because tests compare translated texts such as "Onay".
    void initTestCase()
    {
        qRegisterMetaType<QMouseEvent*>();
        GuiTest::installTurkish();
        GuiTest::applyTheme();
    }

    // Rows bracket the thresholds: a 300 ms hold still counts as a plain click while 500 ms counts
    // as a long press, and a 10 px move is tolerated while a 20 px move cancels the click.
    void touchFrame_data()
    {
        QTest::addColumn<int>("holdMs");
        QTest::addColumn<int>("moveBy");
        QTest::addColumn<bool>("clicked");
        QTest::addColumn<bool>("longPress");
        QTest::newRow("tap of 300 ms") << 300 << 0 << true << false;
        QTest::newRow("hold of 500 ms") << 500 << 0 << true << true;
        QTest::newRow("drag of 20 pixels") << 0 << 20 << false << false;
        QTest::newRow("tremble of 10 pixels") << 0 << 10 << true << false;
    }
    void touchFrame()
    {
        QFETCH(int, holdMs);
        QFETCH(int, moveBy);
        QFETCH(bool, clicked);
        QFETCH(bool, longPress);
        VkSelectionAction action;
        action.setData(QStringLiteral("ktch"));
        action.setIcon(0xf0f5);
        action.setText(QStringLiteral("Mutfağa Gönder"));
        action.resize(160, 120);
        action.show();
        QVERIFY(QTest::qWaitForWindowExposed(&action));
        // The signal is declared on the VkTouchableFrame base; argument 1 carries the data set
        // above and argument 2 the long-press flag.
        QSignalSpy spy(&action, &VkTouchableFrame::onFrameClick);
        const QPoint start(40, 40);
        QTest::mousePress(&action, Qt::LeftButton, {}, start);
        if (moveBy) {
            // QTest moves carry no button state; a finger drag does.
            QMouseEvent move(QEvent::MouseMove, start + QPoint(moveBy, 0), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(&action, &move);
        }
        // QTest waits holdMs before sending the release, so the press lasts that long; the release
        // point includes the move so a drag ends away from the start.
        QTest::mouseRelease(&action, Qt::LeftButton, {}, start + QPoint(moveBy, 0), holdMs);
        QCOMPARE(spy.count(), clicked ? 1 : 0);
        if (!clicked)
            return;
        QCOMPARE(spy.at(0).at(1).toString(), QStringLiteral("ktch"));
        QCOMPARE(spy.at(0).at(2).toBool(), longPress);
        // Right after a click the pressed highlight is in the style sheet; QTRY_VERIFY then polls
        // until it has been removed again.
        QVERIFY(action.styleSheet().contains(QLatin1String("#f2929f")));
        QTRY_VERIFY(action.styleSheet().isEmpty());
    }

    void badge()
    {
        VkLabelWithBadge label;
        label.setText(QStringLiteral("Masa"));
        label.resize(120, 80);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        // A point inside the circle, left of the centred text.
        const int d = int(2.3 * VkPlatform::fontSize(QStringLiteral("fsSmallest")));
        const QPoint inside(int(std::ceil(120 / 4.3)) + 60 - d / 3, int(std::floor(80 / 3.6)) + 40);
        const QColor badgeColour(Theme::variable(QStringLiteral("badgeBackgroundColor")));
        // Pinning the theme value makes a changed theme colour fail here instead of letting the
        // pixel check compare against the wrong colour.
        QCOMPARE(badgeColour, QColor(0x9C, 0x3D, 0x54));

        label.setBadge(QStringLiteral("3"));
        // Showing a badge also sets the "cssclass" property to "active", which the style sheet can
        // match.
        QCOMPARE(label.property("cssclass").toString(), QStringLiteral("active"));
        QCOMPARE(label.grab().toImage().pixelColor(inside), badgeColour);

        // A count of "0" clears the badge entirely: the text becomes empty, the property is
        // cleared and the circle is no longer drawn.
        label.setBadge(QStringLiteral("0"));
        QCOMPARE(label.badge(), QString());
        QCOMPARE(label.property("cssclass").toString(), QString());
        QVERIFY(label.grab().toImage().pixelColor(inside) != badgeColour);
    }

    void questionClosesItselfAfterItsTime()
    {
        // A 300 ms time limit; exec() returns Rejected when the dialog closes itself.
        DlgQuestion dlg(nullptr, 300, true);
        dlg.setMessage(QStringLiteral("Açık masa kapatılsın mı?"));
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(dlg.exec(), int(QDialog::Rejected));
        // The time given plus half a second of grace.
        QVERIFY2(clock.elapsed() >= 800, qPrintable(QString::number(clock.elapsed())));
        // The upper bound stops a dialog that never times out from passing.
        QVERIFY(clock.elapsed() < 3000);
    }

    void questionKeys_data()
    {
        QTest::addColumn<bool>("withCancel");
        QTest::addColumn<bool>("deleteMode");
        QTest::addColumn<int>("key");
        // The -1 sentinel lets one column express both a closed dialog's result and a dialog that
        // stays open.
        QTest::addColumn<int>("result"); // -1: still open
        QTest::newRow("enter answers yes") << true << false << int(Qt::Key_Return) << int(QDialog::Accepted);
        QTest::newRow("keypad enter answers yes")
            << true << false << int(Qt::Key_Enter) << int(QDialog::Accepted);
        QTest::newRow("backspace answers no")
            << true << false << int(Qt::Key_Backspace) << int(QDialog::Rejected);
        QTest::newRow("escape does not answer a question") << true << false << int(Qt::Key_Escape) << -1;
        QTest::newRow("a letter is swallowed") << true << false << int(Qt::Key_A) << -1;
        QTest::newRow("space does not press the button") << true << false << int(Qt::Key_Space) << -1;
        QTest::newRow("escape closes a message")
            << false << false << int(Qt::Key_Escape) << int(QDialog::Rejected);
        QTest::newRow("delete mode ignores enter") << false << true << int(Qt::Key_Return) << -1;
        QTest::newRow("delete mode closes on delete")
            << false << true << int(Qt::Key_Delete) << int(QDialog::Accepted);
    }
    void questionKeys()
    {
        QFETCH(bool, withCancel);
        QFETCH(bool, deleteMode);
        QFETCH(int, key);
        QFETCH(int, result);
        DlgQuestion dlg(nullptr, 0, withCancel);
        dlg.setCancelVisible(withCancel);
        dlg.setDeleteMode(deleteMode);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        if (deleteMode)
            QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("lbKeyGuide"))->text(),
                     QStringLiteral("[Silme] tuşu Tamam"));
        // Resetting the result to -1 keeps an unanswered dialog distinguishable from Rejected,
        // which is 0.
        dlg.setResult(-1);
        // Keys go to the OK button itself, so the space row shows that even the focused button is
        // not pressed by space.
        QTest::keyClick(dlg.findChild<QPushButton*>(QStringLiteral("btOk")), Qt::Key(key));
        // The dialog must be hidden exactly when it produced an answer, and the result must match
        // the row.
        QCOMPARE(dlg.isVisible(), result == -1);
        QCOMPARE(dlg.result(), result);
    }

    void questionFunctionAndPrompt()
    {
        {
            // The answerer presses the named button when a DlgQuestion appears and records its
            // title, texts and accessible name.
            GuiTest::DialogAnswerer answer("DlgQuestion", QStringLiteral("btOk"));
            QVERIFY(VkMessages::question(nullptr, QStringLiteral("Fiş silinsin mi?"), true));
            QCOMPARE(answer.seenTitle, QStringLiteral("Onay"));
            QVERIFY(answer.seenTexts.contains(QStringLiteral("[İptal] tuşu Vazgeç, [Enter] tuşu Tamam")));
            QCOMPARE(answer.seenAccessibleName, QStringLiteral("confirm"));
        }
        // The prompt of the running program asks through the same dialog.
        VkPrompt::install(std::make_unique<VkDialogPrompt>());
        {
            GuiTest::DialogAnswerer answer("DlgQuestion", QStringLiteral("btCancel"));
            QVERIFY(!VkPrompt::current().question(QStringLiteral("Veritabanı"),
                                                  QStringLiteral("Tekrar denensin mi?")));
            QCOMPARE(answer.seenTitle, QStringLiteral("Veritabanı"));
            QVERIFY(answer.seenTexts.contains(QStringLiteral("Tekrar denensin mi?")));
        }
        {
            GuiTest::DialogAnswerer answer("DlgQuestion", QStringLiteral("btOk"));
            VkPrompt::current().warning(QStringLiteral("Error"), QStringLiteral("Yazıcı bulunamadı"));
            // The guarded pointer is null, showing the warning dialog was destroyed before
            // warning() returned.
            QVERIFY(answer.dialog.isNull()); // destroyed before the call returned
            QCOMPARE(answer.seenTitle, QStringLiteral("Error"));
        }
        // The prompt is process-wide; removing it keeps later tests from opening dialogs through
        // it.
        VkPrompt::install(nullptr);
    }

    void sidebar()
    {
        VkSidebar bar;
        bar.resize(260, 900);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QSignalSpy content(&bar, &VkSidebar::onContentChanged);
        QSignalSpy logoff(&bar, &VkSidebar::onLogoff);
        auto* backOffice = bar.findChild<QPushButton*>(QStringLiteral("btArkaOfis"));
        auto* database = bar.findChild<QPushButton*>(QStringLiteral("btVeritabani"));
        QVERIFY(backOffice && database);
        // Opening another page first means the database click starts from a different page, which
        // gives the two-step sequence checked below.
        QTest::mouseClick(backOffice, Qt::LeftButton);
        content.clear();

        QTest::mouseClick(database, Qt::LeftButton);
        // Switching pages emits -1 first and then the page id, here 800.
        QCOMPARE(content.count(), 2);
        QCOMPARE(content.at(0).at(0).toInt(), -1);
        QCOMPARE(content.at(1).at(0).toInt(), 800);
        // The default flag marks the entry whose page is in front and moves with each switch.
        QVERIFY(database->isDefault());
        QVERIFY(!backOffice->isDefault());

        content.clear();
        QTest::mouseClick(database, Qt::LeftButton); // already in front: no trip back to the sale
        QCOMPARE(content.count(), 1);
        QCOMPARE(content.at(0).at(0).toInt(), 800);

        content.clear();
        // Preferences emits only its id 999, with no -1 first.
        QTest::mouseClick(bar.findChild<QPushButton*>(QStringLiteral("btPreferences")), Qt::LeftButton);
        QCOMPARE(content.count(), 1);
        QCOMPARE(content.at(0).at(0).toInt(), 999);
        QTest::mouseClick(bar.findChild<QPushButton*>(QStringLiteral("btLogoff")), Qt::LeftButton);
        QCOMPARE(logoff.count(), 1);
        // Entries without a page are there but disabled; the device page and the cashier report follow
        // what the window can open.
        for (const char* name :
             {"btKasaGiris", "btKasaCikis", "btFisKopya", "btZRaporu", "btStokKartlari", "btCariKartlari"}) {
            QVERIFY2(bar.findChild<QPushButton*>(QLatin1String(name)), name);
            QVERIFY2(!bar.findChild<QPushButton*>(QLatin1String(name))->isEnabled(), name);
        }
        // The device entry is enabled here because the default sidebar's filter accepts its page.
        QVERIFY(bar.findChild<QPushButton*>(QStringLiteral("btBagliAygitlar"))->isEnabled());
        content.clear();
        QTest::mouseClick(bar.findChild<QPushButton*>(QStringLiteral("btKasiyerRaporu")), Qt::LeftButton);
        QCOMPARE(content.count(), 2);
        QCOMPARE(content.at(1).at(0).toInt(), 803);
        // The second constructor argument is a predicate on page ids; rejecting 802 and 803
        // disables the device entry and the cashier report while other entries stay enabled.
        VkSidebar withoutDevices(nullptr, [](int id) { return id != 802 && id != 803; });
        QVERIFY(!withoutDevices.findChild<QPushButton*>(QStringLiteral("btBagliAygitlar"))->isEnabled());
        QVERIFY(!withoutDevices.findChild<QPushButton*>(QStringLiteral("btKasiyerRaporu"))->isEnabled());
        QVERIFY(withoutDevices.findChild<QPushButton*>(QStringLiteral("btVeritabani"))->isEnabled());
        QVERIFY(withoutDevices.findChild<QPushButton*>(QStringLiteral("btPreferences"))->isEnabled());
    }

    void staticMap()
    {
        // Routes match the exact path and query; the broken route answers status 500 with an empty
        // body.
        HttpTestServer server;
        const QByteArray query =
            "/staticmap?size=320x240&maptype=roadmap&center=41.0082,28.9784&zoom=15&key=K1";
        server.setRoute(query, png(Qt::green));
        server.setRoute("/broken?size=320x240&maptype=roadmap&center=1,2&zoom=15&key=", QByteArray(), 500);

        VkGMaps map;
        map.resize(400, 260);
        map.label()->setFixedSize(320, 240);
        map.setCenter(QStringLiteral("41.0082,28.9784"));
        map.setKey(QStringLiteral("K1"));

        // With no URL configured, reload() fails without sending any request.
        AppSettings::setValue(SettingKey::mapsStaticUrl, QString());
        QVERIFY(!map.reload());
        QVERIFY(server.requests().isEmpty());

        // The query follows a fixed order: size from the label's fixed 320x240, map type, centre,
        // zoom 15, then the key.
        AppSettings::setValue(SettingKey::mapsStaticUrl,
                              QString(server.baseUrl() + QStringLiteral("staticmap")));
        QVERIFY(map.reload());
        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(server.requests().at(0).path, query);
        // A successful reply is decoded and shown as the label's pixmap.
        QVERIFY(!map.label()->pixmap(Qt::ReturnByValue).isNull());

        // Once a path is set, the expected URL has no centre parameter and carries a red, weight-5
        // path, and its size is the one passed to requestUrl.
        map.setPath({QStringLiteral("41,29"), QStringLiteral("41.1,29.1")});
        map.setHighDensity(true);
        QCOMPARE(map.requestUrl(QSize(10, 20)),
                 server.baseUrl() +
                     QStringLiteral(
                         "staticmap?size=10x20&maptype=roadmap&zoom=15&path=color:0xff0000ff|weight:5|41,29|"
                         "41.1,29.1&key=K1"));

        VkGMaps broken;
        broken.label()->setFixedSize(320, 240);
        broken.setCenter(QStringLiteral("1,2"));
        AppSettings::setValue(SettingKey::mapsStaticUrl,
                              QString(server.baseUrl() + QStringLiteral("broken")));
        // On a failing reply reload() returns false, no pixmap is set and the label shows an error
        // text instead of the loading placeholder.
        QVERIFY(!broken.reload());
        QVERIFY(broken.label()->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(!broken.label()->text().isEmpty());
        QVERIFY(broken.label()->text() != QStringLiteral("Loading..."));
    }

    void imageCache()
    {
        VkImage::clearCache();
        VkImage image;
        // setImage takes base64 data, and a successful decode adds one cache entry under the id.
        QVERIFY(image.setImage(QStringLiteral("p1"), png(Qt::red).toBase64()));
        QCOMPARE(VkImage::cacheSize(), 1);
        // A cached picture is not decoded again.
        QVERIFY(image.setImage(QStringLiteral("p1"), QByteArray("not a picture")));
        QCOMPARE(image.pixmap(Qt::ReturnByValue).toImage().pixelColor(0, 0), QColor(Qt::red));
        VkImage::clearCache();
        QCOMPARE(VkImage::cacheSize(), 0);
        // After the cache is cleared the same bytes must be decoded, and that decode fails.
        QVERIFY(!image.setImage(QStringLiteral("p1"), QByteArray("not a picture")));
    }

    // The stock input widgets under the theme: every part a finger must hit is a touch target.
    void inputWidgetsAreTouchSized()
    {
        QWidget form;
        auto* layout = new QFormLayout(&form);
        auto* combo = new QComboBox(&form);
        combo->addItems({QStringLiteral("Türkçe"), QStringLiteral("English"), QStringLiteral("Azeri")});
        auto* editable = new QComboBox(&form);
        editable->setEditable(true);
        editable->addItems({QStringLiteral("T1"), QStringLiteral("T2")});
        auto* spin = new QSpinBox(&form);
        spin->setRange(0, 99);
        auto* dspin = new QDoubleSpinBox(&form);
        auto* check = new QCheckBox(QStringLiteral("Sanal klavye kullan"), &form);
        auto* radio = new QRadioButton(QStringLiteral("SQLite"), &form);
        layout->addRow(QStringLiteral("Dil"), combo);
        layout->addRow(QStringLiteral("Terminal"), editable);
        layout->addRow(QStringLiteral("Sütun"), spin);
        layout->addRow(QStringLiteral("Ölçek"), dspin);
        layout->addRow(check);
        layout->addRow(radio);
        // The 2000 px tall content forces a vertical scroll bar, whose width is checked at the
        // end.
        auto* scroll = new QScrollArea(&form);
        auto* tall = new QWidget;
        tall->setMinimumSize(600, 2000);
        scroll->setWidget(tall);
        layout->addRow(scroll);
        form.resize(420, 600);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // touchSize is the smallest height or width a touchable part may have.
        const int touch = VkScreen::touchSize();
        QCOMPARE(touch, 40); // the offscreen screen has an ordinary density

        for (QWidget* w : std::initializer_list<QWidget*>{combo, editable, spin, dspin, check, radio})
            QVERIFY2(w->height() >= touch, w->metaObject()->className());

        // The style option is filled the way the spin box would fill it itself, so the style
        // reports the arrow rectangles it actually paints; each arrow must be at least touch
        // square.
        for (QAbstractSpinBox* box : std::initializer_list<QAbstractSpinBox*>{spin, dspin}) {
            QStyleOptionSpinBox opt;
            opt.initFrom(box);
            opt.rect = box->rect();
            opt.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
            opt.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
            opt.frame = true;
            for (auto sc : {QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown}) {
                const QRect r = box->style()->subControlRect(QStyle::CC_SpinBox, &opt, sc, box);
                QVERIFY2(r.width() >= touch && r.height() >= touch,
                         qPrintable(QStringLiteral("%1 %2x%3").arg(sc).arg(r.width()).arg(r.height())));
            }
        }
        // A touch on the up arrow steps the value.
        spin->setValue(5);
        // The click lands half a touch size in from the right edge, e.g. x 180 for a 200 px wide
        // box with touch 40, which is inside the up arrow's column.
        QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(spin->width() - touch / 2, spin->height() / 2));
        QCOMPARE(spin->value(), 6);

        // Popup rows must be at least one touch size tall but less than two, so the theme neither
        // shrinks nor doubles them.
        for (QComboBox* box : {combo, editable}) {
            box->showPopup();
            QAbstractItemView* view = box->view();
            QTRY_VERIFY(view->isVisible());
            for (int row = 0; row < box->count(); ++row) {
                const QRect r = view->visualRect(view->model()->index(row, 0));
                QVERIFY2(r.height() >= touch && r.height() < 2 * touch,
                         qPrintable(QString::number(r.height())));
            }
            // Only the first combo's popup is saved as a screenshot.
            if (box == combo)
                GuiTest::saveShot(view->window(), QStringLiteral("combo_popup"));
            box->hidePopup();
        }

        // The scroll bar must be shown and must be as wide as a touch target.
        QVERIFY(scroll->verticalScrollBar()->isVisible());
        QVERIFY2(scroll->verticalScrollBar()->width() >= touch,
                 qPrintable(QString::number(scroll->verticalScrollBar()->width())));
        GuiTest::saveShot(&form, QStringLiteral("input_widgets"));
    }

    void questionScreenshot()
    {
        DlgQuestion dlg(nullptr, 0, true);
        dlg.setMessage(QStringLiteral("Masa 12 için açık adisyon kapatılsın mı? Ödenmemiş 3 kalem var "
                                      "(İçecek, Şiş Köfte, Çiğ Börek)."));
        dlg.setKeyGuide(DlgQuestion::tr("[İptal] tuşu Vazgeç, [Enter] tuşu Tamam"));
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // Every button in the dialog must be at least three size units tall, even with a long
        // wrapped message.
        const int unit = VkScreen::sizeUnit();
        for (auto* bt : dlg.findChildren<QPushButton*>())
            QVERIFY2(bt->height() >= unit * 3, qPrintable(bt->objectName()));
        GuiTest::saveShot(&dlg, QStringLiteral("question"));
    }
};

// QTEST_MAIN creates the application and runs the private slots in declaration order; the moc
// include is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TstWidgets)
#include "tst_widgets.moc"
