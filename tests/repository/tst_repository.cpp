#include "appsettings.h"
#include "bcdemo.h"
#include "db.h"
#include "dbfixture.h"
#include "httptestserver.h"
#include "repositoryfactory.h"
#include "rpbasesql.h"
#include "saleitemdao.h"
#include "scriptedprompt.h"
#include "vkexception.h"
#include "vkmoney.h"
#include "vktestenv.h"

#include <QFile>
#include <QSqlQuery>
#include <QtTest>

class TstRepository : public QObject
{
    Q_OBJECT
    VkTestEnv env;
    HttpTestServer server;

    static QByteArray demoBytes()
    {
        QFile f(QStringLiteral(":/_demo/demo_rst.json"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        ScriptedPrompt::install();
        AppSettings::setValue(SettingKey::terminalId, QStringLiteral("T1"));
        server.setRoute("/_demo/demo_rst.json", demoBytes());
        VK_INIT_DIALECTS(env.dir());
    }
    void cleanupTestCase() { DbFixture::closeDialects(); }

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
        AppSettings::setValue(SettingKey::demoContentUrl,
                              overHttp ? server.baseUrl() : QStringLiteral("qrc:"));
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

        QCOMPARE(repo.login(QStringLiteral("kasiyer"), QStringLiteral("wrong")),
                 QStringLiteral("Invalid credentials"));
        QVERIFY(!Session::activeUser());
        QCOMPARE(repo.login(QStringLiteral("kasiyer"), QStringLiteral("507318")), QString());
        QCOMPARE(Session::activeUserKey(), QStringLiteral("1.kasiyer"));

        auto menu = repo.loadMenu();
        QCOMPARE(menu->group_code, QStringLiteral("DEMO"));
        QCOMPARE(menu->categories.size(), 7);
        QCOMPARE(menu->categories[0]->name, QStringLiteral("Çorbalar"));
        QCOMPARE(menu->categories[0]->groups[0]->products[0]->name, QStringLiteral("Mercimek Çorbası"));
        QCOMPARE(menu->productCount(), 81);

        auto soup = repo.findProduct(menu->categories[0]->groups[0]->products[0]->barcode, false);
        auto kebab = repo.findProduct(menu->categories[1]->groups[0]->products[0]->barcode, false);
        auto raki = repo.findProduct(menu->categories[5]->groups[2]->products[0]->barcode, false);
        QVERIFY(soup && kebab && raki);
        QCOMPARE(soup->price, 12000);
        QCOMPARE(soup->tax_rate, 10); // percent, as sale lines use it
        QCOMPARE(raki->tax_rate, 20);

        auto sale = repo.startSale(10, QStringLiteral("T1"), nullptr, *soup, pricedLine(*soup, 1000));
        QCOMPARE(sale->items.size(), 1);
        QVERIFY(repo.addSaleItem(*sale, *kebab, -1, pricedLine(*kebab, 2000)) > 0);
        QCOMPARE(sale->items.first()->product_barcode, kebab->barcode); // newest first
        const qint64 merged = repo.mergeSaleItem(sale->id, QString(), soup->barcode, 0, 1000);
        QCOMPARE(merged, sale->items.last()->id);
        QVERIFY(repo.addSaleItem(*sale, *raki, -1, pricedLine(*raki, 1000)) > 0);
        QCOMPARE(repo.changeItemQuantity(merged, 1000), merged); // three soups now
        const qint64 expected = 3 * 12000 + 2 * 42000 + 19000;
        const qint64 expectedVat = VkPlatform::includedTax(36000, 10, 2) +
                                   VkPlatform::includedTax(84000, 10, 2) +
                                   VkPlatform::includedTax(19000, 20, 2);

        // What was committed is what another connection reads.
        repo.rollback();
        auto loaded = repo.loadSale(-1);
        QVERIFY(loaded);
        QCOMPARE(loaded->id, sale->id);
        QCOMPARE(loaded->items.size(), 3);
        qint64 sum = 0, vat = 0;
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

        QSqlQuery q(QSqlDatabase::database(conn, false));
        for (const char* t : {"POS_SALE_ITEM", "POS_SALE"})
            q.exec(QStringLiteral("delete from %1").arg(QLatin1String(t)));
        repo.commit(true);
    }

    void factoryRules()
    {
        Db::setDataDirectory(env.path(QStringLiteral("factory")));
        QDir().mkpath(env.path(QStringLiteral("factory")));
        AppSettings::setValue(SettingKey::databaseName, QStringLiteral("factory.db"));
        QVERIFY(!Repository::openRepository(QStringLiteral("main"), false, 1));
        QVERIFY(!QSqlDatabase::contains(QStringLiteral("main")));
        QVERIFY(!Repository::openRepository(QStringLiteral("main"), false, 0)); // no schema yet
        QVERIFY(!QSqlDatabase::contains(QStringLiteral("main")));
        IRepository* repo = Repository::openRepository(QStringLiteral("main"), true, 0);
        QVERIFY(repo);
        QCOMPARE(Repository::current(), repo);
        repo->createSchema();
        QVERIFY(Repository::openRepository(QStringLiteral("main"), false, 0));
        AppSettings::setValue(SettingKey::databaseType, QStringLiteral("QPSQL"));
        AppSettings::setValue(SettingKey::databasePort, QStringLiteral("1"));
        Db::resetConnectionGivenUp();
        QVERIFY(!Repository::openRepository(QStringLiteral("main"), true, 0)); // this type is SQLite only
        QVERIFY(!Repository::current());
        env.settings().remove(QStringLiteral("databaseType"));
        env.settings().remove(QStringLiteral("databasePort"));
        Db::resetConnectionGivenUp();
        Db::setDataDirectory(env.dir());
    }

    void failuresOfTheLifecycle_data() { DbFixture::dialectRows(); }
    void failuresOfTheLifecycle()
    {
        QFETCH(QString, conn);
        conn = DbFixture::openFresh(conn, env.dir());
        RPBaseSql repo(conn);
        repo.createSchema();
        repo.login(QString(), QStringLiteral("480317"));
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
        QSqlQuery q(QSqlDatabase::database(conn, false));
        q.exec(QStringLiteral("select count(*) from POS_SALE"));
        q.next();
        QCOMPARE(q.value(0).toInt(), 0);
        QVERIFY(!Db::inTransaction(conn));
        QVERIFY(!repo.loadSale(-1));

        free.price = 500;
        auto sale = repo.startSale(10, QStringLiteral("T1"), nullptr, free, pricedLine(free, 1000));
        const qint64 line = sale->items.first()->id;
        q.exec(QStringLiteral("update POS_SALE_ITEM set kitchen_printed_at='2024-01-01 10:00:00' where id=%1")
                   .arg(line));
        repo.commit(true);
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
        q.exec(QStringLiteral("delete from POS_MENU_GROUP where group_code in ('R','X-1')"));
        q.exec(QStringLiteral("delete from POS_SALE_ITEM"));
        q.exec(QStringLiteral("delete from POS_SALE"));
    }
};

QTEST_GUILESS_MAIN(TstRepository)
#include "tst_repository.moc"
