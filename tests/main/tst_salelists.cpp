/*
 * Checks the sold-items list and the paused-sale list using sale lines built by hand, without a
 * database. Touches on rows toggle them in and out of a selection, and each change emits the whole
 * selection. A new list of items clears any earlier selection. Each row shows its quantity, name,
 * old price, amount and flag glyphs, and its height depends on whether an old price appears. The
 * test owns the lines and deletes them at the end of each case.
 */
#include "component/vkiconpainter.h"
#include "core/appsettings.h"
#include "data/rdtosale.h"
#include "guitest.h"
#include "main/vkpausedsalelistview.h"
#include "main/vksaleditemlistview.h"
#include "support/vktestenv.h"

class TstSaleLists : public QObject
{
    Q_OBJECT
    VkTestEnv env;

    // Quantities are in thousandths and money in hundredths: 1500 shows as "1,5" and 6000 as
    // "60,00". A total that differs from the amount is shown as the old price.
    static RDtoSaleItem* line(const QString& name, qint64 quantity, qint64 total, qint64 amount)
    {
        auto* i = new RDtoSaleItem;
        i->product_name = name;
        i->initial_quantity = quantity;
        i->total_price = total;
        i->amount = amount;
        return i;
    }
    static void touch(QAbstractItemView* view, int row)
    {
        // Clicks the centre of the row's rectangle in the viewport, as a finger would.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(row, 0)).center());
    }
    static QString shown(VkSaledItemListView& view, const char* label)
    {
        // Forces a layout and paints the viewport before reading the delegate's named label, so
        // the label holds the texts of the one painted row.
        view.doItemsLayout();
        view.viewport()->grab();
        return view.delegate()->label(QLatin1String(label))->text();
    }

private slots:
    void initTestCase() { GuiTest::applyTheme(); }

