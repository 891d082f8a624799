// The sale screen with its real widgets on the offscreen platform: what the cashier waits for.
#include "vkscreenbench.h"

#include "component/vkiconpainter.h"
#include "core/appsettings.h"
#include "core/db.h"
#include "core/theme.h"
#include "core/vkcodes.h"
#include "data/customerdao.h"
#include "data/rdtoproduct.h"
#include "data/sectiontabledao.h"
#include "data/userdao.h"
#include "device/devicefactory.h"
#include "devsim/devicesimulator.h"
#include "devsim/simmodel.h"
#include "main/loginview.h"
#include "main/tablesaleselection.h"
#include "main/vkmainwindow.h"
#include "main/vknavlists.h"
#include "main/vkproductnavigator.h"
#include "main/vksaleditemlistview.h"
#include "main/vksectiontablelistview.h"
#include "repository/irepository.h"
#include "repository/repositoryfactory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

// Converts the timer's nanosecond count to milliseconds as a double, so results below one
// millisecond keep their fraction.
double elapsedMs(const QElapsedTimer& t)
{
    return t.nsecsElapsed() / 1e6;
}

// Takes the samples by value, so sorting leaves the caller's vector in its order. With an even
// count it returns the upper middle element: four samples give index 2. No samples give 0.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void report(const char* name, double value, double limit)
{
    // Only a value strictly below the limit prints "ok". A value equal to the limit is reported as
    // MISSED. The flush pushes each line out at once, even when stdout is a pipe.
    std::printf("%-56s %10.2f ms  (limit %.0f ms) %s\n", name, value, limit, value < limit ? "ok" : "MISSED");
    std::fflush(stdout);
}

void applyTheme()
{
    VkIconPainter::instance().init();
    // The font comes from the application's resources. If the resource cannot be opened, the
    // application font is left unchanged and only the style sheet is applied.
    QFile font(QStringLiteral(":/fonts/Lato-Regular"));
    if (font.open(QIODevice::ReadOnly)) {
        const int id = QFontDatabase::addApplicationFontFromData(font.readAll());
        QFont f(QFontDatabase::applicationFontFamilies(id).value(0));
        f.setPointSizeF(11);
        QApplication::setFont(f);
    }
    // The style sheet is processed at size 11, the same point size as the font set above.
    qApp->setStyleSheet(Theme::process(Theme::load(QStringLiteral("dark")), 11));
}

// Valid EAN-13 codes, as a scanner reads them from packaged goods.
QString barcodeOf(int n)
{
    // Builds a 12-digit body: the prefix and n zero-padded to nine digits. The check digit below
    // reads only the first 12 characters, so n must stay below 1,000,000,000 to give a 13-digit
    // code.
    const QString base = QStringLiteral("869%1").arg(n, 9, 10, QLatin1Char('0'));
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += (base.at(i).unicode() - '0') * (i % 2 == 0 ? 1 : 3);
    return base + QString::number((10 - sum % 10) % 10);
}

// Ten categories of `groupsPerCategory` groups of `perGroup` products.
ImportSource catalogue(int groupsPerCategory, int perGroup)
{
    ImportSource s;
    s.code = QStringLiteral("SCREEN");
    s.name = QStringLiteral("Screen");
    // n runs across all categories and groups, so every product gets a distinct barcode from
    // barcodeOf(0) up to the total count minus one.
    int n = 0;
    for (int c = 0; c < 10; ++c) {
        ImportCategory cat;
        cat.name = QStringLiteral("Kategori %1").arg(c);
        for (int g = 0; g < groupsPerCategory; ++g) {
            ImportGroup grp;
            grp.name = QStringLiteral("Grup %1-%2").arg(c).arg(g);
            for (int i = 0; i < perGroup; ++i, ++n) {
                ImportProduct p;
                p.product.barcode = barcodeOf(n);
                p.product.name = QStringLiteral("Ürün %1").arg(n);
                p.product.unit = QStringLiteral("Adet");
                // Prices repeat every 50,000 products. n = 0 and n = 50,000 both cost 100.
                p.product.price = 100 + n % 50000;
                p.product.tax_rate = 10;
                grp.products.push_back(std::move(p));
            }
            cat.groups.push_back(std::move(grp));
        }
        s.categories.push_back(std::move(cat));
    }
    return s;
}

