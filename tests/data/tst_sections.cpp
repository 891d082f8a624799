/*
 * Covers the section/table tree DAO: ordering of children, per-user grants, and the per-table
 * summary of open sales. It also covers printer routing by rules and node printers, printer and
 * customer lookups, banned products, and a uniqueness rule on credit accounts, each on every
 * dialect. node() builds tree rows for the tests. Some tests switch to user 0007 or commit, so
 * cleanup rolls back and restores user 0042.
 */
#include "core/db.h"
#include "core/vkexception.h"
#include "data/customerbannedproductdao.h"
#include "data/customerdao.h"
#include "data/printerdao.h"
#include "data/printerselectiondao.h"
#include "data/saledao.h"
#include "data/saleitemdao.h"
#include "data/schema.h"
#include "data/sectiontabledao.h"
#include "support/dbfixture.h"
#include "support/scriptedprompt.h"
#include "support/vktestenv.h"

#include <QSqlQuery>
#include <QtTest>

class TstSections : public QObject
{
    Q_OBJECT
    VkTestEnv env;

    // Inserts one tree node and returns its new id. Parent -1 makes it a root, and an empty
    // printer leaves the node without one.
    static int node(SectionTableDao& dao, const QString& name, int type, int parent = -1,
                    const QString& printer = {})
    {
        SectionTableEntity e;
        e.name = name;
        e.type = type;
        e.parentId = parent;
        e.printerCode = printer;
        return dao.insert(e);
    }

    // Flattens a node list to its names in list order, so ordering can be compared in one
    // QCOMPARE.
    static QStringList names(const std::vector<SectionTableEntity>& list)
    {
        QStringList out;
        for (const auto& e : list)
            out << e.name;
        return out;
    }

private slots:
    void initTestCase()
    {
        DbFixture::setActiveUser(1, QStringLiteral("0042"));
        VK_INIT_SCHEMA_DIALECTS(env.dir());
    }
    void cleanup()
    {
        DbFixture::rollbackAll();
        DbFixture::setActiveUser(1, QStringLiteral("0042"));
    }
    void cleanupTestCase() { DbFixture::closeDialects(); }

    void childrenOrderAndRights_data() { DbFixture::dialectRows(); }
    void childrenOrderAndRights()
    {
        QFETCH(QString, conn);
        SectionTableDao dao(conn);
        const int hall = node(dao, QStringLiteral("Salon"), 1);
        node(dao, QStringLiteral("Teras"), 1);
        const int t10 = node(dao, QStringLiteral("10"), 2, hall);
        node(dao, QStringLiteral("Bar"), 2, hall);
        node(dao, QStringLiteral("2"), 2, hall);
        node(dao, QStringLiteral("1"), 2, hall);
        node(dao, QStringLiteral("Kasa"), 9, hall); // outside the type range
        std::vector<SectionTableEntity> list;
        // The arguments are parent, lowest type and highest type; the count is returned and the
        // list filled. The expected order "1", "2", "10", "Bar" puts 10 after 2, so names are
        // ordered by number value before text, not as plain strings.
        QCOMPARE(dao.children(list, hall, 2, 3), 4);
        QCOMPARE(names(list), (QStringList{"1", "2", "10", "Bar"}));
        list.clear();
        // Parent -1 lists the type-1 roots, Salon and Teras.
        QCOMPARE(dao.children(list, -1, 1, 1), 2);
        // A permission row at a level limits the user to those nodes; other users still see all.
        dao.grant(t10, QStringLiteral("1.0042"));
        list.clear();
        QCOMPARE(dao.children(list, hall, 2, 3), 1);
        QCOMPARE(list[0].id, t10);
        DbFixture::setActiveUser(1, QStringLiteral("0007"));
        list.clear();
        QCOMPARE(dao.children(list, hall, 2, 3), 4);
        auto found = dao.findById(t10);
        QVERIFY(found);
        QCOMPARE(found->parentId, hall);
        // An unknown id yields an empty result rather than a default node.
        QVERIFY(!dao.findById(-5));
    }

