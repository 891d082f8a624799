/*
 * Drives the SQL repository end to end against each database dialect the fixture offers: schema
 * creation, demo and hand-built menu imports, logins, sales and their totals. Most tests open a
 * fresh connection with DbFixture::openFresh, build an RPBaseSql on it and call createSchema
 * before exercising the repository's public calls. Results are checked through the repository and
 * also through raw QSqlQuery reads on the same connection. Process-wide state is set once in
 * initTestCase: scripted prompts, terminal T1 and the HTTP route for demo content. The login
 * throttle is cleared before every test. Raw SQL plants states the repository would not create
 * itself, such as printed marks, orphan groups or switched-off categories.
 */
#include "backoffice/bcdemo.h"
#include "core/appsettings.h"
#include "core/db.h"
#include "core/serviceaccount.h"
#include "core/vkexception.h"
#include "core/vklocale.h"
#include "data/rdtoproduct.h"
#include "data/saleitemdao.h"
#include "data/session.h"
#include "repository/loginthrottle.h"
#include "repository/repositoryfactory.h"
#include "repository/rpbasesql.h"
#include "support/dbfixture.h"
#include "support/httptestserver.h"
#include "support/scriptedprompt.h"
#include "support/vktestenv.h"
#include "writermenu.h"

#include <QFile>
#include <QSqlQuery>
#include <QtTest>

// Run by QTEST_GUILESS_MAIN. The data-driven slots get one row per dialect, either from
// DbFixture::dialectRows or from their own _data slot, which fills the "conn" column.
class TstRepository : public QObject
{
    Q_OBJECT
    VkTestEnv env;
    // Serves the demo content over loopback HTTP, so the demo import is tested from a content
    // server as well as from the built-in resources. Its route is registered in initTestCase.
    HttpTestServer server;
    // Installed once in initTestCase. factoryRules counts its "warning" entries to tell a driver
    // refusal from a failed connection.
    ScriptedPrompt* prompt = nullptr;