// The table selection of a restaurant of 10 sections with 20 tables each, half of them open.
int runTableSelectionBench(QWidget& window)
{
    IRepository* repo = Repository::current();
    const QString conn = QStringLiteral("main");
    std::vector<qint64> openSales;
    {
        SectionTableDao dao(conn);
        for (int s = 0; s < 10; ++s) {
            SectionTableEntity section;
            section.type = 10;
            section.name = QStringLiteral("Bölüm %1").arg(s + 1);
            // The section's id becomes the parentId of each of its 20 tables. That gives 200
            // tables, numbered 1 to 200 across sections.
            const int sectionId = dao.insert(section);
            for (int t = 0; t < 20; ++t) {
                SectionTableEntity table;
                table.parentId = sectionId;
                table.type = 70;
                table.name = QString::number(s * 20 + t + 1);
                const int tableId = dao.insert(table);
                // Even tables get an open sale: 10 per section, 100 in all. Each sale starts with
                // one line and three more are added, so each holds four lines. The product is
                // barcodeOf(t), so only even codes 0 to 18 are used.
                if (t % 2 == 0) {
                    std::unique_ptr<RDtoProduct> p = repo->findProduct(barcodeOf(t), false);
                    LineValues v = pricedLine(*p, QuantityOne);
                    v.sectionTableId = tableId;
                    auto sale = repo->startSale(SaleType::Sale, QStringLiteral("T1"), nullptr, *p, v);
                    const bool skip = true;
                    for (int i = 1; i < 4; ++i)
                        repo->addSaleItem(*sale, *p, -1, v, &skip);
                    openSales.push_back(sale->id);
                }
            }
        }
        // One commit after all 10 sections, 200 tables and 100 sales, so the timed part below
        // reads committed data.
        repo->commit(true);
    }
    std::vector<double> opens;
    for (int i = 0; i < 10; ++i) {
        QElapsedTimer t;
        t.start();
        // Each of the ten samples covers building, showing and painting a new dialog. The row
        // check fails the whole bench with exit code 2 if the first section does not show all 20
        // tables.
        TableSaleSelection dialog(repo, -1, &window);
        dialog.show();
        QApplication::processEvents();
        dialog.repaint();
        opens.push_back(elapsedMs(t));
        if (dialog.tableView(0)->model()->rowCount() != 20) {
            std::fprintf(stderr, "the first section shows %d tables\n",
                         dialog.tableView(0)->model()->rowCount());
            return 2;
        }
        dialog.close();
        QApplication::processEvents();
    }
    report("open table selection, 200 tables/10 sections (median)", median(opens), 100);
    report("open table selection, 200 tables/10 sections (worst)",
           *std::max_element(opens.begin(), opens.end()), 100);

    TableSaleSelection dialog(repo, -1, &window);
    dialog.show();
    QApplication::processEvents();
    VkSectionTableListView* grid = dialog.tableView(0);
    std::vector<double> refreshes, idle;
    for (int i = 0; i < 20; ++i) {
        // openSales is filled in table order, so its first ten entries are the open tables of the
        // first section. i % 10 therefore only touches sales that the grid of tableView(0) shows.
        // Each of the 20 rounds adds one line before polling.
        auto sale = repo->loadSale(openSales.at(size_t(i % 10)));
        std::unique_ptr<RDtoProduct> p = repo->findProduct(barcodeOf(i), false);
        const bool skip = true;
        repo->addSaleItem(*sale, *p, -1, pricedLine(*p, QuantityOne), &skip);
        QElapsedTimer t;
        t.start();
        // The refresh sample covers the poll, the queued events and a forced viewport repaint
        // together.
        dialog.pollChanges();
        QApplication::processEvents();
        grid->viewport()->repaint();
        refreshes.push_back(elapsedMs(t));
        // The second poll follows straight after the first with no new line in between. It is
        // timed alone as the idle case.
        t.restart();
        dialog.pollChanges(); // nothing changed: one marker query
        idle.push_back(elapsedMs(t));
    }
    report("tiles refresh after another terminal's line (median)", median(refreshes), 20);
    report("tiles refresh after another terminal's line (worst)",
           *std::max_element(refreshes.begin(), refreshes.end()), 20);
    report("table change poll without a change (median)", median(idle), 5);
    dialog.close();

    // The customers tab searches on every key: 10,000 customers, a two-letter and a longer filter.
    {
        CustomerDao dao(conn);
        const char* words[] = {"Ayşe", "Işık", "Çiçek", "İpek", "Öztürk", "Güneş", "Şahin", "Yıldız"};
        // Codes run M00000 to M09999. Titles pair words[i % 8] with words[(i / 8) % 8], giving 64
        // combinations. For example, i = 9 gives words[1] twice.
        for (int i = 0; i < 10000; ++i) {
            CustomerEntity c;
            c.code = QStringLiteral("M%1").arg(i, 5, 10, QLatin1Char('0'));
            c.customer_number = QString::number(100000 + i);
            c.title_address = QStringLiteral("%1 %2 Ltd. Şti. %3")
                                  .arg(QString::fromUtf8(words[i % 8]), QString::fromUtf8(words[(i / 8) % 8]))
                                  .arg(i);
            dao.insert(c);
        }
        repo->commit(true);
    }
    std::vector<double> searches;
    // Three filters, five runs each: 15 samples, each asking for at most 200 results. The worst
    // case is allowed 100 ms against 50 ms for the median.
    for (const QString& filter :
         {QStringLiteral("ış"), QStringLiteral("öztürk şahin"), QStringLiteral("1234")}) {
        for (int i = 0; i < 5; ++i) {
            std::vector<CustomerEntity> found;
            QElapsedTimer t;
            t.start();
            repo->customers(found, filter, 200);
            searches.push_back(elapsedMs(t));
        }
    }
    report("customer search, 10,000 customers (median)", median(searches), 50);
    report("customer search, 10,000 customers (worst)", *std::max_element(searches.begin(), searches.end()),
           100);
    return 0;
}

} // namespace