    void tableStatus_data() { DbFixture::dialectRows(); }
    void tableStatus()
    {
        QFETCH(QString, conn);
        QSqlQuery q(QSqlDatabase::database(conn, false));
        // This user row lets firstStartedBy be shown as the user's name, Ayşe, instead of the
        // stored "1.0042".
        q.exec(QStringLiteral(
            "insert into POS_USER (type,code,name,password,authorization_level) values (1,'0042','Ayşe','x','K')"));
        SectionTableDao dao(conn);
        const int hall = node(dao, QStringLiteral("Salon"), 1);
        const int t1 = node(dao, QStringLiteral("1"), 2, hall);
        const int t2 = node(dao, QStringLiteral("2"), 2, hall);
        SaleDao sales(conn);
        SaleItemDao items(conn);
        // Each sale has amount 0 on terminal T1, so the table totals come only from the items
        // added below.
        auto sale = [&](int table) { return DbFixture::startSale(conn, 10, 0, QStringLiteral("T1"), table); };
        auto item = [&](qint64 saleId, qint64 price) {
            RDtoSaleItem i;
            i.product_barcode = QStringLiteral("P");
            i.product_name = QStringLiteral("Pide");
            i.unit = QStringLiteral("Adet");
            i.department_code = QStringLiteral("D1");
            i.initial_quantity = 1000;
            i.initial_unit_price = price;
            i.computePrices();
            i.computeAmounts();
            // A failed item insert fails the test from inside the lambda.
            QVERIFY(items.insertItem(saleId, 10, i) > 0);
        };
        const qint64 s1 = sale(t1), s2 = sale(t1);
        item(s1, 1000);
        item(s1, 250);
        item(s2, 500);
        // Locking s2 with the bill flag set marks one of the table's two slips as billed.
        sales.setItemsLocked(s2, true, true);
        std::vector<TableStatus> list;
        dao.tableStatus(list, hall, false, 2, 3, false);
        QCOMPARE(int(list.size()), 2);
        QCOMPARE(list[0].id, t1);
        QCOMPARE(list[0].numOfSlips, 2);
        QCOMPARE(list[0].numOfBills, 1);
        // The expected 1750 is 1000+250+500: every item of both sales on t1 is summed.
        QCOMPARE(list[0].amount, qint64(1750));
        QCOMPARE(list[0].firstStartedBy, QStringLiteral("Ayşe"));
        QVERIFY(!list[0].firstStartedAt.isEmpty());
        QCOMPARE(list[1].id, t2);
        // A table with no sales still appears, with zero counts, zero amount and an empty starter
        // name.
        QCOMPARE(list[1].numOfSlips, 0);
        QCOMPARE(list[1].amount, qint64(0));
        QVERIFY(list[1].firstStartedBy.isEmpty());
        list.clear();
        dao.tableStatus(list, -1, true, 2, 3, false, {hall});
        QCOMPARE(int(list.size()), 1);
        q.exec(QStringLiteral("delete from POS_SALE_ITEM"));
        q.exec(QStringLiteral("delete from POS_SALE"));
        q.exec(QStringLiteral("delete from POS_SECTION_TABLE"));
        q.exec(QStringLiteral("delete from POS_USER"));
        Db::commit(conn);
    }

    void printerRouting_data()
    {
        QTest::addColumn<QString>("conn");
        // Setup steps are comma-separated. A rule step adds a rule on a node, or on no node with
        // null, mapping the asked printer to another. A printer step writes a printer code
        // straight onto a node.
        QTest::addColumn<QString>("setup"); // rule:<node|null>:<when>:<use> and printer:<node>:<code>
        QTest::addColumn<QString>("path");  // S = section 3, T = table 17 under it, empty = counter sale
        // Ask is the printer code requested. Answers that come from a node printer carry an extra
        // leading character that rule answers lack.
        QTest::addColumn<QString>("ask");
        QTest::addColumn<QString>("answer");
        for (const QString& c : DbFixture::dialects()) {
            auto row = [&](const char* n) {
                // Returns a pointer so the row can be filled with *row(...) <<. Prefixing the
                // dialect keeps row tags unique across the loop.
                return &QTest::newRow(qPrintable(c + QLatin1Char(' ') + QLatin1String(n)));
            };
            *row("table printer deeper than rule") << c << "rule:S:K1:K2,printer:T:K3"
                                                   << "T"
                                                   << "K1" << QStringLiteral("\u00e9K3");
            *row("rule only") << c << "rule:S:K1:K2"
                              << "T"
                              << "K1"
                              << "K2";
            *row("rule of other printer") << c << "rule:S:K1:K2"
                                          << "T"
                                          << "K5"
                                          << "K5";
            *row("counter sale rule") << c << "rule:null:K1:K4"
                                      << ""
                                      << "K1"
                                      << "K4";
            *row("counter rule not for tables") << c << "rule:null:K1:K4"
                                                << "T"
                                                << "K1"
                                                << "K1";
            *row("section printer") << c << "printer:S:K7"
                                    << "T"
                                    << "K1" << QStringLiteral("\u00e9K7");
            *row("rule on table wins over section printer") << c << "printer:S:K7,rule:T:K1:K9"
                                                            << "T"
                                                            << "K1"
                                                            << "K9";
            *row("nothing") << c << ""
                            << "T"
                            << "K1"
                            << "K1";
        }
    }
    void printerRouting()
    {
        QFETCH(QString, conn);
        QFETCH(QString, setup);
        QFETCH(QString, path);
        QFETCH(QString, ask);
        SectionTableDao tables(conn);
        PrinterSelectionDao rules(conn);
        // Padding nodes make the ids differ from their positions and contain each other as text (1 in 17).
        node(tables, QStringLiteral("x"), 1);
        const int section = node(tables, QStringLiteral("S"), 1);
        const int table = node(tables, QStringLiteral("T"), 2, section);
        auto idOf = [&](const QString& n) {
            // Any name other than S or T, including null, maps to -1, so a null rule is stored
            // without a node.
            return n == QLatin1String("S") ? section : n == QLatin1String("T") ? table : -1;
        };
        for (const QString& step : setup.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QStringList p = step.split(QLatin1Char(':'));
            QSqlQuery q(QSqlDatabase::database(conn, false));
            if (p[0] == QLatin1String("rule"))
                rules.insert(idOf(p[1]), p[2], p[3]);
            else
                QVERIFY(q.exec(QStringLiteral("update POS_SECTION_TABLE set printer_code='%1' where id=%2")
                                   .arg(p[2])
                                   .arg(idOf(p[1]))));
        }
        // An empty path passes a null tree path, standing for a counter sale.
        const QString treePath = path.isEmpty() ? QString() : tables.findById(idOf(path))->treePath;
        // QTEST compares against the current row's "answer" column.
        QTEST(rules.resolvePrinter(ask, treePath), "answer");
    }

