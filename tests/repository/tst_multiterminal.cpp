/*
 * Checks several terminals sharing one PostgreSQL database, along with the repository factory's
 * rules for terminal types and how a table's sale is chosen for whoever looks at it. Each
 * simulated terminal runs in its own thread with its own named connection, built from a Server
 * record of connection settings. Each thread keeps its own results in arrays indexed by terminal,
 * and the main thread compares them with the stored rows only after joining. SharedPrompt replaces
 * the suite's prompt, records every question and warning under a mutex, and answers questions from
 * a queue, so tests can count the prompts and script the answers.
 */
#include "core/appsettings.h"
#include "core/db.h"
#include "core/vkcodes.h"
#include "core/vkexception.h"
#include "core/vkprompt.h"
#include "data/rdtoproduct.h"
#include "data/salesyncdao.h"
#include "repository/repositoryfactory.h"
#include "repository/rpbasesql.h"
#include "support/dbfixture.h"
#include "support/privatepgserver.h"
#include "support/salechecks.h"
#include "support/vktestenv.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QProcess>
#include <QQueue>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QtTest>
#include <atomic>
#include <thread>
#include <unistd.h>

namespace
{

// The scripted prompt of the suite is not meant for threads; reconnecting terminals ask from theirs.
class SharedPrompt : public VkPrompt
{
public:
    // Logs the call as "question|title|text" and takes the next queued answer, or says no when
    // nothing is queued.
    bool question(const QString& title, const QString& text, const QuestionOptions&) override
    {
        QMutexLocker lock(&m_mutex);
        m_asked << QStringLiteral("question|") + title + QLatin1Char('|') + text;
        return m_answers.isEmpty() ? false : m_answers.dequeue();
    }
    void warning(const QString& title, const QString& text) override
    {
        QMutexLocker lock(&m_mutex);
        m_asked << QStringLiteral("warning|") + title + QLatin1Char('|') + text;
    }
    void information(const QString& title, const QString& text) override
    {
        QMutexLocker lock(&m_mutex);
        m_asked << QStringLiteral("information|") + title + QLatin1Char('|') + text;
    }
    // Queues the answer for the next question(); answers are used in first-in, first-out order.
    void answer(bool yes)
    {
        QMutexLocker lock(&m_mutex);
        m_answers.enqueue(yes);
    }
    // Matches the kind followed by '|', so asking for "question" returns only question entries and
    // counts stay exact when tests compare sizes before and after.
    QStringList asked(const QString& kind)
    {
        QMutexLocker lock(&m_mutex);
        QStringList out;
        for (const QString& a : qAsConst(m_asked))
            if (a.startsWith(kind + QLatin1Char('|')))
                out << a;
        return out;
    }

private:
    // Guards both the answer queue and the log, because terminal threads can prompt at the same
    // time as the test thread reads.
    QMutex m_mutex;
    QQueue<bool> m_answers;
    QStringList m_asked;
};

// Holds the settings needed to open more connections to the same database from other threads; a
// port of 0 means the database could not be opened.
struct Server {
    QString host, user, name;
    int port = 0;
};

// Price grows with n, so n=2 costs 150+74=224, and the tax rate alternates: 10 for odd n, 20 for
// even n.
RDtoProduct product(int n)
{
    RDtoProduct p;
    p.barcode = QStringLiteral("P%1").arg(n);
    p.name = QStringLiteral("Ürün %1").arg(n);
    p.unit = QStringLiteral("Adet");
    p.department_code = QStringLiteral("D1");
    p.price = 150 + 37 * n;
    p.tax_rate = n % 2 ? 10 : 20;
    return p;
}

} // namespace

// Several terminals on one PostgreSQL database: each runs in its own thread with its own connection,
// as terminal processes would, and the database must hold exactly what each of them was told.
class TstMultiTerminal : public QObject
{
    Q_OBJECT
    VkTestEnv env;
    SharedPrompt* prompt = nullptr;

    // A failing statement fails the test with the SQL and the driver's error text.
    static void exec(const QString& conn, const QString& sql)
    {
        QSqlQuery q(QSqlDatabase::database(conn, false));
        QVERIFY2(q.exec(sql), qPrintable(sql + QLatin1Char(' ') + q.lastError().text()));
    }

