/*
 * Tests the catalogue data-access objects for products, prices, images, departments, code rules,
 * bundles and menu groups against every dialect connection that DbFixture provides. Each
 * data-driven test takes a connection name from its row and builds a small catalogue through the
 * static helpers. Those helpers insert through the same DAO insert paths the program uses, and
 * fall back to raw SQL only for columns the entity helpers leave unset. The test then calls the
 * DAO under test and compares the results. Because cleanup rolls back after every row, tests leave
 * their rows in place, except tooLongCodeNeverCorrupts, which commits and therefore clears its
 * tables itself.
 */
#include "core/db.h"
#include "core/vkdates.h"
#include "core/vkexception.h"
#include "data/bundledproductdao.h"
#include "data/codewpqdao.h"
#include "data/departmentdao.h"
#include "data/imagedao.h"
#include "data/menugroupdao.h"
#include "data/productdao.h"
#include "data/schema.h"
#include "support/dbfixture.h"
#include "support/scriptedprompt.h"
#include "support/vktestenv.h"

#include <QSqlQuery>
#include <QtTest>

// Every test works inside the connection's open transaction and rolls it back afterwards.
class TstCatalogue : public QObject
{
    Q_OBJECT
    VkTestEnv env;

    // Gives the current local time shifted by the given minutes, as text from VkPlatform::toIso.
    // For example, -1 gives a moment already past, which puts a price change in force, and +1
    // gives one not yet reached.
    static QString minutesFromNow(int minutes)
    {
        return VkPlatform::toIso(QDateTime::currentDateTime().addSecs(minutes * 60));
    }

    // The name is built from the rate, so a rate of 10 gives "KDV 10". A failed QCOMPARE only
    // leaves this helper, but QtTest still records the failure against the calling test.
    static void addDepartment(const QString& conn, const QString& code, int rate)
    {
        DepartmentEntity d;
        d.code = code;
        d.name = QStringLiteral("KDV %1").arg(rate);
        d.tax_rate = rate;
        QCOMPARE(DepartmentDao(conn).insert(d).key, code);
    }

    // Builds the entity without storing it. The name uses at most the first 14 characters of the
    // barcode, so a long test barcode never makes a long name.
    static ProductEntity product(const QString& barcode, const QString& plu, int price, const QString& dept)
    {
        ProductEntity p;
        p.barcode = barcode;
        p.plu = plu;
        p.name = QStringLiteral("Ürün ") + barcode.left(14);
        p.unit = QStringLiteral("Adet");
        p.sale_type = QStringLiteral("A");
        p.price = price;
        p.department_code = dept;
        return p;
    }

    // One insert statement is prepared and then reused for every product. Each insert must report
    // the product's barcode as its key.
    static void insertProducts(const QString& conn, const QList<ProductEntity>& products)
    {
        ProductDao dao(conn);
        DaoQuery q(conn);
        dao.prepareInsert(q);
        for (const auto& p : products)
            QCOMPARE(dao.insert(q, p).key, p.barcode);
    }

    // Binds the values, in list order, to the positional ? placeholders.
    static void exec(const QString& conn, const QString& sql, const QVariantList& values = {})
    {
        DaoQuery q(conn);
        q.prepare(sql);
        for (const auto& v : values)
            q.addBindValue(v);
        q.exec();
    }

