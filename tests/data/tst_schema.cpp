/*
 * Checks TableBuilder's CREATE TABLE text for the QSQLITE and QPSQL drivers built from identical
 * column calls, and its unique-index text. It also checks that Schema::create can run twice on a
 * dialect connection and that a failing setup is undone. ScriptedPrompt is installed before the
 * dialects open, and the dialect connections are closed at the end. The broken-database test opens
 * and closes its own extra connection so the shared ones stay untouched.
 */
#include "core/db.h"
#include "core/vkexception.h"
#include "data/schema.h"
#include "data/tablebuilder.h"
#include "support/dbfixture.h"
#include "support/scriptedprompt.h"
#include "support/vktestenv.h"

#include <QSqlQuery>
#include <QtTest>

class TstSchema : public QObject
{
    Q_OBJECT
    VkTestEnv env;

    // Returns the first column of the first row, or an invalid QVariant when the query fails or
    // yields no rows. An invalid value converts to 0, so a following compare fails instead of the
    // test crashing.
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
        ScriptedPrompt::install();
        VK_INIT_DIALECTS(env.dir());
    }
    void cleanupTestCase() { DbFixture::closeDialects(); }

    // Shape picks which script of builder calls statements() runs. Each shape has one SQLite and
    // one PostgreSQL row, so the two expected strings come from the same calls.
    void statements_data()
    {
        QTest::addColumn<QString>("driver");
        QTest::addColumn<int>("shape");
        QTest::addColumn<QString>("sql");
        const QString sqlite = QStringLiteral("QSQLITE"), pg = QStringLiteral("QPSQL");
        // A "now" default on a Timestamp becomes a localtime DATETIME on SQLite but
        // statement_timestamp() on PostgreSQL. LongText becomes clob or text.
        QTest::newRow("parameter sqlite")
            << sqlite << 0
            << "CREATE TABLE IF NOT EXISTS POS_PARAMETER (code varchar(50) primary key ,value clob not null ,issued_at varchar(19) not null default (DATETIME(CURRENT_TIMESTAMP, 'localtime')) )";
        QTest::newRow("parameter pg")
            << pg << 0
            << "CREATE TABLE IF NOT EXISTS POS_PARAMETER (code varchar(50) primary key ,value text not null ,issued_at timestamp not null default (statement_timestamp()) )";
        // SQLite gathers references as FOREIGN KEY clauses at the end, while PostgreSQL puts
        // REFERENCES on each column. The integer primary key becomes SERIAL only on PostgreSQL.
        QTest::newRow("two references sqlite")
            << sqlite << 1
            << "CREATE TABLE IF NOT EXISTS T (id integer primary key ,a integer not null ,b varchar(5) , FOREIGN KEY (a) REFERENCES T1(x), FOREIGN KEY (b) REFERENCES U(y))";
        QTest::newRow("two references pg")
            << pg << 1
            << "CREATE TABLE IF NOT EXISTS T (id SERIAL primary key ,a integer not null REFERENCES T1 (x),b varchar(5) REFERENCES U (y))";
        // Expected mapping: Numeric with size 0 gives numeric(1), and Short gives smallint but
        // numeric(4) when sized 4. Amount gives integer, Boolean gives numeric(1), and Date is
        // varchar(10) on SQLite but date on PostgreSQL. The text default 'A' is quoted, while the
        // numeric defaults 0 and 1 are not.
        QTest::newRow("kinds sqlite")
            << sqlite << 2
            << "CREATE TABLE IF NOT EXISTS K (n numeric(1) ,s smallint ,s4 numeric(4) ,m integer not null default 0,d varchar(10) default (DATE(CURRENT_DATE, 'localtime')) ,t varchar(3) not null default 'A' ,b blob ,f numeric(1) not null default 1)";
        QTest::newRow("kinds pg")
            << pg << 2
            << "CREATE TABLE IF NOT EXISTS K (n numeric(1) ,s smallint ,s4 numeric(4) ,m integer not null default 0,d date default (CAST(statement_timestamp() AS date)) ,t varchar(3) not null default 'A' ,b bytea ,f numeric(1) not null default 1)";
    }
    void statements()
    {
        QFETCH(QString, driver);
        QFETCH(int, shape);
        QFETCH(QString, sql);
        // The builder gets a placeholder connection name and the driver; only the SQL text it
        // produces is compared.
        TableBuilder b(QStringLiteral("none"), driver);
        switch (shape) {
        case 0:
            b.createTable(QStringLiteral("POS_PARAMETER"));
            b.addColumn(QStringLiteral("code"), ColumnKind::Text, 50, Column::primaryKey());
            b.addColumn(QStringLiteral("value"), ColumnKind::LongText, 0, Column::notNull());
            b.addColumn(QStringLiteral("issued_at"), ColumnKind::Timestamp, 0,
                        Column::notNull().byDefault(QStringLiteral("now")));
            break;
        case 1:
            b.createTable(QStringLiteral("T"));
            b.addColumn(QStringLiteral("id"), ColumnKind::Integer, 0, Column::primaryKey());
            b.addColumn(QStringLiteral("a"), ColumnKind::Integer, 0,
                        Column::notNull().references(QStringLiteral("T1"), QStringLiteral("x")));
            b.addColumn(QStringLiteral("b"), ColumnKind::Text, 5,
                        ColumnOptions().references(QStringLiteral("U"), QStringLiteral("y")));
            break;
        case 2:
            b.createTable(QStringLiteral("K"));
            b.addColumn(QStringLiteral("n"), ColumnKind::Numeric);
            b.addColumn(QStringLiteral("s"), ColumnKind::Short);
            b.addColumn(QStringLiteral("s4"), ColumnKind::Short, 4);
            b.addColumn(QStringLiteral("m"), ColumnKind::Amount, 0,
                        Column::notNull().byDefault(QStringLiteral("0")));
            b.addColumn(QStringLiteral("d"), ColumnKind::Date, 0,
                        ColumnOptions().byDefault(QStringLiteral("now")));
            b.addColumn(QStringLiteral("t"), ColumnKind::Text, 3,
                        Column::notNull().byDefault(QStringLiteral("A")));
            b.addColumn(QStringLiteral("b"), ColumnKind::Blob);
            b.addColumn(QStringLiteral("f"), ColumnKind::Boolean, 0,
                        Column::notNull().byDefault(QStringLiteral("1")));
            break;
        }
        QCOMPARE(b.statement(), sql);
        // The unique-index text is the same for both drivers and reuses the table named in
        // createTable.
        QCOMPARE(b.indexStatement(QStringLiteral("UK_X"), QStringLiteral("a,b"), true),
                 QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS UK_X ON ") +
                     (shape == 0   ? QStringLiteral("POS_PARAMETER")
                      : shape == 1 ? QStringLiteral("T")
                                   : QStringLiteral("K")) +
                     QStringLiteral("(a,b)"));
    }

    void schemaTwice_data() { DbFixture::dialectRows(); }
    void schemaTwice()
    {
        QFETCH(QString, conn);
        // The second call must neither fail nor add a second version row.
        Schema::create(conn, true);
        Schema::create(conn, true);
        QCOMPARE(scalar(conn, QStringLiteral("select count(*) from POS_VERSION")).toInt(), 1);
        // Packs the version into one integer so one compare checks all three parts, e.g. 1.0.127
        // gives 1000127.
        QCOMPARE(
            scalar(conn, QStringLiteral("select major*1000000+minor*1000+patch from POS_VERSION")).toInt(),
            1000127);
        // Each listed table must exist after setup, and the failure message names the missing one.
        for (const char* t :
             {"pos_parameter", "pos_codewpq", "pos_authorization", "pos_extra_authorization", "pos_user",
              "pos_department", "pos_product", "pos_product_price", "pos_product_multiplier",
              "pos_product_note", "pos_product_bundle", "pos_product_bonus", "pos_bundled_product",
              "pos_image", "pos_menu_group", "pos_menu_group_item"})
            QVERIFY2(Db::isTableExists(conn, QLatin1String(t)), t);
    }

    void failedSetupLeavesNothing_data() { schemaTwice_data(); }
    void failedSetupLeavesNothing()
    {
        QFETCH(QString, conn);
        // A fresh database whose POS_PRODUCT lacks the column an index needs.
        const QString c = conn + QStringLiteral("_broken");
        // SQLite gets a separate file in the test directory and PostgreSQL a separate database.
        // Both use the name conn+"_broken", so the shared dialect connection is not touched.
        if (conn == QLatin1String("sqlite"))
            QVERIFY(DbFixture::openSqlite(c, env.dir(), QStringLiteral("broken.db")));
        else
            QVERIFY(DbFixture::openPostgres(c, QStringLiteral("vk_tst_schema_broken")));
        QSqlQuery q(QSqlDatabase::database(c, false));
        // Committed up front so this table exists before Schema::create starts and is not part of
        // what a failure undoes.
        QVERIFY(q.exec(QStringLiteral("create table POS_PRODUCT (barcode varchar(30) primary key)")));
        Db::commit(c);
        // Setup must throw VkDBException. Afterwards none of its new tables may remain, while the
        // committed pos_product must survive.
        QVERIFY_EXCEPTION_THROWN(Schema::create(c, true), VkDBException);
        QVERIFY(!Db::isTableExists(c, QStringLiteral("pos_version")));
        QVERIFY(!Db::isTableExists(c, QStringLiteral("pos_department")));
        QVERIFY(Db::isTableExists(c, QStringLiteral("pos_product")));
        // Releases the query first so the connection has no active query on it when it is closed.
        q.finish();
        q = QSqlQuery();
        Db::closeConnection(c);
    }
};

QTEST_GUILESS_MAIN(TstSchema)
#include "tst_schema.moc"
