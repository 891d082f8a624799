// The document and line action pages as the cashier touches them: which buttons exist, what they
// send, and which are refused for the lines or the document on screen.
#include "component/vkiconpainter.h"
#include "component/vkscreen.h"
#include "component/vkselectionaction.h"
#include "core/vkmoney.h"
#include "data/rdtosale.h"
#include "guitest.h"
#include "main/itemselectedactionsview.h"
#include "main/slipactionsview.h"
#include "support/vktestenv.h"

#include <QScrollArea>
#include <QSignalSpy>
#include <memory>

namespace
{

// One sale line as the tests describe it; quantities are in thousandths of a unit, so the default
// 2000 is two units and 1000 is one. The rows set delivery 2 for a package, 3 for a return, and
// unit "T" for time-based lines.
struct Line {
    qint64 quantity = 2000;
    qint64 amount = 1000;
    bool treat = false;
    int delivery = -1;
    QString unit = QStringLiteral("Adet");
    QString saleType = QStringLiteral("H");
};

// A sale of `type` whose lines are built from `lines`; the sale owns them.
std::unique_ptr<RDtoSale> saleOf(int type, const QList<Line>& lines)
{
    // The sale id is fixed at 7; only type and lines vary between tests.
    auto sale = std::make_unique<RDtoSale>();
    sale->id = 7;
    sale->type = type;
    int n = 0;
    for (const Line& l : lines) {
        // Each item is a raw pointer appended to sale->items, and the sale owns it, so nothing
        // here deletes it.
        auto* item = new RDtoSaleItem;
        // Ids run from 1 and the names "Ürün 1", "Ürün 2" follow them, which
        // itemTitleCountsAndTotals looks for.
        item->id = ++n;
        item->product_name = QStringLiteral("Ürün %1").arg(n);
        item->initial_quantity = l.quantity;
        item->amount = l.amount;
        item->summarized_quantity = l.quantity;
        item->treated_item = l.treat;
        item->delivery_type = l.delivery;
        item->unit = l.unit;
        item->sale_type = l.saleType;
        sale->items << item;
    }
    return sale;
}

// Finds the button's icon by the child label whose cssclass property is "icon" and returns its
// text; an empty string means no such label.
QString glyphOf(VkSelectionAction* bt)
{
    for (QLabel* label : bt->findChildren<QLabel*>())
        if (label->property("cssclass").toString() == QLatin1String("icon"))
            return label->text();
    return QString();
}

// Item page buttons in grid order, read by gridOrder in rows of three: 18 names give six full
// rows.
const QStringList itemOrder{"btCancel",  "btNote",        "btGift",       "btPlus",   "btMinus",
                            "btDelete",  "btChangePrice", "btDiscount",   "btReturn", "btSurcharge",
                            "btOptions", "btBundles",     "btSalesclerk", "btFork",   "btTransfer",
                            "btPackage", "btKitchen",     "btBill"};
// Slip page buttons in grid order: 13 names give four full rows and a last row holding btBill
// alone.
const QStringList slipOrder{"btCancel",    "btNote",        "btGift",       "btDelete",      "btDiscount",
                            "btSurcharge", "btChangePrice", "btSalesclerk", "btPersonCount", "btPackage",
                            "btKitchen",   "btTailor",      "btBill"};

} // namespace

// Registering Line and QList<Line> lets them be data-table columns read with QFETCH.
Q_DECLARE_METATYPE(Line)
Q_DECLARE_METATYPE(QList<Line>)

class TstActionViews : public QObject
{
    Q_OBJECT
    VkTestEnv env;

    // A page shown at the size it has on a 1024×768 till, its layout settled.
    template <class V> static void showPage(V& page, QSize size = QSize(600, 690))
    {
        page.resize(size);
        page.show();
        // Waits until the window is exposed, then processes pending events so layouts have placed
        // the buttons before positions and sizes are read.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QApplication::processEvents();
    }