    // The fixture of the look-up tests.
    static void lookupCatalogue(const QString& conn)
    {
        // B1 is the bulk department, so its rate of 1 shows up only when a bulk look-up picks it.
        addDepartment(conn, QStringLiteral("D1"), 10);
        addDepartment(conn, QStringLiteral("D2"), 20);
        addDepartment(conn, QStringLiteral("B1"), 1);
        auto plain = product(QStringLiteral("8690001"), QStringLiteral("101"), 1500, QStringLiteral("D1"));
        auto past = product(QStringLiteral("8690002"), QStringLiteral("102"), 2000, QStringLiteral("D2"));
        auto future = product(QStringLiteral("8690003"), QStringLiteral("103"), 3000, QStringLiteral("D2"));
        auto bulk = product(QStringLiteral("8690004"), QStringLiteral("104"), 4000, QStringLiteral("D2"));
        // The bulk price and bulk department apply only to a bulk look-up: the rows expect 3500
        // and rate 1 for bulk, and 4000 and rate 20 otherwise.
        bulk.bulk_price = 3500;
        bulk.bulk_department_code = QStringLiteral("B1");
        auto inactive = product(QStringLiteral("8690005"), QStringLiteral("105"), 100, QStringLiteral("D1"));
        // An inactive product must not be found at all.
        inactive.active = false;
        // A barcode that equals another product's PLU.
        auto lookalike = product(QStringLiteral("101"), QString(), 999, QStringLiteral("D1"));
        // The barcode holds a quote and a comment marker, and the PLU holds LIKE wildcards and a
        // backslash. Look-ups must treat them as plain text and match them exactly.
        auto nasty = product(QStringLiteral("x'; DROP TABLE POS_PRODUCT;--"), QStringLiteral("%_\\"), 1,
                             QStringLiteral("D1"));
        nasty.name = QStringLiteral("Çiğ köfte 🌯 \"acı\"");
        insertProducts(conn, {plain, past, future, bulk, inactive, lookalike, nasty});
        // The change time is one minute past, so a look-up of 8690002 returns 2222 instead of its
        // stored 2000.
        exec(conn,
             QStringLiteral(
                 "update POS_PRODUCT set update_price_after=?, update_price_value=? where barcode=?"),
             {minutesFromNow(-1), 2222, QStringLiteral("8690002")});
        // The change time is one minute ahead, so 8690003 still returns its stored 3000.
        exec(conn,
             QStringLiteral(
                 "update POS_PRODUCT set update_price_after=?, update_price_value=? where barcode=?"),
             {minutesFromNow(1), 3333, QStringLiteral("8690003")});
    }

private slots:
    // Runs once before any test, given the test environment's directory.
    void initTestCase() { VK_INIT_SCHEMA_DIALECTS(env.dir()); }
    // Runs after every data row, so each row starts from an empty catalogue.
    void cleanup() { DbFixture::rollbackAll(); }
    void cleanupTestCase() { DbFixture::closeDialects(); }

    // Each connection gets its own copy of every case. Prefixing the row name with the connection
    // keeps QtTest's data tags unique.
    void findProduct_data()
    {
        QTest::addColumn<QString>("conn");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("bulk");
        QTest::addColumn<QString>("barcode"); // empty: not found
        QTest::addColumn<int>("price");
        QTest::addColumn<int>("taxRate");
        for (const QString& c : DbFixture::dialects()) {
            // Returns a pointer to the new row so the cases below can stream their values with
            // *row(...).
            auto row = [&](const char* name) {
                return &QTest::newRow(qPrintable(c + QLatin1Char(' ') + QLatin1String(name)));
            };
            *row("barcode") << c << "8690001" << false << "8690001" << 1500 << 10;
            *row("plu") << c << "?101" << false << "8690001" << 1500 << 10;
            *row("barcode equal to a plu") << c << "101" << false << "101" << 999 << 10;
            *row("new price in force") << c << "8690002" << false << "8690002" << 2222 << 20;
            *row("new price not yet") << c << "8690003" << false << "8690003" << 3000 << 20;
            *row("bulk price and department") << c << "8690004" << true << "8690004" << 3500 << 1;
            *row("bulk without bulk price") << c << "8690002" << true << "8690002" << 2222 << 20;
            *row("bulk product sold normally") << c << "8690004" << false << "8690004" << 4000 << 20;
            *row("inactive") << c << "8690005" << false << "" << 0 << 0;
            *row("unknown") << c << "0000000" << false << "" << 0 << 0;
            *row("unknown plu") << c << "?999" << false << "" << 0 << 0;
            *row("bare question mark") << c << "?" << false << "" << 0 << 0;
            *row("quotes and comment") << c << "x'; DROP TABLE POS_PRODUCT;--" << false
                                       << "x'; DROP TABLE POS_PRODUCT;--" << 1 << 10;
            *row("like characters as plu")
                << c << "?%_\\" << false << "x'; DROP TABLE POS_PRODUCT;--" << 1 << 10;
            *row("wildcard is literal") << c << "?%" << false << "" << 0 << 0;
        }
    }
    // A code starting with "?" is a PLU: "?101" finds 8690001, while the bare "101" finds the
    // product whose barcode is 101. A bulk look-up of 8690002, which has no bulk price, falls back
    // to the price in force (2222) and department D2 (20).
    void findProduct()
    {
        QFETCH(QString, conn);
        QFETCH(QString, code);
        QFETCH(bool, bulk);
        QFETCH(QString, barcode);
        QFETCH(int, price);
        QFETCH(int, taxRate);
        lookupCatalogue(conn);
        ProductDao dao(conn);
        // The result is empty when nothing matches, whether the product is unknown, inactive, or
        // the code is a bare "?".
        auto p = dao.findProduct(code, bulk);
        if (barcode.isEmpty()) {
            QVERIFY(!p);
            return;
        }
        QVERIFY(p);
        QCOMPARE(p->barcode, barcode);
        QCOMPARE(p->price, price);
        QCOMPARE(p->tax_rate, taxRate);
        // The prepared look-up is reused: a second call answers the same.
        QCOMPARE(dao.findProduct(code, bulk)->barcode, barcode);
    }

