/*
 * Tests the Db connection and transaction layer. This covers opening a database from settings, how
 * unopenable or non-database files are reported, transaction tracking and failing commits, table
 * look-up, unique-violation detection, reading SQLite rows directly versus through the Qt driver,
 * dialect SQL fragments, giving up on an unreachable PostgreSQL server, and the contents of
 * exceptions. A ScriptedPrompt installed in initTestCase records every message shown and supplies
 * scripted answers to questions. Tests clear its record before counting it. Tests that move the
 * data directory set it back to env.dir() at their end, so later tests open files in the usual
 * place.
 */
#include "core/appsettings.h"
#include "core/db.h"
#include "core/vkexception.h"
#include "data/basedao.h"
#include "data/sqlitestatement.h"
#include "support/dbfixture.h"
#include "support/scriptedprompt.h"
#include "support/vktestenv.h"

#include <QSqlQuery>
#include <QtTest>
#include <sqlite3.h>

class TstDb : public QObject
{
    Q_OBJECT
    VkTestEnv env;
    // Set once in initTestCase and shared by all tests, which read and clear its record of
    // messages.
    ScriptedPrompt* prompt = nullptr;

    // Returns the first column of the first row from a plain QSqlQuery on an already open
    // connection, or a null QVariant when the query fails or yields no row.
    static QVariant scalar(const QString& connection, const QString& sql)
    {
        QSqlQuery q(QSqlDatabase::database(connection, false));
        if (!q.exec(sql) || !q.next())
            return QVariant();
        return q.value(0);
    }

private slots:
    void initTestCase()
    {
        prompt = ScriptedPrompt::install();
        VK_INIT_DIALECTS(env.dir());
    }
    void cleanupTestCase() { DbFixture::closeDialects(); }

    // With cleared settings, the main connection opens velkaro.db in the data directory with the
    // native path separators and the WAL journal. The settings then switch WAL off and rename the
    // file, and the new file must use the delete journal. Neither case may show any prompt.
    void defaultsOpenWalFileBesideProgram()
    {
        env.clearSettings();
        prompt->asked.clear();
        const QString data = env.path(QStringLiteral("data"));
        QDir().mkpath(data);
        Db::setDataDirectory(data);
        {
            QSqlDatabase db = Db::databaseFromSettings(QStringLiteral("main"));
            QVERIFY(db.isValid() && db.isOpen());
            QCOMPARE(db.databaseName(), QDir::toNativeSeparators(data + QStringLiteral("/velkaro.db")));
        }
        QVERIFY(QFile::exists(data + QStringLiteral("/velkaro.db")));
        QCOMPARE(scalar(QStringLiteral("main"), QStringLiteral("PRAGMA journal_mode")).toString(),
                 QStringLiteral("wal"));
        Db::closeConnection(QStringLiteral("main"));

        AppSettings::setValue(SettingKey::databaseWALMode, QStringLiteral("false"));
        AppSettings::setValue(SettingKey::databaseName, QStringLiteral("nowal.db"));
        // The returned handle is a temporary, released at the end of this statement before
        // closeConnection runs.
        QVERIFY(Db::databaseFromSettings(QStringLiteral("main")).isValid());
        QCOMPARE(scalar(QStringLiteral("main"), QStringLiteral("PRAGMA journal_mode")).toString(),
                 QStringLiteral("delete"));
        Db::closeConnection(QStringLiteral("main"));
        QVERIFY2(prompt->asked.isEmpty(), qPrintable(prompt->asked.join(QLatin1Char('\n'))));
        Db::setDataDirectory(env.dir());
    }

