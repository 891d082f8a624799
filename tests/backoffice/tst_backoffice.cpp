/*
 * Exercises the back-office import from downloaded JSON to stored rows. BcDemo::parseContent turns
 * content into an ImportSource and lists refused records. RPBaseSql stores the menu, code rules,
 * kitchen printer codes and the floor, and BackOfficeSync runs a whole synchronisation. Most
 * database tests run once per dialect from DbFixture, each on a freshly opened connection with the
 * schema created first. A local HTTP server serves the demo files: initTestCase registers the
 * restaurant file, and init points the settings at that server and the restaurant sector before
 * every test.
 */
#include "backoffice/backofficefactory.h"
#include "backoffice/backofficesync.h"
#include "backoffice/bcdemo.h"
#include "core/appsettings.h"
#include "core/db.h"
#include "core/vkcodes.h"
#include "core/vkexception.h"
#include "data/printerdao.h"
#include "data/session.h"
#include "repository/repositoryfactory.h"
#include "repository/rpbasesql.h"
#include "support/dbfixture.h"
#include "support/httptestserver.h"
#include "support/scriptedprompt.h"
#include "support/vktestenv.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

// Tests share env's settings and the server's routes. init resets the two settings tests change,
// but a route a test registers stays for the tests after it.
class TstBackOffice : public QObject
{
    Q_OBJECT
    VkTestEnv env;
    // Serves whatever route a test registers. The demoContentUrl setting decides where BcDemo
    // downloads from, and init sets it to this server's base URL.
    HttpTestServer server;

    // Runs one scalar query on the named connection without asking it to open. A failed query or
    // an empty result gives -1, so a comparison with an expected count fails instead of passing on
    // 0.
    static int count(const QString& conn, const QString& sql)
    {
        QSqlQuery q(QSqlDatabase::database(conn, false));
        if (!q.exec(sql) || !q.next())
            return -1;
        return q.value(0).toInt();
    }

    // Lets JSON be written with single quotes inside C++ strings, because every ' becomes a double
    // quote: j("{'i':1}") is {"i":1}. A text needing a real apostrophe cannot be written this way.
    static QByteArray j(const char* text) { return QByteArray(text).replace('\'', '"'); }

    // EAN-13 check digit: weights 1 and 3 alternate over the first twelve digits. For
    // 8690000000005 the sum is 8·1 + 6·3 + 9·1 = 35, and (10 − 35 % 10) % 10 = 5 equals the last
    // digit, so the code is valid.
    static bool validEan13(const QString& code)
    {
        if (code.size() != 13)
            return false;
        int sum = 0;
        for (int i = 0; i < 13; ++i) {
            if (!code.at(i).isDigit())
                return false;
            // The thirteenth digit is only checked for being a digit, not added; i % 2 is odd for
            // the 2nd, 4th… positions, which take weight 3.
            if (i < 12)
                sum += code.at(i).digitValue() * (i % 2 ? 3 : 1);
        }
        // The outer % 10 turns a sum that is a multiple of 10 into check digit 0 rather than 10.
        return (10 - sum % 10) % 10 == code.at(12).digitValue();
    }

