/*
 * Drives the touch number pad by clicking its buttons by object name and reading the line edit
 * named lineEdit, one entry mode per table row. The prompt installed in initTestCase records each
 * warning in its asked list; cases that compare warnings clear the list first. Dialogs built in a
 * test are shown and pressed directly. askDiscount and askPersonCount run their own modal loop, so
 * their key presses are queued with onNextModal before the call. The screenshot cases also check
 * that every button is large enough to touch.
 */
#include "component/vknumericentry.h"
#include "component/vkscreen.h"
#include "core/vkmoney.h"
#include "guitest.h"
#include "support/scriptedprompt.h"
#include "support/vktestenv.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class TstNumericEntry : public QObject
{
    Q_OBJECT
    VkTestEnv env;
    // Set once in initTestCase and shared by every case that checks warnings.
    ScriptedPrompt* prompt = nullptr;

    // Warns with the missing name so a wrong key shows in the test output; the null pointer still
    // goes back to the caller.
    static QPushButton* button(QWidget& w, const QString& name)
    {
        auto* bt = w.findChild<QPushButton*>(name);
        if (!bt)
            qWarning("no button %s", qPrintable(name));
        return bt;
    }
    static void press(QWidget& w, const QStringList& names)
    {
        for (const QString& name : names)
            QTest::mouseClick(button(w, name), Qt::LeftButton);
    }
    // The typed text as the cashier sees it in the pad's field.
    static QString shown(QWidget& w) { return w.findChild<QLineEdit*>(QStringLiteral("lineEdit"))->text(); }

private slots:
    void initTestCase()
    {
        prompt = ScriptedPrompt::install();
        GuiTest::installTurkish();
        GuiTest::applyTheme();
    }

    void keypad_data()
    {
        // Each row gives the mode, the keys clicked in order, the field text, and whether btDec is
        // still enabled afterwards. In the money modes btDec types a comma once and then disables
        // itself. Deleting the comma enables it again, as in "delete removes one".
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("decEnabled");
        const auto P = VkNumericEntry::Price;
        const auto Q = VkNumericEntry::Quantity;
        QTest::newRow("price 1,5") << int(P) << QStringList{"bt1", "btDec", "bt5"} << "1,5" << false;
        QTest::newRow("price starts with 0,") << int(P) << QStringList{"bt0", "bt7"} << "0,7" << false;
        // A comma typed first gets a leading 0.
        QTest::newRow("price decimal first") << int(P) << QStringList{"btDec"} << "0," << false;
        QTest::newRow("price second decimal refused")
            << int(P) << QStringList{"bt2", "btDec", "btDec", "bt5"} << "2,5" << false;
        QTest::newRow("price whole") << int(P) << QStringList{"bt1", "bt0"} << "10" << true;
        // Money taken out of or put into the drawer is counted in kuruş too.
        QTest::newRow("cash out 12,5")
            << int(VkNumericEntry::CashOut) << QStringList{"bt1", "bt2", "btDec", "bt5"} << "12,5" << false;
        QTest::newRow("cash in 0,75")
            << int(VkNumericEntry::CashIn) << QStringList{"btDec", "bt7", "bt5"} << "0,75" << false;
        // In Quantity, btDec types "00": 1 followed by 00 gives 100, and the key stays enabled.
        QTest::newRow("quantity 00") << int(Q) << QStringList{"bt1", "btDec"} << "100" << true;
        QTest::newRow("quantity 0 is a digit") << int(Q) << QStringList{"bt0"} << "0" << true;
        // Eight keys but six characters: the field stops at six, the same maxLength that modeCycle
        // checks, so the 7 and the last key are dropped.
        QTest::newRow("quantity six characters")
            << int(Q) << QStringList{"bt1", "bt2", "bt3", "bt4", "bt5", "bt6", "bt7", "bt9"} << "123456"
            << true;
        // As this row shows, bt9 types 8 and bt9_2 types 9.
        QTest::newRow("keys 8 and 9") << int(Q) << QStringList{"bt9", "bt9_2"} << "89" << true;
        // Percentage holds two characters, so 1 followed by btDec gives 10.
        QTest::newRow("percentage two characters")
            << int(VkNumericEntry::Percentage) << QStringList{"bt1", "btDec"} << "10" << true;
        // Deleting from "0," clears the field instead of leaving a lone 0.
        QTest::newRow("delete on 0, clears") << int(P) << QStringList{"bt0", "btDel"} << "" << true;
        QTest::newRow("delete removes one") << int(P) << QStringList{"bt1", "btDec", "btDel"} << "1" << true;
        QTest::newRow("clear") << int(Q) << QStringList{"bt4", "bt2", "btClear"} << "" << true;
    }
    void keypad()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, keys);
        QFETCH(QString, text);
        QFETCH(bool, decEnabled);
        VkNumericEntry dlg;
        dlg.addMode(mode);
        dlg.setMode(mode);
        dlg.show();
        press(dlg, keys);
        QCOMPARE(shown(dlg), text);
        QCOMPARE(button(dlg, QStringLiteral("btDec"))->isEnabled(), decEnabled);
    }

    // 1,5 lira, accepted with btOK, parses as 150 kuruş.
    void priceReadsAsKurus()
    {
        VkNumericEntry dlg;
        dlg.addMode(VkNumericEntry::Price);
        dlg.setMode(VkNumericEntry::Price);
        dlg.show();
        press(dlg, {"bt1", "btDec", "bt5", "btOK"});
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(VkPlatform::parseAmount(dlg.value().trimmed()), qint64(150));
    }

    void maximum_data()
    {
        // The maximum passed to addMode is in the mode's own unit: percent for Percentage and
        // kuruş for money, so 1000 is 10 lira and 2000 is 20 lira. The maximum itself is accepted,
        // and 0 means there is no maximum.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("max");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<bool>("accepted");
        const auto Pct = int(VkNumericEntry::Percentage);
        const auto P = int(VkNumericEntry::Price);
        QTest::newRow("percentage 15 under 20") << Pct << 20 << QStringList{"bt1", "bt5"} << true;
        QTest::newRow("percentage 50 over 20") << Pct << 20 << QStringList{"bt5", "bt0"} << false;
        QTest::newRow("percentage at the maximum") << Pct << 20 << QStringList{"bt2", "bt0"} << true;
        QTest::newRow("price 10,01 over 10 lira")
            << P << 1000 << QStringList{"bt1", "bt0", "btDec", "bt0", "bt1"} << false;
        QTest::newRow("price 10 at 10 lira") << P << 1000 << QStringList{"bt1", "bt0"} << true;
        QTest::newRow("cash out 19,99 under 20 lira")
            << int(VkNumericEntry::CashOut) << 2000 << QStringList{"bt1", "bt9_2", "btDec", "bt9_2", "bt9_2"}
            << true;
        QTest::newRow("cash out 20,01 over 20 lira")
            << int(VkNumericEntry::CashOut) << 2000 << QStringList{"bt2", "bt0", "btDec", "bt0", "bt1"}
            << false;
        QTest::newRow("no maximum") << int(VkNumericEntry::Quantity) << 0
                                    << QStringList{"bt9_2", "bt9_2", "bt9_2"} << true;
    }
    void maximum()
    {
        QFETCH(int, mode);
        QFETCH(int, max);
        QFETCH(QStringList, keys);
        QFETCH(bool, accepted);
        // Clearing here keeps a warning from an earlier row out of this comparison.
        prompt->asked.clear();
        VkNumericEntry dlg;
        dlg.addMode(mode, max);
        dlg.setMode(mode);
        dlg.show();
        press(dlg, keys + QStringList{"btOK"});
        // When the value is over the maximum, btOK keeps the dialog open, leaves result at 0 and
        // raises exactly one out-of-range warning.
        QCOMPARE(dlg.isVisible(), !accepted);
        QCOMPARE(dlg.result(), accepted ? int(QDialog::Accepted) : 0);
        QCOMPARE(prompt->asked,
                 accepted ? QStringList()
                          : QStringList{QStringLiteral("warning|Hata|Girilen değer aralık dışında")});
        // The refusal does not end the dialog: the same pad, cleared and given 1, then accepts.
        if (!accepted) {
            // Corrected, the value goes through.
            press(dlg, {"btClear", "bt1", "btOK"});
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
            QCOMPARE(dlg.value(), QStringLiteral("1"));
        }
    }

    void modeCycle()
    {
        // btMode steps through the modes in the order they were added (Quantity, Price, CashIn,
        // back to Quantity) and clears the typed 5. btDec reads "," in the money modes and "00" in
        // Quantity. The title set with setTitle stays in Price but shows Kasa Giriş in CashIn.
        VkNumericEntry dlg;
        dlg.setTitle(QStringLiteral("Miktar"));
        dlg.addMode(VkNumericEntry::Quantity);
        dlg.addMode(VkNumericEntry::Price, 5000);
        dlg.addMode(VkNumericEntry::CashIn);
        dlg.setMode(VkNumericEntry::Quantity);
        dlg.show();
        auto* title = dlg.findChild<QLabel*>(QStringLiteral("lbTitle"));
        press(dlg, {"bt5", "btMode"});
        QCOMPARE(dlg.mode(), int(VkNumericEntry::Price));
        QCOMPARE(shown(dlg), QString());
        QCOMPARE(button(dlg, QStringLiteral("btDec"))->text(), QStringLiteral(","));
        QCOMPARE(button(dlg, QStringLiteral("btMode"))->text(), VkIconPainter::glyph(0xf3d1));
        QCOMPARE(title->text(), QStringLiteral("Miktar"));
        press(dlg, {"btMode"});
        QCOMPARE(dlg.mode(), int(VkNumericEntry::CashIn));
        QCOMPARE(title->text(), QStringLiteral("Kasa Giriş"));
        press(dlg, {"btMode"});
        QCOMPARE(dlg.mode(), int(VkNumericEntry::Quantity));
        QCOMPARE(button(dlg, QStringLiteral("btDec"))->text(), QStringLiteral("00"));
        QCOMPARE(dlg.findChild<QLineEdit*>(QStringLiteral("lineEdit"))->maxLength(), 6);
    }

    void multipliersAndFastKeys()
    {
        // Fast keys are set only for Price, so they stay hidden in Quantity and appear after
        // btMode switches to Price. "10;20;50" gives three keys, and the third one types 50.
        VkNumericEntry dlg;
        dlg.addMode(VkNumericEntry::Quantity);
        dlg.addMode(VkNumericEntry::Price);
        dlg.setFastKeyTexts(VkNumericEntry::Price, QStringLiteral("10;20;50"));
        dlg.setMode(VkNumericEntry::Quantity);
        dlg.setMultipliers({QStringLiteral("x2"), QStringLiteral("x3")});
        dlg.show();
        auto* fastKeys = dlg.findChild<QWidget*>(QStringLiteral("fastKeys"));
        QVERIFY(fastKeys->isHidden());

        // Finds a multiplier button by its caption among the children of the "multipliers" widget;
        // returns null when none has it.
        auto multiplier = [&](const QString& caption) {
            for (auto* bt :
                 dlg.findChild<QWidget*>(QStringLiteral("multipliers"))->findChildren<QPushButton*>())
                if (bt->text() == caption)
                    return bt;
            return static_cast<QPushButton*>(nullptr);
        };
        // Multipliers behave as exclusive toggles. Picking one on an empty field shows 1 and sets
        // the accessible name keyFastChecked. Picking another unchecks the first, and clicking the
        // checked one again clears the multiplier.
        QTest::mouseClick(multiplier(QStringLiteral("x2")), Qt::LeftButton);
        QCOMPARE(dlg.multiplierText(), QStringLiteral("x2"));
        QCOMPARE(multiplier(QStringLiteral("x2"))->accessibleName(), QStringLiteral("keyFastChecked"));
        QCOMPARE(shown(dlg), QStringLiteral("1"));
        QTest::mouseClick(multiplier(QStringLiteral("x3")), Qt::LeftButton);
        QCOMPARE(dlg.multiplierText(), QStringLiteral("x3"));
        QVERIFY(!multiplier(QStringLiteral("x2"))->isChecked());
        QCOMPARE(multiplier(QStringLiteral("x2"))->accessibleName(), QStringLiteral("keyFast"));
        QTest::mouseClick(multiplier(QStringLiteral("x3")), Qt::LeftButton);
        QCOMPARE(dlg.multiplierText(), QString());

        press(dlg, {"btMode"});
        QVERIFY(!fastKeys->isHidden());
        const auto keys = fastKeys->findChildren<QPushButton*>();
        QCOMPARE(keys.size(), 3);
        QCOMPARE(keys.at(2)->accessibleName(), QStringLiteral("keyFast"));
        QTest::mouseClick(keys.at(2), Qt::LeftButton);
        QCOMPARE(shown(dlg), QStringLiteral("50"));
        press(dlg, {"btMode"});
        QVERIFY(fastKeys->isHidden());
    }

    // The discount key of the waiter: a rate or, after the mode key, an amount; the mode on screen
    // when Tamam is touched decides which one is meant.
    void askDiscount_data()
    {
        // Each row gives the mode the pad opens in, the keys (the last one ends the dialog), the
        // expected return, the mode at Tamam, the rate, the amount in kuruş and whether a warning
        // came. 1 followed by 00 gives 100, which is accepted. 150 is refused with a warning and
        // then needs btCancel. btOK on an empty field returns false with no warning.
        QTest::addColumn<bool>("startByRate");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("byRate");
        QTest::addColumn<int>("rate");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<bool>("warned");
        QTest::newRow("rate 15") << true << QStringList{"bt1", "bt5", "btOK"} << true << true << 15
                                 << qint64(0) << false;
        QTest::newRow("rate 100 fits the field")
            << true << QStringList{"bt1", "btDec", "btOK"} << true << true << 100 << qint64(0) << false;
        // btMode drops the 7 typed as a rate; 12,5 lira is then read as 1250 kuruş.
        QTest::newRow("switched to an amount")
            << true << QStringList{"bt7", "btMode", "bt1", "bt2", "btDec", "bt5", "btOK"} << true << false
            << 0 << qint64(1250) << false;
        QTest::newRow("switched back to a rate") << false << QStringList{"btMode", "bt2", "bt0", "btOK"}
                                                 << true << true << 20 << qint64(0) << false;
        QTest::newRow("amount as it starts")
            << false << QStringList{"bt4", "bt0", "btOK"} << true << false << 0 << qint64(4000) << false;
        QTest::newRow("rate over 100 refused, then cancelled")
            << true << QStringList{"bt1", "bt5", "bt0", "btOK", "btCancel"} << false << true << 0 << qint64(0)
            << true;
        QTest::newRow("empty is no answer")
            << true << QStringList{"btOK"} << false << true << 0 << qint64(0) << false;
        QTest::newRow("cancel") << true << QStringList{"bt5", "btCancel"} << false << true << 0 << qint64(0)
                                << false;
    }
    void askDiscount()
    {
        QFETCH(bool, startByRate);
        QFETCH(QStringList, keys);
        QFETCH(bool, accepted);
        QFETCH(bool, byRate);
        QFETCH(int, rate);
        QFETCH(qint64, amount);
        QFETCH(bool, warned);
        prompt->asked.clear();
        QString title; // as the last key is pressed: it names the mode the number is read in
        // The title is read before the last key, because that key (btOK or btCancel) may close and
        // destroy the dialog.
        GuiTest::onNextModal([keys, &title](QWidget* dlg) {
            press(*dlg, keys.mid(0, keys.size() - 1));
            title = dlg->findChild<QLabel*>(QStringLiteral("lbTitle"))->text();
            press(*dlg, keys.mid(keys.size() - 1));
        });
        // isRate is in and out: it picks the mode the pad opens in, and askDiscount writes back
        // the mode that was on screen at the end.
        bool isRate = startByRate;
        int gotRate = 0;
        qint64 gotAmount = 0;
        QCOMPARE(VkNumericEntry::askDiscount(nullptr, QStringLiteral("İndirim"), isRate, gotRate, gotAmount),
                 accepted);
        QCOMPARE(isRate, byRate);
        QCOMPARE(gotRate, rate);
        QCOMPARE(gotAmount, amount);
        QCOMPARE(prompt->count(QStringLiteral("warning")), warned ? 1 : 0);
        QCOMPARE(title, byRate ? QStringLiteral("İndirim (%)") : QStringLiteral("İndirim (₺)"));
    }

    void askPersonCount_data()
    {
        // askPersonCount opens showing the current count when it is above 0 and accepts 1 to 99.
        // Empty, 0 and 100 raise one warning each and keep the pad open, so btCancel follows and
        // the call returns -1.
        QTest::addColumn<int>("current");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("warned");
        QTest::newRow("current kept") << 4 << QStringList{"btOK"} << 4 << false;
        QTest::newRow("current replaced") << 4 << QStringList{"bt6", "btOK"} << 6 << false;
        QTest::newRow("99 at the limit") << 0 << QStringList{"bt9_2", "bt9_2", "btOK"} << 99 << false;
        QTest::newRow("100 refused") << 0 << QStringList{"bt1", "bt0", "bt0", "btOK", "btCancel"} << -1
                                     << true;
        QTest::newRow("0 refused") << 0 << QStringList{"bt0", "btOK", "btCancel"} << -1 << true;
        QTest::newRow("empty refused") << 0 << QStringList{"btOK", "btCancel"} << -1 << true;
        QTest::newRow("cancel") << 3 << QStringList{"btCancel"} << -1 << false;
    }
    void askPersonCount()
    {
        QFETCH(int, current);
        QFETCH(QStringList, keys);
        QFETCH(int, count);
        QFETCH(bool, warned);
        prompt->asked.clear();
        QString shownFirst;
        GuiTest::onNextModal([keys, &shownFirst](QWidget* dlg) {
            shownFirst = shown(*dlg);
            press(*dlg, keys);
        });
        QCOMPARE(VkNumericEntry::askPersonCount(nullptr, QStringLiteral("Kişi Sayısı"), current), count);
        QCOMPARE(shownFirst, current > 0 ? QString::number(current) : QString());
        QCOMPARE(prompt->count(QStringLiteral("warning")), warned ? 1 : 0);
    }

    // Runs both static asks in turn on a 1024x768 area. The size checks and the screenshot run
    // inside the modal, before btCancel closes it, so what the calls return is not used.
    void screenshotDiscountAndGuests()
    {
        VkScreen::setAreaOverride(QRect(0, 0, 1024, 768));
        const int target = VkScreen::touchSize();
        for (const bool guests : {false, true}) {
            // The lambda captures guests by reference; each pass registers it again, and the ask
            // call right below runs it before the loop moves on.
            GuiTest::onNextModal([&](QWidget* dlg) {
                press(*dlg, guests ? QStringList{"bt4"} : QStringList{"btMode", "bt2", "bt5"});
                for (auto* bt : dlg->findChildren<QPushButton*>())
                    if (bt->isVisible())
                        QVERIFY2(bt->height() >= target && bt->width() >= target,
                                 qPrintable(bt->objectName()));
                auto* title = dlg->findChild<QLabel*>(QStringLiteral("lbTitle"));
                // Even a long title such as "Kişi Sayısı — Masa 12" must fit the label's width.
                QVERIFY(QFontMetrics(title->font()).horizontalAdvance(title->text()) <= title->width());
                GuiTest::saveShot(dlg, guests ? QStringLiteral("numericentry_guests")
                                              : QStringLiteral("numericentry_discount_amount"));
                press(*dlg, {"btCancel"});
            });
            bool byRate = true;
            int rate = 0;
            qint64 amount = 0;
            if (guests)
                VkNumericEntry::askPersonCount(nullptr, QStringLiteral("Kişi Sayısı — Masa 12"), 2);
            else
                VkNumericEntry::askDiscount(nullptr, QStringLiteral("Seçili ürünlere indirim"), byRate, rate,
                                            amount);
        }
        VkScreen::setAreaOverride(QRect());
    }

    void screenshotPriceMode()
    {
        VkNumericEntry dlg;
        dlg.setTitle(QStringLiteral("Fiyat Girişi — Çiğ Köfte Dürüm"));
        dlg.addMode(VkNumericEntry::Price);
        dlg.setMode(VkNumericEntry::Price);
        dlg.setFastKeyTexts(VkNumericEntry::Price, QStringLiteral("50 100 200"));
        dlg.setMode(VkNumericEntry::Quantity);
        dlg.setMode(VkNumericEntry::Price);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        press(dlg, {"bt1", "bt2", "btDec", "bt5"});
        // This case measures buttons against three size units rather than touchSize.
        const int unit = VkScreen::sizeUnit();
        for (auto* bt : dlg.findChildren<QPushButton*>())
            QVERIFY2(bt->height() >= unit * 3 && bt->width() >= unit * 3, qPrintable(bt->objectName()));
        GuiTest::saveShot(&dlg, QStringLiteral("numericentry_price"));
    }
};

QTEST_MAIN(TstNumericEntry)
#include "tst_numericentry.moc"