    void textStoredVerbatim_data() { DbFixture::dialectRows(); }
    // Reads the row back through the awkward barcode and checks that the non-ASCII name, the
    // quotes and the LIKE characters were stored unchanged.
    void textStoredVerbatim()
    {
        QFETCH(QString, conn);
        lookupCatalogue(conn);
        auto p = ProductDao(conn).findProduct(QStringLiteral("x'; DROP TABLE POS_PRODUCT;--"), false);
        QVERIFY(p);
        QCOMPARE(p->name, QStringLiteral("Çiğ köfte 🌯 \"acı\""));
        QCOMPARE(p->plu, QStringLiteral("%_\\"));
    }

    // Reuses the plain dialect rows that DbFixture::dialectRows supplies.
    void tooLongCodeNeverCorrupts_data() { textStoredVerbatim_data(); }
    void tooLongCodeNeverCorrupts()
    {
        QFETCH(QString, conn);
        addDepartment(conn, QStringLiteral("D1"), 10);
        insertProducts(conn, {product(QStringLiteral("1"), QStringLiteral("1"), 100, QStringLiteral("D1"))});
        // The base product is committed, so the check below shows that a rejected insert leaves
        // earlier committed data intact.
        Db::commit(conn);
        const QString longCode = QString(40, QLatin1Char('9'));
        ProductDao dao(conn);
        DaoQuery q(conn);
        dao.prepareInsert(q);
        // SQLite does not enforce a declared text length. The other dialects must reject the
        // 40-character code with a VkDBException that names the cause and carries the failed
        // insert statement.
        if (Db::isSqlite(conn)) {
            // SQLite keeps the text whole.
            QCOMPARE(dao.insert(q, product(longCode, QString(), 1, QStringLiteral("D1"))).key, longCode);
            QCOMPARE(dao.findProduct(longCode, false)->barcode, longCode);
        } else {
            try {
                dao.insert(q, product(longCode, QString(), 1, QStringLiteral("D1")));
                QFAIL("a code longer than its column was accepted");
            } catch (const VkDBException& e) {
                QVERIFY(e.message.contains(QStringLiteral("too long")));
                QVERIFY(e.sql.startsWith(QStringLiteral("insert into POS_PRODUCT")));
            }
        }
        // This holds in both branches: the committed product is still readable with its price.
        QCOMPARE(dao.findProduct(QStringLiteral("1"), false)->price, 100);
        // The committed rows would survive the rollback in cleanup, and later tests insert
        // department D1 and their products again. The work is therefore rolled back, both tables
        // are emptied, and that change is committed.
        Db::rollback(conn);
        exec(conn, QStringLiteral("delete from POS_PRODUCT"));
        exec(conn, QStringLiteral("delete from POS_DEPARTMENT"));
        Db::commit(conn);
    }

    void duplicateBarcodeAnswersBang_data() { textStoredVerbatim_data(); }
    // A second insert of barcode 55 must report a duplicate instead of throwing. The first row
    // keeps its price of 1.
    void duplicateBarcodeAnswersBang()
    {
        QFETCH(QString, conn);
        addDepartment(conn, QStringLiteral("D1"), 10);
        ProductDao dao(conn);
        DaoQuery q(conn);
        dao.prepareInsert(q);
        QCOMPARE(dao.insert(q, product(QStringLiteral("55"), QString(), 1, QStringLiteral("D1"))).key,
                 QStringLiteral("55"));
        QVERIFY(dao.insert(q, product(QStringLiteral("55"), QString(), 2, QStringLiteral("D1"))).duplicate);
        // The transaction is still usable (PostgreSQL would otherwise refuse every later statement).
        QCOMPARE(dao.insert(q, product(QStringLiteral("56"), QString(), 3, QStringLiteral("D1"))).key,
                 QStringLiteral("56"));
        QCOMPARE(dao.findProduct(QStringLiteral("55"), false)->price, 1);
    }

