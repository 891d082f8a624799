// The touch list that answers "which one": a waiter, a price list.
#include "component/vkchoicedialog.h"
#include "component/vkscreen.h"
#include "component/vktouchablelistview.h"
#include "guitest.h"
#include "support/scriptedprompt.h"
#include "support/vktestenv.h"

#include <QPushButton>

// Runs VkChoiceDialog with the scripted prompt, the Turkish texts and the dark theme. The screen
// area is forced to 1024x768 for the whole case and given back by cleanupTestCase.
class TstChoiceDialog : public QObject
{
    Q_OBJECT
    VkTestEnv env;

    // Clicks the centre of the row's rectangle in the list's viewport, the way a finger picks an
    // entry. It clicks where visualRect puts the row, so the row has to be laid out by then.
    static void touch(VkTouchableListView* list, int row)
    {
        const QRect r = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Clicks the dialog's push button with this object name, such as btOK or btCancel.
    static void tap(QWidget* dlg, const char* name)
    {
        QTest::mouseClick(dlg->findChild<QPushButton*>(QLatin1String(name)), Qt::LeftButton);
    }

private slots:
    void initTestCase()
    {
        ScriptedPrompt::install();
        GuiTest::installTurkish();
        GuiTest::applyTheme();
        // This is the smallest till screen, which the size checks in longListByTouch measure
        // against; an empty rect in cleanupTestCase lifts the override.
        VkScreen::setAreaOverride(QRect(0, 0, 1024, 768));
    }
    void cleanupTestCase() { VkScreen::setAreaOverride(QRect()); }

    void choose_data()
    {
        // Each row gives the row preset as current, the row touched (-1 for none), the buttons
        // tapped in order and what choose returns. With nothing selected, btOK leaves the dialog
        // open, so btCancel has to end it and choose returns -1. A current of 7 among three names
        // also selects nothing.
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("touched"); // -1: no touch
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<int>("chosen");
        QTest::newRow("touched row") << 0 << 2 << QStringList{"btOK"} << 2;
        QTest::newRow("current kept") << 1 << -1 << QStringList{"btOK"} << 1;
        QTest::newRow("nothing chosen: Tamam waits") << -1 << -1 << QStringList{"btOK", "btCancel"} << -1;
        QTest::newRow("cancelled after a touch") << 0 << 1 << QStringList{"btCancel"} << -1;
        QTest::newRow("current out of range") << 7 << -1 << QStringList{"btOK", "btCancel"} << -1;
    }
    void choose()
    {
        QFETCH(int, current);
        QFETCH(int, touched);
        QFETCH(QStringList, buttons);
        QFETCH(int, chosen);
        const QStringList waiters{QStringLiteral("Ayşe Güneş"), QStringLiteral("Mehmet Öztürk"),
                                  QStringLiteral("Çağla İnce")};
        // Registered before choose, because choose builds, runs and destroys its modal dialog in
        // one call. The steps run from a timer inside that dialog's loop, while choose is still on
        // the stack, so capturing these locals by reference is fine.
        GuiTest::onNextModal([&](QWidget* dlg) {
            auto* list = dlg->findChild<VkTouchableListView*>(QStringLiteral("choices"));
            if (touched >= 0)
                touch(list, touched);
            for (const QString& b : buttons)
                tap(dlg, qPrintable(b));
        });
        QCOMPARE(VkChoiceDialog::choose(nullptr, QStringLiteral("Garson"), waiters, current), chosen);
    }

    // A long list at the smallest till screen: rows a finger hits, the current one in view and marked,
    // a drag that scrolls without choosing.
    void longListByTouch()
    {
        QStringList options;
        for (int i = 1; i <= 30; ++i)
            options << QStringLiteral("Fiyat Listesi %1 — Öğle Menüsü").arg(i);
        // Thirty entries with row 24 current: far enough down that the list has to scroll to show
        // it.
        VkChoiceDialog dlg(QStringLiteral("Fiyat listesi seçiniz"), options, 24);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QVERIFY(dlg.width() <= 1024 && dlg.height() <= 768);
        auto* list = dlg.list();
        const QModelIndex current = list->model()->index(24, 0);
        QVERIFY(list->selectionModel()->isSelected(current));
        QVERIFY(list->viewport()->rect().contains(list->visualRect(current)));
        QVERIFY(list->visualRect(current).height() >= 48);
        const int target = VkScreen::touchSize();
        for (auto* bt : dlg.findChildren<QPushButton*>())
            QVERIFY2(bt->height() >= target && bt->width() >= target, qPrintable(bt->objectName()));
        GuiTest::saveShot(&dlg, QStringLiteral("choicedialog_1024x768"));

        // Presses on the current row, drags 100 pixels up in 10-pixel steps and releases there.
        // The drag scrolls the list, and the selection must stay on row 24.
        const QPoint from = list->visualRect(current).center();
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, from);
        for (int dy = 10; dy <= 100; dy += 10)
            QTest::mouseMove(list->viewport(), from - QPoint(0, dy));
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, from - QPoint(0, 100));
        QCOMPARE(dlg.selectedIndex(), 24);

        // After the drag, the row at the viewport's top left is whichever one scrolled there;
        // touching it must select exactly that row.
        touch(list, list->indexAt(QPoint(10, 10)).row());
        const int top = list->indexAt(QPoint(10, 10)).row();
        QCOMPARE(dlg.selectedIndex(), top);
        tap(&dlg, "btOK");
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(TstChoiceDialog)
#include "tst_choicedialog.moc"