// The counter's devices over real pseudo-terminals: the scanner simulator's code to its line painted,
// and a stable weight from the scale simulator to the weighed line's quantity painted.
bool runCounterDeviceBench(VkMainWindow& window, int count)
{
    auto* list = window.findChild<VkSaledItemListView*>(QStringLiteral("listSaledItems"));
    DeviceSimulator scanner(createSimModel(QStringLiteral("scanner-perkon")), DeviceSimulator::Options());
    DeviceSimulator scale(createSimModel(QStringLiteral("scale-toledo")), DeviceSimulator::Options());
    // Both models and ports are written before releaseDevices and connectBarcode are called. The
    // reconnection therefore happens after the simulators' port addresses are in the settings.
    AppSettings::setValue(SettingKey::barcodeModel, QStringLiteral("PERKON_PS4200"));
    AppSettings::setValue(SettingKey::barcodePort, scanner.portAddress());
    AppSettings::setValue(SettingKey::scaleModel, QStringLiteral("DL_MTOLEDO8300"));
    AppSettings::setValue(SettingKey::scalePort, scale.portAddress());
    releaseDevices();
    window.connectBarcode();

    // Runs the event loop in waits of up to 5 ms until the list reaches the given row count or
    // 2,000 ms pass. It answers whether the count was reached.
    const auto waitForRows = [list](int rows) {
        QElapsedTimer limit;
        limit.start();
        while (list->model()->rowCount() < rows && limit.elapsed() < 2000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        return list->model()->rowCount() >= rows;
    };
    std::vector<double> scans;
    for (int i = 0; i < count; ++i) {
        const int rows = list->model()->rowCount();
        QElapsedTimer t;
        // The sample includes the simulator's write, the device reading it over the
        // pseudo-terminal, and the wait for the new row. Codes from 3000 upward exist in both
        // catalogue sizes.
        t.start();
        scanner.command(QStringLiteral("scan ") + barcodeOf(3000 + i));
        if (!waitForRows(rows + 1)) {
            std::fprintf(stderr, "scanned code %d did not add a line\n", i);
            return false;
        }
        list->viewport()->repaint();
        scans.push_back(elapsedMs(t));
    }
    report("scanner simulator code to line painted (median)", median(scans), 16);

    std::unique_ptr<RDtoProduct> weighed = Repository::current()->findProduct(barcodeOf(4000), false);
    // sale_type is changed only on this loaded copy, which is handed to addItem on each round.
    weighed->sale_type = QStringLiteral("E");
    std::vector<double> weights;
    for (int i = 0; i < count; ++i) {
        // Each round sends a different weight, 250 + i grams. A weight left over from the previous
        // round would therefore fail the quantity check. The weight is sent before the timer
        // starts, so only ringing up the product and painting are timed.
        const int grams = 250 + i;
        scale.command(QStringLiteral("weight %1").arg(grams));
        const int rows = list->model()->rowCount();
        QElapsedTimer t;
        t.start();
        // A weighed product rung up without a weight, as from a menu key: the scale gives it.
        QString code = weighed->barcode;
        if (window.addItem(-1, 2, code, weighed.get(), 0, -1, 0, false, -1, QString(), QString()))
            window.fireSaleChanged(false, true);
        QApplication::processEvents();
        list->viewport()->repaint();
        weights.push_back(elapsedMs(t));
        // The check expects the newly weighed line to be the first entry of the sale's items.
        if (list->model()->rowCount() != rows + 1 ||
            window.sale()->items.first()->initial_quantity != grams) {
            std::fprintf(stderr, "weight %d did not become the quantity\n", grams);
            return false;
        }
    }
    report("stable weight to the quantity shown (median)", median(weights), 50);
    // Device settings are removed and the devices released, so the table bench that follows runs
    // without the simulators.
    AppSettings::remove(SettingKey::barcodeModel);
    AppSettings::remove(SettingKey::scaleModel);
    releaseDevices();
    return true;
}

int runScreenBench(bool quick)
{
    applyTheme();
    // Ten categories of 1,000-product groups: one group each gives 10,000 products, ten groups
    // give 100,000.
    const int groupsPerCategory = quick ? 1 : 10; // 1,000 products per group: 10,000 or 100,000 in all
    // These settings are written before the repository is opened, so the import below and the
    // window later use the same SQLite database and terminal.
    AppSettings::setValue(SettingKey::repositoryType, RepositoryType::SingleSqlite);
    AppSettings::setValue(SettingKey::backofficeType, BackOfficeType::Demo);
    AppSettings::setValue(SettingKey::databaseName, QStringLiteral("screen.db"));
    AppSettings::setValue(SettingKey::terminalId, QStringLiteral("T1"));
    AppSettings::setValue(SettingKey::osdKeyboardEnabled, false);

    {
        IRepository* repo = Repository::openRepository(QStringLiteral("main"), true);
        repo->createSchema();
        QElapsedTimer t;
        t.start();
        // The import time also covers building the catalogue in memory.
        repo->importMenu(catalogue(groupsPerCategory, 1000));
        UserEntity cashier;
        cashier.code = QStringLiteral("kasiyer");
        cashier.name = QStringLiteral("Kasiyer");
        cashier.type = 1;
        cashier.authorizationLevel = QStringLiteral("K");
        cashier.password = QStringLiteral("507318"); // the import stores its hash
        repo->importUsers({cashier}, {});
        repo->commit(true);
        std::printf("catalogue of %d products imported in %.0f ms\n", groupsPerCategory * 10000,
                    elapsedMs(t));
        // The import's repository is closed. The window opens the repository again itself, and
        // that opening falls inside the start-up time.
        Repository::closeRepository();
    }

    // Start-up: window, repository, login dialog on screen; then menu and open sale.
    double toLogin = 0, toMenu = 0;
    QElapsedTimer start;
    start.start();
    VkMainWindow window;
    // The handler captures start by reference. toLogin is therefore measured from before the
    // window is built until the login dialog is painted. The handler answers true when login
    // returns an empty value.
    window.setLoginHandler([&](QWidget* parent) {
        LoginView dialog(parent);
        dialog.show();
        QApplication::processEvents();
        dialog.repaint();
        toLogin = elapsedMs(start);
        dialog.close();
        return Repository::current()->login(QStringLiteral("kasiyer"), QStringLiteral("507318")).isEmpty();
    });
    window.resize(1280, 800);
    window.show();
    QApplication::processEvents();
    window.initialize();
    QApplication::processEvents();
    window.repaint();
    toMenu = elapsedMs(start);
    std::printf("\n%-56s %10s\n", "screen case", "time");
    report(quick ? "start-up to the login dialog, 10,000 products"
                 : "start-up to the login dialog, 100,000 products",
           toLogin, 1000);
    report(quick ? "start-up to the menu on screen, 10,000 products"
                 : "start-up to the menu on screen, 100,000 products",
           toMenu, 250);

    // Opening groups of 1,000 products: first visit (pictures asked) and a later one.
    auto* nav = window.findChild<VkProductNavigator*>(QStringLiteral("productNavigator"));
    // Only the first category's groups are timed. In the quick run that is one group.
    const RDtoProductCategory* category = window.menu()->categories.first();
    std::vector<double> first, again;
    // Pass 0 fills first and pass 1 fills again. With one group per category, each pass also adds
    // nine back-and-forth samples to again. The quick run thus ends with 1 first-visit sample and
    // 19 later ones. The full run ends with 10 of each.
    for (int pass = 0; pass < 2; ++pass) {
        for (RDtoProductGroup* group : category->groups) {
            QElapsedTimer t;
            t.start();
            nav->onGroupClick(group);
            QApplication::processEvents();
            nav->productView()->viewport()->repaint();
            (pass == 0 ? first : again).push_back(elapsedMs(t));
        }
        // Back and forth between two groups when the category has only one.
        if (category->groups.size() == 1)
            for (int i = 0; i < 9; ++i) {
                // This switch to a group of the second category is not timed. Only the return is
                // timed.
                nav->onGroupClick(window.menu()->categories.at(1)->groups.first());
                QElapsedTimer t;
                t.start();
                nav->onGroupClick(category->groups.first());
                QApplication::processEvents();
                nav->productView()->viewport()->repaint();
                again.push_back(elapsedMs(t));
            }
    }
    report("open a group of 1,000 products, first visit (worst)",
           *std::max_element(first.begin(), first.end()), 50);
    report("open a group of 1,000 products, again (worst)", *std::max_element(again.begin(), again.end()),
           50);

    // A scanned code to its line painted, on a sale that holds 500 lines already.
    {
        // The block's scope frees the local product and sale copies before window.initialize
        // reloads the open sale. The sale ends with 500 lines from codes 0 to 499.
        IRepository* repo = Repository::current();
        std::unique_ptr<RDtoProduct> p = repo->findProduct(barcodeOf(0), false);
        std::unique_ptr<RDtoSale> sale = repo->startSale(SaleType::CounterSale, QStringLiteral("T1"), nullptr,
                                                         *p, pricedLine(*p, QuantityOne));
        const bool skip = true;
        for (int i = 1; i < 500; ++i) {
            p = repo->findProduct(barcodeOf(i), false);
            repo->addSaleItem(*sale, *p, -1, pricedLine(*p, QuantityOne), &skip);
        }
    }
    window.initialize();
    auto* list = window.findChild<VkSaledItemListView*>(QStringLiteral("listSaledItems"));
    std::printf("sale on screen: %d lines\n", list->model()->rowCount());
    std::vector<double> scans;
    const int count = quick ? 50 : 200;
    for (int i = 0; i < count; ++i) {
        const int rows = list->model()->rowCount();
        QElapsedTimer t;
        t.start();
        // Codes from 1000 upward are not yet in the sale, so each scan must add a row. That is
        // checked after every sample.
        window.barcodeRead(barcodeOf(1000 + i));
        QApplication::processEvents();
        list->viewport()->repaint();
        scans.push_back(elapsedMs(t));
        if (list->model()->rowCount() != rows + 1) {
            std::fprintf(stderr, "scan %d did not add a line\n", i);
            return 2;
        }
    }
    // The share of the screen: the same refresh and paint without the database.
    std::vector<double> redraws;
    for (int i = 0; i < 50; ++i) {
        QElapsedTimer t;
        t.start();
        // No barcode or database work happens here, so the gap between this median and the scan
        // median is the share spent outside the screen.
        window.refreshHeader();
        QApplication::processEvents();
        list->viewport()->repaint();
        redraws.push_back(elapsedMs(t));
    }
    std::printf("  of which the list and header redraw (median of 50): %.2f ms\n", median(redraws));
    report("scan to line painted, sale of 500+ lines (median)", median(scans), 16);
    report("scan to line painted, sale of 500+ lines (worst)", *std::max_element(scans.begin(), scans.end()),
           50);
    // The device bench runs on the same window and sale. After it, the table bench's result
    // becomes the exit code.
    if (!runCounterDeviceBench(window, quick ? 30 : 100))
        return 2;
    const int tables = runTableSelectionBench(window);
    Repository::closeRepository();
    return tables;
}
