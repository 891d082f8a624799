/*
 * Puts sales through failures and checks that the database matches what the cashier was told. The
 * failures are a full SQLite file, a locked file, a broken column, two writer processes on one
 * file, and a PostgreSQL backend killed or a server paused. Most tests ring up through ringUp,
 * which turns a VkException into -1, and collect the ids it reports. They then compare those ids
 * with storedLines, run SaleChecks::problems, and require that Db::inTransaction is false
 * afterwards. The ScriptedPrompt installed once in initTestCase counts the retry questions that
 * the server tests read.
 */
#include "core/appsettings.h"
#include "core/db.h"
#include "core/vkexception.h"
#include "data/authorizationdao.h"
#include "data/rdtoproduct.h"
#include "data/saledao.h"
#include "data/saleitemdao.h"
#include "data/sectiontabledao.h"
#include "data/userdao.h"
#include "repository/rpbasesql.h"
#include "support/dbfixture.h"
#include "support/privatepgserver.h"
#include "support/salechecks.h"
#include "support/scriptedprompt.h"
#include "support/vktestenv.h"
#include "writermenu.h"

#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QtTest>
#include <thread>

// Whatever fails (the disk, a lock, the server), the database holds exactly what the cashier was told
// was stored, the sale totals agree with their lines, and the terminal sells again afterwards.
class TstFaults : public QObject
{
    Q_OBJECT
    VkTestEnv env;
    // Set once in initTestCase. Its question count shows whether an operation asked the cashier to
    // try again.
    ScriptedPrompt* prompt = nullptr;
    // Stopped and started by the tests of a server that goes away; started on first use.
    std::unique_ptr<PrivatePgServer> backServer;

    // A product with a nonempty department code "D1"; the refused-line case clears that code to
    // make the insert fail.
    static RDtoProduct product(const QString& code, qint64 price, int tax = 10)
    {
        RDtoProduct p;
        p.barcode = code;
        p.name = QStringLiteral("Ürün ") + code;
        p.unit = QStringLiteral("Adet");
        p.department_code = QStringLiteral("D1");
        p.price = price;
        p.tax_rate = tax;
        return p;
    }

    // Rings up one line, as item entry does: the first starts the sale. Answers the line id, or -1 for
    // whatever the cashier would see as "not stored".
    // `shown` receives what the cashier would read about a refused line.
    static qint64 ringUp(IRepository& repo, std::unique_ptr<RDtoSale>& sale, const RDtoProduct& p,
                         const QString& terminal = QStringLiteral("T1"), QString* shown = nullptr)
    {
        const bool skip = true;
        try {
            // With no sale yet the line starts one, and the answer is the id of the new sale's
            // first line; later lines go through addSaleItem, whose answer is passed on as it is.
            if (!sale) {
                auto started = repo.startSale(10, terminal, nullptr, p, pricedLine(p, 1000));
                sale = std::move(started);
                return sale->items.first()->id;
            }
            return repo.addSaleItem(*sale, p, -1, pricedLine(p, 1000), &skip);
        } catch (const VkException& e) {
            if (shown)
                *shown = e.message;
            return -1;
        }
    }

    // Reads every line id on the connection. Tests compare it with the reported ids, so a line
    // lost after success and a line stored after a reported failure both show as a difference.
    static QSet<qint64> storedLines(const QString& conn)
    {
        QSet<qint64> ids;
        QSqlQuery q(QSqlDatabase::database(conn, false));
        q.exec(QStringLiteral("select id from POS_SALE_ITEM"));
        while (q.next())
            ids.insert(q.value(0).toLongLong());
        return ids;
    }

    // Runs one statement and fails the test with the statement and the driver's error text if it
    // does not succeed.
    static void exec(const QString& conn, const QString& sql)
    {
        QSqlQuery q(QSqlDatabase::database(conn, false));
        QVERIFY2(q.exec(sql), qPrintable(sql + QLatin1Char(' ') + q.lastError().text()));
    }

