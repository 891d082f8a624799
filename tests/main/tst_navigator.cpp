/*
 * A Qt Test suite for the product navigator and its category list view. Each test builds a fresh
 * in-memory menu with menu(), shows a navigator, and loads the menu with setMenu. It then drives
 * the widget with synthetic mouse events or direct calls. Finally it checks emitted signals,
 * selection state, tile geometry, picture-loader calls and filter timing. initTestCase runs once,
 * before any test. init runs before every test and resets settings.
 */
#include "component/vkthemecolor.h"
#include "core/appsettings.h"
#include "core/theme.h"
#include "data/rdtoproduct.h"
#include "guitest.h"
#include "main/vknavlists.h"
#include "main/vkproductnavigator.h"
#include "support/vktestenv.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QSignalSpy>

// Lets RDtoProduct* travel inside QVariant, so QSignalSpy can record it and value<RDtoProduct*>()
// can read it back.
Q_DECLARE_METATYPE(RDtoProduct*)

class TstNavigator : public QObject
{
    Q_OBJECT
    VkTestEnv env;

    // Builds a menu tree of categories, each holding groups, each holding products, all allocated
    // with new. Codes follow the loop indices: category C1, group C1G2, and barcode "c g p"
    // joined, so c=0, g=0, p=3 gives "003". Price is 4500 + p*250, so p=4 gives 5500. Only
    // odd-numbered products get an image id ("img" + barcode). Category names past the fourth fall
    // back to "Kategori n".
    static std::unique_ptr<RDtoProductCategory> menu(int categories = 3, int groups = 3, int products = 9)
    {
        auto root = std::make_unique<RDtoProductCategory>();
        const QStringList names{QStringLiteral("Çorbalar"), QStringLiteral("Izgaralar"),
                                QStringLiteral("İçecekler"), QStringLiteral("Tatlılar")};
        for (int c = 0; c < categories; ++c) {
            auto* cat = new RDtoProductCategory;
            cat->group_code = QStringLiteral("C%1").arg(c);
            cat->name = names.value(c, QStringLiteral("Kategori %1").arg(c));
            for (int g = 0; g < groups; ++g) {
                auto* grp = new RDtoProductGroup;
                grp->group_code = QStringLiteral("C%1G%2").arg(c).arg(g);
                grp->name = g == 0 ? QStringLiteral("Sıcak Başlangıçlar") : QStringLiteral("Grup %1").arg(g);
                for (int p = 0; p < products; ++p) {
                    auto* prod = new RDtoProduct;
                    prod->barcode = QStringLiteral("%1%2%3").arg(c).arg(g).arg(p);
                    prod->name =
                        p == 0 ? QStringLiteral("Mercimek Çorbası") : QStringLiteral("Ürün %1").arg(p);
                    prod->price = 4500 + p * 250;
                    prod->image = p % 2 ? QStringLiteral("img%1").arg(prod->barcode) : QString();
                    grp->products << prod;
                }
                cat->groups << grp;
            }
            root->categories << cat;
        }
        return root;
    }

    // Simulates a finger on a row: press and release at the centre of the row's visual rect.
    // holdMs is passed as the delay before the release.
    static void touch(QAbstractItemView* view, int row, int holdMs = 0)
    {
        const QPoint at = view->visualRect(view->model()->index(row, 0)).center();
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at, holdMs);
    }