    void pricesInForce_data() { textStoredVerbatim_data(); }
    // Three numbered prices are stored: two already in force, at -60 and -5 minutes, and one 5
    // minutes ahead. prices returns only the two in force, ordered by number (1 then 2) even
    // though number 2 was inserted first.
    void pricesInForce()
    {
        QFETCH(QString, conn);
        addDepartment(conn, QStringLiteral("D1"), 10);
        insertProducts(conn, {product(QStringLiteral("77"), QString(), 1000, QStringLiteral("D1"))});
        ProductDao dao(conn);
        auto price = [&](int number, int amount, int minutes) {
            ProductPriceEntity p;
            p.barcode = QStringLiteral("77");
            p.price_number = number;
            p.price = amount;
            p.valid_after = minutesFromNow(minutes);
            dao.insertPrice(p);
        };
        price(2, 1800, -60);
        price(1, 1200, -5);
        price(3, 9999, 5); // not yet in force
        std::vector<ProductPriceEntity> list;
        QVERIFY(dao.prices(QStringLiteral("77"), list));
        QCOMPARE(int(list.size()), 2);
        QCOMPARE(list[0].price_number, 1);
        QCOMPARE(list[0].price, 1200);
        QCOMPARE(list[1].price_number, 2);
        // The list still held two entries at this point, and a barcode with no prices both returns
        // false and leaves the list empty.
        QVERIFY(!dao.prices(QStringLiteral("nothing"), list));
        QVERIFY(list.empty());
        // One price per number.
        QVERIFY_EXCEPTION_THROWN(price(1, 1300, -1), VkDBException);
    }