    // Opens a SQLite file in the test directory under the given connection name. It answers an
    // empty string if the open fails, which is what callers check.
    QString openSqlite(const QString& name, const QString& file, bool wal)
    {
        Db::setDataDirectory(env.dir());
        if (!Db::database(name, QStringLiteral("QSQLITE"), file, QString(), 0, QString(), QString(), wal)
                 .isValid())
            return QString();
        return name;
    }

private slots:
    // The active user (type 1, code "0042") and terminal "T1" must be set before any test starts a
    // sale.
    void initTestCase()
    {
        prompt = ScriptedPrompt::install();
        VK_INIT_DIALECTS(env.dir());
        DbFixture::setActiveUser(1, QStringLiteral("0042"));
        AppSettings::setValue(SettingKey::terminalId, QStringLiteral("T1"));
    }
    // Resetting backServer stops the PostgreSQL server that firstOperationAfterServerIsBack
    // started and kept across its rows.
    void cleanupTestCase()
    {
        DbFixture::closeDialects();
        backServer.reset();
    }

    // One row for each configured dialect and each of the five operations.
    void totalsAgreeAfterEveryWrite_data()
    {
        QTest::addColumn<QString>("dialect");
        QTest::addColumn<QString>("operation");
        for (const QString& d : DbFixture::dialects())
            for (const char* op : {"add", "merge", "quantity with sub-lines", "cancellation", "refused line"})
                QTest::newRow(qPrintable(d + QLatin1Char(' ') + QLatin1String(op)))
                    << d << QString::fromLatin1(op);
    }
    // Each row starts on a fresh database with a sale of two lines, A (1000) and B (1500). After
    // one more write it requires a nonnegative answer, no open transaction and sale totals that
    // agree with their lines.
    void totalsAgreeAfterEveryWrite()
    {
        QFETCH(QString, dialect);
        QFETCH(QString, operation);
        const QString conn = DbFixture::openFresh(dialect, env.dir());
        RPBaseSql repo(conn);
        repo.createSchema();
        const bool skip = true;
        const RDtoProduct a = product(QStringLiteral("A"), 1250, 10),
                          b = product(QStringLiteral("B"), 999, 20);
        auto sale = repo.startSale(10, QStringLiteral("T1"), nullptr, a, pricedLine(a, 1000));
        QVERIFY(repo.addSaleItem(*sale, b, -1, pricedLine(b, 1500), &skip) >= 0);
        qint64 result = 0;
        if (operation == QLatin1String("add")) {
            result = repo.addSaleItem(*sale, product(QStringLiteral("C"), 333, 1), -1,
                                      pricedLine(product(QStringLiteral("C"), 333, 1), 2000), &skip);
        } else if (operation == QLatin1String("merge")) {
            // Merges 2000 more of A into the sale's existing line rather than adding a line.
            result = repo.mergeSaleItem(sale->id, QString(), QStringLiteral("A"), 0, 2000);
        } else if (operation == QLatin1String("quantity with sub-lines")) {
            const RDtoProduct menu = product(QStringLiteral("MENU"), 5000, 10),
                              side = product(QStringLiteral("AYRAN"), 333, 20);
            // The side line is added under the menu line m, so changing m's quantity to 2000 also
            // has to keep the sub-line's totals in step.
            const qint64 m = repo.addSaleItem(*sale, menu, -1, pricedLine(menu, 1000), &skip);
            QVERIFY(repo.addSaleItem(*sale, side, m, pricedLine(side, 1000), &skip) >= 0);
            result = repo.changeItemQuantity(m, 2000);
        } else if (operation == QLatin1String("cancellation")) {
            // A negative quantity of A, a cancellation line, must also leave the totals agreeing.
            result = repo.addSaleItem(*sale, a, -1, pricedLine(a, -1000), &skip);
        } else {
            RDtoProduct broken = product(QStringLiteral("X"), 100);
            broken.department_code = QString(); // a NOT NULL column: the database refuses the line
            try {
                repo.addSaleItem(*sale, broken, -1, pricedLine(broken, 1000), &skip);
                // Reached only if addSaleItem returned instead of throwing; a silent refusal fails
                // the row.
                QFAIL("a refused line gave no reason");
            } catch (const VkDBException& e) {
                // The cashier reads the database's reason, not only that the line failed.
                QVERIFY2(e.message.startsWith(QLatin1String("Unable to add sale item: ")) &&
                             e.message.contains(QLatin1String("department_code")),
                         qPrintable(e.message));
            }
            // The connection is clean and the next line goes in.
            result = repo.addSaleItem(*sale, b, -1, pricedLine(b, 1000), &skip);
        }
        QVERIFY(result >= 0);
        // A write that leaves its transaction open would hold the lock and make the next write
        // fail, so each row checks this after its write.
        QVERIFY(!Db::inTransaction(conn));
        const QStringList problems = SaleChecks::problems(conn);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // startSale must throw VkDBException and leave both POS_SALE and POS_SALE_ITEM empty. Neither
    // the sale row nor its first line may stay behind without a valid number.
    void numberingFailureStartsNoSale()
    {
        const QString conn = DbFixture::openFresh(QStringLiteral("sqlite"), env.dir());
        RPBaseSql repo(conn);
        repo.createSchema();
        // The numbering reads a column that is gone: the sale must not start with a made-up number.
        exec(conn, QStringLiteral("alter table POS_SALE rename column document_number to doc_no"));
        const RDtoProduct a = product(QStringLiteral("A"), 100);
        QVERIFY_EXCEPTION_THROWN(repo.startSale(10, QStringLiteral("T1"), nullptr, a, pricedLine(a, 1000)),
                                 VkDBException);
        QCOMPARE(SaleChecks::count(conn, QStringLiteral("POS_SALE")), 0);
        QCOMPARE(SaleChecks::count(conn, QStringLiteral("POS_SALE_ITEM")), 0);
        QVERIFY(!Db::inTransaction(conn));
    }

    void documentNumbersAcrossConnections()
    {
        if (!DbFixture::dialects().contains(QStringLiteral("pg")))
            QSKIP("no PostgreSQL");
        const QString conn = DbFixture::openFresh(QStringLiteral("pg"), env.dir());
        QString host, user, database;
        int port = 0;
        {
            // The server details are copied out because each thread opens its own connection, and
            // a Qt SQL connection is used only in the thread that created it.
            const QSqlDatabase pg = QSqlDatabase::database(conn, false);
            host = pg.hostName();
            user = pg.userName();
            database = pg.databaseName();
            port = pg.port();
        }
        {
            RPBaseSql repo(conn); // closes its connection when done
            repo.createSchema();
        }
        // Two terminals take numbers at the same moment, each on its own connection and thread.
        QVector<int> numbers[2];
        QString errors[2];
        // Each terminal takes 40 numbers, each in its own write: beginWrite, nextDocumentNumber,
        // insertSale, commit. An error is kept in errors[t] and checked on the test thread after
        // join.
        auto terminal = [&](int t) {
            const QString name = QStringLiteral("terminal%1").arg(t);
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
                db.setHostName(host);
                db.setPort(port);
                db.setUserName(user);
                db.setDatabaseName(database);
                if (!db.open()) {
                    errors[t] = db.lastError().text();
                    return;
                }
                try {
                    SaleDao dao(name);
                    for (int i = 0; i < 40; ++i) {
                        Db::beginWrite(name);
                        SaleDao::NewSale n;
                        n.type = 10;
                        n.documentNumber = dao.nextDocumentNumber(10);
                        n.terminalId = QStringLiteral("T%1").arg(t);
                        dao.insertSale(n);
                        Db::commit(name);
                        numbers[t] << n.documentNumber;
                    }
                } catch (const VkException& e) {
                    errors[t] = e.message;
                }
                // The inner block ends before removeDatabase so that no QSqlDatabase handle to the
                // connection is still alive when it is removed.
                db.close();
            }
            QSqlDatabase::removeDatabase(name);
        };
        std::thread first(terminal, 0), second(terminal, 1);
        first.join();
        second.join();
        QVERIFY2(errors[0].isEmpty() && errors[1].isEmpty(), qPrintable(errors[0] + errors[1]));
        QSet<int> all;
        for (const auto& list : numbers)
            for (int n : list)
                all.insert(n);
        // Two terminals of 40 each make 80 numbers; any number given twice shrinks the set below
        // 80.
        QCOMPARE(all.size(), 80); // no number given twice
    }