    // The action a tap on the button sends, or "" when none.
    static QPair<QString, bool> tap(VkActionsPage& page, const QString& name, int holdMs = 0)
    {
        // A missing button yields an empty pair, equal to an empty action with false.
        VkSelectionAction* bt = page.button(name);
        if (!bt)
            return {};
        QPair<QString, bool> sent;
        // onActionClick hands over the action by reference plus a long-press flag; the lambda
        // copies both into sent.
        auto c = QObject::connect(&page, &VkActionsPage::onActionClick, [&](QString& action, bool longPress) {
            sent = {action, longPress};
        });
        // Press and release at (20, 20), inside the button; holdMs between them separates a tap
        // from a long press.
        QTest::mousePress(bt, Qt::LeftButton, {}, QPoint(20, 20));
        if (holdMs)
            QTest::qWait(holdMs);
        QTest::mouseRelease(bt, Qt::LeftButton, {}, QPoint(20, 20));
        // The connection is removed before returning because the lambda refers to the local sent,
        // which is gone afterwards.
        QObject::disconnect(c);
        return sent;
    }

private slots:
    void initTestCase()
    {
        // Turkish translations and the theme are installed once, so captions compare as Turkish
        // text and sizes follow the app's style.
        GuiTest::installTurkish();
        GuiTest::applyTheme();
    }

    void buttons_data()
    {
        QTest::addColumn<bool>("slip");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<uint>("glyph");
        QTest::addColumn<QString>("code");
        // Each entry is the object name, caption, icon code point and action code; the same button
        // can carry a different code on the slip page, for example btCancel sends "cncl" on the
        // item page and "exit" on the slip page.
        const struct {
            const char *name, *caption;
            uint glyph;
            const char* code;
        } item[] = {{"btCancel", "Vazgeç", 0xf55a, "cncl"},
                    {"btNote", "Not", 0xf249, "note"},
                    {"btGift", "İkram", 0xf06b, "gift"},
                    {"btPlus", "Ekle", 0xf067, "qtyi"},
                    {"btMinus", "Çıkar", 0xf068, "qtyd"},
                    {"btDelete", "Sil", 0xf1f8, "delt"},
                    {"btChangePrice", "Fiyat Düzenle", 0xf044, "chprc"},
                    {"btDiscount", "İndirim", 0xf295, "dscnt"},
                    {"btReturn", "İade", 0xf1b8, "rtrn"},
                    {"btSurcharge", "Ek Ücret", 0xf3bf, "surch"},
                    {"btOptions", "Opsiyonlar", 0xf1de, "opts"},
                    {"btBundles", "Birlikte Satılanlar", 0xf12e, "bndl"},
                    {"btSalesclerk", "Garson", 0xf70c, "slcrk"},
                    {"btFork", "Parçala", 0xf126, "fork"},
                    {"btTransfer", "Masa Değiştir", 0xf362, "trnf"},
                    {"btPackage", "Pakete Çevir", 0xf290, "pckg"},
                    {"btKitchen", "Mutfak Bildir", 0xf144, "ktchn"},
                    {"btBill", "Adisyon", 0xf543, "bill"}},
          slip[] = {{"btCancel", "Vazgeç", 0xf55a, "exit"},
                    {"btNote", "Not", 0xf249, "note"},
                    {"btGift", "İkram", 0xf06b, "gift"},
                    {"btDelete", "Sil", 0xf1f8, "trsh"},
                    {"btDiscount", "İndirim", 0xf295, "dscn"},
                    {"btSurcharge", "Ek Ücret", 0xf3bf, "srch"},
                    {"btChangePrice", "Fiyat Düzenle", 0xf044, "prgr"},
                    {"btSalesclerk", "Garson", 0xf70c, "slcr"},
                    {"btPersonCount", "Kişi Sayısı", 0xf0c0, "prsc"},
                    {"btPackage", "Pakete Çevir", 0xf290, "dlvr"},
                    {"btKitchen", "Mutfak Bildir", 0xf144, "ktch"},
                    {"btTailor", "Terzi Fişi", 0xf35d, "tail"},
                    {"btBill", "Adisyon", 0xf543, "bill"}};
        for (const auto& b : item)
            QTest::addRow("item %s", b.name)
                << false << b.name << QString::fromUtf8(b.caption) << b.glyph << b.code;
        for (const auto& b : slip)
            QTest::addRow("slip %s", b.name)
                << true << b.name << QString::fromUtf8(b.caption) << b.glyph << b.code;
    }