    void printersAndCustomers_data() { DbFixture::dialectRows(); }
    void printersAndCustomers()
    {
        QFETCH(QString, conn);
        PrinterDao printers(conn);
        PrinterEntity p;
        p.code = QStringLiteral("K1");
        p.name = QStringLiteral("Mutfak");
        p.model_id = QStringLiteral("generic");
        p.address = QStringLiteral("T192.168.1.50:9100");
        printers.insert(p);
        // The address text is stored and read back exactly as given.
        QCOMPARE(printers.findPrinter(QStringLiteral("K1"))->address, QStringLiteral("T192.168.1.50:9100"));
        QVERIFY(!printers.findPrinter(QStringLiteral("K2")));

        CustomerBannedProductDao banned(conn);
        QVERIFY(!banned.isBanned(QStringLiteral("C1"), QStringLiteral("101")));
        // Insert reports the key of the ban. Inserting the same customer and product again sets
        // duplicate instead of throwing.
        QCOMPARE(banned.insert(QStringLiteral("C1"), QStringLiteral("101")).key, QStringLiteral("101"));
        QVERIFY(banned.isBanned(QStringLiteral("C1"), QStringLiteral("101")));
        // Bans are per customer, so the same product is not banned for C2.
        QVERIFY(!banned.isBanned(QStringLiteral("C2"), QStringLiteral("101")));
        QVERIFY(banned.insert(QStringLiteral("C1"), QStringLiteral("101")).duplicate);

        CustomerEntity c;
        c.code = QStringLiteral("C1");
        c.title_address = QStringLiteral("Ali Usta, Kadıköy");
        c.phone_1 = QStringLiteral("05321234567");
        c.current_debt = 150000;
        CustomerDao(conn).insert(c);
        auto found = CustomerDao(conn).findCustomer(QStringLiteral("C1"));
        QVERIFY(found);
        QCOMPARE(found->title_address, c.title_address);
        QCOMPARE(found->current_debt, qint64(150000));
        // Fields not set on insert load with special_price_number -1 and active true.
        QCOMPARE(found->special_price_number, -1);
        QVERIFY(found->active);
        // The quote characters must be matched as part of a literal code, so no customer is found.
        QVERIFY(!CustomerDao(conn).findCustomer(QStringLiteral("C1' or '1'='1")));

        QSqlQuery q(QSqlDatabase::database(conn, false));
        const QString account =
            QStringLiteral("insert into POS_CREDIT_ACCOUNT (key,name,terminal_id) values (1,'Nakit','%1')");
        // Key 1 may appear once on T1 and once on T2. Only repeating the same key and terminal
        // pair must fail.
        QVERIFY(q.exec(account.arg(QStringLiteral("T1"))));
        QVERIFY(q.exec(account.arg(QStringLiteral("T2"))));
        Db::commit(conn);
        QVERIFY(!q.exec(account.arg(QStringLiteral("T1"))));
        // Needed because PostgreSQL refuses further statements in a transaction after one has
        // failed, until it is rolled back.
        Db::rollback(conn);
        q.exec(QStringLiteral("delete from POS_CREDIT_ACCOUNT"));
        Db::commit(conn);
    }
};

QTEST_GUILESS_MAIN(TstSections)
#include "tst_sections.moc"