    void diskFull_data()
    {
        QTest::addColumn<bool>("wal");
        QTest::newRow("wal") << true;
        QTest::newRow("rollback journal") << false;
    }
    void diskFull()
    {
        // SQLite refuses to grow the file past max_page_count with SQLITE_FULL, as on a full disk.
        QFETCH(bool, wal);
        const QString conn = openSqlite(
            QStringLiteral("full"), wal ? QStringLiteral("full-wal.db") : QStringLiteral("full-del.db"), wal);
        QVERIFY(!conn.isEmpty());
        {
            RPBaseSql repo(conn);
            repo.createSchema();
            QSqlQuery q(QSqlDatabase::database(conn, false));
            QVERIFY(q.exec(QStringLiteral("PRAGMA page_count")) && q.next());
            const int pages = q.value(0).toInt();
            q.finish();
            exec(conn, QStringLiteral("PRAGMA max_page_count=%1").arg(pages + 12));
            QSet<qint64> reported;
            std::unique_ptr<RDtoSale> sale;
            int failures = 0, n = 0;
            // Rings up until 25 attempts have failed, with 4000 as a ceiling. The equality with 25
            // below shows the limit was reached before the ceiling.
            for (; n < 4000 && failures < 25; ++n) {
                QString shown;
                const qint64 id = ringUp(repo, sale, product(QStringLiteral("P%1").arg(n % 50), 100 + n),
                                         QStringLiteral("T1"), &shown);
                if (id >= 0) {
                    reported.insert(id);
                } else {
                    ++failures;
                    // SQLite's reason reaches the cashier, not only the log.
                    QCOMPARE(shown, QStringLiteral("Unable to add sale item: database or disk is full"));
                }
                QVERIFY(!Db::inTransaction(conn));
                // On n = 14, 29, 44 and so on the sale is dropped, so the next ringUp starts a new
                // sale and startSale also meets the full file.
                if (n % 15 == 14)
                    sale.reset();
            }
            QCOMPARE(failures, 25); // the limit was reached
            // Raising the limit frees room; all 30 following lines must go in with no restart of
            // the connection.
            exec(conn, QStringLiteral("PRAGMA max_page_count=1000000"));
            for (int i = 0; i < 30; ++i) {
                const qint64 id = ringUp(repo, sale, product(QStringLiteral("Q%1").arg(i), 200 + i));
                QVERIFY2(id >= 0, "the terminal sells again once there is room");
                reported.insert(id);
            }
            qInfo("%s: %d lines reported, %d failures", wal ? "wal" : "delete", int(reported.size()),
                  failures);
            // reported holds only the ids answered as stored. Equality means every failed attempt
            // left no row and every success is still there.
            QCOMPARE(storedLines(conn), reported); // nothing lost, nothing phantom
            const QStringList problems = SaleChecks::problems(conn);
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        }
    }