    void buttons()
    {
        QFETCH(bool, slip);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(uint, glyph);
        QFETCH(QString, code);
        // Lines of two and three units keep every button enabled; a line of one unit would disable
        // btMinus.
        auto sale = saleOf(10, {Line(), Line{3000, 2000}});
        std::unique_ptr<VkActionsPage> page;
        if (slip)
            page = std::make_unique<SlipActionsView>(sale.get());
        else
            page = std::make_unique<ItemSelectedActionsView>(sale.get(), sale->items);
        showPage(*page);
        VkSelectionAction* bt = page->button(name);
        QVERIFY(bt);
        QCOMPARE(bt->text(), caption);
        // Icons compare through VkIconPainter::glyph, so the check is on the code point and not on
        // how it is drawn.
        QCOMPARE(glyphOf(bt), VkIconPainter::glyph(glyph));
        QCOMPARE(bt->data(), code);
        QVERIFY(bt->isEnabled());
        // A plain tap sends the button's code with the long-press flag false.
        QCOMPARE(tap(*page, name), qMakePair(code, false));
    }

    // Grid order is the cashier's muscle memory: rows of three, in the order of the list.
    void gridOrder_data()
    {
        QTest::addColumn<bool>("slip");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("item") << false << itemOrder;
        QTest::newRow("slip") << true << slipOrder;
    }

    void gridOrder()
    {
        QFETCH(bool, slip);
        QFETCH(QStringList, order);
        auto sale = saleOf(10, {Line()});
        std::unique_ptr<VkActionsPage> page;
        if (slip)
            page = std::make_unique<SlipActionsView>(sale.get());
        else
            page = std::make_unique<ItemSelectedActionsView>(sale.get(), sale->items);
        showPage(*page);
        // The page must hold exactly the listed buttons, with none extra.
        QCOMPARE(page->findChildren<VkSelectionAction*>().size(), order.size());
        for (int i = 0; i < order.size(); ++i) {
            VkSelectionAction* bt = page->button(order.at(i));
            QVERIFY2(bt, qPrintable(order.at(i)));
            // i - i % 3 is the index of the row's first button: for i = 4 it is 3, so btMinus must
            // share btPlus's row on the item page.
            VkSelectionAction* rowStart = page->button(order.at(i - i % 3));
            QCOMPARE(bt->y(), rowStart->y());
            // Within a row each button sits right of its left neighbour; from the second row on,
            // each sits below the button three places earlier.
            if (i % 3)
                QVERIFY2(bt->x() > page->button(order.at(i - 1))->x(), qPrintable(order.at(i)));
            if (i >= 3)
                QVERIFY2(bt->y() > page->button(order.at(i - 3))->y(), qPrintable(order.at(i)));
        }
    }

    void itemTitleCountsAndTotals()
    {
        // The amounts 1500 and 2500 sum to 4000, shown as "40,00" with two decimals, and the title
        // starts with the line count 2.
        auto sale = saleOf(10, {Line{1000, 1500}, Line{2000, 2500}});
        ItemSelectedActionsView page(sale.get(), sale->items);
        const QString title = page.titleLabel()->text();
        QVERIFY2(title.startsWith(QLatin1String(" 2 ")), qPrintable(title));
        QVERIFY2(title.contains(VkPlatform::formatAmount(4000, true, 2)), qPrintable(title));
        QVERIFY2(title.contains(QLatin1String("40,00 ")), qPrintable(title));
        auto* product = page.findChild<QLabel*>(QStringLiteral("lbProduct"));
        // The product label shows the second line's name.
        QVERIFY(product && product->text().contains(QStringLiteral("Ürün 2")));
    }