    // Reads the sector's file from the resources; a missing file gives an empty array, which
    // everySector rejects before importing.
    static QByteArray demoFile(const QString& sector)
    {
        QFile f(QStringLiteral(":/_demo/demo_%1.json").arg(sector));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // A minimal import record with the unit fixed to Adet. The price is in the integer units the
    // import stores, where parseContent turns 12.5 into 1250.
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

    // Wraps the products in one uncoded category with two groups, Ana and Yan, so a test can list
    // a code again in the second group. The source code BO is what the stored department and menu
    // group names are built from, as badRecordsAreSkippedAndNamed checks.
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
    // The prompt script is installed before anything can prompt. The restaurant file is then
    // served at the route BcDemo requests for sector rst, which downloads without a path prefix
    // rely on.
    void initTestCase()
    {
        ScriptedPrompt::install();
        QFile f(QStringLiteral(":/_demo/demo_rst.json"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        server.setRoute("/_demo/demo_rst.json", f.readAll());
        VK_INIT_DIALECTS(env.dir());
    }
    // Runs before every test function and every data row. It restores the URL and sector that
    // downloadFailuresChangeNothing, unknownDemoType, everySector and demoContentWithFlaws change.
    void init()
    {
        AppSettings::setValue(SettingKey::demoContentUrl, server.baseUrl());
        AppSettings::setValue(SettingKey::demo_type, QStringLiteral("rst"));
    }

    void parseContent()
    {
        ImportSource s;
        // Prices are read as decimals and stored times 100: 12.5 gives 1250, and 0.29 gives 29.
        // The double value of 0.29 × 100 lies just below 29, so this checks rounding rather than
        // truncation.
        BcDemo::parseContent(
            j("[{'i':1,'n':'Kat','groups':[{'i':'g','n':'Grup','products':[{'i':'A','n':'Yarım','p':12.5,'v':10,'uc':2,'un':'Kg','t':['data:image/png;base64,AA==']},{'i':'B','n':'Kuruş','p':0.29,'v':1,'t':['resim.png']},{'i':8690011,'n':'Sayı kodlu','p':1,'v':20}]}]}]"),
            s);
        const auto& products = s.categories.at(0).groups.at(0).products;
        // A numeric category id 1 becomes the code text "1".
        QCOMPARE(s.categories[0].code, QStringLiteral("1"));
        QCOMPARE(products.at(0).product.price, 1250);
        QCOMPARE(products.at(0).product.unit_count, 2);
        // A picture is kept only as a data: URL; the plain file name of the second product is
        // dropped.
        QCOMPARE(products.at(0).product.image, QStringLiteral("data:image/png;base64,AA=="));
        QCOMPARE(products.at(1).product.price, 29);
        QVERIFY(products.at(1).product.image.isEmpty());
        // A numeric product code is stored as its decimal text.
        QCOMPARE(products.at(2).product.barcode, QStringLiteral("8690011"));
        QCOMPARE(products.at(2).product.multiplier, 1000);
        QVERIFY(products.at(2).product.unit.isEmpty()); // the import gives the default unit
        QVERIFY(s.refused.isEmpty());
    }

    // One good product beside each bad record: the bad one is named with its own reason, the rest is read.
    void recordsOfTheWrongTypeAreRefused_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("read");
        QTest::addColumn<QString>("reason");
        // The bad record is always the second product, after the good OK record. So read is 1 when
        // the bad one is refused and 2 when it is accepted, and a record without a usable code is
        // named by position, #2.
        auto doc = [](const char* bad) -> QByteArray {
            return j("[{'i':'K','n':'Kat','groups':[{'i':'G','n':'Grup','products':[{'i':'OK','n':'İyi','p':10,'v':10},") +
                   j(bad) + "]}]}]";
        };
        // Reasons are matched as substrings of the one refusal line. A number written as text,
        // such as '20', is refused, not coerced.
        QTest::newRow("VAT as text") << doc("{'i':'B','n':'x','p':1,'v':'20'}") << 1
                                     << "Product B \"x\" in G \"Grup\" skipped: VAT rate is not a number";
        QTest::newRow("control bytes in the label")
            << doc("{'i':'B\\u001b','n':'\\u001bx','p':1,'v':'20'}") << 1 << "Product B \"x\" in G";
        QTest::newRow("VAT missing") << doc("{'i':'B','n':'x','p':1}") << 1 << "no VAT rate";
        QTest::newRow("VAT not whole")
            << doc("{'i':'B','n':'x','p':1,'v':10.5}") << 1 << "VAT rate is not a whole number";
        QTest::newRow("VAT 1e300") << doc("{'i':'B','n':'x','p':1,'v':1e300}") << 1
                                   << "VAT rate out of range";
        QTest::newRow("price as text")
            << doc("{'i':'B','n':'x','p':'12','v':10}") << 1 << "price is not a number";
        QTest::newRow("price null") << doc("{'i':'B','n':'x','p':null,'v':10}") << 1 << "no price";
        // 21474836.47 × 100 is 2147483647, the largest 32-bit int, so the next row is accepted.
        // 21474837 × 100 = 2147483700 exceeds it and is refused.
        QTest::newRow("price 21474837")
            << doc("{'i':'B','n':'x','p':21474837,'v':10}") << 1 << "price out of range";
        QTest::newRow("price 1e300") << doc("{'i':'B','n':'x','p':1e300,'v':10}") << 1
                                     << "price out of range";
        QTest::newRow("price negative") << doc("{'i':'B','n':'x','p':-1,'v':10}") << 1 << "negative price";
        QTest::newRow("largest price") << doc("{'i':'B','n':'x','p':21474836.47,'v':10}") << 2 << "";
        // This number is beyond 2^53, above which a double no longer holds every whole number, so
        // its text could differ from the code as written.
        QTest::newRow("numeric code beyond exact") << doc("{'i':12345678901234567890,'n':'x','p':1,'v':10}")
                                                   << 1 << "product code is a number too long to be exact";
        QTest::newRow("numeric code not whole")
            << doc("{'i':12.5,'n':'x','p':1,'v':10}") << 1 << "product code is not a whole number";
        QTest::newRow("code as list")
            << doc("{'i':[1],'n':'x','p':1,'v':10}") << 1 << "product code is neither a text nor a number";
        QTest::newRow("name as number") << doc("{'i':'B','n':7,'p':1,'v':10}") << 1 << "name is not a text";
        QTest::newRow("no name") << doc("{'i':'B','p':1,'v':10}") << 1 << "no name";
        QTest::newRow("unit as number")
            << doc("{'i':'B','n':'x','p':1,'v':10,'un':1}") << 1 << "unit is not a text";
        QTest::newRow("unit count not whole")
            << doc("{'i':'B','n':'x','p':1,'v':10,'uc':1.5}") << 1 << "unit count is not a whole number";
        QTest::newRow("kitchen printer codes as list")
            << doc("{'i':'B','n':'x','p':1,'v':10,'k':['1']}") << 1
            << "kitchen printer codes is neither a text nor a number";
        // A single kitchen printer code given as a number is accepted, while a list is refused.
        QTest::newRow("kitchen printer code as number")
            << doc("{'i':'B','n':'x','p':1,'v':10,'k':2}") << 2 << "";
        QTest::newRow("pictures as text")
            << doc("{'i':'B','n':'x','p':1,'v':10,'t':'data:x'}") << 1 << "picture list is not a list";
        QTest::newRow("no unit") << doc("{'i':'B','n':'x','p':1,'v':10}") << 2 << "";
        QTest::newRow("product not a record")
            << doc("'B'") << 1 << "Product #2 in G \"Grup\" skipped: not a record";
        // The bad group G is skipped, but the next group H in the same category is still read,
        // giving the one product.
        QTest::newRow("products as text")
            << j("[{'i':'K','groups':[{'i':'G','products':'x'},{'i':'H','products':[{'i':'OK','n':'İyi','p':10,'v':10}]}]}]")
            << 1 << "Group G in category K skipped: product list is not a list";
        // Category K is skipped for its object in place of a group list, while L's unnamed group
        // still gives the one product.
        QTest::newRow("groups as object")
            << j("[{'i':'K','groups':{'i':'G'}},{'i':'L','groups':[{'products':[{'i':'OK','n':'İyi','p':10,'v':10}]}]}]")
            << 1 << "Category K skipped: group list is not a list";
        // Positions are counted from 1, so the number in first place is category #1; the second
        // category has no code and still gives its product.
        QTest::newRow("category not a record")
            << j("[1,{'groups':[{'products':[{'i':'OK','n':'İyi','p':10,'v':10}]}]}]") << 1
            << "Category #1 skipped: not a record";
    }
    // Counts products over every category and group. An empty reason requires no refusal at all;
    // otherwise exactly one refusal, whose text contains the reason, is required.
    void recordsOfTheWrongTypeAreRefused()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, read);
        QFETCH(QString, reason);
        ImportSource s;
        BcDemo::parseContent(content, s);
        int n = 0;
        for (const auto& c : s.categories)
            for (const auto& g : c.groups)
                n += int(g.products.size());
        QCOMPARE(n, read);
        if (reason.isEmpty()) {
            QVERIFY2(s.refused.isEmpty(), qPrintable(s.refused.join(QLatin1Char('\n'))));
        } else {
            QCOMPARE(s.refused.size(), 1);
            QVERIFY2(s.refused.first().contains(reason), qPrintable(s.refused.first()));
        }
    }

