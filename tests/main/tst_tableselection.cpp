// The table and sale selection over a real SQLite database: sections as tabs, table tiles with what
// is open on them, the sales waiting on this terminal, the customers, and tiles that follow another
// terminal's changes.
#include "component/vkchoicedialog.h"
#include "component/vkscreen.h"
#include "component/vktouchablelistview.h"
#include "core/appsettings.h"
#include "core/db.h"
#include "core/vkcodes.h"
#include "core/vkmoney.h"
#include "data/customerdao.h"
#include "data/rdtoproduct.h"
#include "data/sectiontabledao.h"
#include "guitest.h"
#include "main/tablesaleselection.h"
#include "main/vkpausedsalelistview.h"
#include "main/vksectiontablelistview.h"
#include "repository/rpbasesql.h"
#include "support/dbfixture.h"
#include "support/scriptedprompt.h"
#include "support/vktestenv.h"

#include <QApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace
{

// A test product numbered n, priced 1000 × n; the amounts the tests expect work out as price × the
// second argument of pricedLine / 1000, e.g. product(2) at 1500 gives 2000 × 1.5 = 3000.
RDtoProduct product(int n)
{
    RDtoProduct p;
    p.barcode = QStringLiteral("P%1").arg(n);
    p.name = QStringLiteral("Ürün %1").arg(n);
    p.unit = QStringLiteral("Adet");
    p.department_code = QStringLiteral("D1");
    p.price = 1000 * n;
    p.tax_rate = 10;
    return p;
}

// Runs one prepared statement on a named connection without opening it, binding each named value;
// QVERIFY returns from this helper only, printing the SQL on failure.
void exec(const QString& conn, const QString& sql, const QVariantMap& values = {})
{
    QSqlQuery q(QSqlDatabase::database(conn, false));
    QVERIFY(q.prepare(sql));
    for (auto it = values.begin(); it != values.end(); ++it)
        q.bindValue(it.key(), it.value());
    QVERIFY2(q.exec(), qPrintable(sql));
}

// A timestamp in the form the dialect keeps.
QVariant at(const QString& conn, const QString& text)
{
    if (Db::isSqlite(conn))
        return text;
    return QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// A restaurant: Salon with tables 10, 2, 1; Bahçe with B1 and B2; Teras without tables. Ayşe (1.0042)
// has opened table 2 with two lines.
struct Restaurant {
    // Section ids, -1 until build runs.
    int salon = -1, bahce = -1, teras = -1;
    // Table name to its id, e.g. "B1" to the id the insert returned.
    QHash<QString, int> table;
    // The id of the open sale on table 2.
    qint64 tableSale = -1;

    void build(RPBaseSql& repo, const QString& conn)
    {
        // The schema is committed before users and sections are inserted into it.
        repo.createSchema();
        repo.commit(true);
        UserEntity ayse, mehmet;
        ayse.code = QStringLiteral("0042");
        ayse.name = QStringLiteral("Ayşe");
        mehmet.code = QStringLiteral("0007");
        mehmet.name = QStringLiteral("Mehmet");
        ayse.type = mehmet.type = 1;
        ayse.authorizationLevel = mehmet.authorizationLevel = QStringLiteral("K");
        ayse.password = mehmet.password = QStringLiteral("1");
        repo.importUsers({ayse, mehmet}, {});
        repo.commit(true);
        SectionTableDao dao(conn);
        // Inserts one node under parent (-1 for a top-level section) and returns its id; type 10
        // is used for sections and 70 for tables.
        auto node = [&](int parent, int type, const QString& name) {
            SectionTableEntity e;
            e.parentId = parent;
            e.type = type;
            e.name = name;
            return dao.insert(e);
        };
        salon = node(-1, 10, QStringLiteral("Salon"));
        bahce = node(-1, 10, QStringLiteral("Bahçe"));
        teras = node(-1, 10, QStringLiteral("Teras"));
        // Inserted as 10, 2, 1, so the tests' order 1, 2, 10 comes from the view sorting by
        // number, not from insertion.
        for (const char* t : {"10", "2", "1"})
            table.insert(QLatin1String(t), node(salon, 70, QLatin1String(t)));
        for (const char* t : {"B1", "B2"})
            table.insert(QLatin1String(t), node(bahce, 70, QLatin1String(t)));
        Db::commit(conn);
        // The sale on table 2 is started as the user with code 0042, whose name its tile shows.
        DbFixture::setActiveUser(1, QStringLiteral("0042"));
        LineValues v = pricedLine(product(1), 1000);
        v.sectionTableId = table.value(QStringLiteral("2"));
        auto sale = repo.startSale(SaleType::Sale, QStringLiteral("T1"), nullptr, product(1), v);
        const bool skip = true;
        repo.addSaleItem(*sale, product(2), -1, pricedLine(product(2), 1500), &skip);
        // Total 1000 × 1 + 2000 × 1.5 = 4000.
        tableSale = sale->id;
    }
};

} // namespace

class TstTableSelection : public QObject
{
    Q_OBJECT
    VkTestEnv env;
    // Records every message and question shown; cleanup checks it after each test.
    ScriptedPrompt* prompt = nullptr;
    Restaurant r;
    std::unique_ptr<RPBaseSql> repo;
    // The sale with the later start time comes first.
    QList<qint64> waiting; // newest first

    // The four texts the delegate painted last for one tile.
    struct Tile {
        QString name, amount, info, extra;
    };
    // Paints one row into an offscreen image with the view's own delegate, then reads back the
    // texts it last drew, so tiles are checked without reading screen pixels.
    static Tile tile(VkSectionTableListView* view, int row)
    {
        auto* d = static_cast<VkSectionTableListDelegate*>(view->itemDelegate());
        QImage image(view->tileSize(), QImage::Format_ARGB32);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        d->paint(&painter, option, view->model()->index(row, 0));
        return {d->lastName(), d->lastAmount(), d->lastInfo(), d->lastExtra()};
    }
    // Clicks the centre of the row's visual rectangle in the viewport; for a row that does not
    // exist the click lands on an empty spot.
    static void touch(QAbstractItemView* view, int row)
    {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(row, 0)).center());
    }
    // Switches tabs with a click on the tab bar, so the dialog reacts as it does to a finger, then
    // checks that the tab changed.
    static void showTab(TableSaleSelection& dialog, int tab)
    {
        auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("sections"));
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tab).center());
        QCOMPARE(tabs->currentIndex(), tab);
    }
    static QStringList rows(QListWidget* list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }

