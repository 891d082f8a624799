#include "appsettings.h"
#include "backofficefactory.h"
#include "backofficesync.h"
#include "bcdemo.h"
#include "db.h"
#include "dbfixture.h"
#include "httptestserver.h"
#include "repositoryfactory.h"
#include "rpbasesql.h"
#include "scriptedprompt.h"
#include "vkexception.h"
#include "vktestenv.h"

#include <QSqlQuery>
#include <QtTest>

class TstBackOffice : public QObject
{
    Q_OBJECT
    VkTestEnv env;
    HttpTestServer server;

    static int count(const QString& conn, const QString& sql)
    {
        QSqlQuery q(QSqlDatabase::database(conn, false));
        if (!q.exec(sql) || !q.next())
            return -1;
        return q.value(0).toInt();
    }

    static QByteArray j(const char* text) { return QByteArray(text).replace('\'', '"'); }

    static ImportProduct product(const QString& barcode, const QString& name, int price, int vat)
    {
        ImportProduct p;
        p.product.barcode = barcode;
        p.product.name = name;
        p.product.unit = QStringLiteral("Adet");
        p.product.price = price;
        p.product.tax_rate = vat;
        return p;
    }

    static ImportSource source(std::vector<ImportProduct> first, std::vector<ImportProduct> second = {})
    {
        ImportSource s;
        s.code = QStringLiteral("BO");
        s.name = QStringLiteral("Test");
        ImportCategory c; // no name: shown by its code
        ImportGroup g1;
        g1.name = QStringLiteral("Ana");
        g1.products = std::move(first);
        ImportGroup g2;
        g2.name = QStringLiteral("Yan");
        g2.products = std::move(second);
        c.groups.push_back(std::move(g1));
        c.groups.push_back(std::move(g2));
        s.categories.push_back(std::move(c));
        return s;
    }

private slots:
    void initTestCase()
    {
        ScriptedPrompt::install();
        QFile f(QStringLiteral(":/_demo/demo_rst.json"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        server.setRoute("/_demo/demo_rst.json", f.readAll());
        VK_INIT_DIALECTS(env.dir());
    }
    void init()
    {
        AppSettings::setValue(SettingKey::demoContentUrl, server.baseUrl());
        AppSettings::setValue(SettingKey::demo_type, QStringLiteral("rst"));
    }

    void parseContent()
    {
        ImportSource s;
        BcDemo::parseContent(
            j("[{'i':1,'n':'Kat','groups':[{'i':'g','n':'Grup','products':[{'i':'A','n':'Yarım','p':12.5,'v':10,'uc':2,'un':'Kg','t':['data:image/png;base64,AA==']},{'i':'B','n':'Kuruş','p':0.29,'v':1,'t':['resim.png']},{'n':'Eksik'}]}]}]"),
            s);
        const auto& products = s.categories.at(0).groups.at(0).products;
        QCOMPARE(s.categories[0].code, QStringLiteral("1"));
        QCOMPARE(products.at(0).product.price, 1250);
        QCOMPARE(products.at(0).product.unit_count, 2);
        QCOMPARE(products.at(0).product.image, QStringLiteral("data:image/png;base64,AA=="));
        QCOMPARE(products.at(1).product.price, 29);
        QVERIFY(products.at(1).product.image.isEmpty());
        QCOMPARE(products.at(2).product.barcode, QString());
        QCOMPARE(products.at(2).product.multiplier, 1000);
    }

    void downloadFailuresChangeNothing_data()
    {
        QTest::addColumn<QString>("conn");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        for (const QString& c : DbFixture::dialects()) {
            auto row = [&](const char* n) {
                return &QTest::newRow(qPrintable(c + QLatin1Char(' ') + QLatin1String(n)));
            };
            *row("not found") << c << QByteArray("gone") << 404 << "Couldnt download demo contents";
            *row("empty") << c << QByteArray() << 200 << "No demo contents found";
            *row("invalid json") << c << QByteArray("[{\"i\":") << 200 << "Error parsing json\n";
            *row("not a list") << c << QByteArray("{\"i\":1}") << 200 << "No demo contents found";
            *row("empty list") << c << QByteArray("[]") << 200 << "No demo contents found";
        }
    }
    void downloadFailuresChangeNothing()
    {
        QFETCH(QString, conn);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, message);
        conn = DbFixture::openFresh(conn, env.dir());
        RPBaseSql repo(conn);
        repo.createSchema();
        BcDemo demo(&repo);
        demo.importMenu();
        const int before = count(conn, QStringLiteral("select count(*) from POS_PRODUCT"));
        QCOMPARE(before, 81);
        AppSettings::setValue(SettingKey::demoContentUrl, QString(server.baseUrl() + QStringLiteral("x")));
        server.setRoute("/x/_demo/demo_rst.json", body, status);
        try {
            demo.importMenu();
            QFAIL("no exception");
        } catch (const VkException& e) {
            QVERIFY2(e.message.startsWith(message), qPrintable(e.message));
        }
        repo.rollback();
        QCOMPARE(count(conn, QStringLiteral("select count(*) from POS_PRODUCT")), before);
    }

    void unknownDemoType()
    {
        const QString conn = DbFixture::openFresh(QStringLiteral("sqlite"), env.dir());
        RPBaseSql repo(conn);
        repo.createSchema();
        AppSettings::setValue(SettingKey::demo_type, QStringLiteral("cafe"));
        BcDemo demo(&repo);
        QVERIFY_EXCEPTION_THROWN(demo.importMenu(), VkException);
        demo.importUsers();
        QCOMPARE(repo.activeUserCount(), 0);
    }

    void badRecordsAreSkippedAndNamed_data() { DbFixture::dialectRows(); }
    void badRecordsAreSkippedAndNamed()
    {
        QFETCH(QString, conn);
        conn = DbFixture::openFresh(conn, env.dir());
        RPBaseSql repo(conn);
        repo.createSchema();
        QStringList refused;
        repo.importMenu(source({product(QStringLiteral("P1"), QStringLiteral("Adana Kebap"), 42000, 10),
                                product(QStringLiteral("P2"), QStringLiteral("   "), 100, 10),
                                product(QStringLiteral("P3"), QStringLiteral("Eksi"), -5, 10),
                                product(QStringLiteral("P4"), QStringLiteral("Vergi"), 100, 150),
                                product(QString(), QStringLiteral("Kodsuz"), 100, 10),
                                product(QString(25, QLatin1Char('9')), QStringLiteral("Uzun kod"), 100, 10),
                                product(QStringLiteral("P5"),
                                        QStringLiteral("Çok çok uzun bir ürün adı olur bu"), 100, 20)},
                               {product(QStringLiteral("P1"), QStringLiteral("Adana (yan)"), 99900, 20),
                                product(QStringLiteral("P6';--%_\\x"), QStringLiteral("Ayran"), 4500, 10)}),
                        &refused);
        QCOMPARE(count(conn, QStringLiteral("select count(*) from POS_PRODUCT")), 3);
        QCOMPARE(count(conn, QStringLiteral("select count(*) from POS_MENU_GROUP_ITEM")),
                 4); // P1 listed twice
        QCOMPARE(refused.size(), 6);
        for (const char* named : {"P2", "P3", "P4", "Kodsuz", "Uzun kod", "P1"})
            QVERIFY2(refused.join(QLatin1Char('\n')).contains(QLatin1String(named)), named);
        auto adana = repo.findProduct(QStringLiteral("P1"), false);
        QCOMPARE(adana->price, 42000); // the first record wins
        QCOMPARE(adana->tax_rate, 10);
        QCOMPARE(repo.findProduct(QStringLiteral("P5"), false)->name.size(), 20);
        QVERIFY(repo.findProduct(QStringLiteral("P6';--%_\\x"), false));
        // One department per rate, named after the source, holding the rate in percent.
        QCOMPARE(count(conn, QStringLiteral("select count(*) from POS_DEPARTMENT")), 2);
        QCOMPARE(
            count(conn, QString::fromUtf8("select count(*) from POS_MENU_GROUP where name='\u00e9BO-0'")), 1);
        QCOMPARE(
            count(conn,
                  QStringLiteral(
                      "select count(*) from POS_DEPARTMENT where name='BO aktarımı 10' and tax_rate=10")),
            1);
    }

    void failureHalfWayRestoresCatalogue_data() { DbFixture::dialectRows(); }
    void failureHalfWayRestoresCatalogue()
    {
        QFETCH(QString, conn);
        const bool sqlite = conn == QLatin1String("sqlite");
        conn = DbFixture::openFresh(conn, env.dir());
        RPBaseSql repo(conn);
        repo.createSchema();
        repo.importMenu(source({product(QStringLiteral("OLD1"), QStringLiteral("Eski"), 100, 10),
                                product(QStringLiteral("OLD2"), QStringLiteral("Eski 2"), 200, 10)}));
        // The database refuses one product in the middle of the next import.
        QSqlQuery q(QSqlDatabase::database(conn, false));
        if (sqlite) {
            QVERIFY(q.exec(QStringLiteral(
                "create trigger refuse before insert on POS_PRODUCT when new.barcode='BAD' begin select raise(abort, 'refused by test'); end")));
        } else {
            QVERIFY(q.exec(QStringLiteral(
                "create function refuse() returns trigger language plpgsql as $$ begin if new.barcode='BAD' then raise exception 'refused by test'; end if; return new; end $$")));
            QVERIFY(q.exec(QStringLiteral(
                "create trigger refuse before insert on POS_PRODUCT for each row execute function refuse()")));
        }
        repo.commit(true);
        QVERIFY_EXCEPTION_THROWN(
            repo.importMenu(source({product(QStringLiteral("NEW1"), QStringLiteral("Yeni"), 100, 10),
                                    product(QStringLiteral("BAD"), QStringLiteral("Bozuk"), 100, 20),
                                    product(QStringLiteral("NEW2"), QStringLiteral("Yeni 2"), 100, 10)})),
            VkDBException);
        QCOMPARE(count(conn, QStringLiteral("select count(*) from POS_PRODUCT")), 2);
        QVERIFY(repo.findProduct(QStringLiteral("OLD2"), false));
        QVERIFY(!repo.findProduct(QStringLiteral("NEW1"), false));
        QCOMPARE(repo.loadMenu()->productCount(), 2);
    }

    void synchronisation_data() { DbFixture::dialectRows(); }
    void synchronisation()
    {
        QFETCH(QString, conn);
        conn = DbFixture::openFresh(conn, env.dir());
        RPBaseSql repo(conn);
        repo.createSchema();
        // A user of the terminal, and an imported one who is about to disappear from the back office.
        UserEntity own;
        own.type = 2;
        own.code = QStringLiteral("0001");
        own.name = QStringLiteral("Kasa Sahibi");
        own.password = QStringLiteral("1111");
        own.authorizationLevel = QStringLiteral("A");
        own.posInserted = true;
        UserEntity leaving = own;
        leaving.code = QStringLiteral("0002");
        leaving.name = QStringLiteral("Ayrılan");
        leaving.posInserted = false;
        repo.importUsers({own, leaving}, {});
        repo.commit(true);
        QCOMPARE(repo.login(QStringLiteral("0002"), QStringLiteral("1111")), QString());

        BcDemo demo(&repo);
        BackOfficeSync sync;
        QStringList lines;
        connect(&sync, &BackOfficeSync::line, this, [&](const QString& t, bool) { lines << t; });
        QVERIFY(sync.run(repo, &demo));
        QCOMPARE(lines.first(), QStringLiteral("Arka Ofis bağlantısı kuruluyor..."));
        QCOMPARE(lines.last(), QStringLiteral("Menü ve Ürün bilgileri alındı"));
        QVERIFY(!Session::activeUser()); // logged out: no longer in the back office
        QVERIFY(repo.isUserActive(QStringLiteral("2.0001")));
        QVERIFY(!repo.isUserActive(QStringLiteral("2.0002")));
        QCOMPARE(repo.activeUserCount(), 5);
        QCOMPARE(repo.login(QStringLiteral("yonetici"), QStringLiteral("507318")), QString());
        repo.rollback();
        QCOMPARE(count(conn, QStringLiteral("select count(*) from POS_PRODUCT")), 81); // committed by the run

        lines.clear();
        QVERIFY(!sync.run(repo, nullptr));
        QCOMPARE(lines.last(), QStringLiteral("Arka Ofis bağlantısı sağlanamadı"));
    }

    void backOfficeFactory()
    {
        env.settings().remove(QStringLiteral("backofficeType"));
        QVERIFY(!BackOffice::openBackOffice());
        AppSettings::setValue(SettingKey::backofficeType, QStringLiteral("0"));
        IBackOffice* bo = BackOffice::openBackOffice();
        QVERIFY(dynamic_cast<BcDemo*>(bo));
        QVERIFY(!bo->isConnected());
        QVERIFY(!BackOffice::openBackOffice(7));
        QVERIFY(!BackOffice::current());
    }
};

QTEST_GUILESS_MAIN(TstBackOffice)
#include "tst_backoffice.moc"