    void imagesTakeHighestOrder_data() { textStoredVerbatim_data(); }
    // For each item, images keeps the active image with the highest order. A gives a1 (order 1
    // beats order 0). For B, the inactive order-5 image is ignored, so b0 is kept. An id with a
    // quote still matches, and an id with no image is absent from the map.
    void imagesTakeHighestOrder()
    {
        QFETCH(QString, conn);
        ImageDao dao(conn);
        DaoQuery q(conn);
        dao.prepareInsert(q);
        auto img = [&](const QString& id, int order, const QString& content, bool active = true) {
            ImageEntity e;
            e.type = 1;
            e.item_id = id;
            e.order_nr = order;
            e.content = content;
            e.active = active;
            dao.insert(q, e);
        };
        img(QStringLiteral("A"), 1, QStringLiteral("a1"));
        img(QStringLiteral("A"), 0, QStringLiteral("a0"));
        img(QStringLiteral("B"), 0, QStringLiteral("b0"));
        img(QStringLiteral("B"), 5, QStringLiteral("b5-off"), false);
        img(QStringLiteral("C'"), 0, QStringLiteral("quoted"));
        const auto map = dao.images(
            1, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C'"), QStringLiteral("Z")});
        QCOMPARE(map.value(QStringLiteral("A")), QStringLiteral("a1"));
        QCOMPARE(map.value(QStringLiteral("B")), QStringLiteral("b0"));
        QCOMPARE(map.value(QStringLiteral("C'")), QStringLiteral("quoted"));
        QVERIFY(!map.contains(QStringLiteral("Z")));
        // An empty id list yields an empty map.
        QVERIFY(dao.images(1, {}).isEmpty());
        dao.deleteByType(1);
        QVERIFY(dao.images(1, {QStringLiteral("A")}).isEmpty());
    }

    void departmentForTaxRate_data() { textStoredVerbatim_data(); }
    // codeForTaxRate returns the code of the department already holding a rate, or creates one.
    // Asking again for 20 under another name gives the same two-character code, and the count
    // confirms only one department has rate 20.
    void departmentForTaxRate()
    {
        QFETCH(QString, conn);
        DepartmentDao dao(conn);
        const QString code = dao.codeForTaxRate(20, QStringLiteral("KDV 20"));
        QCOMPARE(code.size(), 2);
        QCOMPARE(dao.codeForTaxRate(20, QStringLiteral("other")), code);
        const QString ten = dao.codeForTaxRate(10, QStringLiteral("KDV 10"));
        QVERIFY(ten != code);
        DaoQuery q(conn);
        q.exec(QStringLiteral("select count(*) from POS_DEPARTMENT where tax_rate=20"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 1);
    }

    void codeRules_data() { textStoredVerbatim_data(); }
    // The rule applies to codes starting with 27. A full barcode matches by that prefix. "?900" is
    // resolved through the product with PLU 900, whose barcode 2712345 starts with 27.
    void codeRules()
    {
        QFETCH(QString, conn);
        CodeWPQDao rules(conn);
        CodeWPQEntity r;
        r.code = QStringLiteral("27");
        r.type = QStringLiteral("W");
        r.barcode_length = 7;
        r.value_length = 5;
        rules.insert(r);
        addDepartment(conn, QStringLiteral("D1"), 10);
        auto weighed = product(QStringLiteral("2712345"), QStringLiteral("900"), 10000, QStringLiteral("D1"));
        auto noPlu = product(QStringLiteral("2799999"), QString(), 1, QStringLiteral("D1"));
        insertProducts(conn, {weighed, noPlu});
        // The other 27-prefixed product gets an empty-string PLU, so the empty code looked up at
        // the end has an empty PLU it could match, and it must still find no rule.
        exec(conn, QStringLiteral("update POS_PRODUCT set plu='' where barcode=?"),
             {QStringLiteral("2799999")});
        QCOMPARE(rules.find(QStringLiteral("2712345012345"))->type, QStringLiteral("W"));
        QCOMPARE(rules.find(QStringLiteral("?900"))->barcode_length, 7);
        QVERIFY(!rules.find(QStringLiteral("8690001")));
        QVERIFY(!rules.find(QStringLiteral("?901")));
        QVERIFY(!rules.find(QString()));
    }

    void bundles_data() { textStoredVerbatim_data(); }
    // Menu MENU has three parts, one of them pointing at a product that does not exist. With
    // arguments 0 and false, only the two parts with products come back, ordered by name. The tax
    // rate comes from the product's department (D1, 10).
    void bundles()
    {
        QFETCH(QString, conn);
        addDepartment(conn, QStringLiteral("D1"), 10);
        auto soup = product(QStringLiteral("S1"), QString(), 500, QStringLiteral("D1"));
        soup.name = QStringLiteral("Mercimek");
        auto ayran = product(QStringLiteral("A1"), QString(), 300, QStringLiteral("D1"));
        ayran.name = QStringLiteral("Ayran");
        insertProducts(conn, {soup, ayran});
        BundledProductDao dao(conn);
        auto part = [&](const QString& component, bool autoSelect) {
            BundledProductEntity e;
            e.barcode = QStringLiteral("MENU");
            e.product_barcode = component;
            e.quantity = 1000;
            e.unit_price = 100;
            e.auto_select = autoSelect;
            dao.insert(e);
        };
        part(QStringLiteral("S1"), false);
        part(QStringLiteral("A1"), false);
        part(QStringLiteral("GONE"), true); // its product does not exist
        std::vector<BundledProductEntity> list;
        dao.bundledProducts(list, QStringLiteral("MENU"), 0, false);
        QCOMPARE(int(list.size()), 2);
        QCOMPARE(list[0].name, QStringLiteral("Ayran")); // ordered by name
        QCOMPARE(list[1].tax_rate, 10);
        list.clear();
        dao.bundledProducts(list, QStringLiteral("MENU"), 1, false);
        // With arguments 1 and false, no parts come back. With 1 and true, all three do, including
        // the part without a product.
        QCOMPARE(int(list.size()), 0);
        list.clear();
        dao.bundledProducts(list, QStringLiteral("MENU"), 1, true);
        QCOMPARE(int(list.size()), 3);
    }

    void reimportKeepsTerminalRows_data() { textStoredVerbatim_data(); }
    // OWN is marked as inserted at the terminal and IMP is not. deleteImported must remove only
    // IMP. The menu group insert stores the path "G1.", reports a repeated code as a duplicate,
    // and is removed entirely by the group DAO's deleteImported.
    void reimportKeepsTerminalRows()
    {
        QFETCH(QString, conn);
        addDepartment(conn, QStringLiteral("D1"), 10);
        auto own = product(QStringLiteral("OWN"), QString(), 1, QStringLiteral("D1"));
        own.pos_inserted = true;
        insertProducts(conn, {own, product(QStringLiteral("IMP"), QString(), 1, QStringLiteral("D1"))});
        MenuGroupDao groups(conn);
        DaoQuery gq(conn), iq(conn);
        groups.prepareInsertGroup(gq);
        groups.prepareInsertItem(iq);
        MenuGroupEntity g;
        g.group_code = QStringLiteral("G1");
        g.name = QStringLiteral("Çorbalar");
        QCOMPARE(groups.insertGroup(gq, g).key, QStringLiteral("G1"));
        QVERIFY(groups.insertGroup(gq, g).duplicate);
        groups.insertItem(iq, QStringLiteral("G1"), QStringLiteral("IMP"), 1);
        DaoQuery q(conn);
        q.exec(QStringLiteral("select group_path from POS_MENU_GROUP where group_code='G1'"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("G1."));
        ProductDao(conn).deleteImported();
        groups.deleteImported();
        ProductDao dao(conn);
        QVERIFY(dao.findProduct(QStringLiteral("OWN"), false));
        QVERIFY(!dao.findProduct(QStringLiteral("IMP"), false));
        q.exec(QStringLiteral("select count(*) from POS_MENU_GROUP"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 0);
    }
};

// Builds a main that runs the tests without a GUI application. The moc include is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TstCatalogue)
#include "tst_catalogue.moc"