    // The folder does not exist, so the file cannot be created. The result must be an invalid
    // handle, exactly one warning naming the reason and the folder, and no leftover connection
    // under the name "bad".
    void unopenableFileIsReported()
    {
        Db::setDataDirectory(env.path(QStringLiteral("no/such/folder")));
        const QSqlDatabase db =
            Db::database(QStringLiteral("bad"), QStringLiteral("QSQLITE"), QStringLiteral("x.db"), QString(),
                         0, QString(), QString(), true);
        QVERIFY(!db.isValid());
        QCOMPARE(prompt->count(QStringLiteral("warning")), 1);
        QVERIFY(prompt->asked.last().contains(QStringLiteral("Unable to open database")));
        QVERIFY(prompt->asked.last().contains(QStringLiteral("no/such/folder")));
        QVERIFY(!QSqlDatabase::contains(QStringLiteral("bad")));
        prompt->asked.clear();
        Db::setDataDirectory(env.dir());
    }

    // A file that is not a database is reported once, in SQLite's own words and with its path, in
    // either journal mode; nothing about Write Ahead Log mode stands in front of the reason.
    void oddFileReportsSqliteReason_data()
    {
        // One content is text repeated 40 times; the other is only three bytes. Both run in WAL,
        // and the text also runs with the rollback journal.
        QTest::addColumn<bool>("wal");
        QTest::addColumn<QByteArray>("content");
        const QByteArray text = QByteArray("Masa 4: iki çay, bir tost\n").repeated(40);
        QTest::newRow("text, WAL") << true << text;
        QTest::newRow("text, rollback journal") << false << text;
        QTest::newRow("a few bytes, WAL") << true << QByteArray("xyz");
    }
    // The file name comes from the data tag with spaces turned into dashes, so "text, WAL" gives
    // "odd-text,-WAL.db". The recorded message is split on '|': field 0 is the kind and field 2 is
    // the text checked.
    void oddFileReportsSqliteReason()
    {
        QFETCH(bool, wal);
        QFETCH(QByteArray, content);
        prompt->asked.clear();
        const QString file = QStringLiteral("odd-%1.db")
                                 .arg(QTest::currentDataTag())
                                 .replace(QLatin1Char(' '), QLatin1Char('-'));
        QFile f(env.path(file));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        Db::database(QStringLiteral("odd"), QStringLiteral("QSQLITE"), file, QString(), 0, QString(),
                     QString(), wal);
        Db::closeConnection(QStringLiteral("odd"));
        QCOMPARE(prompt->asked.size(), 1);
        const QStringList shown = prompt->asked.first().split(QLatin1Char('|'));
        QCOMPARE(shown.value(0), QStringLiteral("warning"));
        QVERIFY2(shown.value(2).startsWith(QLatin1String("file is not a database")),
                 qPrintable(shown.value(2)));
        QVERIFY(shown.value(2).contains(file));
        QVERIFY(!prompt->asked.first().contains(QLatin1String("Write Ahead")));
        prompt->asked.clear();
    }

    void transactions_data() { DbFixture::dialectRows(); }
    // Plain QSqlQuery statements leave no tracked transaction. Rolling back drops row 1 and
    // committing keeps row 2. An insert through DaoQuery opens the transaction itself, so the
    // count inside it is 2 (rows 2 and 3), and 1 once it is rolled back.
    void transactions()
    {
        QFETCH(QString, conn);
        QSqlQuery q(QSqlDatabase::database(conn, false));
        // Between operations a connection holds no transaction, so it pins no snapshot.
        QVERIFY(!Db::inTransaction(conn));
        QVERIFY(q.exec(QStringLiteral("create table t_tx (id integer primary key, v varchar(10))")));
        Db::beginWrite(conn);
        QVERIFY(Db::inTransaction(conn));
        QVERIFY(q.exec(QStringLiteral("insert into t_tx values (1,'a')")));
        Db::rollback(conn);
        QVERIFY(!Db::inTransaction(conn));
        QCOMPARE(scalar(conn, QStringLiteral("select count(*) from t_tx")).toInt(), 0);
        Db::beginWrite(conn);
        QVERIFY(q.exec(QStringLiteral("insert into t_tx values (2,'b')")));
        QVERIFY(Db::commit(conn));
        QVERIFY(!Db::inTransaction(conn));
        // A data-access statement that writes opens the transaction itself: its changes still go together.
        DaoQuery(conn).exec(QStringLiteral("insert into t_tx values (3,'c')"));
        QVERIFY(Db::inTransaction(conn));
        QCOMPARE(scalar(conn, QStringLiteral("select count(*) from t_tx")).toInt(), 2);
        Db::rollback(conn);
        QCOMPARE(scalar(conn, QStringLiteral("select count(*) from t_tx")).toInt(), 1);
        QVERIFY(Db::commit(conn)); // nothing pending is a success
    }