    void touchesToggleLines()
    {
        QList<RDtoSaleItem*> items{line(QStringLiteral("Ayran"), 1000, 1500, 1500),
                                   line(QStringLiteral("Lahmacun"), 2000, 9000, 9000),
                                   line(QStringLiteral("Künefe"), 1000, 8000, 8000)};
        VkSaledItemListView view;
        view.resize(420, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.setItems(&items);
        QList<QList<RDtoSaleItem*>> spy;
        // Each emission is appended, so the last entry is the selection after the latest touch.
        connect(&view, &VkSaledItemListView::onSaledItemSelected, this,
                [&](QList<RDtoSaleItem*>& selecteds) { spy << selecteds; });
        auto selected = [&] { return spy.last(); };
        // The touches go 0, 2, 0, 2: the selection becomes {0,2}, then {2}, then empty, so each
        // touch toggles its row without dropping the others.
        touch(&view, 0);
        touch(&view, 2);
        QCOMPARE(selected(), (QList<RDtoSaleItem*>{items.at(0), items.at(2)}));
        touch(&view, 0);
        QCOMPARE(selected(), QList<RDtoSaleItem*>{items.at(2)});
        touch(&view, 2);
        QCOMPARE(selected(), QList<RDtoSaleItem*>());

        touch(&view, 1);
        // Touch row 1 first so that there is a selection for setItems to clear.
        view.setItems(&items); // every refresh starts without a selection
        QVERIFY(!view.selectionModel()->hasSelection());
        view.clear();
        QCOMPARE(view.model()->rowCount(), 0);
        qDeleteAll(items);
    }

    void lineTexts_data()
    {
        QTest::addColumn<qint64>("quantity");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<bool>("treat");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<int>("delivery");
        QTest::addColumn<QString>("quantityText");
        QTest::addColumn<QString>("oldPrice");
        QTest::addColumn<QString>("amountText");
        QTest::addColumn<QString>("flags");
        const QString edit = VkIconPainter::glyph(0xf044), gift = VkIconPainter::glyph(0xf06b);
        const QString kitchen = VkIconPainter::glyph(0xf2e7), package = VkIconPainter::glyph(0xf290),
                      returned = VkIconPainter::glyph(0xf1b8);
        QTest::newRow("one and a half") << 1500LL << 6000LL << 6000LL << false << false << false << 0 << "1,5"
                                        << ""
                                        << "60,00"
                                        << "";
        // A total above the amount shows the old price: 50,00 crossed over to 45,00.
        QTest::newRow("discounted") << 1000LL << 5000LL << 4500LL << false << false << false << -1 << "1"
                                    << "50,00"
                                    << "45,00"
                                    << "";
        // A treat has an amount of zero, so its total appears as the old price; the edit glyph
        // comes before the gift glyph.
        QTest::newRow("edited treat") << 2000LL << 3000LL << 0LL << true << true << false << 0 << "2"
                                      << "30,00"
                                      << "0,00" << edit + gift;
        // What the waiter must see at a glance: what the kitchen has, what goes out in a bag, returns.
        QTest::newRow("sent package") << 1000LL << 5000LL << 5000LL << false << false << true << 2 << "1"
                                      << ""
                                      << "50,00" << kitchen + package;
        QTest::newRow("returned treat") << 1000LL << 5000LL << 0LL << false << true << false << 3 << "1"
                                        << "50,00"
                                        << "0,00" << gift + returned;
    }
    void lineTexts()
    {
        QFETCH(qint64, quantity);
        QFETCH(qint64, total);
        QFETCH(qint64, amount);
        QFETCH(bool, edited);
        QFETCH(bool, treat);
        QFETCH(bool, sent);
        QFETCH(int, delivery);
        QFETCH(QString, quantityText);
        QFETCH(QString, oldPrice);
        QFETCH(QString, amountText);
        QFETCH(QString, flags);
        QList<RDtoSaleItem*> items{line(QStringLiteral("Adana Dürüm"), quantity, total, amount)};
        items.first()->edited_item = edited;
        items.first()->treated_item = treat;
        // Any print time on the line shows the kitchen glyph; only whether it is empty matters
        // here.
        if (sent)
            items.first()->kitchen_printed_at = QStringLiteral("2026-12-13 12:00:00");
        items.first()->delivery_type = delivery;
        VkSaledItemListView view;
        view.resize(420, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.setItems(&items);
        QCOMPARE(shown(view, "saledItemList_quantity"), quantityText);
        QCOMPARE(shown(view, "saledItemList_name"), QStringLiteral("Adana Dürüm"));
        QCOMPARE(shown(view, "saledItemList_oldPrice"), oldPrice);
        QCOMPARE(shown(view, "saledItemList_amount"), amountText);
        QCOMPARE(shown(view, "saledItemList_flags"), flags);
        const int plain = view.visualRect(view.model()->index(0, 0)).height();
        // A plain row is 28+20 = 48 pixels high, and an old price adds 14, giving 62 for the
        // discounted and treat rows.
        QCOMPARE(plain, 28 + 20 + (oldPrice.isEmpty() ? 0 : 14));
        qDeleteAll(items);
    }

    void longNamesWrap()
    {
        QList<RDtoSaleItem*> items{
            line(QStringLiteral("Izgara Köfte Porsiyon"), 1000, 100, 100), // 21 characters
            line(QStringLiteral("Kuzu Şiş"), 1000, 100, 100),
            line(QStringLiteral("Karışık Izgara Tabağı, Bol Közlenmiş Biber ve Domatesli"), 1000, 100, 100)};
        VkSaledItemListView view;
        // At 300 pixels wide, a short name keeps the plain height of 48 and the long name needs
        // more lines.
        view.resize(300, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.setItems(&items);
        QCOMPARE(view.visualRect(view.model()->index(1, 0)).height(), 48);
        QVERIFY(view.visualRect(view.model()->index(2, 0)).height() > 48);
        qDeleteAll(items);
    }

    void pausedListIsTheSameList()
    {
        QList<RDtoSaleItem*> items{line(QStringLiteral("Çay"), 3000, 2400, 2400),
                                   line(QStringLiteral("Simit"), 2000, 3000, 3000)};
        VkPausedSaleListView view;
        view.resize(420, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.setItems(&items);
        // The paused list uses its own model and delegate types.
        QVERIFY(qobject_cast<VkPausedSaleListModel*>(view.model()));
        QVERIFY(qobject_cast<VkPausedSaleListDelegate*>(view.itemDelegate()));
        QList<QList<RDtoSaleItem*>> spy;
        // The signal is connected through the sold-items list's member pointer, so the paused list
        // emits the same selection signal.
        connect(&view, &VkSaledItemListView::onSaledItemSelected, this,
                [&](QList<RDtoSaleItem*>& selecteds) { spy << selecteds; });
        touch(&view, 1);
        QCOMPARE(spy.last(), QList<RDtoSaleItem*>{items.at(1)});
        qDeleteAll(items);
    }

    void screenshot()
    {
        QList<RDtoSaleItem*> items{
            line(QStringLiteral("Mercimek Çorbası"), 2000, 9000, 9000),
            line(QStringLiteral("Karışık Izgara Tabağı, Közlenmiş Biber ve Domatesli"), 1000, 32000, 28800),
            line(QStringLiteral("Ayran"), 1500, 2250, 2250), line(QStringLiteral("Künefe"), 1000, 8000, 0)};
        // The screenshot shows a note line, a discounted line, a half-quantity line that is
        // selected and an edited treat at zero.
        items.at(1)->notes = QStringLiteral("Acısız, soğan ayrı");
        items.at(3)->treated_item = true;
        items.at(3)->edited_item = true;
        VkSaledItemListView view;
        view.resize(420, 360);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.setItems(&items);
        touch(&view, 2);
        GuiTest::saveShot(&view, QStringLiteral("saleditems"));
        qDeleteAll(items);
    }
};

QTEST_MAIN(TstSaleLists)
#include "tst_salelists.moc"