    // Reads the bundled demo JSON from the Qt resources. When the resource cannot be opened it
    // yields an empty array, and the HTTP route then serves nothing.
    static QByteArray demoBytes()
    {
        QFile f(QStringLiteral(":/_demo/demo_rst.json"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        // Installed before anything can prompt, so dialogs raised by the repository are recorded
        // instead of shown.
        prompt = ScriptedPrompt::install();
        // T1 is the terminal the throttle log and the sales refer to.
        // wrongPasswordsSlowTheNextAttempt switches it to T2 for one login and then back.
        AppSettings::setValue(SettingKey::terminalId, QStringLiteral("T1"));
        // The route uses the same bytes at the same path as the resource, so both rows of
        // emptyDatabaseToCommittedSale import identical content and share the same expected
        // counts.
        server.setRoute("/_demo/demo_rst.json", demoBytes());
        VK_INIT_DIALECTS(env.dir());
    }
    // A throttle installed by an earlier test, with its fake clock, would otherwise keep counting
    // wrong passwords in the next test.
    void init() { LoginThrottle::setInstance(nullptr); }
    void cleanupTestCase() { DbFixture::closeDialects(); }

    // Each dialect runs twice: the "built-in content" row reads the demo from resources and the
    // "content server" row fetches it over HTTP.
    void emptyDatabaseToCommittedSale_data()
    {
        QTest::addColumn<QString>("conn");
        QTest::addColumn<bool>("overHttp");
        for (const QString& c : DbFixture::dialects()) {
            QTest::newRow(qPrintable(c + " built-in content")) << c << false;
            QTest::newRow(qPrintable(c + " content server")) << c << true;
        }
    }
    void emptyDatabaseToCommittedSale()
    {
        QFETCH(QString, conn);
        QFETCH(bool, overHttp);
        // "qrc:" points the demo import at the resources, and the server's base URL points it at
        // the loopback route registered in initTestCase.
        AppSettings::setValue(SettingKey::demoContentUrl,
                              overHttp ? server.baseUrl() : QStringLiteral("qrc:"));
        // openFresh returns the connection name to use from here on. An empty name means the
        // dialect could not be opened.
        conn = DbFixture::openFresh(conn, env.dir());
        QVERIFY(!conn.isEmpty());
        RPBaseSql repo(conn);
        repo.createSchema();
        QVERIFY(repo.isInitialized());
        BcDemo demo(&repo);
        demo.importUsers();
        repo.commit(true);
        demo.importMenu();
        QCOMPARE(AppSettings::getString(SettingKey::lastActiveUser), QStringLiteral("kasiyer"));
        QCOMPARE(repo.activeUserCount(), 4);

        // An empty string from login means success; any other string is the refusal shown to the
        // user. After the refusal no user is active, and after success the session key is
        // "1.kasiyer".
        QCOMPARE(repo.login(QStringLiteral("kasiyer"), QStringLiteral("wrong")),
                 QStringLiteral("Invalid credentials"));
        QVERIFY(!Session::activeUser());
        QCOMPARE(repo.login(QStringLiteral("kasiyer"), QStringLiteral("507318")), QString());
        QCOMPARE(Session::activeUserKey(), QStringLiteral("1.kasiyer"));

        // The demo menu has seven categories and 81 products. The first product of the first group
        // of the first category is the soup used below.
        auto menu = repo.loadMenu();
        QCOMPARE(menu->group_code, QStringLiteral("DEMO"));
        QCOMPARE(menu->categories.size(), 7);
        QCOMPARE(menu->categories[0]->name, QStringLiteral("Çorbalar"));
        QCOMPARE(menu->categories[0]->groups[0]->products[0]->name, QStringLiteral("Mercimek Çorbası"));
        QCOMPARE(menu->productCount(), 81);

        // Products are looked up by the barcodes the loaded menu carries, so the menu and the
        // look-up must agree on which product is meant.
        auto soup = repo.findProduct(menu->categories[0]->groups[0]->products[0]->barcode, false);
        auto kebab = repo.findProduct(menu->categories[1]->groups[0]->products[0]->barcode, false);
        auto raki = repo.findProduct(menu->categories[5]->groups[2]->products[0]->barcode, false);
        QVERIFY(soup && kebab && raki);
        // Prices are integers in the smallest currency unit, so 12000 is 120.00. Tax rates are
        // whole percentages.
        QCOMPARE(soup->price, 12000);
        QCOMPARE(soup->tax_rate, 10); // percent, as sale lines use it
        QCOMPARE(raki->tax_rate, 20);

        // Quantities are in thousandths: 1000 is one portion and 2000 is two. startSale opens the
        // sale and its first line in one call.
        auto sale = repo.startSale(10, QStringLiteral("T1"), nullptr, *soup, pricedLine(*soup, 1000));
        QCOMPARE(sale->items.size(), 1);
        // addSaleItem returns the new line's id, positive on success. Lines are held newest first,
        // so the soup is now the last item.
        QVERIFY(repo.addSaleItem(*sale, *kebab, -1, pricedLine(*kebab, 2000)) > 0);
        QCOMPARE(sale->items.first()->product_barcode, kebab->barcode); // newest first
        // Merging one more soup returns the existing soup line's id instead of adding a line.
        const qint64 merged = repo.mergeSaleItem(sale->id, QString(), soup->barcode, 0, 1000);
        QCOMPARE(merged, sale->items.last()->id);
        QVERIFY(repo.addSaleItem(*sale, *raki, -1, pricedLine(*raki, 1000)) > 0);
        // changeItemQuantity adds the given thousandths to the line and returns its id. The soup
        // line goes from two portions to three.
        QCOMPARE(repo.changeItemQuantity(merged, 1000), merged); // three soups now
        // Worked totals: soup 3 × 12000 = 36000, kebab 2 × 42000 = 84000, raki 19000, together
        // 139000. VAT is taken out of the gross amount: 36000 × 10 / 110 = 3272.73, 84000 × 10 /
        // 110 = 7636.36, and 19000 × 20 / 120 = 3166.67.
        const qint64 expected = 3 * 12000 + 2 * 42000 + 19000;
        // VAT stored ×100 per line, as the shared format has it: 3272.73 + 7636.36 + 3166.67.
        const qint64 expectedVat = 327273 + 763636 + 316667;

        // What was committed is what another connection reads.
        repo.rollback();
        // After the rollback only committed data is left, so this load proves that each step above
        // committed its own work. Passing -1 must load the open sale just started.
        auto loaded = repo.loadSale(-1);
        QVERIFY(loaded);
        QCOMPARE(loaded->id, sale->id);
        QCOMPARE(loaded->items.size(), 3);
        qint64 sum = 0, vat = 0;
        // The lines are summed apart from the header fields, so a header total out of step with
        // its lines fails even when each looks plausible.
        for (const RDtoSaleItem* i : loaded->items) {
            sum += i->amount;
            vat += i->vat_total;
        }
        QCOMPARE(sum, expected);
        QCOMPARE(vat, expectedVat);
        QCOMPARE(loaded->amount, expected);
        QCOMPARE(loaded->items_amount, expected);
        QCOMPARE(loaded->vat_total, expectedVat);
        QCOMPARE(loaded->started_by, QStringLiteral("1.kasiyer"));
        QCOMPARE(loaded->document_number, sale->document_number);

        // The sale rows are deleted through the raw connection and committed, leaving no sales
        // behind on this connection.
        QSqlQuery q(QSqlDatabase::database(conn, false));
        for (const char* t : {"POS_SALE_ITEM", "POS_SALE"})
            q.exec(QStringLiteral("delete from %1").arg(QLatin1String(t)));
        repo.commit(true);
    }

    void factoryRules()
    {
        // Points the data directory at its own folder, so factory.db is created apart from the
        // fixture databases. It is set back to env.dir() at the end.
        Db::setDataDirectory(env.path(QStringLiteral("factory")));
        QDir().mkpath(env.path(QStringLiteral("factory")));
        AppSettings::setValue(SettingKey::databaseName, QStringLiteral("factory.db"));
        // A repository type the factory does not know is refused. The failed attempt leaves no
        // "main" connection registered.
        QVERIFY(!Repository::openRepository(QStringLiteral("main"), false, 5)); // no such type
        QVERIFY(!QSqlDatabase::contains(QStringLiteral("main")));
        // With false as the second argument, a database without a schema is refused too. With true
        // it opens and becomes Repository::current().
        QVERIFY(!Repository::openRepository(QStringLiteral("main"), false, 0)); // no schema yet
        QVERIFY(!QSqlDatabase::contains(QStringLiteral("main")));
        IRepository* repo = Repository::openRepository(QStringLiteral("main"), true, 0);
        QVERIFY(repo);
        QCOMPARE(Repository::current(), repo);
        repo->createSchema();
        // Once createSchema has run, the same call without permission to create succeeds.
        QVERIFY(Repository::openRepository(QStringLiteral("main"), false, 0));
        // A server that answers, so the refusal below comes from the driver check, not a failed connection.
        if (DbFixture::postgresConfigured()) {
            AppSettings::setValue(SettingKey::databaseType, QStringLiteral("QPSQL"));
            AppSettings::setValue(SettingKey::databaseHost, qEnvironmentVariable("VK_PGHOST"));
            AppSettings::setValue(SettingKey::databasePort, qEnvironmentVariable("VK_PGPORT"));
            AppSettings::setValue(SettingKey::databaseUser, qEnvironmentVariable("VK_PGUSER"));
            AppSettings::setValue(SettingKey::databaseName, QStringLiteral("postgres"));
            // Clears any given-up state, so the attempt below really reaches the driver check.
            Db::resetConnectionGivenUp();
            // Warnings are counted before the attempt. An unchanged count afterwards shows the
            // refusal came without any connection failure being reported.
            const int warnings = prompt->count(QStringLiteral("warning"));
            QVERIFY(!Repository::openRepository(QStringLiteral("main"), true, 0)); // this type is SQLite only
            QVERIFY(!Repository::current());
            QVERIFY(!QSqlDatabase::contains(QStringLiteral("main")));
            QCOMPARE(prompt->count(QStringLiteral("warning")),
                     warnings); // no failed connection: the driver decided
            // The PostgreSQL settings are removed and the given-up state is cleared again, so
            // later code opens SQLite as before.
            for (SettingName k : {SettingKey::databaseType, SettingKey::databaseHost,
                                  SettingKey::databasePort, SettingKey::databaseUser})
                AppSettings::remove(k);
            Db::resetConnectionGivenUp();
        }
        Db::setDataDirectory(env.dir());
    }

    void failuresOfTheLifecycle_data() { DbFixture::dialectRows(); }
    void failuresOfTheLifecycle()
    {
        QFETCH(QString, conn);
        conn = DbFixture::openFresh(conn, env.dir());
        RPBaseSql repo(conn);
        repo.createSchema();
        // The service account logs in with an empty user code and its password. The password is
        // cleared again at once, so no later login inherits it.
        ServiceAccount::setPassword(QStringLiteral("480317"));
        QCOMPARE(repo.login(QString(), QStringLiteral("480317")), QString());
        ServiceAccount::setPassword(QString());
        RDtoProduct free;
        free.barcode = QStringLiteral("FREE");
        free.name = QStringLiteral("Bedava");
        free.unit = QStringLiteral("Adet");
        free.department_code = QStringLiteral("D1");
        // A zero-priced first line is refused, and no empty sale stays behind.
        try {
            repo.startSale(10, QStringLiteral("T1"), nullptr, free, pricedLine(free, 1000));
            QFAIL("no exception");
        } catch (const VkException& e) {
            QCOMPARE(e.message, QStringLiteral("Unable to add sale item"));
        }
        // A raw count on the same connection confirms the refused start left no POS_SALE row and
        // no open transaction, and that loadSale(-1) finds nothing.
        QSqlQuery q(QSqlDatabase::database(conn, false));
        q.exec(QStringLiteral("select count(*) from POS_SALE"));
        q.next();
        QCOMPARE(q.value(0).toInt(), 0);
        QVERIFY(!Db::inTransaction(conn));
        QVERIFY(!repo.loadSale(-1));

        // With a price set the start succeeds. Its only line is then stamped as kitchen-printed by
        // raw SQL and committed.
        free.price = 500;
        auto sale = repo.startSale(10, QStringLiteral("T1"), nullptr, free, pricedLine(free, 1000));
        const qint64 line = sale->items.first()->id;
        q.exec(QStringLiteral("update POS_SALE_ITEM set kitchen_printed_at='2024-01-01 10:00:00' where id=%1")
                   .arg(line));
        repo.commit(true);
        // Merging into a line already printed for the kitchen is refused with -1, leaving the
        // printed line as it was.
        QCOMPARE(repo.mergeSaleItem(sale->id, QString(), QStringLiteral("FREE"), 0, 1000), qint64(-1));
        // A group whose category is missing cannot be placed.
        q.exec(QStringLiteral(
            "insert into POS_MENU_GROUP (group_code,name,group_path,sub_group) values ('R','Kök','R.',0),('X-1','Yetim','R.X.X-1.',1)"));
        try {
            repo.loadMenu();
            QFAIL("no exception");
        } catch (const VkException& e) {
            QCOMPARE(e.message, QStringLiteral("Kategori X bulunamadı"));
        }
        // The planted groups and the sale are removed, so the rows do not outlive this test.
        q.exec(QStringLiteral("delete from POS_MENU_GROUP where group_code in ('R','X-1')"));
        q.exec(QStringLiteral("delete from POS_SALE_ITEM"));
        q.exec(QStringLiteral("delete from POS_SALE"));
    }

    // Ten siblings and more: the back office's order, not the order of the paths as text.
    void menuKeepsTheBackOfficeOrder_data() { DbFixture::dialectRows(); }
    void menuKeepsTheBackOfficeOrder()
    {
        QFETCH(QString, conn);
        conn = DbFixture::openFresh(conn, env.dir());
        RPBaseSql repo(conn);
        repo.createSchema();
        // Every product gets price 100 and tax 10; only the code and the name vary.
        auto product = [](const QString& barcode, const QString& name) {
            ImportProduct p;
            p.product.barcode = barcode;
            p.product.name = name;
            p.product.price = 100;
            p.product.tax_rate = 10;
            return p;
        };
        ImportSource s;
        s.code = QStringLiteral("BO");
        // Builds twelve categories, K0 to K11. The first has twelve groups, G0 to G11, and the
        // others have one group each. Every group holds one product, giving 12 + 11 = 23 products.
        // Ordering the paths as text would place K10 and K11 between K1 and K2.
        for (int i = 0; i < 12; ++i) {
            ImportCategory c;
            c.name = QStringLiteral("K%1").arg(i);
            for (int j = 0; j < (i == 0 ? 12 : 1); ++j) {
                ImportGroup g;
                g.name = QStringLiteral("G%1").arg(j);
                const QString code = QStringLiteral("P%1-%2").arg(i).arg(j);
                g.products.push_back(product(code, code));
                c.groups.push_back(std::move(g));
            }
            s.categories.push_back(std::move(c));
        }
        repo.importMenu(s);
        auto menu = repo.loadMenu();
        QStringList categories, groups;
        for (const RDtoProductCategory* c : qAsConst(menu->categories))
            categories << c->name;
        for (const RDtoProductGroup* g : qAsConst(menu->categories.at(0)->groups))
            groups << g->name;
        QCOMPARE(categories.join(QLatin1Char(',')), QStringLiteral("K0,K1,K2,K3,K4,K5,K6,K7,K8,K9,K10,K11"));
        QCOMPARE(groups.join(QLatin1Char(',')), QStringLiteral("G0,G1,G2,G3,G4,G5,G6,G7,G8,G9,G10,G11"));
        QCOMPARE(menu->productCount(), 23);

        // Within a group: the back office's place first, the name between equal places, whatever
        // order the rows were stored in.
        ImportSource one;
        one.code = QStringLiteral("BO");
        ImportCategory c;
        c.name = QStringLiteral("İçecek");
        ImportGroup g;
        g.name = QStringLiteral("Soğuk");
        for (const char* name : {"Zeytin", "Şalgam", "Ayran", "Limonata"})
            g.products.push_back(product(QString::fromUtf8(name).toUpper(), QString::fromUtf8(name)));
        c.groups.push_back(std::move(g));
        one.categories.push_back(std::move(c));
        // This second import uses the same source code BO. The assertions below rely on the loaded
        // menu's first category and group then being İçecek and Soğuk.
        repo.importMenu(one);
        QSqlQuery q(QSqlDatabase::database(conn, false));
        // Places are set as follows: LIMONATA 0, AYRAN and ŞALGAM tied at 1, and ZEYTIN 2. The
        // name settles the tie, so the order is Limonata, Ayran, Şalgam, Zeytin. Barcodes are the
        // upper-cased names, so Şalgam is stored as ŞALGAM.
        for (const auto& place : {std::make_pair("ZEYTIN", 2), std::make_pair("ŞALGAM", 1),
                                  std::make_pair("AYRAN", 1), std::make_pair("LIMONATA", 0)})
            QVERIFY(q.exec(QString::fromUtf8("update POS_MENU_GROUP_ITEM set order_no=%1 where barcode='%2'")
                               .arg(place.second)
                               .arg(QString::fromUtf8(place.first))));
        repo.commit(true);
        menu = repo.loadMenu();
        QStringList products;
        for (const RDtoProduct* p : qAsConst(menu->categories.at(0)->groups.at(0)->products))
            products << p->name;
        QCOMPARE(products.join(QLatin1Char(',')), QString::fromUtf8("Limonata,Ayran,Şalgam,Zeytin"));
    }

    // A menu of which no product can be stored would leave the till with nothing to sell: the import
    // is refused and the menu stays as it was, whatever makes the products unstorable.
    void unstorableImportKeepsMenu_data()
    {
        QTest::addColumn<QString>("conn");
        QTest::addColumn<QString>("flaw");
        // There is one row per dialect and flaw. The "one of each" row puts every flaw into one
        // import, one flaw per product.
        for (const QString& c : DbFixture::dialects())
            for (const char* flaw : {"code too long", "negative price", "VAT over 100", "control character",
                                     "blank code", "blank name", "one of each"})
                QTest::newRow(qPrintable(c + QLatin1Char(' ') + QLatin1String(flaw)))
                    << c << QString::fromLatin1(flaw);
    }
    void unstorableImportKeepsMenu()
    {
        QFETCH(QString, conn);
        QFETCH(QString, flaw);
        conn = DbFixture::openFresh(conn, env.dir());
        RPBaseSql repo(conn);
        repo.createSchema();
        // A storable menu is imported first. After the refused import it must still be the one
        // loaded, with group code C and 20 products.
        repo.importMenu(writerMenu());
        const QStringList flaws{"code too long",     "negative price", "VAT over 100",
                                "control character", "blank code",     "blank name"};
        ImportSource bad;
        bad.code = QStringLiteral("BAD");
        ImportCategory c;
        ImportGroup g;
        for (int i = 0; i < flaws.size(); ++i) {
            // In the "one of each" row, product i gets flaws[i]. In every other row all six
            // products share that row's flaw.
            const QString kind = flaw == QLatin1String("one of each") ? flaws.at(i) : flaw;
            ImportProduct p;
            // Each product gets a distinct code from B0 to B5, so products never clash on their
            // code alone.
            p.product.barcode = QStringLiteral("B%1").arg(i);
            p.product.name = QStringLiteral("Bozuk %1").arg(i);
            p.product.price = 100;
            p.product.tax_rate = 10;
            // A code that is too long is 21 sevens plus the index, which makes 22 characters for
            // every i from 0 to 5.
            if (kind == QLatin1String("code too long"))
                p.product.barcode = QString(21, QLatin1Char('7')) + QString::number(i);
            else if (kind == QLatin1String("negative price"))
                p.product.price = -100;
            else if (kind == QLatin1String("VAT over 100"))
                p.product.tax_rate = 150;
            else if (kind == QLatin1String("control character"))
                p.product.barcode += QLatin1Char('\x07');
            else if (kind == QLatin1String("blank code"))
                p.product.barcode = QStringLiteral("  ");
            else
                p.product.name = QStringLiteral(" ");
            g.products.push_back(p);
        }
        c.groups.push_back(g);
        bad.categories.push_back(c);
        try {
            // Every product in the batch is unstorable, so the whole import must fail. If the
            // message lacks the fixed prefix, QVERIFY2 prints it.
            repo.importMenu(bad);
            QFAIL("the import was taken");
        } catch (const VkException& e) {
            QVERIFY2(
                e.message.startsWith(QLatin1String("The back office sent no product that can be stored")),
                qPrintable(e.message));
        }
        auto menu = repo.loadMenu();
        QCOMPARE(menu->group_code, QStringLiteral("C"));
        QCOMPARE(menu->productCount(), 20);
    }

    // Another program switched a category off and left its groups on: the rest of the menu still loads.
    void switchedOffCategoryIsLeftOut_data() { DbFixture::dialectRows(); }
    void switchedOffCategoryIsLeftOut()
    {
        QFETCH(QString, conn);
        conn = DbFixture::openFresh(conn, env.dir());
        // The log is started at level 3 to catch the reason the category is left out.
        const QString log = env.startLog(3, QStringLiteral("switched-off.log"));
        RPBaseSql repo(conn);
        repo.createSchema();
        BcDemo(&repo).importMenu();
        QSqlQuery q(QSqlDatabase::database(conn, false));
        // Only the category row is switched off, and its groups stay active.
        QVERIFY(q.exec(QString::fromUtf8("update POS_MENU_GROUP set active=0 where group_code='éDEMO-1'")));
        repo.commit(true);
        auto menu = repo.loadMenu();
        // Six categories remain, the second one is now "Pide ve Lahmacun", and the category's 16
        // products are gone from the menu.
        QCOMPARE(menu->categories.size(), 6);
        QCOMPARE(menu->categories.at(1)->name, QStringLiteral("Pide ve Lahmacun"));
        QCOMPARE(menu->productCount(), 81 - 16);
        QVERIFY(readFile(log).contains(QString::fromUtf8("its category éDEMO-1 is switched off")));
        // A group switched off on its own takes its products with it, as before.
        QVERIFY(q.exec(QString::fromUtf8("update POS_MENU_GROUP set active=1 where group_code='éDEMO-1'")));
        QVERIFY(q.exec(QString::fromUtf8("update POS_MENU_GROUP set active=0 where group_code='éDEMO-0-0'")));
        repo.commit(true);
        menu = repo.loadMenu();
        QCOMPARE(menu->categories.size(), 7);
        QCOMPARE(menu->productCount(), 81 - 7);
    }

    // The menu and a look-up by code read the same product through different statements: every field
    // must agree, including texts that change from one product to the next and a price due to change.
    void menuProductsMatchTheLookUp_data() { DbFixture::dialectRows(); }
    void menuProductsMatchTheLookUp()
    {
        QFETCH(QString, conn);
        conn = DbFixture::openFresh(conn, env.dir());
        RPBaseSql repo(conn);
        repo.createSchema();
        ImportSource s;
        s.code = QStringLiteral("F");
        ImportCategory c;
        c.name = QStringLiteral("Kat");
        ImportGroup g;
        g.name = QStringLiteral("Grup");
        // Units alternate KG, AD, KG, prices are 100, 200 and 300, and only F1 has 20% VAT. A
        // statement that mixed up rows would therefore show in the comparisons.
        const QStringList units{QStringLiteral("KG"), QStringLiteral("AD"), QStringLiteral("KG")};
        for (int i = 0; i < units.size(); ++i) {
            ImportProduct p;
            p.product.barcode = QStringLiteral("F%1").arg(i);
            p.product.name = QStringLiteral("Ürün %1").arg(i);
            p.product.unit = units.at(i);
            p.product.price = 100 * (i + 1);
            p.product.tax_rate = i == 1 ? 20 : 10;
            g.products.push_back(p);
        }
        c.groups.push_back(g);
        s.categories.push_back(c);
        repo.importMenu(s);
        QSqlQuery q(QSqlDatabase::database(conn, false));
        // F0 and F2 get the same extra fields. F2 then has several of them overwritten, and F1
        // gets a different set, so every product differs from its neighbours in several columns.
        QVERIFY(q.exec(QStringLiteral(
            "update POS_PRODUCT set plu='101',lane_number='3',no_sale_reason='R',special_code='S',promotion_applicable=0,bonus_applicable=1,smilecard_applicable=1,has_variants=1,uses_multiplier=1 where barcode in ('F0','F2')")));
        // F1's price update is dated in the past, so the menu must show the due price 999 instead
        // of 200.
        QVERIFY(q.exec(QStringLiteral(
            "update POS_PRODUCT set has_bundles=1,has_prices=1,smilecard_applicable=0,update_price_after='2001-01-01 00:00:00',update_price_value=999 where barcode='F1'")));
        QVERIFY(q.exec(QStringLiteral(
            "update POS_PRODUCT set plu='102',special_code='T',has_prices=1,has_variants=0 where barcode='F2'")));
        repo.commit(true);
        auto menu = repo.loadMenu();
        QCOMPARE(menu->productCount(), 3);
        const QList<RDtoProduct*>& products = menu->categories.at(0)->groups.at(0)->products;
        QCOMPARE(products.at(1)->price, 999);
        // Each menu product is looked up by its code and every field is compared, including the
        // price. The look-up must therefore apply the due price too.
        for (const RDtoProduct* m : products) {
            const std::unique_ptr<RDtoProduct> f = repo.findProduct(m->barcode, false);
            QVERIFY(f);
            QCOMPARE(m->name, f->name);
            QCOMPARE(m->plu, f->plu);
            QCOMPARE(m->unit, f->unit);
            QCOMPARE(m->sale_type, f->sale_type);
            QCOMPARE(m->department_code, f->department_code);
            QCOMPARE(m->price, f->price);
            QCOMPARE(m->tax_rate, f->tax_rate);
            QCOMPARE(m->lane_number, f->lane_number);
            QCOMPARE(m->group_code, f->group_code);
            QCOMPARE(m->no_sale_reason, f->no_sale_reason);
            QCOMPARE(m->special_code, f->special_code);
            QCOMPARE(m->promotion_applicable, f->promotion_applicable);
            QCOMPARE(m->bonus_applicable, f->bonus_applicable);
            QCOMPARE(m->smilecard_applicable, f->smilecard_applicable);
            QCOMPARE(m->has_bundles, f->has_bundles);
            QCOMPARE(m->has_variants, f->has_variants);
            QCOMPARE(m->has_prices, f->has_prices);
            QCOMPARE(m->uses_multiplier, f->uses_multiplier);
        }
    }

    // Fresh installation: no built-in password opens anything.
    void serviceAccountShipsSwitchedOff_data() { DbFixture::dialectRows(); }
    void serviceAccountShipsSwitchedOff()
    {
        QFETCH(QString, conn);
        conn = DbFixture::openFresh(conn, env.dir());
        RPBaseSql repo(conn);
        repo.createSchema();
        // Clears any stored service password. With none stored, the service password logs in
        // neither with a user code nor with an empty code, and no user becomes active.
        env.settings().remove(QStringLiteral("serviceUserPassword"));
        QCOMPARE(repo.login(QStringLiteral("tavo"), QStringLiteral("480317")),
                 QStringLiteral("Invalid credentials"));
        QCOMPARE(repo.login(QString(), QStringLiteral("480317")), QStringLiteral("Invalid credentials"));
        QVERIFY(!Session::activeUser());
    }

    // A Turkish till answers in Turkish: the login's refusal and a refused line's prefix, with the
    // database's own reason after it.
    void turkishTillAnswersInTurkish()
    {
        const QString conn = DbFixture::openFresh(QStringLiteral("sqlite"), env.dir());
        RPBaseSql repo(conn);
        repo.createSchema();
        // Turkish translations are installed only for the two calls that follow.
        QVERIFY(VkPlatform::installTranslations(QStringLiteral("velkaro"), QStringLiteral("tr")));
        const QString refused = repo.login(QStringLiteral("kasiyer"), QStringLiteral("000000"));
        RDtoProduct broken;
        broken.barcode = QStringLiteral("X");
        broken.name = QStringLiteral("Kırık");
        broken.unit = QStringLiteral("Adet");
        broken.price = 100; // no department: the database refuses the line
        QString shown;
        try {
            repo.startSale(10, QStringLiteral("T1"), nullptr, broken, pricedLine(broken, 1000));
        } catch (const VkException& e) {
            shown = e.message;
        }
        // Translations are reset before the comparisons, because a failing QCOMPARE returns from
        // the test and would leave Turkish in place for later tests.
        VkPlatform::installTranslations(QStringLiteral("velkaro"), QString());
        QCOMPARE(refused, QStringLiteral("Kullanıcı kodu veya şifre hatalı"));
        // Only the prefix is fixed. The rest of the message is the database's own constraint text.
        QVERIFY2(shown.startsWith(QStringLiteral("Satış kalemi eklenemedi: NOT NULL constraint failed")),
                 qPrintable(shown));
    }

    void wrongPasswordsSlowTheNextAttempt_data() { DbFixture::dialectRows(); }
    void wrongPasswordsSlowTheNextAttempt()
    {
        QFETCH(QString, conn);
        conn = DbFixture::openFresh(conn, env.dir());
        // The log is started at level 3 to catch the throttle message checked at the end.
        const QString log = env.startLog(3, QStringLiteral("throttle.log"));
        // A fake clock in milliseconds, read by the throttle through the lambda. The test moves it
        // forward by hand instead of sleeping.
        qint64 now = 0;
        LoginThrottle::setInstance(std::make_unique<LoginThrottle>([&now] { return now; }));
        RPBaseSql repo(conn);
        repo.createSchema();
        BcDemo(&repo).importUsers();
        repo.commit(true);
        const QString right = QStringLiteral("507318"), wrong = QStringLiteral("000000");
        const QString refused = QStringLiteral("Invalid credentials");
        // Extracts N from "try again in N s", or returns 0 when the answer carries no wait.
        auto waitOf = [](const QString& answer) {
            const QRegularExpressionMatch m =
                QRegularExpression(QStringLiteral("try again in (\\d+) s")).match(answer);
            return m.hasMatch() ? m.captured(1).toInt() : 0;
        };
        // The first freeAttempts wrong passwords are refused plainly, with no wait in the answer.
        for (int i = 0; i < LoginThrottle::freeAttempts; ++i)
            QCOMPARE(repo.login(QStringLiteral("kasiyer"), wrong), refused);
        // Even the right password waits now, and the wait is answered, not slept.
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(waitOf(repo.login(QStringLiteral("kasiyer"), right)), 1);
        QVERIFY(timer.elapsed() < 500);
        QVERIFY(!Session::activeUser());
        // The count is kept per user and per terminal, so garson on T1 and kasiyer on T2 both log
        // in at once.
        QCOMPARE(repo.login(QStringLiteral("garson"), right), QString()); // another user is not slowed
        AppSettings::setValue(SettingKey::terminalId, QStringLiteral("T2"));
        QCOMPARE(repo.login(QStringLiteral("kasiyer"), right), QString()); // nor another terminal
        AppSettings::setValue(SettingKey::terminalId, QStringLiteral("T1"));
        // At 999 ms the one-second wait is still running and is reported as 1 s. Blanks around the
        // user code are trimmed before the count is looked up.
        now += 999;
        QCOMPARE(waitOf(repo.login(QStringLiteral(" kasiyer "), right)), 1); // blanks do not dodge it
        // At 1000 ms the wait has passed. The next wrong password is taken and refused, and the
        // wait doubles to 2 s.
        now += 1;
        QCOMPARE(repo.login(QStringLiteral("kasiyer"), wrong), refused);
        QCOMPARE(waitOf(repo.login(QStringLiteral("kasiyer"), right)), 2); // the wait doubles
        // Once 2000 ms more have passed, the right password succeeds.
        now += 2000;
        QCOMPARE(repo.login(QStringLiteral("kasiyer"), right), QString());
        QCOMPARE(Session::activeUserKey(), QStringLiteral("1.kasiyer"));
        // A correct login starts the count again.
        QCOMPARE(repo.login(QStringLiteral("kasiyer"), wrong), refused);
        QCOMPARE(repo.login(QStringLiteral("kasiyer"), right), QString());
        // The log names the user, the terminal, the run length and the next wait, but never the
        // password typed.
        QVERIFY(readFile(log).contains(QStringLiteral(
            "Wrong password for user kasiyer on terminal T1 - 4 in a row; next attempt in 2 s")));
        QVERIFY(!readFile(log).contains(wrong));
        // Long runs are capped: 40 wrong attempts give maxDelayMs.
        QCOMPARE(LoginThrottle::delayMs(40), LoginThrottle::maxDelayMs);
    }
};

QTEST_GUILESS_MAIN(TstRepository)
#include "tst_repository.moc"