    void failedCommit_data() { transactions_data(); }
    // SQLite enforces references only when foreign_keys is switched on for the connection. The
    // deferred reference lets the child row pointing at missing parent 99 be inserted, and the
    // failure appears only at commit. commit with false returns the failure together with the
    // driver's native error number; commit with true throws. Both leave no transaction open and no
    // row stored.
    void failedCommit()
    {
        QFETCH(QString, conn);
        QSqlQuery q(QSqlDatabase::database(conn, false));
        const bool sqlite = Db::isSqlite(conn);
        if (sqlite)
            QVERIFY(q.exec(QStringLiteral("PRAGMA foreign_keys=ON")));
        QVERIFY(q.exec(QStringLiteral("create table t_parent (id integer primary key)")));
        QVERIFY(q.exec(QStringLiteral(
            "create table t_child (id integer primary key, p integer references t_parent(id) deferrable initially deferred)")));
        // A deferred reference fails only at commit; the connection is clean afterwards.
        Db::beginWrite(conn);
        QVERIFY(q.exec(QStringLiteral("insert into t_child values (1, 99)")));
        const Db::CommitResult r = Db::commit(conn, false);
        QVERIFY(!r.ok);
        QCOMPARE(r.errorNumber, sqlite ? 19 : 23503);
        QVERIFY(!Db::inTransaction(conn));
        QCOMPARE(scalar(conn, QStringLiteral("select count(*) from t_child")).toInt(), 0);
        Db::beginWrite(conn);
        QVERIFY(q.exec(QStringLiteral("insert into t_child values (2, 98)")));
        QVERIFY_EXCEPTION_THROWN(Db::commit(conn, true), VkDBException);
        QVERIFY(!Db::inTransaction(conn));
        QCOMPARE(scalar(conn, QStringLiteral("select count(*) from t_child")).toInt(), 0);
        // Switched back off so later tests on the shared SQLite connection see the default.
        if (sqlite)
            QVERIFY(q.exec(QStringLiteral("PRAGMA foreign_keys=OFF")));
    }

    void abortedTransactionIsNotCommitted_data() { transactions_data(); }
    void abortedTransactionIsNotCommitted()
    {
        // PostgreSQL answers COMMIT of an aborted transaction with a quiet rollback: that must be reported
        // as the failure it is. SQLite keeps the good statement.
        QFETCH(QString, conn);
        QSqlQuery q(QSqlDatabase::database(conn, false));
        QVERIFY(q.exec(QStringLiteral("create table t_abort (id integer primary key)")));
        Db::beginWrite(conn);
        QVERIFY(q.exec(QStringLiteral("insert into t_abort values (1)")));
        // The second insert fails on the repeated key. On PostgreSQL, that failure aborts the
        // transaction the first insert belongs to.
        QVERIFY(!q.exec(QStringLiteral("insert into t_abort values (1)")));
        const bool sqlite = Db::isSqlite(conn);
        QCOMPARE(Db::commit(conn, false).ok, sqlite);
        QVERIFY(!Db::inTransaction(conn));
        QCOMPARE(scalar(conn, QStringLiteral("select count(*) from t_abort")).toInt(), sqlite ? 1 : 0);
    }