    // How the selected lines turn and refuse buttons. Columns: the lines, then what btPlus, btGift,
    // btReturn and btPackage send, and whether btMinus and btFork may be touched.
    void itemRules_data()
    {
        QTest::addColumn<QList<Line>>("lines");
        QTest::addColumn<QString>("plus");
        QTest::addColumn<QString>("gift");
        QTest::addColumn<QString>("giftCaption");
        QTest::addColumn<QString>("ret");
        QTest::addColumn<QString>("package");
        QTest::addColumn<bool>("minus");
        QTest::addColumn<bool>("fork");
        // Line{1000} is one unit; treat has amount 0 and the treat flag; returned carries delivery
        // 3 and package delivery 2; timed uses unit "T" with sale type "1", timedOther the same
        // unit with sale type "H".
        Line one{1000}, two{2000}, treat{2000, 0, true}, returned{2000, 1000, false, 3};
        Line package{2000, 1000, false, 2}, timed{2000, 1000, false, -1, "T", "1"};
        Line timedOther{2000, 1000, false, -1, "T", "H"};
        QTest::newRow("plain lines") << QList<Line>{two, two} << "qtyi"
                                     << "gift"
                                     << "İkram"
                                     << "rtrn"
                                     << "pckg" << true << true;
        // One selected line of a single unit is enough to disable btMinus, while btFork stays
        // enabled.
        QTest::newRow("one line of one unit") << QList<Line>{two, one} << "qtyi"
                                              << "gift"
                                              << "İkram"
                                              << "rtrn"
                                              << "pckg" << false << true;
        // 1500 is one and a half units, above one, so btMinus stays enabled.
        QTest::newRow("1,5 units") << QList<Line>{Line{1500}} << "qtyi"
                                   << "gift"
                                   << "İkram"
                                   << "rtrn"
                                   << "pckg" << true << true;
        // Only when every selected line is a treat does btGift turn into "ungift" with its undo
        // caption; one plain line beside a treat keeps "gift".
        QTest::newRow("all treats") << QList<Line>{treat, treat} << "qtyi"
                                    << "ungift"
                                    << "İkram İptal"
                                    << "rtrn"
                                    << "pckg" << true << true;
        QTest::newRow("some treats") << QList<Line>{treat, two} << "qtyi"
                                     << "gift"
                                     << "İkram"
                                     << "rtrn"
                                     << "pckg" << true << true;
        // Every line returned turns btReturn into "unretr" and disables btFork; a mix keeps "rtrn"
        // and fork.
        QTest::newRow("all returned") << QList<Line>{returned, returned} << "qtyi"
                                      << "gift"
                                      << "İkram"
                                      << "unretr"
                                      << "pckg" << true << false;
        QTest::newRow("some returned") << QList<Line>{returned, two} << "qtyi"
                                       << "gift"
                                       << "İkram"
                                       << "rtrn"
                                       << "pckg" << true << true;
        // Every line packaged turns btPackage into "inhouse"; a mix keeps "pckg".
        QTest::newRow("all packaged") << QList<Line>{package, package} << "qtyi"
                                      << "gift"
                                      << "İkram"
                                      << "rtrn"
                                      << "inhouse" << true << true;
        QTest::newRow("some packaged") << QList<Line>{package, two} << "qtyi"
                                       << "gift"
                                       << "İkram"
                                       << "rtrn"
                                       << "pckg" << true << true;
        // Time-unit lines that share sale type "1" turn btPlus into "tms"; mixing sale types
        // brings back "qtyi".
        QTest::newRow("time-unit lines") << QList<Line>{timed, timed} << "tms"
                                         << "gift"
                                         << "İkram"
                                         << "rtrn"
                                         << "pckg" << true << true;
        QTest::newRow("time unit, other sale type") << QList<Line>{timed, timedOther} << "qtyi"
                                                    << "gift"
                                                    << "İkram"
                                                    << "rtrn"
                                                    << "pckg" << true << true;
    }

