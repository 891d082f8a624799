/*
 * Runs SaleDao against every database dialect row from DbFixture::dialectRows, each row naming a
 * connection. The tests cover daily document numbering per type series, loading a sale by id or as
 * the open sale of a terminal or table, and the item-lock and bill-print stamps. initTestCase sets
 * active user 1/0042 and terminal T1, which start() and the DAO read. Tests switch both mid-way,
 * so cleanup rolls back every dialect and restores them before the next test.
 */
#include "core/appsettings.h"
#include "core/db.h"
#include "data/customerdao.h"
#include "data/saledao.h"
#include "data/saleitemdao.h"
#include "data/schema.h"
#include "data/sectiontabledao.h"
#include "support/dbfixture.h"
#include "support/scriptedprompt.h"
#include "support/vktestenv.h"

#include <QSqlQuery>
#include <QtTest>

class TstSales : public QObject
{
    Q_OBJECT
    VkTestEnv env;

    // Runs raw SQL on an already open connection (false means do not open). A failed statement
    // fails the test with the driver's own error text.
    static void exec(const QString& conn, const QString& sql)
    {
        QSqlQuery q(QSqlDatabase::database(conn, false));
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
    }

    // Opens a sale through DbFixture with amount 1234 and the terminal id read from settings at
    // call time. Changing terminalId just before a call therefore files that sale under another
    // terminal. Table -1 and a null customer mean the sale has neither.
    static qint64 start(const QString& conn, int type, qint64 table = -1, const CustomerEntity* c = nullptr)
    {
        return DbFixture::startSale(conn, type, 1234, AppSettings::getString(SettingKey::terminalId), table,
                                    c);
    }

private slots:
    void initTestCase()
    {
        DbFixture::setActiveUser(1, QStringLiteral("0042"));
        AppSettings::setValue(SettingKey::terminalId, QStringLiteral("T1"));
        VK_INIT_SCHEMA_DIALECTS(env.dir());
    }
    // Rolls back whatever a test left uncommitted and restores the user and terminal that tests
    // change.
    void cleanup()
    {
        DbFixture::rollbackAll();
        DbFixture::setActiveUser(1, QStringLiteral("0042"));
        AppSettings::setValue(SettingKey::terminalId, QStringLiteral("T1"));
    }
    void cleanupTestCase() { DbFixture::closeDialects(); }

    void documentNumbers_data() { DbFixture::dialectRows(); }
    void documentNumbers()
    {
        QFETCH(QString, conn);
        SaleDao dao(conn);
        // With no sales of type 10 yet, numbering starts at 1.
        QCOMPARE(dao.nextDocumentNumber(10), 1);
        // Yesterday ended at 57; today starts again at 1.
        const QString yesterday =
            QDate::currentDate().addDays(-1).toString(QStringLiteral("yyyy-MM-dd")) + " 23:59:00";
        exec(
            conn,
            QStringLiteral(
                "insert into POS_SALE (started_at,started_by,terminal_id,items_amount,type,document_number,workflow_code,workflow_status) values ('%1','1.0042','T1',0,10,57,0,20)")
                .arg(yesterday));
        // The row dated yesterday with number 57 is ignored, so the counter only looks at sales
        // started today.
        QCOMPARE(dao.nextDocumentNumber(10), 1);
        // Several sales of a series in the same second get consecutive numbers; 16 shares the 1x series.
        QList<int> numbers;
        // Types alternate 10, 16, 10, 16 and still get 1..4 in sequence. This shows both types
        // draw from one counter; each number is stored before the next is asked for.
        for (int type : {10, 16, 10, 16}) {
            SaleDao::NewSale sale;
            sale.type = type;
            sale.documentNumber = dao.nextDocumentNumber(type);
            sale.terminalId = QStringLiteral("T1");
            QVERIFY(dao.insertSale(sale) > 0);
            numbers << sale.documentNumber;
        }
        QCOMPARE(numbers, (QList<int>{1, 2, 3, 4}));
        // Types 20 and 22 have no sales yet, so each starts at 1 regardless of the four 1x sales
        // above.
        QCOMPARE(dao.nextDocumentNumber(20), 1);
        QCOMPARE(dao.nextDocumentNumber(22), 1);
    }