    // Table ids run from 1 to count, so tests can refer to tables 1, 2 and 3 by number.
    static void addTables(const QString& conn, int count)
    {
        for (int t = 1; t <= count; ++t)
            exec(conn,
                 QStringLiteral(
                     "insert into POS_SECTION_TABLE (id,tree_path,type,name) values (%1,'%1.',1,'Masa %1')")
                     .arg(t));
    }

    // A fresh PostgreSQL database with the schema and `tables` section tables, no connection left open.
    Server freshServerDatabase(int tables)
    {
        // Stays default-built, with port 0, when the fresh database cannot be opened; callers
        // check the port.
        Server s;
        const QString conn = DbFixture::openFresh(QStringLiteral("pg"), env.dir());
        if (conn.isEmpty())
            return s;
        {
            // Scoped so that the QSqlDatabase copy is released before the repository uses the
            // connection.
            const QSqlDatabase db = QSqlDatabase::database(conn, false);
            s.host = db.hostName();
            s.user = db.userName();
            s.name = db.databaseName();
            s.port = db.port();
        }
        RPBaseSql repo(conn);
        repo.createSchema();
        addTables(conn, tables);
        Db::commit(conn);
        return s;
    }

    // The empty password and the driver name are fixed, so only the connection name and the Server
    // settings differ between terminals.
    static bool openTerminal(const QString& name, const Server& s)
    {
        return Db::database(name, QStringLiteral("QPSQL"), s.name, s.host, s.port, s.user, QString(), false)
            .isValid();
    }

    // Line id -> quantity in force, as the database holds it.
    static QHash<qint64, qint64> storedQuantities(const QString& conn)
    {
        QHash<qint64, qint64> out;
        QSqlQuery q(QSqlDatabase::database(conn, false));
        // Reads every line of every sale, so the result can be compared in full with the
        // quantities the terminals were told.
        q.exec(QStringLiteral("select id,summarized_quantity from POS_SALE_ITEM"));
        while (q.next())
            out.insert(q.value(0).toLongLong(), q.value(1).toLongLong());
        return out;
    }

    void checkSales(const QString& conn)
    {
        const QStringList problems = SaleChecks::problems(conn);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 10).join(QLatin1Char('\n'))));
    }

    bool havePostgres() const { return DbFixture::dialects().contains(QStringLiteral("pg")); }