    void lockedFile_data()
    {
        QTest::addColumn<bool>("wal");
        QTest::addColumn<bool>("peerWrites");
        QTest::addColumn<bool>("fails");
        // WAL readers never block a writer; a rollback-journal reader blocks the commit; a writer blocks
        // the start of the next write in both modes.
        QTest::newRow("wal, peer reads") << true << false << false;
        QTest::newRow("wal, peer writes") << true << true << true;
        QTest::newRow("journal, peer reads") << false << false << true;
        QTest::newRow("journal, peer writes") << false << true << true;
    }
    void lockedFile()
    {
        QFETCH(bool, wal);
        QFETCH(bool, peerWrites);
        QFETCH(bool, fails);
        // Each row gets its own file, so a lock or a WAL left by one row does not reach the next.
        const QString file = QStringLiteral("lock-%1-%2.db").arg(wal).arg(peerWrites);
        const QString conn = openSqlite(QStringLiteral("till"), file, wal);
        // A second connection to the same file stands in for another terminal holding a
        // transaction.
        const QString peer = openSqlite(QStringLiteral("peer"), file, wal);
        QVERIFY(!conn.isEmpty() && !peer.isEmpty());
        {
            RPBaseSql repo(conn);
            repo.createSchema();
            // A blocked write waits about 300 ms for the lock and then fails, instead of hanging
            // the test.
            exec(conn, QStringLiteral("PRAGMA busy_timeout=300"));
            std::unique_ptr<RDtoSale> sale;
            QSet<qint64> reported;
            // The first line starts the sale before the peer holds anything, so only the second
            // line meets the lock.
            reported.insert(ringUp(repo, sale, product(QStringLiteral("A"), 100)));
            QVERIFY(!reported.contains(-1));
            QSqlQuery hold(QSqlDatabase::database(peer, false));
            // BEGIN IMMEDIATE takes SQLite's write lock at once; a plain BEGIN followed by a
            // select holds only a read transaction.
            if (peerWrites) {
                QVERIFY(hold.exec(QStringLiteral("BEGIN IMMEDIATE")));
            } else {
                QVERIFY(hold.exec(QStringLiteral("BEGIN")));
                QVERIFY(hold.exec(QStringLiteral("select count(*) from POS_SALE_ITEM")) && hold.next());
            }
            const qint64 blocked = ringUp(repo, sale, product(QStringLiteral("B"), 200));
            // The line fails exactly in the rows marked fails; where it goes in, its id counts as
            // reported.
            QCOMPARE(blocked < 0, fails);
            if (blocked >= 0)
                reported.insert(blocked);
            QVERIFY(!Db::inTransaction(conn));
            // The select is finished before ROLLBACK, so no statement of the peer's transaction is
            // still open when it ends.
            hold.finish();
            QVERIFY(hold.exec(QStringLiteral("ROLLBACK")));
            // Once the peer lets go, the next line must go in on the same connection.
            const qint64 after = ringUp(repo, sale, product(QStringLiteral("C"), 300));
            QVERIFY(after >= 0);
            reported.insert(after);
            QCOMPARE(storedLines(conn), reported);
            const QStringList problems = SaleChecks::problems(conn);
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        }
        Db::closeConnection(peer);
    }