    void itemRules()
    {
        QFETCH(QList<Line>, lines);
        QFETCH(QString, plus);
        QFETCH(QString, gift);
        QFETCH(QString, giftCaption);
        QFETCH(QString, ret);
        QFETCH(QString, package);
        QFETCH(bool, minus);
        QFETCH(bool, fork);
        auto sale = saleOf(10, lines);
        ItemSelectedActionsView page(sale.get(), sale->items);
        QCOMPARE(page.button(QStringLiteral("btPlus"))->data(), plus);
        QCOMPARE(page.button(QStringLiteral("btPlus"))->text(),
                 plus == QLatin1String("tms") ? QStringLiteral("Sonlandır") : QStringLiteral("Ekle"));
        // btPlus is refused exactly when it carries "tms".
        QCOMPARE(page.button(QStringLiteral("btPlus"))->isEnabled(), plus != QLatin1String("tms"));
        QCOMPARE(page.button(QStringLiteral("btGift"))->data(), gift);
        QCOMPARE(page.button(QStringLiteral("btGift"))->text(), giftCaption);
        QCOMPARE(page.button(QStringLiteral("btReturn"))->data(), ret);
        QCOMPARE(page.button(QStringLiteral("btReturn"))->text(),
                 ret == QLatin1String("unretr") ? QStringLiteral("İade İptal") : QStringLiteral("İade"));
        QCOMPARE(page.button(QStringLiteral("btPackage"))->data(), package);
        QCOMPARE(page.button(QStringLiteral("btPackage"))->text(), package == QLatin1String("inhouse")
                                                                       ? QStringLiteral("Masaya Çevir")
                                                                       : QStringLiteral("Pakete Çevir"));
        QCOMPARE(page.button(QStringLiteral("btMinus"))->isEnabled(), minus);
        QCOMPARE(page.button(QStringLiteral("btFork"))->isEnabled(), fork);
        // A refused button sends nothing when touched.
        showPage(page);
        // A disabled btMinus yields the empty action from tap; an enabled one sends "qtyd".
        QCOMPARE(tap(page, QStringLiteral("btMinus")).first, minus ? QStringLiteral("qtyd") : QString());
    }