private slots:
    // The raw pointer stays usable after ownership passes to VkPrompt::install, so tests can
    // script answers and read the log. User 0042 on terminal T1 is the default that tests restore
    // after changing it.
    void initTestCase()
    {
        auto owned = std::make_unique<SharedPrompt>();
        prompt = owned.get();
        VkPrompt::install(std::move(owned));
        VK_INIT_DIALECTS(env.dir());
        DbFixture::setActiveUser(1, QStringLiteral("0042"));
        AppSettings::setValue(SettingKey::terminalId, QStringLiteral("T1"));
    }
    void cleanupTestCase()
    {
        Repository::closeRepository();
        DbFixture::closeDialects();
    }

    void factoryOpensTheSharedServer()
    {
        if (!havePostgres())
            QSKIP("no PostgreSQL");
        // The fresh database only supplies the server settings; its own connection is closed below
        // so that the factory opens "main" itself.
        const QString conn = DbFixture::openFresh(QStringLiteral("pg"), env.dir());
        QVERIFY(!conn.isEmpty());
        {
            const QSqlDatabase db = QSqlDatabase::database(conn, false);
            AppSettings::setValue(SettingKey::databaseHost, db.hostName());
            AppSettings::setValue(SettingKey::databasePort, db.port());
            AppSettings::setValue(SettingKey::databaseUser, db.userName());
            AppSettings::setValue(SettingKey::databaseName, db.databaseName());
            // The settings page clears the type for a plain terminal.
            AppSettings::setValue(SettingKey::databaseType, QString());
        }
        Db::closeConnection(conn);
        const QString main = QStringLiteral("main");
        // Opens "main" only when it is not open yet and closes only what it opened, so the check
        // leaves the factory's connection as it found it.
        auto schemaExists = [&] {
            const bool open = QSqlDatabase::contains(main);
            if (!open)
                Db::databaseFromSettings(main);
            const bool exists = Db::isTableExists(main, QStringLiteral("pos_version"));
            if (!open)
                Db::closeConnection(main);
            return exists;
        };
        AppSettings::setValue(SettingKey::databaseType, QStringLiteral("QPSQL"));

        // A plain terminal on an empty database says so and creates nothing.
        const int warnings = prompt->asked(QStringLiteral("warning")).size();
        const int questions = prompt->asked(QStringLiteral("question")).size();
        // Both calls are refused, each with a warning. The last warning points to the main
        // terminal, no question is asked and no connection stays registered.
        QVERIFY(!Repository::openRepository(main, false, RepositoryType::Terminal));
        QVERIFY(!Repository::openRepository(main, true, RepositoryType::Terminal));
        QCOMPARE(prompt->asked(QStringLiteral("warning")).size(), warnings + 2);
        QVERIFY(prompt->asked(QStringLiteral("warning")).last().contains(QStringLiteral("main terminal")));
        QCOMPARE(prompt->asked(QStringLiteral("question")).size(), questions);
        QVERIFY(!QSqlDatabase::contains(main));
        QVERIFY(!schemaExists());

        // The main terminal offers to create the tables; "no" leaves the database as it was.
        prompt->answer(false);
        // The main terminal asks once; answering no refuses the open and creates no schema.
        QVERIFY(!Repository::openRepository(main, false, RepositoryType::MainTerminal));
        QCOMPARE(prompt->asked(QStringLiteral("question")).size(), questions + 1);
        QVERIFY(!QSqlDatabase::contains(main));
        QVERIFY(!schemaExists());
        prompt->answer(true);
        // This second question is answered yes, so the question count is now two above the start.
        IRepository* repo = Repository::openRepository(main, false, RepositoryType::MainTerminal);
        QVERIFY(repo);
        QVERIFY(repo->isInitialized());
        Repository::closeRepository();

        // Now a plain terminal opens it, sells, and still refuses to touch the tables.
        AppSettings::setValue(SettingKey::databaseType, QString());
        // With the type cleared, the factory must still reach the shared server through the QPSQL
        // driver.
        repo = Repository::openRepository(main, false, RepositoryType::Terminal);
        QVERIFY(repo);
        QCOMPARE(QSqlDatabase::database(main, false).driverName(), QStringLiteral("QPSQL"));
        QVERIFY_EXCEPTION_THROWN(repo->createSchema(), VkException);
        const RDtoProduct p = product(1);
        auto sale = repo->startSale(SaleType::Sale, QStringLiteral("T2"), nullptr, p, pricedLine(p, 1000));
        QVERIFY(sale && sale->id > 0);
        // Still two questions: the plain terminal asked nothing while it opened and sold.
        QCOMPARE(prompt->asked(QStringLiteral("question")).size(), questions + 2);
        Repository::closeRepository();
        QVERIFY(!QSqlDatabase::contains(main));
        // The single-file type stays on SQLite.
        AppSettings::setValue(SettingKey::databaseType, QStringLiteral("QPSQL"));
        // Refused even though the type setting names PostgreSQL. The type is then reset to SQLite
        // for the tests that follow.
        QVERIFY(!Repository::openRepository(main, true, RepositoryType::SingleSqlite));
        AppSettings::setValue(SettingKey::databaseType, QStringLiteral("QSQLITE"));
    }

    // Each row gives, for the two sales on one table and for the looker, a user code and a
    // terminal id. The rows check that ids are compared whole, not by prefix (T1 against T10, user
    // 1 against user 10), that a sale of the looker's own user wins over one from the looker's own
    // terminal, and that the oldest sale wins when neither belongs to the looker.
    void thisTerminalMeansThisOne_data()
    {
        QTest::addColumn<QString>("dialect");
        QTest::addColumn<QStringList>("first");  // user code, terminal of the older sale
        QTest::addColumn<QStringList>("second"); // the same for the newer one
        QTest::addColumn<QStringList>("looker"); // who asks for the table's sale
        QTest::addColumn<int>("expected");       // 0 the older, 1 the newer
        for (const QString& d : DbFixture::dialects()) {
            auto row = [&](const char* name) {
                return &QTest::newRow(qPrintable(d + QLatin1Char(' ') + name));
            };
            *row("T10 is not T1") << d << QStringList{"0042", "T1"} << QStringList{"0042", "T10"}
                                  << QStringList{"0042", "T10"} << 1;
            *row("T1 is not T10") << d << QStringList{"0042", "T10"} << QStringList{"0042", "T1"}
                                  << QStringList{"0042", "T1"} << 1;
            *row("user 10 is not user 1")
                << d << QStringList{"1", "T2"} << QStringList{"10", "T3"} << QStringList{"10", "T4"} << 1;
            *row("own user before own terminal")
                << d << QStringList{"7", "T2"} << QStringList{"8", "T1"} << QStringList{"7", "T1"} << 0;
            *row("nobody's own: the oldest")
                << d << QStringList{"7", "T2"} << QStringList{"8", "T3"} << QStringList{"9", "T1"} << 0;
        }
    }
    void thisTerminalMeansThisOne()
    {
        QFETCH(QString, dialect);
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QFETCH(QStringList, looker);
        QFETCH(int, expected);
        const QString conn = DbFixture::openFresh(dialect, env.dir());
        RPBaseSql repo(conn);
        repo.createSchema();
        addTables(conn, 3);
        Db::commit(conn);
        LineValues v = pricedLine(product(1), 1000);
        v.sectionTableId = 3;
        qint64 ids[2];
        int i = 0;
        // The older sale is written first, so ids[0] is the older one and ids[1] the newer.
        for (const QStringList& who : {first, second}) {
            // The active user at creation becomes the sale's user; who[1] is passed on as its
            // terminal.
            DbFixture::setActiveUser(1, who[0]);
            // startSale joins a table's open sale; a second one reaches a table another way (moved
            // there), so it is written here directly.
            RDtoSale sale;
            sale.id = DbFixture::startSale(conn, SaleType::Sale, 0, who[1], 3);
            sale.type = SaleType::Sale;
            Db::commit(conn);
            QVERIFY(repo.addSaleItem(sale, product(1), -1, v) >= 0);
            ids[i++] = sale.id;
        }
        // loadSale with id -1 and table 3 asks for the table's sale as seen by this user and
        // terminal.
        DbFixture::setActiveUser(1, looker[0]);
        AppSettings::setValue(SettingKey::terminalId, looker[1]);
        auto found = repo.loadSale(-1, 3);
        // The defaults are restored before any assertion, so a failing check cannot leave later
        // tests running as the looker.
        DbFixture::setActiveUser(1, QStringLiteral("0042"));
        AppSettings::setValue(SettingKey::terminalId, QStringLiteral("T1"));
        QVERIFY(found);
        QCOMPARE(found->id, ids[expected]);
    }

    void terminalsShareTables()
    {
        // Four terminals ring up on the same two tables at once: new lines, merges into the same
        // lines, quantity changes of one line, and sales of their own that take document numbers.
        if (!havePostgres())
            QSKIP("no PostgreSQL");
        const Server server = freshServerDatabase(2);
        QVERIFY(server.port > 0);
        const QString setup = QStringLiteral("setup");
        // The setup connection creates one sale per table, and the first line of each starts the
        // expected map at 1000.
        QVERIFY(openTerminal(setup, server));
        qint64 sales[2], firstLines[2];
        QHash<qint64, qint64> expected; // line id -> quantity the terminals were told is stored
        {
            RPBaseSql repo(setup);
            for (int t = 0; t < 2; ++t) {
                LineValues v = pricedLine(product(0), 1000);
                v.sectionTableId = t + 1;
                auto sale = repo.startSale(SaleType::Sale, QStringLiteral("T0"), nullptr, product(0), v);
                sales[t] = sale->id;
                firstLines[t] = sale->items.first()->id;
                expected.insert(firstLines[t], 1000);
            }
        }
        // Each terminal writes only to its own told entry and errors entry, so the threads never
        // write to the same container.
        constexpr int terminals = 4, operations = 60;
        QHash<qint64, qint64> told[terminals];
        QString errors[terminals];
        // A barrier: each thread counts itself in after connecting and spins until all four have,
        // so their operations overlap.
        std::atomic<int> ready{0};
        auto terminal = [&](int t) {
            const QString name = QStringLiteral("terminal%1").arg(t);
            if (!openTerminal(name, server)) {
                errors[t] = QStringLiteral("no connection");
                return;
            }
            RPBaseSql repo(name);
            ++ready;
            while (ready < terminals)
                std::this_thread::yield();
            const bool skip = true;
            try {
                for (int i = 0; i < operations; ++i) {
                    // Terminals start on different tables and alternate each step, so both tables
                    // take concurrent writes.
                    const int table = (i + t) % 2;
                    RDtoSale sale;
                    sale.id = sales[table];
                    sale.type = SaleType::Sale;
                    const RDtoProduct p = product(i % 5);
                    LineValues v = pricedLine(p, 1000);
                    v.sectionTableId = table + 1;
                    // i % 4 picks the operation: 0 adds a new line, 1 merges 1000 into a line with
                    // the same barcode or adds one when the merge returns a negative id, 2 raises
                    // the table's first line by 1000, and 3 starts a counter sale of the
                    // terminal's own.
                    switch (i % 4) {
                    case 0: {
                        const qint64 id = repo.addSaleItem(sale, p, -1, v, &skip);
                        if (id < 0)
                            throw VkException(QStringLiteral("line refused"));
                        told[t][id] += 1000;
                        break;
                    }
                    case 1: {
                        qint64 id = repo.mergeSaleItem(sale.id, QString(), p.barcode, 0, 1000);
                        if (id < 0)
                            id = repo.addSaleItem(sale, p, -1, v, &skip);
                        if (id < 0)
                            throw VkException(QStringLiteral("merge refused"));
                        told[t][id] += 1000;
                        break;
                    }
                    case 2:
                        if (repo.changeItemQuantity(firstLines[table], 1000) < 0)
                            throw VkException(QStringLiteral("quantity change refused"));
                        told[t][firstLines[table]] += 1000;
                        break;
                    default: {
                        auto own = repo.startSale(SaleType::Sale, QStringLiteral("T%1").arg(t + 1), nullptr,
                                                  p, pricedLine(p, 1000), -1, &skip);
                        // With skip set, the sale carries no line objects, so the amount is filed
                        // under -1 and these lines are found later by their tableless sale.
                        told[t][own->items.isEmpty() ? -1 : own->items.first()->id] += 1000;
                        break;
                    }
                    }
                }
            } catch (const VkException& e) {
                errors[t] = e.message;
            }
        };
        std::vector<std::thread> threads;
        for (int t = 0; t < terminals; ++t)
            threads.emplace_back(terminal, t);
        for (auto& th : threads)
            th.join();
        // Any refusal, exception or failed connection in any terminal fails the test with its
        // message.
        for (const QString& e : errors)
            QVERIFY2(e.isEmpty(), qPrintable(e));
        QVERIFY(openTerminal(setup, server)); // the setup repository closed it
        // Sales started with skip-reload carry no line objects: their lines are found by sale below.
        QHash<qint64, qint64> stored = storedQuantities(setup);
        qint64 ownSaleLines = 0;
        for (auto& t : told)
            for (auto it = t.cbegin(); it != t.cend(); ++it) {
                if (it.key() < 0)
                    ownSaleLines += it.value() / 1000;
                else
                    expected[it.key()] += it.value();
            }
        QSqlQuery q(QSqlDatabase::database(setup, false));
        // Counter sales have no table. Each of their lines is expected to hold the single 1000 it
        // was started with.
        QVERIFY(q.exec(QStringLiteral(
            "select i.id from POS_SALE_ITEM i join POS_SALE s on s.id=i.sale_id where s.section_table_id is null")));
        qint64 counted = 0;
        while (q.next()) {
            expected.insert(q.value(0).toLongLong(), 1000);
            ++counted;
        }
        // The number of tableless lines must equal the number of counter sales the terminals
        // started.
        QCOMPARE(counted, ownSaleLines);
        QCOMPARE(stored, expected); // every line, every quantity
        checkSales(setup);          // totals equal their lines, no document number twice
        Db::closeConnection(setup);
    }

    void lockedSaleRefusedElsewhere()
    {
        if (!havePostgres())
            QSKIP("no PostgreSQL");
        const Server server = freshServerDatabase(1);
        QVERIFY(openTerminal(QStringLiteral("biller"), server) &&
                openTerminal(QStringLiteral("waiter"), server));
        // Two repositories on separate connections stand for two terminals that see the same sale.
        RPBaseSql biller(QStringLiteral("biller")), waiter(QStringLiteral("waiter"));
        const RDtoProduct p = product(2);
        LineValues v = pricedLine(p, 1000);
        v.sectionTableId = 1;
        auto sale = biller.startSale(SaleType::Sale, QStringLiteral("T1"), nullptr, p, v);
        const qint64 line = sale->items.first()->id;
        // The waiter's copy is loaded before the lock and is not refreshed, so the calls below act
        // on a stale screen.
        auto seen = waiter.loadSale(sale->id);
        QVERIFY(seen && !seen->items_locked);
        // The bill is printed and locks the sale while the waiter's screen still shows it open.
        QVERIFY(biller.setItemsLocked(sale->id, true, true));
        const bool skip = true;
        // The add must throw VkSaleLockedException; if it returns, the test fails.
        try {
            waiter.addSaleItem(*seen, p, -1, v, &skip);
            QFAIL("a line was added to a locked sale");
        } catch (const VkSaleLockedException& e) {
            QVERIFY(e.message.contains(QStringLiteral("locked")));
        }
        QVERIFY_EXCEPTION_THROWN(waiter.mergeSaleItem(sale->id, QString(), p.barcode, 0, 1000),
                                 VkSaleLockedException);
        QVERIFY_EXCEPTION_THROWN(waiter.changeItemQuantity(line, 1000), VkSaleLockedException);
        // No transaction is left open on the waiter after the refusals, and the stored quantities
        // show that only the first line of 1000 exists.
        QVERIFY(!Db::inTransaction(QStringLiteral("waiter")));
        QCOMPARE(storedQuantities(QStringLiteral("biller")), (QHash<qint64, qint64>{{line, 1000}}));
        // Unlocked, the waiter goes on.
        QVERIFY(biller.setItemsLocked(sale->id, false, false));
        // The same stale copy works once the sale is unlocked, so the refusal came from the
        // database state and not from the copy.
        QVERIFY(waiter.addSaleItem(*seen, p, -1, v, &skip) >= 0);
        QVERIFY(waiter.changeItemQuantity(line, 1000) >= 0);
        checkSales(QStringLiteral("biller"));
    }

    void tableMarkerFollowsOtherTerminals()
    {
        if (!havePostgres())
            QSKIP("no PostgreSQL");
        const Server server = freshServerDatabase(2);
        QVERIFY(openTerminal(QStringLiteral("bar"), server) && openTerminal(QStringLiteral("hall"), server));
        RPBaseSql bar(QStringLiteral("bar")), hall(QStringLiteral("hall"));
        // The marker for table 1 and the marker for all tables (-1) are read from the other
        // terminal's connection.
        QString last = hall.tableChangeMarker(1), lastAll = hall.tableChangeMarker(-1);
        // Succeeds only when each marker changed exactly as expected since the last call. It then
        // stores the new values, so every call compares against the previous one.
        auto changed = [&](bool table, bool all) {
            const QString now = hall.tableChangeMarker(1), nowAll = hall.tableChangeMarker(-1);
            const bool ok = (now != last) == table && (nowAll != lastAll) == all;
            last = now;
            lastAll = nowAll;
            return ok;
        };
        QVERIFY(changed(false, false));
        const RDtoProduct p = product(3);
        LineValues v = pricedLine(p, 1000);
        v.sectionTableId = 1;
        const bool skip = true;
        auto sale = bar.startSale(SaleType::Sale, QStringLiteral("T1"), nullptr, p, v);
        QVERIFY2(changed(true, true), "sale started");
        const qint64 line = bar.addSaleItem(*sale, p, -1, v, &skip);
        QVERIFY2(changed(true, true), "line added");
        QVERIFY(bar.changeItemQuantity(line, 2000) >= 0);
        QVERIFY2(changed(true, true), "quantity changed");
        QVERIFY(bar.mergeSaleItem(sale->id, QString(), p.barcode, 0, 1000) >= 0);
        QVERIFY2(changed(true, true), "merged");
        QVERIFY(bar.setItemsLocked(sale->id, true, true));
        QVERIFY2(changed(true, true), "locked with the bill");
        LineValues other = v;
        other.sectionTableId = 2;
        // A sale on table 2 moves only the all-tables marker.
        bar.startSale(SaleType::Sale, QStringLiteral("T1"), nullptr, p, other);
        QVERIFY2(changed(false, true), "another table");
        QVERIFY2(changed(false, false), "nothing happened");
        // The back office closes the sale.
        exec(QStringLiteral("bar"),
             QStringLiteral("update POS_SALE set finished_at=statement_timestamp() where id=%1")
                 .arg(sale->id));
        QVERIFY2(changed(true, true), "closed");
        // Once its only sale is finished, table 1's marker is empty.
        QCOMPARE(last, QString());
    }

    void serverLostWithSeveralTerminals()
    {
        // A private server, stopped and started while three terminals ring up on shared tables, with
        // every backend killed once before that.
        if (!PrivatePgServer::available())
            QSKIP("no PostgreSQL server programs or no PostgreSQL run");
        PrivatePgServer pgServer(QStringLiteral("multi"));
        QVERIFY(pgServer.start());
        const QString port = QString::number(pgServer.port());
        Server server;
        // The private server is reached on the loopback address, as user postgres, in the database
        // of the same name.
        server.host = QStringLiteral("127.0.0.1");
        server.port = port.toInt();
        server.user = QStringLiteral("postgres");
        server.name = QStringLiteral("postgres");
        const QString check = QStringLiteral("check");
        QVERIFY(openTerminal(check, server));
        qint64 sales[2];
        {
            RPBaseSql repo(check);
            repo.createSchema();
            addTables(check, 2);
            Db::commit(check);
            for (int t = 0; t < 2; ++t) {
                LineValues v = pricedLine(product(0), 1000);
                v.sectionTableId = t + 1;
                sales[t] = repo.startSale(SaleType::Sale, QStringLiteral("T0"), nullptr, product(0), v)->id;
            }
        }
        const int questions = prompt->asked(QStringLiteral("question")).size();
        constexpr int terminals = 3;
        // The phase is read by the terminal threads and written by the test thread, hence atomic.
        std::atomic<int> phase{0}; // 1 after the kill, 2 while stopped, 3 after the restart, 4 stop
        // Each terminal keeps its own arrays, indexed by terminal number, so no locking is needed;
        // they are read only after the join.
        QSet<qint64> reported[terminals];
        int failures[terminals] = {}, afterRestart[terminals] = {}, afterKill[terminals] = {};
        auto terminal = [&](int t) {
            const QString name = QStringLiteral("lost%1").arg(t);
            if (!openTerminal(name, server))
                return;
            RPBaseSql repo(name);
            const bool skip = true;
            // Runs until phase 4, so each terminal goes on selling through the kill, the pause and
            // the restart.
            for (int i = 0; phase < 4; ++i) {
                const RDtoProduct p = product(i % 7);
                LineValues v = pricedLine(p, 1000);
                qint64 id = -1;
                // The phase is captured before the call, so a success counts for the phase in
                // which it started, not the one in which it returned.
                const int during = phase;
                try {
                    // Every tenth operation (i = 9, 19, …) starts a counter sale; the others add a
                    // line to one of the two table sales.
                    if (i % 10 == 9) { // a counter sale: takes a document number
                        auto own =
                            repo.startSale(SaleType::Sale, QStringLiteral("T%1").arg(t + 1), nullptr, p, v);
                        id = own->items.first()->id;
                    } else {
                        RDtoSale sale;
                        sale.id = sales[(i + t) % 2];
                        sale.type = SaleType::Sale;
                        v.sectionTableId = (i + t) % 2 + 1;
                        id = repo.addSaleItem(sale, p, -1, v, &skip);
                    }
                } catch (const VkException&) {
                    id = -1;
                }
                if (id >= 0) {
                    reported[t].insert(id);
                    afterKill[t] += during == 1;
                    afterRestart[t] += during == 3;
                } else {
                    // A failure backs off for 20 ms before the next try, on top of the usual 2 ms
                    // pause.
                    ++failures[t];
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        };
        // The setup connection is closed before the kill, so the terminated backends are the
        // terminals' connections.
        Db::closeConnection(check);
        std::vector<std::thread> threads;
        for (int t = 0; t < terminals; ++t)
            threads.emplace_back(terminal, t);
        auto wait = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
        wait(600);
        {
            QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("admin"));
            admin.setHostName(server.host);
            admin.setPort(server.port);
            admin.setUserName(server.user);
            admin.setDatabaseName(server.name);
            QVERIFY(admin.open());
            QSqlQuery q(admin);
            // Terminates every other backend on the postgres database. There must be at least one
            // per terminal, which shows that all three were connected.
            QVERIFY(q.exec(QStringLiteral(
                "select count(pg_terminate_backend(pid)) from pg_stat_activity where pid<>pg_backend_pid() and datname='postgres'")));
            QVERIFY(q.next() && q.value(0).toInt() >= terminals);
            // The query and the connection are finished before removeDatabase, so no handle keeps
            // the name in use.
            q.finish();
            admin.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("admin"));
        // Sequence: about 800 ms of selling after the kill, then a 700 ms pause of the server,
        // then 1500 ms after it resumes, then stop.
        phase = 1;
        wait(800);
        phase = 2;
        QVERIFY(pgServer.pause());
        wait(700);
        QVERIFY(pgServer.resume());
        phase = 3;
        wait(1500);
        phase = 4;
        for (auto& th : threads)
            th.join();

        QVERIFY(openTerminal(check, server));
        QSet<qint64> stored;
        {
            QSqlQuery q(QSqlDatabase::database(check, false));
            QVERIFY(q.exec(QStringLiteral("select id from POS_SALE_ITEM")));
            while (q.next())
                stored.insert(q.value(0).toLongLong());
        }
        QSet<qint64> all;
        int totalFailures = 0;
        for (int t = 0; t < terminals; ++t) {
            all.unite(reported[t]);
            totalFailures += failures[t];
            qInfo("terminal %d: %d lines reported, %d failures, %d after the kill, %d after the restart", t,
                  int(reported[t].size()), failures[t], afterKill[t], afterRestart[t]);
            // Every terminal must have succeeded both after its backend was killed and after the
            // restart.
            QVERIFY2(afterKill[t] > 0 && afterRestart[t] > 0, "every terminal sells again");
        }
        // Every terminal must have failed at least once in total, and the prompt log must show new
        // questions, one way a retry reaches the user.
        QVERIFY(totalFailures >= terminals);
        QVERIFY(prompt->asked(QStringLiteral("question")).size() > questions); // each was asked to retry
        // Lines reported as stored but missing from the database fail the test; stored lines that
        // were never reported are only counted.
        const QSet<qint64> lost = all - stored;
        QVERIFY2(lost.isEmpty(),
                 qPrintable(QStringLiteral("%1 reported lines are missing").arg(lost.size())));
        // The first lines of the two table sales were stored before the run.
        qInfo("%d stored lines were never reported (a commit whose answer was lost)",
              int((stored - all).size()) - 2);
        checkSales(check);
        Db::closeConnection(check);
    }
};

QTEST_GUILESS_MAIN(TstMultiTerminal)
#include "tst_multiterminal.moc"