    void twoProcessesOnOneFile()
    {
        // Two terminal processes on one WAL file, paced like a screen that reloads the sale after each
        // change: both keep selling and the WAL does not grow without bound.
        const QString dir = env.path(QStringLiteral("shared"));
        QDir().mkpath(dir);
        // The schema and menu are written in their own directory, and the data directory is set
        // back to the test one. The writers receive the shared directory as their argument.
        Db::setDataDirectory(dir);
        {
            Db::database(QStringLiteral("setup"), QStringLiteral("QSQLITE"), QStringLiteral("crash.db"),
                         QString(), 0, QString(), QString(), true);
            RPBaseSql repo(QStringLiteral("setup"));
            repo.createSchema();
            repo.importMenu(writerMenu());
        }
        Db::setDataDirectory(env.dir());
        QProcess writers[2];
        for (int t = 0; t < 2; ++t) {
            QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
            // Each writer rings up for 3 seconds, pausing 3 ms and reloading its sale after each
            // change, under its own terminal id.
            e.insert(QStringLiteral("VK_WRITER_SECONDS"), QStringLiteral("3"));
            e.insert(QStringLiteral("VK_WRITER_PACE_MS"), QStringLiteral("3"));
            e.insert(QStringLiteral("VK_WRITER_TERMINAL"), QStringLiteral("T%1").arg(t + 1));
            writers[t].setProcessEnvironment(e);
            writers[t].start(QStringLiteral(VK_CRASHWRITER), {dir});
        }
        // The WAL is measured while they run: the last connection to close removes it.
        qint64 walSize = 0;
        // Polls both processes every 20 ms and keeps the largest WAL size seen while they run.
        while (writers[0].state() != QProcess::NotRunning || writers[1].state() != QProcess::NotRunning) {
            walSize = qMax(walSize, QFileInfo(dir + QStringLiteral("/crash.db-wal")).size());
            writers[0].waitForFinished(20);
            writers[1].waitForFinished(20);
        }
        int lines[2] = {0, 0};
        QStringList failures;
        for (int t = 0; t < 2; ++t) {
            QCOMPARE(writers[t].exitStatus(), QProcess::NormalExit);
            // In timed mode a writer returns 0 only when its time is up. A refused line or an
            // exception prints an E line instead of ending it.
            QCOMPARE(writers[t].exitCode(), 0);
            // L lines count lines stored, including each sale's first line; M and F reports add no
            // line to the count.
            for (const QByteArray& l : writers[t].readAllStandardOutput().split('\n')) {
                if (l.startsWith("L "))
                    ++lines[t];
                else if (l.startsWith("E "))
                    failures << QString::fromUtf8(l);
            }
        }
        qInfo("two processes: %d and %d lines, %d failures, WAL %lld bytes", lines[0], lines[1],
              int(failures.size()), walSize);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.mid(0, 5).join(QLatin1Char('\n'))));
        QVERIFY(lines[0] > 50 && lines[1] > 50);
        // The WAL must exist and stay under 16 MiB while two processes write and reload without
        // pause.
        QVERIFY(walSize > 0 && walSize < 16 * 1024 * 1024);
        Db::setDataDirectory(dir);
        Db::database(QStringLiteral("check"), QStringLiteral("QSQLITE"), QStringLiteral("crash.db"),
                     QString(), 0, QString(), QString(), true);
        Db::setDataDirectory(env.dir());
        // The stored lines must equal the L reports of both writers, so no reported line is
        // missing and no unreported line was stored.
        QCOMPARE(SaleChecks::count(QStringLiteral("check"), QStringLiteral("POS_SALE_ITEM")),
                 lines[0] + lines[1]);
        const QStringList problems = SaleChecks::problems(QStringLiteral("check"));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        Db::closeConnection(QStringLiteral("check"));
    }

    // The server went away, the operation in hand failed and the cashier declined to try again. Once
    // the server is back, the very first operation works, whichever it is, and nobody is asked: each
    // one checks for the lost connection before it starts.
    void firstOperationAfterServerIsBack_data()
    {
        QTest::addColumn<QString>("operation");
        for (const char* op :
             {"start sale", "add line", "merge", "change quantity", "lock items", "load sale", "find product",
              "load menu", "product image", "login", "user active", "users", "active users", "import users",
              "section tables", "table summaries", "product prices", "bundled products",
              "banned for customer"})
            QTest::newRow(op) << QString::fromLatin1(op);
    }
    // backServer is started on the first row and kept for the rest. Each row reconnects, rebuilds
    // the schema, menu and user, and starts a sale with one P0 line before breaking the
    // connection.
    void firstOperationAfterServerIsBack()
    {
        QFETCH(QString, operation);
        if (!PrivatePgServer::available())
            QSKIP("no PostgreSQL server programs or no PostgreSQL run");
        if (!backServer) {
            backServer = std::make_unique<PrivatePgServer>(QStringLiteral("back"));
            QVERIFY(backServer->start());
        }
        const QString conn = QStringLiteral("back");
        QVERIFY(Db::database(conn, QStringLiteral("QPSQL"), QStringLiteral("postgres"),
                             QStringLiteral("127.0.0.1"), backServer->port(), QStringLiteral("postgres"),
                             QString(), false)
                    .isValid());
        RPBaseSql repo(conn);
        repo.createSchema();
        repo.importMenu(writerMenu());
        UserEntity waiter;
        waiter.type = 1;
        waiter.code = QStringLiteral("0042");
        waiter.name = QStringLiteral("Garson");
        waiter.password = QStringLiteral("1234");
        waiter.authorizationLevel = QStringLiteral("K");
        AuthorizationEntity rights;
        rights.code = QStringLiteral("K");
        repo.importUsers({waiter}, {rights});
        QVERIFY(repo.commit(true));
        const RDtoProduct p0 = product(QStringLiteral("P0"), 999), p1 = product(QStringLiteral("P1"), 1136);
        std::unique_ptr<RDtoSale> sale =
            repo.startSale(10, QStringLiteral("T1"), nullptr, p0, pricedLine(p0, 1000));
        const qint64 line = sale->items.first()->id;

        // With the server paused and no answers queued, the retry question is declined and
        // activeUserCount gives its failure answer of -1. The connection stays broken when the
        // server is resumed.
        QVERIFY(backServer->pause());
        prompt->answers.clear(); // "no" to trying again
        QCOMPARE(repo.activeUserCount(), -1);
        QVERIFY(backServer->resume());
        // The questions asked so far. The operation below must add none, which shows it restored
        // the connection without asking the cashier.
        const int asked = prompt->count(QStringLiteral("question"));

        const bool skip = true;
        std::vector<UserEntity> users;
        std::vector<SectionTableEntity> tables;
        std::vector<TableStatus> summaries;
        std::vector<RDtoProductPrice> prices;
        std::vector<BundledProductEntity> bundles;
        QString image;
        try {
            if (operation == QLatin1String("start sale")) {
                QVERIFY(repo.startSale(10, QStringLiteral("T1"), nullptr, p1, pricedLine(p1, 1000))->id >= 0);
            } else if (operation == QLatin1String("add line")) {
                QVERIFY(repo.addSaleItem(*sale, p1, -1, pricedLine(p1, 1000), &skip) >= 0);
            } else if (operation == QLatin1String("merge")) {
                // The merge must land on the existing P0 line, so the answer is that line's id.
                QCOMPARE(repo.mergeSaleItem(sale->id, QString(), QStringLiteral("P0"), 0, 1000), line);
            } else if (operation == QLatin1String("change quantity")) {
                QCOMPARE(repo.changeItemQuantity(line, 1000), line);
            } else if (operation == QLatin1String("lock items")) {
                QVERIFY(repo.setItemsLocked(sale->id, true, false));
            } else if (operation == QLatin1String("load sale")) {
                QCOMPARE(repo.loadSale(sale->id)->items.size(), 1);
            } else if (operation == QLatin1String("find product")) {
                QVERIFY(repo.findProduct(QStringLiteral("P3"), false));
            } else if (operation == QLatin1String("load menu")) {
                QCOMPARE(repo.loadMenu()->categories.size(), 1);
            } else if (operation == QLatin1String("product image")) {
                QCOMPARE(repo.productImage(QStringLiteral("P3"), image), QString());
            } else if (operation == QLatin1String("login")) {
                QCOMPARE(repo.login(QStringLiteral("0042"), QStringLiteral("1234")), QString());
            } else if (operation == QLatin1String("user active")) {
                QVERIFY(repo.isUserActive(QStringLiteral("1.0042")));
            } else if (operation == QLatin1String("users")) {
                repo.users(users, -1);
                QCOMPARE(users.size(), size_t(1));
            } else if (operation == QLatin1String("active users")) {
                QCOMPARE(repo.activeUserCount(), 1);
            } else if (operation == QLatin1String("import users")) {
                repo.importUsers({waiter}, {rights});
                QVERIFY(repo.commit(true));
            } else if (operation == QLatin1String("section tables")) {
                QCOMPARE(repo.sectionTables(tables, -1, 0, 99), 0);
            } else if (operation == QLatin1String("table summaries")) {
                repo.openTableSummaries(summaries, -1, false, 0, 99, true);
            } else if (operation == QLatin1String("product prices")) {
                repo.productPrices(prices, QStringLiteral("P3"));
            } else if (operation == QLatin1String("bundled products")) {
                repo.bundledProducts(bundles, QStringLiteral("P3"), -1, true);
            } else if (operation == QLatin1String("banned for customer")) {
                QVERIFY(
                    !repo.isProductBannedForCustomer(QStringLiteral("C1"), QString(), QStringLiteral("P3")));
            } else {
                QFAIL("unknown operation");
            }
        } catch (const VkException& e) {
            QFAIL(qPrintable(QStringLiteral("failed: ") + e.message));
        }
        // An operation that met the dead connection before checking for it would ask the retry
        // question again and raise this count.
        QCOMPARE(prompt->count(QStringLiteral("question")), asked);
        QVERIFY(!Db::inTransaction(conn));
    }

    // Rings up 60 lines over one connection. At n = 15 every other backend on the database is
    // terminated, and the server is paused at n = 30 and resumed at n = 36. Selling must go on
    // after each event, with nothing stored that was reported as failed.
    void serverLostAndBack()
    {
        // A server of this test's own, so it can be stopped without disturbing the other tests.
        if (!PrivatePgServer::available())
            QSKIP("no PostgreSQL server programs or no PostgreSQL run");
        PrivatePgServer pgServer(QStringLiteral("faults"));
        QVERIFY(pgServer.start());
        const QString port = QString::number(pgServer.port());
        const QString conn = QStringLiteral("lost");
        QVERIFY(Db::database(conn, QStringLiteral("QPSQL"), QStringLiteral("postgres"),
                             QStringLiteral("127.0.0.1"), port.toInt(), QStringLiteral("postgres"), QString(),
                             false)
                    .isValid());
        // A separate connection does the killing; pid<>pg_backend_pid() leaves its own backend
        // alive while the repository's is terminated.
        QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("admin"));
        admin.setHostName(QStringLiteral("127.0.0.1"));
        admin.setPort(port.toInt());
        admin.setUserName(QStringLiteral("postgres"));
        admin.setDatabaseName(QStringLiteral("postgres"));
        QSet<qint64> reported;
        int failures = 0, soldAfterRestart = 0, soldAfterKill = 0;
        {
            RPBaseSql repo(conn);
            repo.createSchema();
            std::unique_ptr<RDtoSale> sale;
            for (int n = 0; n < 60; ++n) {
                if (n == 15) { // a backend killed by an administrator
                    QVERIFY(admin.open());
                    exec(
                        QStringLiteral("admin"),
                        QStringLiteral(
                            "select pg_terminate_backend(pid) from pg_stat_activity where pid<>pg_backend_pid() and datname='postgres'"));
                    admin.close();
                }
                if (n == 30) // the server stops...
                    QVERIFY(pgServer.pause());
                if (n == 36) // ...and comes back
                    QVERIFY(pgServer.resume());
                // Every tenth attempt drops the sale, so sales are also started after the kill and
                // after the restart.
                if (n % 10 == 0)
                    sale.reset();
                const qint64 id = ringUp(repo, sale, product(QStringLiteral("P%1").arg(n), 100 + n));
                if (id >= 0) {
                    reported.insert(id);
                    if (n > 15 && n < 30)
                        ++soldAfterKill;
                    if (n > 36)
                        ++soldAfterRestart;
                } else {
                    ++failures;
                }
            }
            qInfo("server lost: %d lines reported, %d failures, %d sold after the kill, %d after the restart",
                  int(reported.size()), failures, soldAfterKill, soldAfterRestart);
            // The paused stretch, n = 30 to 35, must cost at least one line.
            QVERIFY(failures >= 1);
            // n = 16 to 29 are 14 attempts, of which at least 10 must be stored after the kill; n
            // = 37 to 59 are 23 attempts, of which at least 20 must be stored after the restart.
            QVERIFY(soldAfterKill >= 10);
            QVERIFY(soldAfterRestart >= 20);
            QVERIFY(prompt->count(QStringLiteral("question")) >= 1); // the retry question was asked
            QCOMPARE(storedLines(conn), reported);
            const QStringList problems = SaleChecks::problems(conn);
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        }
        // The handle is cleared first so that no QSqlDatabase refers to "admin" when it is
        // removed.
        admin = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("admin"));
    }
};

QTEST_GUILESS_MAIN(TstFaults)
#include "tst_faults.moc"