private slots:
    void initTestCase()
    {
        // The scripted prompt answers dialogs and keeps what was asked.
        prompt = ScriptedPrompt::install();
        GuiTest::installTurkish();
        GuiTest::applyTheme();
        // A 1024x768 screen, the size the dialog is centred on and screenshots are named after.
        VkScreen::setAreaOverride(QRect(0, 0, 1024, 768));
        AppSettings::setValue(SettingKey::terminalId, QStringLiteral("T1"));
        QVERIFY(DbFixture::openSqlite(QStringLiteral("tsel"), env.dir(), QStringLiteral("tables.db")));
        repo = std::make_unique<RPBaseSql>(QStringLiteral("tsel"));
        r.build(*repo, QStringLiteral("tsel"));
        // Two counter sales wait on this terminal, one of Mehmet's; one waits on another terminal.
        const bool skip = true;
        // The first sale is started by the user with code 0042 and gets a second line: 3000 + 1000
        // × 2 = 5000.
        auto first = repo->startSale(SaleType::CounterSale, QStringLiteral("T1"), nullptr, product(3),
                                     pricedLine(product(3), 1000));
        repo->addSaleItem(*first, product(1), -1, pricedLine(product(1), 2000), &skip);
        DbFixture::setActiveUser(1, QStringLiteral("0007"));
        auto second = repo->startSale(SaleType::CounterSale, QStringLiteral("T1"), nullptr, product(4),
                                      pricedLine(product(4), 1000));
        // This sale waits on T2 and must never be listed on T1.
        repo->startSale(SaleType::CounterSale, QStringLiteral("T2"), nullptr, product(4),
                        pricedLine(product(4), 1000));
        DbFixture::setActiveUser(1, QStringLiteral("0042"));
        // Fixed start times, the second later than the first, make the newest-first order known.
        exec(QStringLiteral("tsel"), QStringLiteral("update POS_SALE set started_at=:t where id=:id"),
             {{QStringLiteral(":t"), QStringLiteral("2026-12-13 09:15:00")},
              {QStringLiteral(":id"), first->id}});
        exec(QStringLiteral("tsel"), QStringLiteral("update POS_SALE set started_at=:t where id=:id"),
             {{QStringLiteral(":t"), QStringLiteral("2026-12-13 09:40:00")},
              {QStringLiteral(":id"), second->id}});
        Db::commit(QStringLiteral("tsel"));
        waiting = {second->id, first->id};
        CustomerDao customers(QStringLiteral("tsel"));
        int n = 0;
        // Inserted as C1 to C4 in this order; the dialog lists them in Turkish alphabetical order,
        // so C3 comes first.
        for (const char* title : {"Zeytin Gıda", "Işık Tekstil", "Çiçek Evi", "İpek Otel"}) {
            CustomerEntity c;
            c.code = QStringLiteral("C%1").arg(++n);
            c.title_address = QString::fromUtf8(title);
            c.phone_1 = QStringLiteral("0532 000 00 0%1").arg(n);
            customers.insert(c);
        }
        Db::commit(QStringLiteral("tsel"));
    }

    void cleanupTestCase()
    {
        // The repository is dropped before the connection it uses is closed.
        repo.reset();
        Db::closeConnection(QStringLiteral("tsel"));
        VkScreen::setAreaOverride(QRect());
    }

    // Nothing went wrong on the way: no error shown, nothing asked (a server connection's progress is fine).
    void cleanup()
    {
        // Entries start with their kind and a '|'; any warning or question fails the test, so
        // tests that expect a warning clear the list themselves.
        const QString seen = prompt->asked.join(QLatin1Char('\n'));
        prompt->asked.clear();
        QVERIFY2(!seen.contains(QLatin1String("warning|")) && !seen.contains(QLatin1String("question|")),
                 qPrintable(seen));
    }

    void oneTabPerSection()
    {
        // -1 means no sale is on screen, so every waiting sale is offered.
        TableSaleSelection dialog(repo.get(), -1);
        auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("sections"));
        QVERIFY(tabs);
        // Three sections, then the waiting sales and the customers.
        QCOMPARE(tabs->count(), 5);
        // Sections in name order, then the waiting sales and the customers.
        QCOMPARE(tabs->tabText(0), QStringLiteral("Bahçe"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Salon"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("Teras"));
        QCOMPARE(tabs->widget(3)->objectName(), QStringLiteral("tabPaused"));
        QCOMPARE(tabs->widget(4)->objectName(), QStringLiteral("tabCustomers"));
        // tabSections maps a tab index to its section id.
        QCOMPARE(dialog.tabSections().value(1), r.salon);
        QVERIFY(dialog.findChild<VkPausedSaleListView*>(QStringLiteral("pauseds")));
        // The first section is on screen at once, filled.
        QCOMPARE(dialog.tableView(0)->model()->rowCount(), 2);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("btCancel"))->isVisible());
        QVERIFY(!dialog.findChild<QPushButton*>(QStringLiteral("btDelivery"))->isVisible());
        QVERIFY(!dialog.findChild<QPushButton*>(QStringLiteral("btMap"))->isVisible());
        // Centred on the till's screen.
        QCOMPARE(dialog.frameGeometry().center(), QRect(0, 0, 1024, 768).center());
    }

    void tilesShowWhatIsOpen()
    {
        TableSaleSelection dialog(repo.get(), -1);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        showTab(dialog, 1);
        VkSectionTableListView* salon = dialog.tableView(1);
        // Tables 10, 2 and 1.
        QCOMPARE(salon->model()->rowCount(), 3);
        // Numbers in number order; table 2 holds 10,00 + 30,00 by Ayşe; the others are free.
        const Tile one = tile(salon, 0), two = tile(salon, 1), ten = tile(salon, 2);
        QCOMPARE(one.name, QStringLiteral("1"));
        QCOMPARE(one.amount, QString());
        QCOMPARE(one.info, QStringLiteral("Boş"));
        QCOMPARE(two.name, QStringLiteral("2"));
        // The two lines on table 2 sum to 4000.
        QCOMPARE(two.amount, VkPlatform::formatAmount(4000, false, 2));
        QVERIFY2(two.info.startsWith(QStringLiteral("Ayşe · ")), qPrintable(two.info));
        QCOMPARE(ten.name, QStringLiteral("10"));
        // Every tile takes a finger.
        QVERIFY(salon->tileSize().height() >= VkScreen::touchSize() &&
                salon->tileSize().width() >= VkScreen::touchSize());
        GuiTest::saveShot(&dialog, QStringLiteral("tableselection_salon_1024x768"));
    }

    void touchingATableAcceptsIt()
    {
        TableSaleSelection dialog(repo.get(), -1);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        showTab(dialog, 1);
        // Row 1 is table "2" in number order; it holds one check, so no check is asked for and the
        // chosen chair and sale stay -1.
        touch(dialog.tableView(1), 1);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.selectedTableId(), qint64(r.table.value(QStringLiteral("2"))));
        QCOMPARE(dialog.selectedChair(), -1);
        QCOMPARE(dialog.selectedSaleId(), qint64(-1));
    }

    // After a split a table holds two checks; a tile says so, and how many guests sit there.
    void tilesShowChecksAndGuests_data()
    {
        QTest::addColumn<int>("checks");
        QTest::addColumn<int>("guests");
        QTest::addColumn<QString>("extra");
        // The check count shows only above one and the guest count only above zero, joined by a
        // newline; a free table shows neither, even with guests.
        QTest::newRow("one check") << 1 << 0 << "";
        QTest::newRow("one check, four guests") << 1 << 4 << "4 kişi";
        QTest::newRow("two checks") << 2 << 0 << "2 hesap";
        QTest::newRow("two checks, six guests") << 2 << 6 << "2 hesap\n6 kişi";
        QTest::newRow("free table") << 0 << 3 << "";
    }
    void tilesShowChecksAndGuests()
    {
        QFETCH(int, checks);
        QFETCH(int, guests);
        QFETCH(QString, extra);
        VkSectionTableListView view;
        view.resize(900, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The second table is a copy with its own id and name, so the view holds more than one
        // tile; only tile 0 is checked.
        std::vector<TableStatus> tables(2);
        tables[0].id = 1;
        tables[0].name = QStringLiteral("Bahçe 12");
        tables[0].numOfSlips = checks;
        tables[0].billPersonCount = guests;
        tables[0].amount = checks ? 184050 : 0;
        tables[0].firstStartedBy = QStringLiteral("Ayşe");
        tables[0].firstStartedAt = QStringLiteral("2026-12-13 12:05:00");
        tables[1] = tables[0];
        tables[1].id = 2;
        tables[1].name = QStringLiteral("Salon 3");
        view.setTables(std::move(tables));
        const Tile t = tile(&view, 0);
        QCOMPARE(t.extra, extra);
        QCOMPARE(t.name, QStringLiteral("Bahçe 12"));
        if (checks > 1 && guests > 0)
            GuiTest::saveShot(&view, QStringLiteral("tabletiles_split"));
    }

    // Moving a check: tables only, and the check's own table is refused with a word of why.
    void tableOnlyForAMove()
    {
        const qint64 own = r.table.value(QStringLiteral("2"));
        // The dialog is opened for the sale on table 2, the check being moved.
        TableSaleSelection dialog(repo.get(), r.tableSale);
        // Table-only mode leaves just the three section tabs and has no OK button: a touch on a
        // table is the choice.
        dialog.setTableOnly(QStringLiteral("Masa Değiştir"), own);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("sections"));
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(dialog.pausedTab(), -1);
        QCOMPARE(dialog.customersTab(), -1);
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lbTitle"))->text(),
                 QStringLiteral("Masa Değiştir"));
        QVERIFY(!dialog.findChild<QPushButton*>(QStringLiteral("btOk"))->isVisible());
        showTab(dialog, 1);
        GuiTest::saveShot(&dialog, QStringLiteral("tableselection_tableonly_1024x768"));
        // Row 1 is the check's own table: a warning is shown and the dialog stays open.
        touch(dialog.tableView(1), 1);
        QVERIFY(dialog.isVisible());
        QCOMPARE(prompt->asked, QStringList{QStringLiteral(
                                    "warning|Uyarı|Belge zaten bu masada. Lütfen başka bir masa seçiniz.")});
        prompt->asked.clear();
        touch(dialog.tableView(1), 1); // refused again, not swallowed
        QCOMPARE(prompt->count(QStringLiteral("warning")), 1);
        prompt->asked.clear();
        // Row 0 is table "1", which is accepted.
        touch(dialog.tableView(1), 0);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.selectedTableId(), qint64(r.table.value(QStringLiteral("1"))));
    }

    void emptySectionThenCancel()
    {
        TableSaleSelection dialog(repo.get(), -1);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Tab 2 is the section without tables.
        showTab(dialog, 2);
        QCOMPARE(dialog.tableView(2)->model()->rowCount(), 0);
        touch(dialog.tableView(2), 0); // a touch on the empty grid chooses nothing
        QVERIFY(dialog.isVisible());
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btCancel")), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(dialog.selectedTableId(), qint64(-1));
        QCOMPARE(dialog.selectedSaleId(), qint64(-1));
        QVERIFY(dialog.selectedCustomerCode().isEmpty());
    }

    void waitingSalesNewestFirst()
    {
        TableSaleSelection dialog(repo.get(), -1);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("waitingSales"));
        // Retried until the list has filled after showing; the T2 sale is not among them.
        QTRY_COMPARE(list->count(), 2);
        QCOMPARE(int(dialog.waitingSales().size()), 2);
        QCOMPARE(dialog.waitingSales().at(0).id, waiting.at(0));
        QCOMPARE(dialog.waitingSales().at(1).id, waiting.at(1));
        QVERIFY2(rows(list).at(0).contains(QStringLiteral("Mehmet")), qPrintable(rows(list).at(0)));
        QVERIFY2(rows(list).at(1).contains(QStringLiteral("09:15")), qPrintable(rows(list).at(1)));
        // The older sale's total: 3000 for product 3 plus 1000 × 2 for product 1.
        QVERIFY(rows(list).at(1).contains(VkPlatform::formatAmount(3000 + 2000, true, 2)));
        auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("sections"));
        // The tab title carries the count of waiting sales.
        QCOMPARE(tabs->tabText(dialog.pausedTab()), QStringLiteral("Bekleyenler (2)"));
        // The sale on screen is not offered.
        TableSaleSelection again(repo.get(), waiting.at(0));
        // onLoad fills the lists without the dialog being shown.
        again.onLoad();
        QCOMPARE(int(again.waitingSales().size()), 1);
        QCOMPARE(again.waitingSales().at(0).id, waiting.at(1));
    }

    void pausedTabPreviewsAndClearsSelection()
    {
        TableSaleSelection dialog(repo.get(), -1);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("waitingSales"));
        auto* pauseds = dialog.findChild<VkPausedSaleListView*>(QStringLiteral("pauseds"));
        auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("btOk"));
        QTRY_COMPARE(list->count(), 2);
        QVERIFY(!ok->isVisible());
        showTab(dialog, dialog.pausedTab());
        // OK appears on the waiting-sales tab only and stays disabled until a sale is picked.
        QVERIFY(ok->isVisible() && !ok->isEnabled());
        // Row 1 is the older sale; its two lines fill the preview.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        QCOMPARE(pauseds->model()->rowCount(), 2); // the older sale: two lines
        touch(pauseds, 0);
        QVERIFY(pauseds->selectionModel()->hasSelection());
        GuiTest::saveShot(&dialog, QStringLiteral("tableselection_paused_1024x768"));
        // Leaving the tab and coming back clears the preview's line selection but keeps the chosen
        // sale, so OK accepts the older sale.
        showTab(dialog, 0);
        showTab(dialog, dialog.pausedTab());
        QVERIFY(!pauseds->selectionModel()->hasSelection());
        QVERIFY(ok->isEnabled());
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.selectedSaleId(), waiting.at(1));
        QCOMPARE(dialog.selectedTableId(), qint64(-1));
    }

    void customersAreSearched()
    {
        TableSaleSelection dialog(repo.get(), -1);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        showTab(dialog, dialog.customersTab());
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("customers"));
        // All four customers, in Turkish alphabetical order.
        QCOMPARE(list->count(), 4);
        QVERIFY(rows(list).at(0).startsWith(QStringLiteral("Çiçek Evi")));
        GuiTest::saveShot(&dialog, QStringLiteral("tableselection_customers_1024x768"));
        // As the on-screen keyboard types it: Turkish capitals have no key of their own in QTest.
        dialog.findChild<QLineEdit*>(QStringLiteral("teCustomerSearch"))->insert(QStringLiteral("IŞIK"));
        // The filter matches "Işık" from "IŞIK" under Turkish casing.
        QCOMPARE(list->count(), 1);
        QVERIFY(rows(list).at(0).startsWith(QStringLiteral("Işık Tekstil")));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The only row left was the customer with code C2.
        QCOMPARE(dialog.selectedCustomerCode(), QStringLiteral("C2"));
    }

    // Another terminal adds a line to table 2 and opens table 1: both show within 2 s; with nothing
    // changed, the grid is left alone.
    void tilesFollowAnotherTerminal()
    {
        TableSaleSelection dialog(repo.get(), -1);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        showTab(dialog, 1);
        VkSectionTableListView* salon = dialog.tableView(1);
        int changes = 0;
        // Any change to the table model is counted, and each read the dialog makes is caught by
        // the spy.
        connect(salon->model(), &QAbstractItemModel::dataChanged, this, [&] { ++changes; });
        connect(salon->model(), &QAbstractItemModel::modelReset, this, [&] { ++changes; });
        QSignalSpy reads(&dialog, &TableSaleSelection::tablesRefreshed);
        QTest::qWait(1600);
        QCOMPARE(changes, 0);
        QCOMPARE(reads.count(), 0); // polled, found no change, read nothing

        // A second connection on the same database file plays the other terminal.
        QVERIFY(DbFixture::openSqlite(QStringLiteral("tsel_other"), env.dir(), QStringLiteral("tables.db")));
        {
            RPBaseSql other(QStringLiteral("tsel_other"));
            auto sale = other.loadSale(r.tableSale);
            QVERIFY(sale);
            const bool skip = true;
            QElapsedTimer shown;
            shown.start();
            // Adds 3000 to table 2, for 4000 + 3000 = 7000; the sale started below puts product 1
            // × 2 = 2000 on table 1.
            QVERIFY(other.addSaleItem(*sale, product(3), -1, pricedLine(product(3), 1000), &skip) >= 0);
            LineValues v = pricedLine(product(1), 2000);
            v.sectionTableId = r.table.value(QStringLiteral("1"));
            other.startSale(SaleType::Sale, QStringLiteral("T2"), nullptr, product(1), v);
            QTRY_COMPARE_WITH_TIMEOUT(tile(salon, 1).amount, VkPlatform::formatAmount(7000, false, 2), 2000);
            QTRY_COMPARE_WITH_TIMEOUT(tile(salon, 0).amount, VkPlatform::formatAmount(2000, false, 2), 2000);
            // The timer started before the first write, so both tiles followed within 2 s of it.
            QVERIFY2(shown.elapsed() < 2000, qPrintable(QString::number(shown.elapsed())));
            QVERIFY(changes > 0);
            // The sale belongs to no one here any more: leave the database as the other tests expect.
            exec(QStringLiteral("tsel_other"),
                 QStringLiteral("update POS_SALE set canceled_at=started_at where section_table_id=:t"),
                 {{QStringLiteral(":t"), r.table.value(QStringLiteral("1"))}});
            Db::commit(QStringLiteral("tsel_other"));
        }
        Db::closeConnection(QStringLiteral("tsel_other"));
    }

    // The repository's lists on each dialect: waiting sales and customer search.
    void repositoryLists_data()
    {
        // Postgres runs only when a server is configured.
        QTest::addColumn<QString>("dialect");
        QTest::newRow("sqlite") << QStringLiteral("sqlite");
        if (DbFixture::postgresConfigured())
            QTest::newRow("pg") << QStringLiteral("pg");
    }

    void repositoryLists()
    {
        QFETCH(QString, dialect);
        // Returns the new connection's name, empty on failure.
        const QString conn = DbFixture::openFresh(dialect, env.dir());
        QVERIFY(!conn.isEmpty());
        {
            RPBaseSql db(conn);
            Restaurant rest;
            rest.build(db, conn);
            // Starts a counter sale when table is negative and a table sale otherwise, sets its
            // start time in the dialect's form, commits and returns the id.
            auto start = [&](const QString& terminal, qint64 table, const QString& time) {
                LineValues v = pricedLine(product(1), 1000);
                v.sectionTableId = table;
                auto s = db.startSale(table < 0 ? SaleType::CounterSale : SaleType::Sale, terminal, nullptr,
                                      product(1), v);
                exec(conn, QStringLiteral("update POS_SALE set started_at=:t where id=:id"),
                     {{QStringLiteral(":t"), at(conn, time)}, {QStringLiteral(":id"), s->id}});
                Db::commit(conn);
                return s->id;
            };
            const qint64 older = start(QStringLiteral("T1"), -1, QStringLiteral("2026-12-13 11:00:00"));
            const qint64 newest = start(QStringLiteral("T1"), -1, QStringLiteral("2026-12-13 12:00:00"));
            const qint64 oldest = start(QStringLiteral("T1"), -1, QStringLiteral("2026-12-13 08:00:00"));
            const qint64 paused = start(QStringLiteral("T1"), -1, QStringLiteral("2026-12-13 10:00:00"));
            // The finished, canceled and on-screen sales, the T2 sale and the table sale should
            // all be left out of the list below.
            const qint64 finished = start(QStringLiteral("T1"), -1, QStringLiteral("2026-12-13 12:30:00"));
            const qint64 canceled = start(QStringLiteral("T1"), -1, QStringLiteral("2026-12-13 12:30:00"));
            const qint64 onScreen = start(QStringLiteral("T1"), -1, QStringLiteral("2026-12-13 12:40:00"));
            start(QStringLiteral("T2"), -1, QStringLiteral("2026-12-13 12:45:00"));
            start(QStringLiteral("T1"), rest.table.value(QStringLiteral("B1")),
                  QStringLiteral("2026-12-13 12:50:00"));
            exec(conn, QStringLiteral("update POS_SALE set paused_at=started_at where id=:id"),
                 {{QStringLiteral(":id"), paused}});
            exec(conn, QStringLiteral("update POS_SALE set finished_at=started_at where id=:id"),
                 {{QStringLiteral(":id"), finished}});
            exec(conn, QStringLiteral("update POS_SALE set canceled_at=started_at where id=:id"),
                 {{QStringLiteral(":id"), canceled}});
            Db::commit(conn);
            std::vector<WaitingSale> list;
            db.waitingSales(list, onScreen);
            QList<qint64> ids;
            for (const WaitingSale& w : list)
                ids << w.id;
            // T1's open counter sales other than the one on screen, newest first; the paused one
            // is still listed, at its 10:00 place.
            QCOMPARE(ids, (QList<qint64>{newest, older, paused, oldest}));
            QCOMPARE(list.front().startedByName, QStringLiteral("Ayşe"));
            // One line of product 1 at 1000 × 1.
            QCOMPARE(list.front().amount, qint64(1000));
            QCOMPARE(list.front().lineCount, 1);

            CustomerDao customers(conn);
            // K2's title is in capitals, so the search has to fold Turkish case; K5 is inactive.
            const struct {
                const char *code, *title, *number;
                bool active;
            } rows[] = {{"K1", "Zeytin Gıda", "100", true},
                        {"K2", "IŞIK Tekstil", "200", true},
                        {"K3", "Çiçek Evi", "300", true},
                        {"K4", "İpek Otel", "410", true},
                        {"K5", "Irmak Işıklandırma", "500", false}};
            for (const auto& row : rows) {
                CustomerEntity c;
                c.code = QLatin1String(row.code);
                c.title_address = QString::fromUtf8(row.title);
                c.customer_number = QLatin1String(row.number);
                c.active = row.active;
                customers.insert(c);
            }
            Db::commit(conn);
            auto found = [&](const QString& filter, int limit) {
                std::vector<CustomerEntity> out;
                db.customers(out, filter, limit);
                QStringList codes;
                for (const CustomerEntity& c : out)
                    codes << c.code;
                return codes;
            };
            // The Turkish alphabet: Ç after C, I (ı) before İ (i); inactive customers never.
            QCOMPARE(found(QString(), -1), (QStringList{"K3", "K2", "K4", "K1"}));
            QCOMPARE(found(QString(), 2), (QStringList{"K3", "K2"}));
            QCOMPARE(found(QStringLiteral("ışık"), -1), QStringList{"K2"});
            QCOMPARE(found(QStringLiteral("IŞIK"), -1), QStringList{"K2"});
            QCOMPARE(found(QStringLiteral("işik"), -1), QStringList());
            QCOMPARE(found(QStringLiteral("ipek"), -1), QStringList{"K4"});
            // Codes and customer numbers are searched too: "41" finds K4 by its number 410.
            QCOMPARE(found(QStringLiteral("k1"), -1), QStringList{"K1"});
            QCOMPARE(found(QStringLiteral("41"), -1), QStringList{"K4"});
            // Outside text is data, never SQL.
            QCOMPARE(found(QStringLiteral("' or 1=1 --"), -1), QStringList());

            // A table's checks, oldest first, once its bill was split; a closed one is not offered.
            const qint64 table2 = rest.table.value(QStringLiteral("2"));
            // The table's open checks, oldest first.
            auto checksOf = [&](qint64 table) {
                std::vector<WaitingSale> checks;
                db.tableSales(checks, table);
                QList<qint64> out;
                for (const WaitingSale& c : checks)
                    out << c.id;
                return out;
            };
            QCOMPARE(checksOf(table2), QList<qint64>{rest.tableSale});
            auto sale = db.loadSale(rest.tableSale);
            qint64 second = -1;
            // Splits the first item off into a new check, whose id comes back in second.
            QCOMPARE(db.splitItems(rest.tableSale, {{sale->items.first()->id, 0}}, &second),
                     EditResult::Done);
            QCOMPARE(checksOf(table2), (QList<qint64>{rest.tableSale, second}));
            // A canceled check is no longer offered.
            QCOMPARE(db.cancelSale(second), EditResult::Done);
            QCOMPARE(checksOf(table2), QList<qint64>{rest.tableSale});
        }
        // Closed after the scope has destroyed the repository that used it.
        Db::closeConnection(conn);
    }

    // Last: it splits table 2's check for good. A touch on a split table asks which check; cancelling
    // the question keeps the dialog open.
    void splitTableAsksWhichCheck()
    {
        // Splitting leaves table 2 with two checks, as the choice dialog below expects.
        const auto sale = repo->loadSale(r.tableSale);
        qint64 second = -1;
        QCOMPARE(repo->splitItems(r.tableSale, {{sale->items.first()->id, 0}}, &second), EditResult::Done);
        TableSaleSelection dialog(repo.get(), -1);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        showTab(dialog, 1);
        QStringList offered;
        // The selection is modal itself: the answer waits for the question, not for any modal window.
        auto answer = [&](int row) {
            // Armed before the touch: the touch opens the choice dialog in its own blocking loop,
            // and this 10 ms timer fires inside it. Once a visible choice dialog is the active
            // modal, the timer records the offered rows, picks the row or cancels, and stops and
            // deletes itself so it answers only once.
            auto* poll = new QTimer(this);
            poll->setInterval(10);
            connect(poll, &QTimer::timeout, this, [poll, &offered, row] {
                auto* modal = qobject_cast<VkChoiceDialog*>(QApplication::activeModalWidget());
                if (!modal || !modal->isVisible())
                    return;
                poll->stop();
                poll->deleteLater();
                auto* list = modal->findChild<VkTouchableListView*>(QStringLiteral("choices"));
                QVERIFY(list);
                offered.clear();
                for (int i = 0; i < list->model()->rowCount(); ++i)
                    offered << list->model()->index(i, 0).data().toString();
                if (row >= 0)
                    touch(list, row);
                QTest::mouseClick(
                    modal->findChild<QPushButton*>(QLatin1String(row >= 0 ? "btOK" : "btCancel")),
                    Qt::LeftButton);
            });
            poll->start();
        };
        // Cancelling offers both checks and leaves the selection open.
        answer(-1);
        touch(dialog.tableView(1), 1);
        QCOMPARE(offered.size(), 2);
        QVERIFY(dialog.isVisible());
        // Row 1 is the new check, so the selection returns its id with table 2.
        answer(1);
        touch(dialog.tableView(1), 1);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.selectedTableId(), qint64(r.table.value(QStringLiteral("2"))));
        QCOMPARE(dialog.selectedSaleId(), second);
        QVERIFY2(offered.at(0).startsWith(QStringLiteral("Adisyon #")), qPrintable(offered.at(0)));
    }
};

QTEST_MAIN(TstTableSelection)
#include "tst_tableselection.moc"