    // A name containing quotes must simply not be found. A mixed-case name is found everywhere
    // except SQLite.
    void tableExists_data()
    {
        QTest::addColumn<QString>("conn");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exists");
        for (const QString& c : DbFixture::dialects()) {
            QTest::newRow(qPrintable(c + " lower")) << c << "pos_version_t" << true;
            QTest::newRow(qPrintable(c + " upper")) << c << "POS_VERSION_T" << true;
            // SQLite compares the whole name in one case only.
            QTest::newRow(qPrintable(c + " mixed")) << c << "Pos_Version_T" << (c != QLatin1String("sqlite"));
            QTest::newRow(qPrintable(c + " missing")) << c << "pos_nothing" << false;
            QTest::newRow(qPrintable(c + " quote")) << c << "x' or '1'='1" << false;
        }
    }
    void tableExists()
    {
        QFETCH(QString, conn);
        QFETCH(QString, name);
        QFETCH(bool, exists);
        QSqlQuery q(QSqlDatabase::database(conn, false));
        // Created only if absent, because this runs once per data row on the same connection.
        q.exec(QStringLiteral("create table if not exists POS_VERSION_T (id integer)"));
        QCOMPARE(Db::isTableExists(conn, name), exists);
    }

    void uniqueViolation_data() { transactions_data(); }
    // A repeated key must count as a unique violation, and a missing table must not. On SQLite,
    // the native code and text are checked as well. Each case rolls back so a PostgreSQL
    // connection is not left in an aborted transaction.
    void uniqueViolation()
    {
        QFETCH(QString, conn);
        QSqlQuery q(QSqlDatabase::database(conn, false));
        QVERIFY(q.exec(QStringLiteral("create table t_uk (id integer primary key)")));
        Db::beginWrite(conn);
        QVERIFY(q.exec(QStringLiteral("insert into t_uk values (1)")));
        QVERIFY(!q.exec(QStringLiteral("insert into t_uk values (1)")));
        if (Db::isSqlite(conn)) {
            QCOMPARE(q.lastError().nativeErrorCode(), QStringLiteral("19"));
            QVERIFY(q.lastError().databaseText().startsWith(QStringLiteral("UNIQUE constraint")));
        }
        QVERIFY(Db::isUniqueViolation(conn, q.lastError()));
        Db::rollback(conn);
        Db::beginWrite(conn);
        QVERIFY(!q.exec(QStringLiteral("insert into t_no_such values (1)")));
        QVERIFY(!Db::isUniqueViolation(conn, q.lastError()));
        Db::rollback(conn);
    }