    void giftByDocumentType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("allowed");
        // Document types 10, 20, 21, 22 and 30 allow treats; 16, 11, 0 and 40 refuse them.
        for (int t : {10, 20, 21, 22, 30})
            QTest::addRow("type %d", t) << t << true;
        for (int t : {16, 11, 0, 40})
            QTest::addRow("type %d", t) << t << false;
    }

    void giftByDocumentType()
    {
        QFETCH(int, type);
        QFETCH(bool, allowed);
        auto sale = saleOf(type, {Line(), Line()});
        ItemSelectedActionsView items(sale.get(), sale->items);
        // Both pages are built over the same sale and must agree on btGift.
        SlipActionsView slip(sale.get());
        QCOMPARE(items.button(QStringLiteral("btGift"))->isEnabled(), allowed);
        QCOMPARE(slip.button(QStringLiteral("btGift"))->isEnabled(), allowed);
        // A treat cannot be undone on a document that takes none either.
        auto treats = saleOf(type, {Line{2000, 0, true}});
        // A document whose only line is a treat shows btGiftUndo in place of btGift, and it must
        // follow the same rule.
        QCOMPARE(SlipActionsView(treats.get()).button(QStringLiteral("btGiftUndo"))->isEnabled(), allowed);
    }

    void longPressOnPlus()
    {
        auto sale = saleOf(10, {Line()});
        ItemSelectedActionsView page(sale.get(), sale->items);
        showPage(page);
        // Held 500 ms the tap counts as a long press, held 100 ms as a plain one; the threshold
        // lies between the two.
        QCOMPARE(tap(page, QStringLiteral("btPlus"), 500), qMakePair(QStringLiteral("qtyi"), true));
        QCOMPARE(tap(page, QStringLiteral("btPlus"), 100), qMakePair(QStringLiteral("qtyi"), false));
    }

    void slipGiftAndNotes()
    {
        // With every line a treat, btGift is absent and btGiftUndo sends "gfun"; without a
        // description the notes label stays hidden.
        auto treats = saleOf(10, {Line{2000, 0, true}, Line{1000, 0, true}});
        SlipActionsView all(treats.get());
        QVERIFY(!all.button(QStringLiteral("btGift")));
        QCOMPARE(all.button(QStringLiteral("btGiftUndo"))->data(), QStringLiteral("gfun"));
        QCOMPARE(all.button(QStringLiteral("btGiftUndo"))->text(), QStringLiteral("İkram İptal"));
        auto* notes = all.findChild<QLabel*>(QStringLiteral("lbNotes"));
        QVERIFY(notes && notes->isHidden());

        // One treat beside a plain line keeps btGift; the description makes lbNotes visible, and
        // isVisible needs the page shown, hence showPage here.
        auto mixed = saleOf(10, {Line{2000, 0, true}, Line()});
        mixed->document_description = QStringLiteral("Cam kenarı, acısız");
        SlipActionsView some(mixed.get());
        showPage(some);
        QCOMPARE(some.button(QStringLiteral("btGift"))->data(), QStringLiteral("gift"));
        notes = some.findChild<QLabel*>(QStringLiteral("lbNotes"));
        QVERIFY(notes->isVisible());
        QCOMPARE(notes->text(), QStringLiteral("Cam kenarı, acısız"));
    }

    // Moving the whole check to another table makes sense only for a check that sits at one.
    void slipTransferAtTableOnly_data()
    {
        // A table id of -1 stands for a counter sale in these rows.
        QTest::addColumn<qint64>("tableId");
        QTest::addColumn<bool>("shown");
        QTest::newRow("table sale") << qint64(12) << true;
        QTest::newRow("counter sale") << qint64(-1) << false;
    }
    void slipTransferAtTableOnly()
    {
        QFETCH(qint64, tableId);
        QFETCH(bool, shown);
        auto sale = saleOf(10, {Line()});
        sale->section_table_id = tableId;
        SlipActionsView page(sale.get());
        showPage(page);
        QCOMPARE(page.button(QStringLiteral("btTransfer")) != nullptr, shown);
        if (!shown)
            return;
        VkSelectionAction* bt = page.button(QStringLiteral("btTransfer"));
        QCOMPARE(bt->text(), QStringLiteral("Masa Değiştir"));
        QCOMPARE(glyphOf(bt), VkIconPainter::glyph(0xf362));
        // The transfer icon must differ from btTailor's, so the two keys are not confused.
        QVERIFY(glyphOf(bt) != glyphOf(page.button(QStringLiteral("btTailor"))));
        QCOMPARE(tap(page, QStringLiteral("btTransfer")), qMakePair(QStringLiteral("trnf"), false));
    }

    // The document's package key says which way it turns the order: back in house only when every
    // line served (returns aside) is a package.
    void slipPackageKeyFollowsLines_data()
    {
        QTest::addColumn<QList<int>>("deliveries");
        QTest::addColumn<QString>("text");
        QTest::newRow("in house") << QList<int>{0, 0} << "Pakete Çevir";
        QTest::newRow("mixed") << QList<int>{2, 0} << "Pakete Çevir";
        QTest::newRow("all packaged") << QList<int>{2, 2} << "Masaya Çevir";
        // Returns are left out of the rule, so a package plus a return turns back in house, while
        // a return alone leaves no served line and keeps "Pakete Çevir".
        QTest::newRow("packaged and a return") << QList<int>{2, 3} << "Masaya Çevir";
        QTest::newRow("only a return") << QList<int>{3} << "Pakete Çevir";
    }
    void slipPackageKeyFollowsLines()
    {
        QFETCH(QList<int>, deliveries);
        QFETCH(QString, text);
        QList<Line> lines;
        // Each delivery builds a default line that differs only in delivery_type.
        for (int d : deliveries) {
            Line l;
            l.delivery = d;
            lines << l;
        }
        auto sale = saleOf(10, lines);
        SlipActionsView page(sale.get());
        QCOMPARE(page.button(QStringLiteral("btPackage"))->text(), text);
        // The key sends "dlvr" in every case; only its caption follows the lines.
        QCOMPARE(tap(page, QStringLiteral("btPackage")), qMakePair(QStringLiteral("dlvr"), false));
    }

    void lockedDocumentOffersUnlockFirst()
    {
        auto sale = saleOf(10, {Line()});
        // An unlocked document has no btUnlock at all.
        QVERIFY(!SlipActionsView(sale.get()).button(QStringLiteral("btUnlock")));
        sale->items_locked = true;
        SlipActionsView page(sale.get());
        // Shown at the full 1024×768 to check the layout a till screen gets.
        showPage(page, QSize(1024, 768));
        VkSelectionAction* unlock = page.button(QStringLiteral("btUnlock"));
        QVERIFY(unlock);
        QCOMPARE(unlock->text(), QStringLiteral("Kilit Aç"));
        QCOMPARE(glyphOf(unlock), VkIconPainter::glyph(0xf3c1));
        // The unlock key is a fixed 300×200, larger than the other actions.
        QCOMPARE(unlock->size(), QSize(300, 200));
        // Above every other action, in view without scrolling.
        for (VkSelectionAction* other : page.findChildren<VkSelectionAction*>())
            if (other != unlock)
                QVERIFY2(other->y() > unlock->y() + unlock->height() - 1, qPrintable(other->objectName()));
        // Mapping the bottom-right corner into the scroll viewport and finding it inside proves
        // the whole key is in view without scrolling.
        QVERIFY(page.scrollArea()->viewport()->rect().contains(
            unlock->mapTo(page.scrollArea()->viewport(), unlock->rect().bottomRight())));
        // Saves a screenshot of the locked page for inspection.
        GuiTest::saveShot(&page, QStringLiteral("slipactions_locked_1024x768"));
        QCOMPARE(tap(page, QStringLiteral("btUnlock")), qMakePair(QStringLiteral("unlc"), false));
    }

    // At the smallest till screen every button takes a finger and shows its whole caption.
    void touchTargetsAndCaptions_data()
    {
        QTest::addColumn<bool>("slip");
        QTest::addColumn<QSize>("size");
        QTest::newRow("item, content area") << false << QSize(600, 690);
        QTest::newRow("item, 1024x768") << false << QSize(1024, 768);
        QTest::newRow("slip, content area") << true << QSize(600, 690);
        QTest::newRow("slip, 1024x768") << true << QSize(1024, 768);
    }

    void touchTargetsAndCaptions()
    {
        QFETCH(bool, slip);
        QFETCH(QSize, size);
        auto sale = saleOf(10, {Line{1000, 1500}, Line{2000, 2500}});
        sale->document_description = QStringLiteral("Doğum günü: pasta servisten sonra");
        sale->section_table_id = 5; // every button, the table's too
        std::unique_ptr<VkActionsPage> page;
        if (slip)
            page = std::make_unique<SlipActionsView>(sale.get());
        else
            page = std::make_unique<ItemSelectedActionsView>(sale.get(), sale->items);
        showPage(*page, size);
        // VkScreen::touchSize() is the smallest width and height any button may have.
        const int target = VkScreen::touchSize();
        for (VkSelectionAction* bt : page->findChildren<VkSelectionAction*>()) {
            QVERIFY2(bt->width() >= target && bt->height() >= target, qPrintable(bt->objectName()));
            for (QLabel* label : bt->findChildren<QLabel*>()) {
                const QFontMetrics fm(label->font());
                // Each caption word alone must fit the label's content width, since wrapping
                // breaks only between words.
                for (const QString& word : label->text().split(QLatin1Char(' ')))
                    QVERIFY2(fm.horizontalAdvance(word) <= label->contentsRect().width(),
                             qPrintable(bt->objectName() + QLatin1Char(' ') + word));
                // A word-wrapped label must be tall enough for its text at its current width; a
                // label without wrapping passes this check.
                QVERIFY2(label->heightForWidth(label->width()) <= label->height() || !label->wordWrap(),
                         qPrintable(bt->objectName() + QStringLiteral(" caption cut: ") + label->text()));
            }
        }
        // Screenshots are named after page and size, for example "itemactions_600x690".
        GuiTest::saveShot(page.get(), QStringLiteral("%1actions_%2x%3")
                                          .arg(slip ? QStringLiteral("slip") : QStringLiteral("item"))
                                          .arg(size.width())
                                          .arg(size.height()));
    }
};

// QTEST_MAIN creates the application and runs every private slot in declaration order.
QTEST_MAIN(TstActionViews)
#include "tst_actionviews.moc"