    void insertAndLoad_data() { DbFixture::dialectRows(); }
    void insertAndLoad()
    {
        QFETCH(QString, conn);
        const qint64 plain = start(conn, 16);
        QVERIFY(plain > 0);
        RDtoSale s;
        QVERIFY(SaleDao(conn).loadSale(plain, s));
        QCOMPARE(s.id, plain);
        QCOMPARE(s.type, 16);
        // The active user set as 1 and 0042 is stored joined as "1.0042".
        QCOMPARE(s.started_by, QStringLiteral("1.0042"));
        QCOMPARE(s.terminal_id, QStringLiteral("T1"));
        QCOMPARE(s.items_amount, qint64(1234));
        QCOMPARE(s.amount, qint64(1234));
        QVERIFY(s.customer_code.isEmpty());
        QVERIFY(!s.customer_uses_einvoice && !s.customer_food_card_firm);
        // Absent table, price list and phone call all load as -1, not 0.
        QCOMPARE(s.section_table_id, qint64(-1));
        QCOMPARE(s.price_number, -1);
        QCOMPARE(s.phone_call_id, qint64(-1));
        QVERIFY(s.invoice_open);
        QCOMPARE(s.workflow_status, 20);
        QVERIFY(!s.started_at.isEmpty());

        CustomerEntity c;
        // The single quote in the code checks that it is stored and read back unchanged.
        c.code = QStringLiteral("C'1");
        c.title_address = QStringLiteral("Lokanta Şirketi");
        c.uses_einvoice = true;
        c.special_price_number = 2;
        CustomerDao(conn).insert(c);
        const qint64 withCustomer = start(conn, 10, -1, &c);
        RDtoSale s2;
        QVERIFY(SaleDao(conn).loadSale(withCustomer, s2));
        QCOMPARE(s2.customer_code, QStringLiteral("C'1"));
        QVERIFY(s2.customer_uses_einvoice);
        // The sale's price_number comes from the customer's special_price_number (2); without a
        // customer it was -1.
        QCOMPARE(s2.price_number, 2);
        // An id with no row returns false.
        QVERIFY(!SaleDao(conn).loadSale(987654, s2));
    }

    void openSaleOfTerminal_data() { DbFixture::dialectRows(); }
    void openSaleOfTerminal()
    {
        QFETCH(QString, conn);
        SaleDao dao(conn);
        RDtoSale s;
        // Id -1 asks for the current terminal's open sale, and an empty table has none.
        QVERIFY(!dao.loadSale(-1, s));
        const qint64 paused = start(conn, 10);
        exec(conn,
             QStringLiteral("update POS_SALE set paused_at='2024-01-01 10:00:00' where id=%1").arg(paused));
        const qint64 finished = start(conn, 10);
        exec(conn, QStringLiteral("update POS_SALE set finished_at='2024-01-01 10:00:00' where id=%1")
                       .arg(finished));
        const qint64 canceled = start(conn, 10);
        exec(conn, QStringLiteral("update POS_SALE set canceled_at='2024-01-01 10:00:00' where id=%1")
                       .arg(canceled));
        AppSettings::setValue(SettingKey::terminalId, QStringLiteral("T2"));
        start(conn, 10); // another terminal's
        AppSettings::setValue(SettingKey::terminalId, QStringLiteral("T1"));
        // Paused, finished and canceled sales, and the open sale of T2, must not count as T1's
        // open sale.
        QVERIFY(!dao.loadSale(-1, s));
        const qint64 open = start(conn, 10);
        QVERIFY(dao.loadSale(-1, s));
        QCOMPARE(s.id, open);
    }