    // The hot paths read SQLite's own rows where the rest reads the driver's: both must see the same
    // values, NULLs included, whatever order a reader asks for its columns in.
    void sqliteStatementReadsAsTheDriver()
    {
        const QString conn = QStringLiteral("sqlite");
        sqlite3* db = Db::sqliteHandle(conn);
        QVERIFY(db);
        DaoQuery(conn).exec(
            QStringLiteral("create table t_mix (id integer primary key, n integer, t text, f integer)"));
        Db::beginWrite(conn);
        {
            SqliteStatement ins(db, conn,
                                QStringLiteral("insert into t_mix (id,n,t,f) values (:id,:n,:t,:f)"));
            struct Row {
                qint64 id;
                bool nNull;
                qint64 n;
                QString t;
                qint64 f;
            };
            // The rows cover NULL next to empty text, a negative value whose magnitude exceeds
            // 2^53 (so it survives only when read as an integer, not through a double), two
            // identical rows that share their text, and an empty text following a non-empty one.
            const Row rows[] = {
                {1, true, 0, QString(), 0},
                {2, false, 0, QStringLiteral(""), 1},
                {3, false, -9007199254740993LL, QStringLiteral("İğüşöç ĞÜŞ'; drop table t_mix;--"), 0},
                {4, false, 12, QStringLiteral("3"), 2},
                {5, false, 12, QStringLiteral("3"), 2},
                {6, true, 0, QString(), 0},
                {7, false, 1, QStringLiteral(""), 0}};
            for (const Row& r : rows) {
                ins.bind(":id", r.id);
                if (r.nNull)
                    ins.bindNull(":n");
                else
                    ins.bind(":n", r.n);
                ins.bind(":t", r.t);
                ins.bind(":f", r.f);
                QVERIFY(ins.exec(true));
            }
            // A taken key is an answer, and the transaction goes on.
            ins.bind(":id", qint64(1));
            ins.bindNull(":n");
            ins.bind(":t", QStringLiteral("x"));
            ins.bind(":f", qint64(0));
            // exec(true) answers a taken key with false, while exec() throws. Binding a name the
            // statement lacks also throws.
            QVERIFY(!ins.exec(true));
            ins.bind(":id", qint64(1));
            ins.bindNull(":n");
            ins.bind(":t", QStringLiteral("x"));
            ins.bind(":f", qint64(0));
            QVERIFY_EXCEPTION_THROWN(ins.exec(), VkDBException);
            QVERIFY_EXCEPTION_THROWN(ins.bind(":no_such", qint64(1)), VkDBException);
        }
        // The insert statement's scope has ended by now, so the statement is finished before the
        // commit.
        Db::commit(conn, true);

        const QString sql = QStringLiteral("select id,n,t,f from t_mix order by id");
        // Both readers run the same ordered select. DaoQuery feeds RowReader, which reads through
        // the Qt driver, while SqliteStatement reads the raw handle. Each row's values are
        // compared column by column.
        DaoQuery q(conn);
        q.setForwardOnly(true);
        q.prepare(sql);
        q.exec();
        SqliteStatement s(db, conn, sql);
        const char* const forward[] = {"id", "n", "t", "f"};
        const char* const backward[] = {"f", "t", "n", "id"};
        int row = 0;
        while (q.next()) {
            QVERIFY(s.next());
            RowReader r(q);
            // Every other row asks in the opposite order: a kept position must never answer for
            // another column.
            for (const char* c : (row++ % 2 ? backward : forward)) {
                QCOMPARE(s.text(c), r.text(c));
                QCOMPARE(s.text(c).isNull(), r.text(c).isNull());
                // A repeated text is shared, and neither an empty text nor a NULL takes the last one's.
                QCOMPARE(s.sharedText(c), r.text(c));
                QCOMPARE(s.sharedText(c).isNull(), r.text(c).isNull());
                QCOMPARE(s.number(c, -7), r.number(c, -7));
                QCOMPARE(s.flag(c), r.flag(c));
            }
        }
        // After the seventh row the direct reader is exhausted as well. A statement that fails to
        // prepare throws at construction.
        QVERIFY(!s.next());
        s.finish();
        QCOMPARE(row, 7);
        QVERIFY_EXCEPTION_THROWN(SqliteStatement(db, conn, QStringLiteral("select nothing from t_no_such")),
                                 VkDBException);
        DaoQuery(conn).exec(QStringLiteral("drop table t_mix"));
    }