private slots:
    void initTestCase()
    {
        // Registration is needed before any spy stores an RDtoProduct* argument.
        qRegisterMetaType<RDtoProduct*>();
        GuiTest::applyTheme();
    }
    // Clears settings before each test, so a threshold or column count written by one test cannot
    // change the next.
    void init() { env.clearSettings(); }

    void touchingAProductAddsIt()
    {
        auto root = menu();
        VkProductNavigator nav;
        nav.resize(1000, 700);
        nav.show();
        QVERIFY(QTest::qWaitForWindowExposed(&nav));
        // Passing "C1" selects category row 1 and fills the group and product views from it.
        nav.setMenu(root.get(), QStringLiteral("C1"));
        QCOMPARE(nav.categoryView()->selectionModel()->currentIndex().row(), 1);
        QCOMPARE(nav.groupView()->model()->rowCount(), 3);
        QCOMPARE(nav.productView()->model()->rowCount(), 9);
        QVERIFY(!nav.isEmpty());

        // The signal arguments are category code, group code and product pointer, in that order.
        QSignalSpy added(&nav, &VkProductNavigator::onProductAdded);
        touch(nav.categoryView(), 2);
        QCOMPARE(nav.categoryCode(), QStringLiteral("C2"));
        // The group is chosen with a plain click, not touch(), to show that an ordinary click also
        // switches groups.
        QTest::mouseClick(nav.groupView()->viewport(), Qt::LeftButton, {},
                          nav.groupView()->visualRect(nav.groupView()->model()->index(1, 0)).center());
        QCOMPARE(nav.groupCode(), QStringLiteral("C2G1"));
        touch(nav.productView(), 4);
        QCOMPARE(added.count(), 1);
        QCOMPARE(added.at(0).at(0).toString(), QStringLiteral("C2"));
        QCOMPARE(added.at(0).at(1).toString(), QStringLiteral("C2G1"));
        // Compares pointers: the signal carries the very product object from the tree.
        QCOMPARE(added.at(0).at(2).value<RDtoProduct*>(),
                 root->categories.at(2)->groups.at(1)->products.at(4));
        // The selection clears by itself, so the same product can be touched again.
        QTRY_VERIFY(!nav.productView()->selectionModel()->hasSelection());
        touch(nav.productView(), 4);
        QCOMPARE(added.count(), 2);

        // Busy mode disables the views so no touch can add a product while it is on.
        nav.setBusy(true);
        QVERIFY(!nav.productView()->isEnabled() && !nav.categoryView()->isEnabled());
        nav.setBusy(false);
        // After clearMenu the navigator reports empty and its product model has no rows.
        nav.clearMenu();
        QVERIFY(nav.isEmpty());
        QCOMPARE(nav.productView()->model()->rowCount(), 0);
    }

    void dragSelectsNothing()
    {
        auto root = menu();
        VkProductNavigator nav;
        nav.resize(1000, 700);
        nav.show();
        QVERIFY(QTest::qWaitForWindowExposed(&nav));
        nav.setMenu(root.get(), QString());
        QSignalSpy added(&nav, &VkProductNavigator::onProductAdded);
        auto* view = nav.productView();
        const QPoint at = view->visualRect(view->model()->index(0, 0)).center();
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
        // Built by hand so the move reports the left button as held. A 20 px move while held turns
        // the press into a drag.
        QMouseEvent move(QEvent::MouseMove, at + QPoint(0, 20), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at + QPoint(0, 20));
        // A drag must neither add a product nor leave a selection behind.
        QCOMPARE(added.count(), 0);
        QVERIFY(!view->selectionModel()->hasSelection());
    }

    void clickThreshold()
    {
        // With a 300 ms threshold, the add fires on a timer while the button is still down, not on
        // release.
        AppSettings::setValue(SettingKey::productMenuTouchClickThreshold, 300);
        auto root = menu();
        VkProductNavigator nav;
        nav.resize(1000, 700);
        nav.show();
        QVERIFY(QTest::qWaitForWindowExposed(&nav));
        nav.setMenu(root.get(), QString());
        QSignalSpy added(&nav, &VkProductNavigator::onProductAdded);
        auto* view = nav.productView();
        const QPoint at = view->visualRect(view->model()->index(2, 0)).center();

        // The finger stays down: the product is added when the threshold has passed.
        QElapsedTimer clock;
        clock.start();
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(added.count(), 0);
        QTRY_COMPARE(added.count(), 1);
        // Expects 290 rather than 300 to leave a margin for timer granularity. The elapsed time is
        // printed on failure.
        QVERIFY2(clock.elapsed() >= 290, qPrintable(QString::number(clock.elapsed())));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(added.count(), 1);
        QTRY_VERIFY(!view->selectionModel()->hasSelection());

        // A second touch inside the threshold cancels the first.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        // Two clicks within the threshold cancel each other. Waiting 350 ms, past the 300 ms
        // threshold, shows that no delayed add fires and no press is left pending.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::qWait(350);
        QCOMPARE(added.count(), 1);
        QVERIFY(!view->hasPendingPress());
    }

    void productColumns_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<int>("columns");
        QTest::newRow("four") << 4 << 4;
        QTest::newRow("two") << 2 << 2;
        // A setting of 0 means automatic. The -1 only marks that no fixed count is expected.
        QTest::newRow("automatic") << 0 << -1;
    }
    void productColumns()
    {
        QFETCH(int, setting);
        QFETCH(int, columns);
        AppSettings::setValue(SettingKey::navProductColumns, setting);
        auto root = menu(1, 1, 12);
        VkProductNavigator nav;
        nav.resize(1400, 800);
        nav.show();
        QVERIFY(QTest::qWaitForWindowExposed(&nav));
        nav.setMenu(root.get(), QString());
        auto* view = nav.productView();
        // Tiles of the first row share their top edge.
        const int top = view->visualRect(view->model()->index(0, 0)).top();
        int perRow = 0;
        // Counts tiles whose top edge matches the first tile's. The count is capped at 12 because
        // the menu has only 12 products.
        while (perRow < 12 && view->visualRect(view->model()->index(perRow, 0)).top() == top)
            ++perRow;
        if (columns > 0) {
            QCOMPARE(perRow, columns);
        } else {
            QVERIFY(perRow >= 1 && perRow <= 6);
            // In automatic mode the test only bounds the count and checks that it agrees with the
            // view's own columnCount().
            QCOMPARE(perRow, view->columnCount());
        }
        const QRect tile = view->visualRect(view->model()->index(0, 0));
        // Tile height follows the width at 0.72, rounded up: a 200 px wide tile is 144 px high.
        QCOMPARE(tile.height(), int(std::ceil(tile.width() * 0.72)));
        // Every tile of the row fits in the view.
        QVERIFY(view->visualRect(view->model()->index(perRow - 1, 0)).right() <= view->viewport()->width());
    }

    void tenCategoriesWidenTheColumn()
    {
        // Ten categories, each with one group holding one product, so the list must overflow one
        // column of the 500 px host.
        auto root = menu(10, 1, 1);
        QWidget host;
        host.resize(1600, 500);
        VkNavCategoryListView view(&host);
        view.resize(200, 500);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        view.setMenu(root.get(), QString());
        QVERIFY(view.columns() >= 2);
        // Example: itemWidth 130 gives h = floor(91) = 91. That fits 500/91 = 5 per column, so
        // ceil(10/5) = 2 columns. viewWidth is then 131*2-1 = 261, with a 1 px gap between the
        // columns. itemHeight becomes max(91, 500/5) = 100.
        const int h = int(std::floor(view.itemWidth() * 0.7));
        QVERIFY2(500 / h < 10, "the test needs categories that do not fit in one column");
        // Two columns hold them all: ceil(10 / (500 / h)) == 2.
        QCOMPARE(view.viewWidth(), (view.itemWidth() + 1) * 2 - 1);
        QCOMPARE(view.itemHeight(), qMax(h, 500 / 5));
        QCOMPARE(view.sizeHint().width(), view.viewWidth());

        // At the hinted width, every category row must lie fully inside the viewport.
        view.resize(view.viewWidth(), 500);
        for (int r = 0; r < 10; ++r)
            QVERIFY2(view.viewport()->rect().contains(view.visualRect(view.model()->index(r, 0))),
                     qPrintable(QString::number(r)));

        // Few categories stay in one column and share the height.
        auto few = menu(3, 1, 1);
        // The same view is reloaded: three categories fit one column and split the height, 500/3 =
        // 166 px each.
        view.setMenu(few.get(), QString());
        QCOMPARE(view.viewWidth(), view.itemWidth());
        QCOMPARE(view.itemHeight(), 500 / 3);
    }

    void picturesLoadOncePerGroup()
    {
        // One category with two groups of four products, so each group has two pictures: products
        // 1 and 3.
        auto root = menu(1, 2, 4);
        QImage img(4, 4, QImage::Format_RGB32);
        img.fill(Qt::blue);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        img.save(&buffer, "PNG");
        QList<QStringList> calls;
        VkProductNavigator nav;
        // The loader records each batch of ids it is asked for and answers every id with the same
        // base64-encoded PNG.
        nav.setPictureLoader([&](const QStringList& ids) {
            calls << ids;
            QHash<QString, QByteArray> out;
            for (const QString& id : ids)
                out.insert(id, png.toBase64());
            return out;
        });
        nav.resize(1000, 700);
        nav.show();
        nav.setMenu(root.get(), QString());
        // Loading the menu fetches only the first group's pictures, in one batch: img001 and
        // img003.
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls.at(0), (QStringList{QStringLiteral("img001"), QStringLiteral("img003")}));
        nav.onGroupClick(root->categories.at(0)->groups.at(1));
        nav.onGroupClick(root->categories.at(0)->groups.at(0));
        nav.onGroupClick(root->categories.at(0)->groups.at(1));
        // Only the first visit to group 1 adds a call. Returning to group 0, or visiting group 1
        // again, loads nothing.
        QCOMPARE(calls.size(), 2);
    }

    // A search over a big menu: every keystroke filters the loaded menu, never the database.
    void searchIsQuickOnAHundredThousandProducts()
    {
        // 10 × 20 × 500 gives 100000 products. They are renumbered 1..100000, and every seventh
        // name gets IHLAMUR: 14285 names, leaving 85715 with Kahve.
        auto root = menu(10, 20, 500);
        int n = 0;
        for (RDtoProductCategory* cat : qAsConst(root->categories))
            for (RDtoProductGroup* grp : cat->groups)
                for (RDtoProduct* p : grp->products) {
                    p->barcode = QString::number(++n);
                    p->name = QStringLiteral("Ürün %1 %2")
                                  .arg(n)
                                  .arg(n % 7 ? QStringLiteral("Kahve") : QStringLiteral("IHLAMUR"));
                }
        QCOMPARE(n, 100000);
        VkProductNavigator nav;
        nav.resize(800, 600);
        nav.setMenu(root.get(), QStringLiteral("C0"));
        QElapsedTimer clock;
        qint64 first = 0, worst = 0;
        // Typed as a cashier types it, one key at a time; the first key also builds the index.
        const QString typed = QStringLiteral("ıhlamur");
        for (int i = 1; i <= typed.size(); ++i) {
            clock.start();
            // Each growing prefix must still find at least 14285 products. The first keystroke's
            // time is kept apart from the worst of the rest.
            QVERIFY(nav.filter(typed.left(i)) >= 100000 / 7);
            (i == 1 ? first : worst) = qMax(i == 1 ? first : worst, clock.elapsed());
        }
        // A fresh search (not narrowing the last one) scans the whole index.
        clock.start();
        // "kahve" does not extend "ıhlamur", so the filter must scan everything. It returns the
        // 85715 non-IHLAMUR products.
        QCOMPARE(nav.filter(QStringLiteral("kahve")), 100000 - 100000 / 7);
        const qint64 full = clock.elapsed();
        qInfo("100000 products: first key (with the index) %lld ms, next keys at most %lld ms, a new "
              "word %lld ms",
              first, worst, full);
        QCOMPARE(nav.filter(QStringLiteral("ıhlamur")), 100000 / 7);
        // The product view shows exactly the matches, not the group it showed before.
        QCOMPARE(nav.productView()->model()->rowCount(), 100000 / 7);
        // Loose bounds that still catch a lookup per keystroke, so a sanitizer build passes too.
        QVERIFY2(first < 3000 && worst < 300 && full < 300, qPrintable(QString::number(worst)));
        // One extra letter leaves no match.
        QCOMPARE(nav.filter(QStringLiteral("ıhlamurx")), 0);
        // An empty filter ends filtering and returns to group C0G0, which has 500 products.
        QCOMPARE(nav.filter(QString()), 500); // back to the group on screen
        QVERIFY(!nav.isFiltering());
    }

    void themeColourNeedsHash()
    {
        // A value without a leading # is not taken as a colour, so the fallback #cc8400 is
        // returned. With a #, the value is parsed.
        Theme::variables().insert(QStringLiteral("navGroupSelectedBackgroundColor"), QStringLiteral("red"));
        QCOMPARE(themeColor("navGroupSelectedBackgroundColor", "#cc8400"), QColor(0xcc, 0x84, 0x00));
        Theme::variables().insert(QStringLiteral("navGroupSelectedBackgroundColor"),
                                  QStringLiteral("#112233"));
        QCOMPARE(themeColor("navGroupSelectedBackgroundColor", "#cc8400"), QColor(0x11, 0x22, 0x33));
        // Re-applies the theme after this test overwrote the variable.
        GuiTest::applyTheme();
    }

    void screenshot()
    {
        // Builds a larger menu of 4 categories × 5 groups × 14 products for the picture. Pending
        // events are processed so layout and painting finish before the shot.
        auto root = menu(4, 5, 14);
        VkProductNavigator nav;
        nav.resize(1000, 640);
        nav.show();
        QVERIFY(QTest::qWaitForWindowExposed(&nav));
        nav.setMenu(root.get(), QStringLiteral("C0"));
        QCoreApplication::processEvents();
        GuiTest::saveShot(&nav, QStringLiteral("navigator"));
    }
};

// Creates the application and runs every private slot as a test. The moc include is needed because
// the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TstNavigator)
#include "tst_navigator.moc"