    void openSaleOfTable_data() { DbFixture::dialectRows(); }
    void openSaleOfTable()
    {
        QFETCH(QString, conn);
        SectionTableDao tables(conn);
        SectionTableEntity hall;
        hall.name = QStringLiteral("Salon");
        hall.type = 1;
        const int hallId = tables.insert(hall);
        SectionTableEntity t5;
        t5.name = QStringLiteral("5");
        t5.type = 2;
        t5.parentId = hallId;
        const int table = tables.insert(t5);
        // treePath is the chain of ids each followed by a dot, e.g. hall 3 and table 4 give
        // "3.4.".
        QCOMPARE(tables.findById(table)->treePath, QStringLiteral("%1.%2.").arg(hallId).arg(table));
        // Opened by another waiter on another terminal, then by another waiter here, then by us elsewhere.
        DbFixture::setActiveUser(1, QStringLiteral("0007"));
        AppSettings::setValue(SettingKey::terminalId, QStringLiteral("T9"));
        const qint64 foreign = start(conn, 10, table);
        AppSettings::setValue(SettingKey::terminalId, QStringLiteral("T1"));
        const qint64 ourTerminal = start(conn, 10, table);
        DbFixture::setActiveUser(1, QStringLiteral("0042"));
        AppSettings::setValue(SettingKey::terminalId, QStringLiteral("T9"));
        const qint64 mine = start(conn, 10, table);
        AppSettings::setValue(SettingKey::terminalId, QStringLiteral("T1"));
        SaleDao dao(conn);
        RDtoSale s;
        // With a table given, the search prefers the active user's sale even though it was started
        // on T9. Pausing it falls back to the sale started on this terminal by another waiter.
        // Finishing that one falls back to any open sale of the table.
        QVERIFY(dao.loadSale(-1, s, table));
        QCOMPARE(s.id, mine);
        exec(conn,
             QStringLiteral("update POS_SALE set paused_at='2024-01-01 10:00:00' where id=%1").arg(mine));
        QVERIFY(dao.loadSale(-1, s, table));
        QCOMPARE(s.id, ourTerminal);
        exec(conn, QStringLiteral("update POS_SALE set finished_at='2024-01-01 10:00:00' where id=%1")
                       .arg(ourTerminal));
        QVERIFY(dao.loadSale(-1, s, table));
        QCOMPARE(s.id, foreign);
        QCOMPARE(s.section_table_id, qint64(table));
        // Sales attached to a child table are not found when asking for the parent hall.
        QVERIFY(!dao.loadSale(-1, s, hallId));
    }

    void locking_data() { DbFixture::dialectRows(); }
    void locking()
    {
        QFETCH(QString, conn);
        const qint64 id = start(conn, 10);
        // Commits the new sale so the rollback below removes only the later stamps, not the sale
        // itself.
        Db::commit(conn);
        SaleDao dao(conn);
        // The second flag controls the bill-print stamp. With false, only items_locked changes and
        // bill_printed_at stays empty.
        dao.setItemsLocked(id, true, false);
        RDtoSale s;
        QVERIFY(dao.loadSale(id, s));
        QVERIFY(s.items_locked);
        QVERIFY(s.bill_printed_at.isEmpty());
        // Unlocking with the bill flag set stamps bill_printed_at and bill_printed_by with the
        // active user.
        dao.setItemsLocked(id, false, true);
        QVERIFY(dao.loadSale(id, s));
        QVERIFY(!s.items_locked);
        QVERIFY(!s.bill_printed_at.isEmpty());
        QCOMPARE(s.bill_printed_by, QStringLiteral("1.0042"));
        // The store leaves the commit to its caller.
        Db::rollback(conn);
        // The sale row survives because it was committed, but the uncommitted bill stamp is gone.
        QVERIFY(dao.loadSale(id, s));
        QVERIFY(s.bill_printed_at.isEmpty());
        exec(conn, QStringLiteral("delete from POS_SALE"));
    }
};

QTEST_GUILESS_MAIN(TstSales)
#include "tst_sales.moc"