    // Checks each dialect's SQL for the current date, the current timestamp, datetime conversion
    // and a first-value aggregate. The PostgreSQL part is skipped when no such connection exists.
    void dialectFragments()
    {
        QCOMPARE(Db::currentDateSql(QStringLiteral("sqlite")),
                 QStringLiteral("(DATE(CURRENT_DATE, 'localtime'))"));
        QCOMPARE(Db::currentTimestampSql(QStringLiteral("sqlite")),
                 QStringLiteral("(DATETIME(CURRENT_TIMESTAMP, 'localtime'))"));
        QCOMPARE(Db::datetimeSql(QStringLiteral("sqlite"), QStringLiteral("t.x")),
                 QStringLiteral("datetime(t.x)"));
        QCOMPARE(Db::firstSql(QStringLiteral("sqlite"), QStringLiteral("a")), QStringLiteral("min(a)"));
        QVERIFY(Db::createFirstAggregate(QStringLiteral("sqlite")));
        if (!DbFixture::dialects().contains(QStringLiteral("pg")))
            QSKIP("no PostgreSQL");
        const QString pg = QStringLiteral("pg");
        QCOMPARE(Db::currentDateSql(pg), QStringLiteral("(CAST(statement_timestamp() AS date))"));
        QCOMPARE(Db::currentTimestampSql(pg), QStringLiteral("(statement_timestamp())"));
        // "Now" is the statement's time, not the start of a transaction that may have opened long before.
        Db::beginWrite(pg);
        // After waiting 1.2 seconds inside the transaction, the timestamp fragment must be at
        // least one second later than the transaction's start.
        QTest::qWait(1200);
        QVERIFY(scalar(pg, QStringLiteral("select extract(epoch from ") + Db::currentTimestampSql(pg) +
                               QStringLiteral(" - transaction_timestamp())"))
                    .toDouble() >= 1.0);
        QCOMPARE(Db::datetimeSql(pg, QStringLiteral("t.x")), QStringLiteral("t.x"));
        QCOMPARE(Db::firstSql(pg, QStringLiteral("a")), QStringLiteral("first(a)"));
        Db::rollback(pg);
        // Creating the aggregate succeeds once. After the commit, a second attempt reports false
        // because it already exists. The committed aggregate then returns the first value in the
        // order given, "b".
        QVERIFY(Db::createFirstAggregate(pg));
        Db::commit(pg);
        QVERIFY(!Db::createFirstAggregate(pg)); // exists already
        Db::rollback(pg);
        QCOMPARE(scalar(pg, QStringLiteral("select first(v) from (values ('b'),('a')) as x(v)")).toString(),
                 QStringLiteral("b"));
    }

    // The first question is answered with retry and the second with give up. That gives two
    // questions, then one warning, then the given-up flag. Later connections fail at once without
    // asking, until resetConnectionGivenUp clears the flag for the other tests.
    void postgresDown()
    {
        prompt->asked.clear();
        prompt->answers << true << false; // retry once, then give up
        Db::resetConnectionGivenUp();
        QSqlDatabase db =
            Db::database(QStringLiteral("down"), QStringLiteral("QPSQL"), QStringLiteral("x"),
                         QStringLiteral("127.0.0.1"), 1, QStringLiteral("postgres"), QString(), false);
        QVERIFY(!db.isValid());
        QCOMPARE(prompt->count(QStringLiteral("question")), 2);
        QVERIFY(prompt->asked.at(1).contains(QStringLiteral("Couldn't connect to database.")));
        QVERIFY(prompt->asked.at(1).endsWith(QStringLiteral("Try again?")));
        QCOMPARE(prompt->count(QStringLiteral("warning")), 1);
        QVERIFY(Db::connectionGivenUp());
        // Later attempts fail at once, without asking.
        prompt->asked.clear();
        QVERIFY(!Db::database(QStringLiteral("down2"), QStringLiteral("QPSQL"), QStringLiteral("x"),
                              QStringLiteral("127.0.0.1"), 1, QStringLiteral("postgres"), QString(), false)
                     .isValid());
        QCOMPARE(prompt->asked.size(), 0);
        Db::resetConnectionGivenUp();
    }

    // The message comes back from what() as UTF-8, and the connection name and SQL are kept on the
    // exception. Building the exception writes nothing to the log. A default VkException reports
    // "Unknown exception".
    void exceptionCarriesContext()
    {
        const QString log = env.startLog(2, QStringLiteral("exc.log"));
        const VkDBException e(QStringLiteral("bozuk ğ"), QStringLiteral("main"), QStringLiteral("select 1"));
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("bozuk ğ"));
        QCOMPARE(e.connectionName, QStringLiteral("main"));
        QCOMPARE(e.sql, QStringLiteral("select 1"));
        QVERIFY(!readFile(log).contains(QStringLiteral("bozuk"))); // the catcher decides what to log
        QCOMPARE(QString::fromUtf8(VkException().what()), QStringLiteral("Unknown exception"));
    }
};

// Builds a main that runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TstDb)
#include "tst_db.moc"