    void downloadFailuresChangeNothing_data()
    {
        QTest::addColumn<QString>("conn");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        // Every failure is tried on each dialect; message is matched as a prefix of the exception
        // text, so the parser's detail may follow "Error parsing json".
        for (const QString& c : DbFixture::dialects()) {
            auto row = [&](const char* n) {
                // newRow returns a reference; returning its address lets each row line dereference
                // it and stream the columns in.
                return &QTest::newRow(qPrintable(c + QLatin1Char(' ') + QLatin1String(n)));
            };
            *row("not found") << c << QByteArray("gone") << 404 << "Couldnt download demo contents";
            *row("empty") << c << QByteArray() << 200 << "No demo contents found";
            *row("invalid json") << c << QByteArray("[{\"i\":") << 200 << "Error parsing json\n";
            *row("not a list") << c << QByteArray("{\"i\":1}") << 200 << "No demo contents found";
            *row("empty list") << c << QByteArray("[]") << 200 << "No demo contents found";
            // Content that parses but gives no storable product always ends in this one message,
            // whether its records are empty, of the wrong type, or all refused.
            const char* nothing = "The back office sent no product that can be stored";
            *row("one empty record") << c << j("[{}]") << 200 << nothing;
            *row("list of numbers") << c << j("[1,2,3]") << 200 << nothing;
            *row("groups as object") << c << j("[{'groups':{'products':[]}}]") << 200 << nothing;
            *row("products as text") << c << j("[{'groups':[{'products':'x'}]}]") << 200 << nothing;
            *row("every product bad")
                << c
                << j("[{'groups':[{'products':[{'i':'A','n':'x','p':'1','v':10},{'i':'B','n':'y','p':1}]}]}]")
                << 200 << nothing;
        }
    }
    void downloadFailuresChangeNothing()
    {
        QFETCH(QString, conn);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, message);
        // A fresh database per row, so the first import below always starts from no products.
        conn = DbFixture::openFresh(conn, env.dir());
        RPBaseSql repo(conn);
        repo.createSchema();
        BcDemo demo(&repo);
        demo.importMenu();
        const int before = count(conn, QStringLiteral("select count(*) from POS_PRODUCT"));
        // The resource restaurant file gives 81 products; demoContentWithFlaws and synchronisation
        // count from the same 81.
        QCOMPARE(before, 81);
        // A path prefix only this test's route serves, so the shared /_demo route from
        // initTestCase keeps the good file for later tests.
        AppSettings::setValue(SettingKey::demoContentUrl, QString(server.baseUrl() + QStringLiteral("x")));
        server.setRoute("/x/_demo/demo_rst.json", body, status);
        try {
            // Must throw before touching the catalogue; reaching the next line fails the row.
            demo.importMenu();
            QFAIL("no exception");
        } catch (const VkException& e) {
            QVERIFY2(e.message.startsWith(message), qPrintable(e.message));
        }
        // before was read ahead of this rollback and must still match after it. So the first
        // import committed its rows and the failed one left nothing behind.
        repo.rollback();
        QCOMPARE(count(conn, QStringLiteral("select count(*) from POS_PRODUCT")), before);
    }

    void unknownDemoType()
    {
        const QString conn = DbFixture::openFresh(QStringLiteral("sqlite"), env.dir());
        RPBaseSql repo(conn);
        repo.createSchema();
        // A sector with no demo content: importMenu fails naming the key, and importUsers stores
        // no user without throwing.
        AppSettings::setValue(SettingKey::demo_type, QStringLiteral("cafe"));
        BcDemo demo(&repo);
        try {
            demo.importMenu();
            QFAIL("no exception");
        } catch (const VkException& e) {
            QCOMPARE(e.message, QStringLiteral("no matching demo found with key \"cafe\""));
        }
        demo.importUsers();
        QCOMPARE(repo.activeUserCount(), 0);
    }

    // A shop's content may carry its code rules beside the categories; a bare list of categories, as
    // every older file is, still reads and brings no rules.
    void shopContent_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("rules");
        QTest::addColumn<QString>("refused");
        const QByteArray cats =
            j("[{'groups':[{'products':[{'i':'2700101','n':'Fıstık','un':'Kg','p':900,'v':1}]}]}]");
        // Wraps the same one-product category list in an object beside codeRules, so every row can
        // check that the product still arrives.
        auto shop = [&](const char* rules) -> QByteArray {
            return j("{'codeRules':") + j(rules) + j(",'categories':") + cats + "}";
        };
        QTest::newRow("list of categories") << cats << 0 << "";
        QTest::newRow("scale rule") << shop("[{'code':'27','type':'G','barcode_length':5,'value_length':5}]")
                                    << 1 << "";
        // A numeric prefix 27 reads as the code text "27".
        QTest::newRow("prefix as number")
            << shop("[{'code':27,'type':'G','barcode_length':5,'value_length':5}]") << 1 << "";
        // An object with categories but no codeRules still gives an empty rule list, not none, as
        // has_value checks below.
        QTest::newRow("no rules") << QByteArray(j("{'categories':") + cats + "}") << 0 << "";
        // A bad rules value refuses the rules alone, while the categories are still read.
        QTest::newRow("rules as text") << shop("'27'") << 0 << "Code rules skipped: not a list";
        QTest::newRow("rule not a record") << shop("[27]") << 0 << "Code rule #1 skipped: not a record";
        QTest::newRow("type as number")
            << shop("[{'code':'27','type':1,'barcode_length':5,'value_length':5}]") << 0
            << "Code rule 27 skipped: rule type is not a text";
        QTest::newRow("value length missing")
            << shop("[{'code':'27','type':'G','barcode_length':5}]") << 0 << "value_length missing";
        QTest::newRow("length not whole")
            << shop("[{'code':'27','type':'G','barcode_length':5.5,'value_length':5}]") << 0
            << "product part length is not a whole number";
    }
    void shopContent()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, rules);
        QFETCH(QString, refused);
        ImportSource s;
        BcDemo::parseContent(content, s);
        // Whatever happens to the rules, the one product is read.
        QCOMPARE(s.categories.at(0).groups.at(0).products.size(), size_t(1));
        // Always a list: the demo's rules replace whatever another sector left behind.
        QVERIFY(s.codeRules.has_value());
        QCOMPARE(int(s.codeRules->size()), rules);
        if (rules) {
            QCOMPARE(s.codeRules->front().code, QStringLiteral("27"));
            QCOMPARE(s.codeRules->front().rule.type, QStringLiteral("G"));
            QCOMPARE(s.codeRules->front().rule.prefixLength, 5);
            QCOMPARE(s.codeRules->front().rule.dataLength, 5);
        }
        if (refused.isEmpty()) {
            QVERIFY2(s.refused.isEmpty(), qPrintable(s.refused.join(QLatin1Char('\n'))));
        } else {
            QCOMPARE(s.refused.size(), 1);
            QVERIFY2(s.refused.first().contains(refused), qPrintable(s.refused.first()));
        }
        // An object with rules but no categories is not content at all: parseContent throws
        // instead of recording a refusal.
        ImportSource none;
        QVERIFY_EXCEPTION_THROWN(BcDemo::parseContent(j("{'codeRules':[]}"), none), VkException);
    }

    // The import keeps the rules it can use, stores the products they cut as sold by quantity, and
    // leaves the terminal's rules alone when the back office sends none.
    void codeRulesOfAnImport_data() { DbFixture::dialectRows(); }
    void codeRulesOfAnImport()
    {
        QFETCH(QString, conn);
        conn = DbFixture::openFresh(conn, env.dir());
        RPBaseSql repo(conn);
        repo.createSchema();
        auto rule = [](const char* code, const char* type, int prefix, int value) {
            ImportCodeRule r;
            r.code = QString::fromUtf8(code);
            r.rule.type = QLatin1String(type);
            r.rule.prefixLength = prefix;
            r.rule.dataLength = value;
            return r;
        };
        // Of these four codes, only 2700101 and 2800007 are a kept rule's two-digit prefix
        // followed by that rule's product-part length of 5 digits, 2 + 5 = 7 in all.
        ImportSource s = source({product(QStringLiteral("2700101"), QStringLiteral("Fıstık"), 90000, 1),
                                 product(QStringLiteral("2800007"), QStringLiteral("Adetli"), 500, 1),
                                 product(QStringLiteral("27001"), QStringLiteral("Kısa kod"), 100, 1),
                                 product(QStringLiteral("8690000000005"), QStringLiteral("Paket"), 100, 1)});
        // Eight rules, six refused. The second 27 repeats a prefix, 2A is not two digits, and type
        // X is unknown. The three T rules on 29 fail by length: a product part of 19, and value
        // lengths 0 and 16.
        s.codeRules = std::vector<ImportCodeRule>{
            rule("27", "G", 5, 5), rule("28", "A", 5, 5),  rule("27", "A", 4, 4), rule("2A", "G", 5, 5),
            rule("29", "X", 5, 5), rule("29", "T", 19, 5), rule("29", "T", 5, 0), rule("29", "T", 5, 16)};
        QStringList refused;
        repo.importMenu(s, &refused);
        const QString all = refused.join(QLatin1Char('\n'));
        QCOMPARE(refused.size(), 6);
        for (const char* why :
             {"Code rule 27 skipped: the prefix has a rule already",
              "Code rule 2A skipped: the prefix is not two digits", "Code rule 29 skipped: unknown rule type",
              "product part longer than a barcode", "value length outside 1-15"})
            QVERIFY2(all.contains(QLatin1String(why)), qPrintable(all));
        // A full scanned code is matched through its prefix. 2700101012505 splits as 27, 00101,
        // 01250 and a check digit, 2 + 5 + 5 + 1 = 13, and finds the 27 scale rule.
        auto scale = repo.findCodeRule(QStringLiteral("2700101012505"));
        QVERIFY(scale);
        QCOMPARE(scale->type, QStringLiteral("G"));
        QCOMPARE(scale->prefixLength, 5);
        QCOMPARE(scale->dataLength, 5);
        QVERIFY(repo.findCodeRule(QStringLiteral("2800007001000")));
        // 29 had only refused rules, so no rule covers it.
        QVERIFY(!repo.findCodeRule(QStringLiteral("2900007001000")));
        // A product whose code is cut by a kept rule becomes E; 27001 is too short for the 27 rule
        // and 8690000000005 has no ruled prefix, so both stay H.
        QCOMPARE(repo.findProduct(QStringLiteral("2700101"), false)->sale_type, QStringLiteral("E"));
        QCOMPARE(repo.findProduct(QStringLiteral("2800007"), false)->sale_type, QStringLiteral("E"));
        QCOMPARE(repo.findProduct(QStringLiteral("27001"), false)->sale_type, QStringLiteral("H"));
        QCOMPARE(repo.findProduct(QStringLiteral("8690000000005"), false)->sale_type, QStringLiteral("H"));

        s.codeRules.reset(); // a back office without rules
        repo.importMenu(s);
        // With no rules at all (nullopt), the stored rules are left as they were.
        QVERIFY(repo.findCodeRule(QStringLiteral("2700101012505")));
        s.codeRules = std::vector<ImportCodeRule>(); // a shop without rules
        repo.importMenu(s);
        // An empty list replaces the rules with none, and the product cut by the old rule goes
        // back to H.
        QVERIFY(!repo.findCodeRule(QStringLiteral("2700101012505")));
        QCOMPARE(repo.findProduct(QStringLiteral("2700101"), false)->sale_type, QStringLiteral("H"));
    }

    // Every sector the back-office page offers, fetched where a demo server keeps it: the whole menu
    // with each name whole and each 13-digit code a valid EAN-13, the demo users, and the scale-label
    // rule of the nuts shop (which a sector without one drops again).
    void everySector_data()
    {
        QTest::addColumn<QString>("conn");
        QTest::addColumn<QString>("sector");
        QTest::addColumn<int>("atLeast");
        // Each sector with the least number of products its file must give.
        const QList<QPair<QString, int>> sectors = {{QStringLiteral("nut"), 50},
                                                    {QStringLiteral("clo"), 100},
                                                    {QStringLiteral("mkt"), 2500},
                                                    {QStringLiteral("rst"), 50}};
        // The rows must cover every sector BcDemo offers, so a sector added there without a row
        // here fails.
        QCOMPARE(sectors.size(), BcDemo::demoTypes().size());
        for (const QString& c : DbFixture::dialects())
            for (const auto& sector : sectors)
                QTest::newRow(qPrintable(c + QLatin1Char(' ') + sector.first))
                    << c << sector.first << sector.second;
    }
    void everySector()
    {
        QFETCH(QString, conn);
        QFETCH(QString, sector);
        QFETCH(int, atLeast);
        const QByteArray bytes = demoFile(sector);
        QVERIFY(!bytes.isEmpty());
        // Serves the sector's own resource file; for rst this overwrites the initTestCase route
        // with the same bytes.
        server.setRoute(QByteArray("/_demo/demo_") + sector.toLatin1() + ".json", bytes);
        AppSettings::setValue(SettingKey::demo_type, sector);
        conn = DbFixture::openFresh(conn, env.dir());
        RPBaseSql repo(conn);
        repo.createSchema();
        BcDemo demo(&repo);
        demo.importUsers();
        demo.importMenu();
        // An empty text from login is success, so the demo cashier can sign in; 4 active users
        // come with every sector.
        QCOMPARE(repo.login(QStringLiteral("kasiyer"), QStringLiteral("507318")), QString());
        QCOMPARE(repo.activeUserCount(), 4);

        const QJsonDocument doc = QJsonDocument::fromJson(bytes);
        // The file is read again here to check it product by product. Its top level is either the
        // bare category list or an object holding categories, the two shapes shopContent covers.
        const QJsonArray cats =
            doc.isArray() ? doc.array() : doc.object().value(QLatin1String("categories")).toArray();
        int n = 0;
        for (const QJsonValue& c : cats)
            for (const QJsonValue& g : c.toObject().value(QLatin1String("groups")).toArray())
                for (const QJsonValue& p : g.toObject().value(QLatin1String("products")).toArray()) {
                    // Codes are taken only as JSON text, so every demo product must carry its code
                    // as a string for findProduct to find it.
                    const QString code = p.toObject().value(QLatin1String("i")).toString();
                    auto stored = repo.findProduct(code, false);
                    QVERIFY2(stored, qPrintable(code));
                    QCOMPARE(stored->name, p.toObject().value(QLatin1String("n")).toString());
                    QVERIFY2(code.size() != 13 || validEan13(code), qPrintable(code));
                    ++n;
                }
        QVERIFY2(n >= atLeast, qPrintable(QString::number(n)));
        // The stored count equals the file's count, so the file has no duplicate codes and no
        // product is added besides.
        QCOMPARE(count(conn, QStringLiteral("select count(*) from POS_PRODUCT")), n);
        const bool scale = sector == QLatin1String("nut");
        // Only the nuts file brings the scale rule, and with it its 2700101 product is sold as E.
        QCOMPARE(bool(repo.findCodeRule(QStringLiteral("2700101012505"))), scale);
        if (scale)
            QCOMPARE(repo.findProduct(QStringLiteral("2700101"), false)->sale_type, QStringLiteral("E"));
        // Only the restaurant comes with a floor and kitchen printers.
        const bool restaurant = sector == QLatin1String("rst");
        // 29 rows for the restaurant: restaurantFloor lists 3 sections with 12, 8 and 6 tables, 26
        // in all, and 3 + 26 = 29, so sections and tables share this table.
        QCOMPARE(count(conn, QStringLiteral("select count(*) from POS_SECTION_TABLE")), restaurant ? 29 : 0);
        QCOMPARE(count(conn, QStringLiteral("select count(*) from POS_PRINTER")), restaurant ? 3 : 0);
        QCOMPARE(count(conn, QStringLiteral("select count(*) from POS_PRINTER_SELECTION")),
                 restaurant ? 1 : 0);
        // In the restaurant every product carries kitchen printer codes; in other sectors none
        // does.
        QCOMPARE(count(conn, QStringLiteral(
                                 "select count(*) from POS_PRODUCT where kitchen_printer_codes is not null")),
                 restaurant ? n : 0);
    }

    // What the table selection lists after the restaurant demo, and where its dishes are printed: the
    // garden's grill takes the food of the garden's tables, the bar every drink.
    void restaurantFloor_data() { DbFixture::dialectRows(); }
    void restaurantFloor()
    {
        QFETCH(QString, conn);
        conn = DbFixture::openFresh(conn, env.dir());
        RPBaseSql repo(conn);
        repo.createSchema();
        BcDemo demo(&repo);
        demo.importUsers();
        demo.importMenu();
        // A user is made active before any sale is started below.
        DbFixture::setActiveUser(1, QStringLiteral("garson"));

        std::vector<SectionTableEntity> sections;
        // The returned section count and the three sections listed below must agree.
        QCOMPARE(repo.sectionTables(sections, -1, 10, 10), 3);
        QStringList labels;
        QHash<QString, std::vector<int>> tableIds;
        for (const SectionTableEntity& s : sections) {
            std::vector<TableStatus> tables;
            repo.openTableSummaries(tables, s.id, false, 70, 78, false);
            QStringList names;
            for (const TableStatus& t : tables)
                names << t.displayLabel;
            labels << QStringLiteral("%1:%2").arg(s.displayLabel).arg(tables.size());
            // Tables are named after their section and numbered from 1 in listing order, so the
            // last carries the table count.
            QCOMPARE(names.first(), s.displayLabel + QStringLiteral(" 1"));
            QCOMPARE(names.last(), s.displayLabel + QLatin1Char(' ') + QString::number(tables.size()));
            for (const TableStatus& t : tables)
                tableIds[s.displayLabel].push_back(t.id);
        }
        // Sections come in a fixed listing order, Salon, Bahçe, Teras, each with its table count.
        QCOMPARE(labels, QStringList({QStringLiteral("Salon:12"), QStringLiteral("Bahçe:8"),
                                      QStringLiteral("Teras:6")}));

        struct Case {
            const char* section;
            const char* barcode; // Adana Kebap, Ayran, Künefe
            const char* printer;
            const char* printerName;
        };
        // Routing depends on both section and product: 869002101 goes to printer 3 in Bahçe but
        // printer 1 in Salon, and the drink 869006201 goes to printer 2 in both.
        const Case cases[] = {{"Bahçe", "869002101", "3", "Bahçe Izgara"},
                              {"Salon", "869002101", "1", "Mutfak"},
                              {"Teras", "869005101", "1", "Mutfak"},
                              {"Bahçe", "869006201", "2", "Bar"},
                              {"Salon", "869006201", "2", "Bar"}};
        // Each dish on a table of its own: a second sale on a table would join the first.
        int n = 0;
        for (const Case& c : cases) {
            const QString what =
                QStringLiteral("%1 %2").arg(QString::fromUtf8(c.section), QLatin1String(c.barcode));
            auto product = repo.findProduct(QLatin1String(c.barcode), false);
            QVERIFY2(product, qPrintable(what));
            LineValues v = pricedLine(*product, 1000);
            // n runs across all cases, giving each a different table: Bahçe gets indexes 0 and 3,
            // Salon 1 and 4, Teras 2, all within their counts of 8, 12 and 6.
            v.sectionTableId = tableIds.value(QString::fromUtf8(c.section)).at(size_t(n++));
            auto sale = repo.startSale(SaleType::Sale, QStringLiteral("T1"), nullptr, *product, v);
            const auto routes = repo.printKitchenOrders(sale->id, nullptr);
            // A one-line sale must route to exactly one printer.
            QCOMPARE(int(routes.size()), 1);
            QCOMPARE(routes.front().printer->code, QLatin1String(c.printer));
            QCOMPARE(routes.front().printer->name, QString::fromUtf8(c.printerName));
            QCOMPARE(routes.front().printer->model_id, QStringLiteral("GENERIC_THERMAL"));
            QCOMPARE(routes.front().printer->address,
                     QStringLiteral("T127.0.0.1:910") + QLatin1String(c.printer));
            // The route carries the id of the sale's only line.
            QCOMPARE(routes.front().itemIds, QList<qint64>{sale->items.first()->id});
        }
    }

    // However a back office separates a product's kitchen printers, the routing reads one list; a code
    // that would not fit the printer column is not cut into another printer's code.
    void kitchenPrinterCodesOfAnImport_data()
    {
        QTest::addColumn<QString>("conn");
        QTest::addColumn<QString>("codes");
        QTest::addColumn<QString>("stored"); // "-": NULL; "refused": the product is skipped
        for (const QString& c : DbFixture::dialects()) {
            auto row = [&](const char* name, const char* codes, const char* stored) {
                QTest::newRow(qPrintable(c + QLatin1Char(' ') + QLatin1String(name)))
                    << c << QString::fromUtf8(codes) << QString::fromUtf8(stored);
            };
            row("one", "1", "1");
            // Commas and blanks both separate codes, and empty pieces are dropped, giving 1,3,4.
            row("commas and blanks", " 1, 3  4,", "1,3,4");
            row("none", "", "-");
            // Nothing but separators counts as no codes and is stored as NULL.
            row("only blanks", " , ", "-");
            row("code too long", "1,MUTFAK2", "refused");
            // Eleven codes make the list too long, and the whole product is refused rather than
            // shortened.
            row("list too long", "1,2,3,4,5,6,7,8,9,10,11", "refused");
            row("escape", "1\x1b", "refused");
        }
    }
    void kitchenPrinterCodesOfAnImport()
    {
        QFETCH(QString, conn);
        QFETCH(QString, codes);
        QFETCH(QString, stored);
        conn = DbFixture::openFresh(conn, env.dir());
        RPBaseSql repo(conn);
        repo.createSchema();
        ImportProduct dish = product(QStringLiteral("P1"), QStringLiteral("Adana Kebap"), 42000, 10);
        dish.kitchenPrinterCodes = codes;
        QStringList refused;
        // P2 is imported alongside, so a refused P1 still leaves an import that stores something,
        // and exactly one refusal is expected.
        repo.importMenu(source({dish, product(QStringLiteral("P2"), QStringLiteral("Ayran"), 4500, 10)}),
                        &refused);
        QSqlQuery q(QSqlDatabase::database(conn, false));
        QVERIFY(q.exec(QStringLiteral("select kitchen_printer_codes from POS_PRODUCT where barcode='P1'")));
        if (stored == QLatin1String("refused")) {
            QVERIFY(!q.next());
            QCOMPARE(refused.size(), 1);
            QVERIFY2(refused.first().contains(QLatin1String("kitchen printer code")),
                     qPrintable(refused.first()));
            return;
        }
        QVERIFY(q.next());
        // "-" stands for NULL, so a NULL and an empty text are told apart.
        QCOMPARE(q.value(0).isNull() ? QStringLiteral("-") : q.value(0).toString(), stored);
    }

    // The floor is all or nothing: one record that would not work stores none of it.
    void floorThatWouldNotWorkIsRefused_data()
    {
        QTest::addColumn<QString>("conn");
        QTest::addColumn<QString>("flaw");
        QTest::addColumn<QString>("message");
        for (const QString& c : DbFixture::dialects()) {
            QTest::newRow(qPrintable(c + QStringLiteral(" rule to a missing printer")))
                << c << QStringLiteral("rule")
                << QStringLiteral("Bölüm \"Teras\" için yazıcı kuralı tanımsız");
            QTest::newRow(qPrintable(c + QStringLiteral(" printer code twice")))
                << c << QStringLiteral("twice") << QStringLiteral("Yazıcı kodu \"1\"");
            QTest::newRow(qPrintable(c + QStringLiteral(" printer code too long")))
                << c << QStringLiteral("long") << QStringLiteral("karakterden uzun");
            QTest::newRow(qPrintable(c + QStringLiteral(" table without a name")))
                << c << QStringLiteral("table")
                << QStringLiteral("Bölüm \"Teras\" içinde adı olmayan bir masa var");
        }
    }
    void floorThatWouldNotWorkIsRefused()
    {
        QFETCH(QString, conn);
        QFETCH(QString, flaw);
        QFETCH(QString, message);
        conn = DbFixture::openFresh(conn, env.dir());
        RPBaseSql repo(conn);
        repo.createSchema();
        // Each row spoils the demo restaurant floor one way. The last section gets a printer rule
        // to a printer that does not exist, or the first printer is listed twice, or the last
        // printer's code becomes seven characters. Otherwise the last table's name becomes a
        // blank, an escape and a blank.
        ImportFloor floor = BcDemo::demoFloor(QStringLiteral("rst"));
        if (flaw == QLatin1String("rule"))
            floor.sections.back().printerRules.push_back({QStringLiteral("1"), QStringLiteral("9")});
        else if (flaw == QLatin1String("twice"))
            floor.printers.push_back(floor.printers.front());
        else if (flaw == QLatin1String("long"))
            floor.printers.back().code = QStringLiteral("IZGARA3");
        else
            floor.sections.back().tables.back().name = QStringLiteral(" \x1b ");
        try {
            repo.importFloor(floor);
            QFAIL("stored");
        } catch (const VkException& e) {
            QVERIFY2(e.message.contains(message), qPrintable(e.message));
        }
        // Neither sections nor printers were stored: the failed import wrote none of the floor.
        QCOMPARE(count(conn, QStringLiteral("select count(*) from POS_SECTION_TABLE")), 0);
        QCOMPARE(count(conn, QStringLiteral("select count(*) from POS_PRINTER")), 0);
        // The same floor without the flaw goes in whole.
        QVERIFY(repo.importFloor(BcDemo::demoFloor(QStringLiteral("rst"))));
        QCOMPARE(count(conn, QStringLiteral("select count(*) from POS_SECTION_TABLE")), 29);
    }

    // A floor the terminal has already is never replaced by the demo's: the demo's own after a change,
    // or a site's that has only a printer so far.
    void demoLeavesAFloorAlone_data()
    {
        QTest::addColumn<QString>("conn");
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("nodes");
        QTest::addColumn<int>("printers");
        QTest::addColumn<QString>("address");
        for (const QString& c : DbFixture::dialects()) {
            QTest::newRow(qPrintable(c + QStringLiteral(" unchanged")))
                << c << QString() << 29 << 3 << QStringLiteral("T127.0.0.1:9101");
            // The tables are deleted and printer 1 moved. The 3 sections, the rows without
            // parent_id, stay, and the second import must not bring the tables back.
            QTest::newRow(qPrintable(c + QStringLiteral(" changed demo floor")))
                << c
                << QStringLiteral("update POS_PRINTER set address='T10.0.0.7:9100' where code='1';"
                                  "delete from POS_PRINTER_SELECTION;"
                                  "delete from POS_SECTION_TABLE where parent_id is not null")
                << 3 << 3 << QStringLiteral("T10.0.0.7:9100");
            // Only a site's printer 1 at its own address remains; the demo must not add its
            // sections or other printers.
            QTest::newRow(qPrintable(c + QStringLiteral(" a site's printer only")))
                << c
                << QStringLiteral("delete from POS_PRINTER_SELECTION;delete from POS_SECTION_TABLE;"
                                  "delete from POS_PRINTER where code<>'1';"
                                  "update POS_PRINTER set address='T10.0.0.7:9100'")
                << 0 << 1 << QStringLiteral("T10.0.0.7:9100");
        }
    }
    void demoLeavesAFloorAlone()
    {
        QFETCH(QString, conn);
        QFETCH(QString, change);
        QFETCH(int, nodes);
        QFETCH(int, printers);
        QFETCH(QString, address);
        conn = DbFixture::openFresh(conn, env.dir());
        RPBaseSql repo(conn);
        repo.createSchema();
        BcDemo demo(&repo);
        demo.importMenu();
        {
            QSqlQuery q(QSqlDatabase::database(conn, false));
            // The change is split on ';' and each statement is run with its own exec.
            for (const QString& sql : change.split(QLatin1Char(';'), Qt::SkipEmptyParts))
                QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
        }
        // Committed so the second import sees the changed floor.
        repo.commit(true);
        // The second import must leave the floor as it found it: the counts and printer 1's
        // address are checked.
        demo.importMenu();
        QCOMPARE(count(conn, QStringLiteral("select count(*) from POS_SECTION_TABLE")), nodes);
        QCOMPARE(count(conn, QStringLiteral("select count(*) from POS_PRINTER")), printers);
        QSqlQuery q(QSqlDatabase::database(conn, false));
        QVERIFY(q.exec(QStringLiteral("select address from POS_PRINTER where code='1'")) && q.next());
        QCOMPARE(q.value(0).toString(), address);
    }

    void badRecordsAreSkippedAndNamed_data() { DbFixture::dialectRows(); }
    void badRecordsAreSkippedAndNamed()
    {
        QFETCH(QString, conn);
        conn = DbFixture::openFresh(conn, env.dir());
        RPBaseSql repo(conn);
        repo.createSchema();
        QStringList refused;
        // The first group brings P1, then six records, five of them bad, and a long-named P5. The
        // second group repeats P1 twice, once with blanks around it, and adds an escaped P7 and
        // P6, whose code carries quotes, dashes, LIKE wildcards and a backslash.
        repo.importMenu(source({product(QStringLiteral("P1"), QStringLiteral("Adana Kebap"), 42000, 10),
                                product(QStringLiteral("P2"), QStringLiteral("   "), 100, 10),
                                product(QStringLiteral("P3"), QStringLiteral("Eksi"), -5, 10),
                                product(QStringLiteral("P4"), QStringLiteral("Vergi"), 100, 150),
                                product(QString(), QStringLiteral("Kodsuz"), 100, 10),
                                product(QString(25, QLatin1Char('9')), QStringLiteral("Uzun kod"), 100, 10),
                                product(QStringLiteral("P5"),
                                        QStringLiteral("Çok çok uzun bir ürün adı olur bu"), 100, 20)},
                               {product(QStringLiteral("P1"), QStringLiteral("Adana (yan)"), 99900, 20),
                                product(QStringLiteral(" P1 "), QStringLiteral("Adana (boşluklu)"), 1, 20),
                                product(QStringLiteral("P7\x1b"), QStringLiteral("Kaçışlı kod"), 1, 20),
                                product(QStringLiteral("P6';--%_\\x"), QStringLiteral("Ayran"), 4500, 10)}),
                        &refused);
        // 3 products are stored: P1, P5 and P6. Every other record is among the refusals.
        QCOMPARE(count(conn, QStringLiteral("select count(*) from POS_PRODUCT")), 3);
        QCOMPARE(count(conn, QStringLiteral("select count(*) from POS_MENU_GROUP_ITEM")),
                 5); // P1 listed three times, once with blanks around its code
        // Eight refusals: P2's blank name, P3's negative price, P4's rate of 150, the empty code,
        // the 25-digit code, the second P1, " P1 " after trimming, and P7's escape byte.
        QCOMPARE(refused.size(), 8);
        for (const char* named : {"P2", "P3", "P4", "Kodsuz", "Uzun kod", "P1", "P7"})
            QVERIFY2(refused.join(QLatin1Char('\n')).contains(QLatin1String(named)), named);
        const QString all = refused.join(QLatin1Char('\n'));
        QVERIFY2(all.contains(QString::fromUtf8("Product P1 \"Adana (boşluklu)\" is listed more than once")),
                 qPrintable(all));
        QVERIFY(all.contains(QString::fromUtf8("Product P7 \"Kaçışlı kod\" skipped: control characters")));
        auto adana = repo.findProduct(QStringLiteral("P1"), false);
        QCOMPARE(adana->price, 42000); // the first record wins
        QCOMPARE(adana->tax_rate, 10);
        // The 33-character name is cut to 20 characters rather than refused.
        QCOMPARE(repo.findProduct(QStringLiteral("P5"), false)->name.size(), 20);
        // A code with quotes, comment dashes, LIKE wildcards and a backslash is stored and found
        // exactly as written.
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

    // Names reach printers and displays: no control bytes, no half characters at the cut.
    void textsAreCleaned_data()
    {
        QTest::addColumn<QString>("conn");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("storedName");
        QTest::addColumn<QString>("storedUnit");
        const QString pizza = QString::fromUtf8("\xF0\x9F\x8D\x95"); // two UTF-16 units
        // The cut is at 20 UTF-16 units. "Margarita pizza ve " has 19, so the emoji's pair would
        // straddle it and is dropped whole, leaving 18 after trimming. "Margarita pizza " has 16,
        // so the pair fits and two x's fill 20. "Kahve ve su bardagig" has 20 plus a combining
        // mark, and the g goes too, giving 19.
        for (const QString& c : DbFixture::dialects()) {
            // Escape and other control bytes are removed while printable letters stay. A line
            // break and a tab each become a blank, a bidi override is removed, and blanks around
            // name and unit are trimmed. An empty or all-control unit becomes Adet.
            auto row = [&](const char* n) {
                return &QTest::newRow(qPrintable(c + QLatin1Char(' ') + QLatin1String(n)));
            };
            *row("emoji across the cut")
                << c << QString(QStringLiteral("Margarita pizza ve ") + pizza) << "Adet"
                << "Margarita pizza ve"
                << "Adet";
            *row("emoji before the cut")
                << c << QString(QStringLiteral("Margarita pizza ") + pizza + "xxx") << "Adet"
                << QString(QStringLiteral("Margarita pizza ") + pizza + "xx") << "Adet";
            *row("combining accent at the cut")
                << c << QString::fromUtf8("Kahve ve su bardagig\xCC\x86") << "Adet"
                << QString::fromUtf8("Kahve ve su bardagi") << "Adet";
            *row("printer commands") << c << "\x1b@Adana\x1dV\x01 Kebap"
                                     << "Prs"
                                     << "@AdanaV Kebap"
                                     << "Prs";
            *row("line break and tab") << c << "Ayran\n\tbüyük"
                                       << "Adet"
                                       << "Ayran  büyük"
                                       << "Adet";
            *row("bidi override") << c << QString::fromUtf8("Çay\xE2\x80\xAEyaz") << "Adet"
                                  << QString::fromUtf8("Çayyaz") << "Adet";
            *row("blanks around") << c << "  Su  "
                                  << " Şşe "
                                  << "Su"
                                  << "Şşe";
            *row("no unit") << c << "Su"
                            << ""
                            << "Su"
                            << "Adet";
            *row("unit of control bytes") << c << "Su"
                                          << "\x1b\x1b"
                                          << "Su"
                                          << "Adet";
        }
    }
    void textsAreCleaned()
    {
        QFETCH(QString, conn);
        QFETCH(QString, name);
        QFETCH(QString, unit);
        QFETCH(QString, storedName);
        QFETCH(QString, storedUnit);
        conn = DbFixture::openFresh(conn, env.dir());
        RPBaseSql repo(conn);
        repo.createSchema();
        // The code is given with blanks around it and must be found trimmed as X1.
        ImportProduct p = product(QStringLiteral(" X1 "), name, 100, 10);
        p.product.unit = unit;
        repo.importMenu(source({p}));
        auto stored = repo.findProduct(QStringLiteral("X1"), false);
        QVERIFY(stored);
        QCOMPARE(stored->name, storedName);
        QCOMPARE(stored->unit, storedUnit);
        // The menu loaded for selling shows the same cleaned name.
        QCOMPARE(repo.loadMenu()->categories.at(0)->groups.at(0)->products.at(0)->name, storedName);
    }

    // The flaws found in back-office content, in the real demo menu: the good records still arrive.
    void demoContentWithFlaws_data() { DbFixture::dialectRows(); }
    void demoContentWithFlaws()
    {
        QFETCH(QString, conn);
        conn = DbFixture::openFresh(conn, env.dir());
        QFile f(QStringLiteral(":/_demo/demo_rst.json"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QJsonArray cats = QJsonDocument::fromJson(f.readAll()).array();
        QJsonObject cat = cats.at(0).toObject();
        QJsonArray groups = cat.value(QLatin1String("groups")).toArray();
        QJsonObject grp = groups.at(0).toObject();
        QJsonArray products = grp.value(QLatin1String("products")).toArray();
        // The first product loses its unit and the second gets its rate as text; the rest of the
        // file is untouched.
        QJsonObject noUnit = products.at(0).toObject();
        noUnit.remove(QStringLiteral("un"));
        products[0] = noUnit;
        QJsonObject vatText = products.at(1).toObject();
        vatText.insert(QStringLiteral("v"), QStringLiteral("20"));
        products[1] = vatText;
        grp.insert(QStringLiteral("products"), products);
        groups[0] = grp;
        cat.insert(QStringLiteral("groups"), groups);
        cats[0] = cat;
        // Served under a prefix of its own, so the shared route keeps the good file.
        server.setRoute("/flawed/_demo/demo_rst.json", QJsonDocument(cats).toJson());
        AppSettings::setValue(SettingKey::demoContentUrl,
                              QString(server.baseUrl() + QStringLiteral("flawed")));

        RPBaseSql repo(conn);
        repo.createSchema();
        BcDemo(&repo).importMenu();
        // 80 is the file's 81 less the product with a text rate. The unit-less product is stored
        // with the unit Adet.
        QCOMPARE(count(conn, QStringLiteral("select count(*) from POS_PRODUCT")), 80);
        QCOMPARE(repo.findProduct(noUnit.value(QLatin1String("i")).toString(), false)->unit,
                 QStringLiteral("Adet"));
        QVERIFY(!repo.findProduct(vatText.value(QLatin1String("i")).toString(), false));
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
        // A trigger makes the database itself refuse BAD. The record is valid, so the import's own
        // checks pass it and the failure comes from the insert.
        if (sqlite) {
            QVERIFY(q.exec(QStringLiteral(
                "create trigger refuse before insert on POS_PRODUCT when new.barcode='BAD' begin select raise(abort, 'refused by test'); end")));
        } else {
            QVERIFY(q.exec(QStringLiteral(
                "create function refuse() returns trigger language plpgsql as $$ begin if new.barcode='BAD' then raise exception 'refused by test'; end if; return new; end $$")));
            QVERIFY(q.exec(QStringLiteral(
                "create trigger refuse before insert on POS_PRODUCT for each row execute function refuse()")));
        }
        // Committed so the old catalogue and the trigger are in place before the failing import.
        repo.commit(true);
        // NEW1 comes before BAD in the source; the import must fail as a database error and keep
        // nothing of the new catalogue.
        QVERIFY_EXCEPTION_THROWN(
            repo.importMenu(source({product(QStringLiteral("NEW1"), QStringLiteral("Yeni"), 100, 10),
                                    product(QStringLiteral("BAD"), QStringLiteral("Bozuk"), 100, 20),
                                    product(QStringLiteral("NEW2"), QStringLiteral("Yeni 2"), 100, 10)})),
            VkDBException);
        // Only OLD1 and OLD2 remain, and the menu loaded afterwards still counts 2 products.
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
        // own is marked as inserted at the terminal, leaving as imported. After the sync, own is
        // still active and leaving is not, under keys of type and code such as 2.0001.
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
        // The leaving user can still sign in before the sync.
        QCOMPARE(repo.login(QStringLiteral("0002"), QStringLiteral("1111")), QString());

        BcDemo demo(&repo);
        BackOfficeSync sync;
        QStringList lines;
        // Collects every progress line the run emits, so the first and last can be checked.
        connect(&sync, &BackOfficeSync::line, this, [&](const QString& t, bool) { lines << t; });
        QVERIFY(sync.run(repo, &demo));
        QCOMPARE(lines.first(), QStringLiteral("Arka Ofis bağlantısı kuruluyor..."));
        QCOMPARE(lines.last(), QStringLiteral("Menü ve Ürün bilgileri alındı"));
        QVERIFY(!Session::activeUser()); // logged out: no longer in the back office
        QVERIFY(repo.isUserActive(QStringLiteral("2.0001")));
        QVERIFY(!repo.isUserActive(QStringLiteral("2.0002")));
        // 5 active users: the demo's 4 plus own.
        QCOMPARE(repo.activeUserCount(), 5);
        QCOMPARE(repo.login(QStringLiteral("yonetici"), QStringLiteral("507318")), QString());
        repo.rollback();
        QCOMPARE(count(conn, QStringLiteral("select count(*) from POS_PRODUCT")), 81); // committed by the run

        lines.clear();
        // Without a back office the run fails and its last line reports no connection.
        QVERIFY(!sync.run(repo, nullptr));
        QCOMPARE(lines.last(), QStringLiteral("Arka Ofis bağlantısı sağlanamadı"));
    }

    void backOfficeFactory()
    {
        // With no backofficeType setting there is no back office. Type 0 opens BcDemo, which is
        // not connected, and type 7 gives none.
        env.settings().remove(QStringLiteral("backofficeType"));
        QVERIFY(!BackOffice::openBackOffice());
        AppSettings::setValue(SettingKey::backofficeType, QStringLiteral("0"));
        IBackOffice* bo = BackOffice::openBackOffice();
        QVERIFY(dynamic_cast<BcDemo*>(bo));
        QVERIFY(!bo->isConnected());
        QVERIFY(!BackOffice::openBackOffice(7));
        // None of these calls leaves a current back office.
        QVERIFY(!BackOffice::current());
    }
};

// Runs without a GUI application object, so no display is needed.
QTEST_GUILESS_MAIN(TstBackOffice)
#include "tst_backoffice.moc"
