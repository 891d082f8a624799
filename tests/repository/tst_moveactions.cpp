// Lines that leave their sale: moves to another table, splits on the same table and deleting the
// document, on both dialects; and two terminals moving the same lines at once on PostgreSQL.
#include "core/appsettings.h"
#include "core/db.h"
#include "core/vkcodes.h"
#include "data/rdtoproduct.h"
#include "data/session.h"
#include "repository/rpbasesql.h"
#include "support/dbfixture.h"
#include "support/salechecks.h"
#include "support/scriptedprompt.h"
#include "support/vktestenv.h"

#include <QSqlQuery>
#include <QtTest>
#include <atomic>
#include <map>
#include <thread>

namespace
{
RDtoProduct product(int n, qint64 price)
{
    RDtoProduct p;
    p.barcode = QStringLiteral("P%1").arg(n);
    p.name = QStringLiteral("Ürün %1").arg(n);
    p.unit = QStringLiteral("Adet");
    p.department_code = QStringLiteral("D1");
    p.price = price;
    p.tax_rate = 10;
    return p;
}

// A table's sale: A (2 portions, sent to the kitchen, with a menu part S below it), B (a billed treat),
// C (deleted: out of force, with its cancelling line), D (3 portions, sent).
struct Order {
    qint64 sale = -1, a = -1, s = -1, b = -1, c = -1, d = -1;
};

enum class Pick { Whole, EveryLine, LineA, LineAB };
} // namespace
Q_DECLARE_METATYPE(Pick)
Q_DECLARE_METATYPE(EditResult)

class TstMoveActions : public QObject
{
    Q_OBJECT
    VkTestEnv env;
    QHash<QString, QString> m_conn; // dialect -> its own database
    std::map<QString, std::unique_ptr<RPBaseSql>> m_repo;
    int m_table = 0;

    static QSqlQuery run(const QString& conn, const QString& sql)
    {
        QSqlQuery q(QSqlDatabase::database(conn, false));
        if (!q.exec(sql))
            qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
        return q;
    }
    static qint64 value(const QString& conn, const QString& sql)
    {
        QSqlQuery q = run(conn, sql);
        return q.next() ? q.value(0).toLongLong() : -1;
    }
    static QString text(const QString& conn, const QString& sql)
    {
        QSqlQuery q = run(conn, sql);
        return q.next() ? q.value(0).toString() : QStringLiteral("<none>");
    }

    // Two new tables, committed.
    int newTables(const QString& conn)
    {
        for (int i = 0; i < 2; ++i) {
            ++m_table;
            run(conn, QStringLiteral("insert into POS_SECTION_TABLE (id,tree_path,type,name) values "
                                     "(%1,'%1.',1,'Masa %1')")
                          .arg(m_table));
        }
        Db::commit(conn);
        return m_table - 1;
    }

    static qint64 line(RPBaseSql& repo, RDtoSale& sale, int n, qint64 price, qint64 quantity, qint64 table,
                       qint64 parent = -1)
    {
        LineValues v = pricedLine(product(n, price), quantity);
        v.sectionTableId = table;
        return repo.addSaleItem(sale, product(n, price), parent, v);
    }

    Order order(RPBaseSql& repo, const QString& conn, qint64 table)
    {
        Order o;
        LineValues v = pricedLine(product(1, 45000), 2000);
        v.sectionTableId = table;
        auto sale = repo.startSale(SaleType::Sale, QStringLiteral("T1"), nullptr, product(1, 45000), v);
        o.sale = sale->id;
        o.a = sale->items.first()->id;
        o.s = line(repo, *sale, 5, 250, 2000, table, o.a);
        o.b = line(repo, *sale, 2, 1500, 1000, table);
        o.c = line(repo, *sale, 3, 9000, 1000, table);
        o.d = line(repo, *sale, 4, 3000, 3000, table);
        repo.markKitchenPrinted(o.sale, {o.a, o.d}, false);
        const QList<qint64> billed{o.b};
        repo.markBillPrinted(o.sale, &billed, false);
        run(conn, QStringLiteral("update POS_SALE_ITEM set treated_item=1,amount=0,vat_total=0 where id=%1")
                      .arg(o.b));
        Db::commit(conn);
        // Deleting C also sums the document again, the treat's money gone.
        repo.cancelItems(o.sale, {o.c});
        return o;
    }

    qint64 otherSale(RPBaseSql& repo, qint64 table)
    {
        LineValues v = pricedLine(product(6, 700), 1000);
        v.sectionTableId = table;
        return repo.startSale(SaleType::Sale, QStringLiteral("T1"), nullptr, product(6, 700), v)->id;
    }

    // What every sale must hold after any case, and what the touched sales hold together.
    struct Totals {
        qint64 quantity = 0, amount = 0;
        bool operator==(const Totals& o) const { return quantity == o.quantity && amount == o.amount; }
    };
    static Totals totals(const QString& conn, const QList<qint64>& sales)
    {
        QStringList ids;
        for (qint64 s : sales)
            if (s >= 0)
                ids << QString::number(s);
        QSqlQuery q =
            run(conn, QStringLiteral("select coalesce(sum(summarized_quantity),0),coalesce(sum(amount),0) "
                                     "from POS_SALE_ITEM where sale_id in (%1)")
                          .arg(ids.join(QLatin1Char(','))));
        Totals t;
        if (q.next()) {
            t.quantity = q.value(0).toLongLong();
            t.amount = q.value(1).toLongLong();
        }
        return t;
    }
    static void checkSales(const QString& conn)
    {
        const QStringList problems = SaleChecks::problems(conn);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 10).join(QLatin1Char('\n'))));
    }
    // Every row of the sale tables, to show that a refusal changed nothing.
    static QString snapshot(const QString& conn)
    {
        QStringList out;
        QSqlQuery q =
            run(conn, QStringLiteral("select id,sale_id,summarized_quantity,amount,section_table_id,"
                                     "moved_from_sale_id from POS_SALE_ITEM order by id"));
        while (q.next())
            for (int c = 0; c < 6; ++c)
                out << q.value(c).toString();
        q = run(conn,
                QStringLiteral("select id,section_table_id,amount,canceled_at from POS_SALE order by id"));
        while (q.next())
            for (int c = 0; c < 4; ++c)
                out << q.value(c).toString();
        return out.join(QLatin1Char(','));
    }

private slots:
    void initTestCase()
    {
        ScriptedPrompt::install();
        VK_INIT_DIALECTS(env.dir());
        DbFixture::setActiveUser(1, QStringLiteral("0007"));
        AppSettings::setValue(SettingKey::terminalId, QStringLiteral("T1"));
        for (const QString& dialect : DbFixture::dialects()) {
            const QString conn = DbFixture::openFresh(dialect, env.dir());
            QVERIFY(!conn.isEmpty());
            m_repo[dialect] = std::make_unique<RPBaseSql>(conn);
            m_repo[dialect]->createSchema();
            Db::commit(conn);
            m_conn.insert(dialect, conn);
        }
    }
    void cleanupTestCase()
    {
        m_repo.clear();
        DbFixture::closeDialects();
    }

    void move_data()
    {
        QTest::addColumn<QString>("dialect");
        QTest::addColumn<Pick>("pick");
        QTest::addColumn<bool>("occupied");
        for (const QString& d : DbFixture::dialects()) {
            const auto row = [&](const char* name, Pick pick, bool occupied) {
                QTest::newRow(qPrintable(d + QLatin1Char(' ') + QLatin1String(name)))
                    << d << pick << occupied;
            };
            row("whole sale to a free table", Pick::Whole, false);
            row("every line to a free table", Pick::EveryLine, false);
            row("whole sale onto an open sale", Pick::Whole, true);
            row("every line onto an open sale", Pick::EveryLine, true);
            row("one line to a free table", Pick::LineA, false);
            row("two lines onto an open sale", Pick::LineAB, true);
        }
    }
    void move()
    {
        QFETCH(QString, dialect);
        QFETCH(Pick, pick);
        QFETCH(bool, occupied);
        const QString conn = m_conn.value(dialect);
        RPBaseSql& repo = *m_repo[dialect];
        const int from = newTables(conn), to = from + 1;
        const Order o = order(repo, conn, from);
        const qint64 there = occupied ? otherSale(repo, to) : -1;
        const Totals before = totals(conn, {o.sale, there});
        QList<qint64> ids;
        if (pick == Pick::EveryLine)
            ids = {o.d, o.b, o.a};
        else if (pick == Pick::LineA)
            ids = {o.a};
        else if (pick == Pick::LineAB)
            ids = {o.a, o.b};
        MoveResult r;
        QCOMPARE(repo.moveItems(o.sale, pick == Pick::Whole ? nullptr : &ids, to, &r), EditResult::Done);

        const bool whole = pick == Pick::Whole || pick == Pick::EveryLine;
        QCOMPARE(r.joined, occupied);
        QCOMPARE(r.sourceClosed, whole && occupied);
        QCOMPARE(r.fromLabel, QStringLiteral("Masa %1").arg(from));
        if (occupied)
            QCOMPARE(r.targetSaleId, there);
        else if (whole)
            QCOMPARE(r.targetSaleId, o.sale); // the document itself moved
        else
            QVERIFY(r.targetSaleId != o.sale);
        QCOMPARE(r.sentIds, (whole ? QList<qint64>{o.a, o.d} : QList<qint64>{o.a}));
        QCOMPARE(
            value(conn,
                  QStringLiteral("select section_table_id from POS_SALE where id=%1").arg(r.targetSaleId)),
            qint64(to));
        // The lines went with their menu part, their marks and where they came from.
        const auto of = [&](qint64 id, const char* column) {
            return text(conn, QStringLiteral("select %1 from POS_SALE_ITEM where id=%2")
                                  .arg(QLatin1String(column))
                                  .arg(id));
        };
        for (qint64 id : {o.a, o.s}) {
            QCOMPARE(of(id, "sale_id").toLongLong(), r.targetSaleId);
            QCOMPARE(of(id, "section_table_id").toLongLong(), qint64(to));
            QCOMPARE(value(conn, QStringLiteral(
                                     "select coalesce(moved_from_sale_id,-1) from POS_SALE_ITEM where id=%1")
                                     .arg(id)),
                     r.targetSaleId == o.sale ? qint64(-1) : o.sale);
            QVERIFY(!of(id, "kitchen_printed_at").isEmpty());
        }
        QCOMPARE(of(o.b, "sale_id").toLongLong(), pick == Pick::LineA ? o.sale : r.targetSaleId);
        QCOMPARE(of(o.b, "treated_item").toInt(), 1);
        QVERIFY(!of(o.b, "bill_printed_at").isEmpty());
        // The deleted line and its cancelling line stay together with the rest of the history.
        QCOMPARE(value(conn, QStringLiteral("select count(distinct sale_id) from POS_SALE_ITEM where "
                                            "product_barcode='P3' and sale_id in (%1,%2)")
                                 .arg(o.sale)
                                 .arg(r.targetSaleId)),
                 qint64(1));
        if (!occupied && !whole) {
            QCOMPARE(value(conn, QStringLiteral("select type from POS_SALE where id=%1").arg(r.targetSaleId)),
                     qint64(SaleType::Sale));
            QCOMPARE(
                text(conn, QStringLiteral("select started_by from POS_SALE where id=%1").arg(r.targetSaleId)),
                QStringLiteral("1.0007"));
        }
        if (r.sourceClosed) {
            QCOMPARE(value(conn, QStringLiteral("select merged_to_id from POS_SALE where id=%1").arg(o.sale)),
                     there);
            QCOMPARE(
                value(conn, QStringLiteral("select canceled_reason from POS_SALE where id=%1").arg(o.sale)),
                qint64(CancelReason::Merged));
            QVERIFY(text(conn, QStringLiteral("select canceled_at from POS_SALE where id=%1").arg(o.sale)) !=
                    QString());
            QCOMPARE(value(conn,
                           QStringLiteral("select count(*) from POS_SALE_ITEM where sale_id=%1").arg(o.sale)),
                     qint64(0));
        } else {
            QVERIFY(text(conn, QStringLiteral("select canceled_at from POS_SALE where id=%1").arg(o.sale))
                        .isEmpty());
        }
        QCOMPARE(totals(conn, {o.sale, r.targetSaleId == o.sale ? -1 : r.targetSaleId}), before);
        checkSales(conn);
    }

    // A line that a negative entry reduced moves only what is in force: the reduced rest and the
    // cancelling line stay behind and still offset each other.
    void moveReducedLine_data() { DbFixture::dialectRows(); }
    void moveReducedLine()
    {
        QFETCH(QString, conn);
        const QString c = m_conn.value(conn);
        RPBaseSql& repo = *m_repo[conn];
        const int from = newTables(c), to = from + 1;
        const Order o = order(repo, c, from);
        std::unique_ptr<RDtoSale> sale = repo.loadSale(o.sale);
        QVERIFY(line(repo, *sale, 4, 3000, -1000, from) >= 0);
        QCOMPARE(
            value(c, QStringLiteral("select summarized_quantity from POS_SALE_ITEM where id=%1").arg(o.d)),
            qint64(2000));
        const Totals before = totals(c, {o.sale});
        const QList<qint64> ids{o.d};
        MoveResult r;
        QCOMPARE(repo.moveItems(o.sale, &ids, to, &r), EditResult::Done);
        const auto p4 = [&](qint64 saleId, const char* what) {
            return value(c,
                         QStringLiteral("select coalesce(sum(%1),0) from POS_SALE_ITEM where sale_id=%2 and "
                                        "product_barcode='P4'")
                             .arg(QLatin1String(what))
                             .arg(saleId));
        };
        QCOMPARE(p4(r.targetSaleId, "summarized_quantity"), qint64(2000));
        QCOMPARE(p4(r.targetSaleId, "amount"), qint64(6000));
        QCOMPARE(p4(o.sale, "summarized_quantity"), qint64(0));
        QCOMPARE(p4(o.sale, "amount"), qint64(0));
        QCOMPARE(r.sentIds.size(), 1); // the copy carries the kitchen mark
        QCOMPARE(totals(c, {o.sale, r.targetSaleId}), before);
        checkSales(c);
    }

    void moveRefused_data()
    {
        QTest::addColumn<QString>("dialect");
        QTest::addColumn<QString>("why");
        QTest::addColumn<EditResult>("expected");
        for (const QString& d : DbFixture::dialects()) {
            const auto row = [&](const char* why, EditResult expected) {
                QTest::newRow(qPrintable(d + QLatin1Char(' ') + QLatin1String(why)))
                    << d << QString::fromLatin1(why) << expected;
            };
            row("same table", EditResult::NotAllowed);
            row("unknown table", EditResult::NotAllowed);
            row("locked source", EditResult::Locked);
            row("locked target", EditResult::Locked);
            row("deleted line", EditResult::Stale);
            row("sub-line", EditResult::Stale);
            row("line of another sale", EditResult::Stale);
            row("closed source", EditResult::Stale);
        }
    }
    void moveRefused()
    {
        QFETCH(QString, dialect);
        QFETCH(QString, why);
        QFETCH(EditResult, expected);
        const QString conn = m_conn.value(dialect);
        RPBaseSql& repo = *m_repo[dialect];
        const int from = newTables(conn);
        int to = from + 1;
        const Order o = order(repo, conn, from);
        const qint64 there = otherSale(repo, to);
        QList<qint64> ids{o.a};
        if (why == QLatin1String("same table"))
            to = from;
        else if (why == QLatin1String("unknown table"))
            to = 999999;
        else if (why == QLatin1String("locked source"))
            QVERIFY(repo.setItemsLocked(o.sale, true, false));
        else if (why == QLatin1String("locked target"))
            QVERIFY(repo.setItemsLocked(there, true, false));
        else if (why == QLatin1String("deleted line"))
            ids = {o.c};
        else if (why == QLatin1String("sub-line"))
            ids = {o.s};
        else if (why == QLatin1String("line of another sale"))
            ids = {
                o.a,
                value(conn, QStringLiteral("select min(id) from POS_SALE_ITEM where sale_id=%1").arg(there))};
        else if (why == QLatin1String("closed source"))
            QCOMPARE(repo.cancelSale(o.sale), EditResult::Done);
        const QString before = snapshot(conn);
        MoveResult r;
        QCOMPARE(repo.moveItems(o.sale, &ids, to, &r), expected);
        QCOMPARE(r.targetSaleId, qint64(-1));
        QCOMPARE(snapshot(conn), before);
        QVERIFY(!Db::inTransaction(conn));
    }

    void split_data()
    {
        QTest::addColumn<QString>("dialect");
        QTest::addColumn<QString>("take"); // line letter and thousandths, "A0 D1000"
        QTest::addColumn<EditResult>("expected");
        for (const QString& d : DbFixture::dialects()) {
            const auto row = [&](const char* name, const char* take, EditResult expected) {
                QTest::newRow(qPrintable(d + QLatin1Char(' ') + QLatin1String(name)))
                    << d << QString::fromLatin1(take) << expected;
            };
            row("whole lines", "A0 B0", EditResult::Done);
            row("a quantity at least the line's is the whole line", "D5000", EditResult::Done);
            row("part of a line", "D1000", EditResult::Done);
            row("part of a line and a whole one", "D2000 B0", EditResult::Done);
            row("every line", "A0 B0 D0", EditResult::NotAllowed);
            row("every line to its full quantity", "A2000 B1000 D3000", EditResult::NotAllowed);
            row("part of a line with a menu part", "A1000", EditResult::Invalid);
            row("a deleted line", "C0", EditResult::Stale);
            row("a negative quantity", "D-1000", EditResult::Invalid);
        }
    }
    void split()
    {
        QFETCH(QString, dialect);
        QFETCH(QString, take);
        QFETCH(EditResult, expected);
        const QString conn = m_conn.value(dialect);
        RPBaseSql& repo = *m_repo[dialect];
        const int table = newTables(conn);
        const Order o = order(repo, conn, table);
        const QHash<QChar, qint64> letters{{'A', o.a}, {'B', o.b}, {'C', o.c}, {'D', o.d}};
        QHash<qint64, qint64> quantities;
        for (const QString& part : take.split(QLatin1Char(' ')))
            quantities.insert(letters.value(part.at(0)), part.mid(1).toLongLong());
        const auto quantity = [&](qint64 id) {
            return value(conn,
                         QStringLiteral("select summarized_quantity from POS_SALE_ITEM where id=%1").arg(id));
        };
        const qint64 sourceBefore = quantity(o.d);
        const Totals before = totals(conn, {o.sale});
        const QString rows = snapshot(conn);
        qint64 created = -1;
        QCOMPARE(repo.splitItems(o.sale, quantities, &created), expected);
        if (expected != EditResult::Done) {
            QCOMPARE(created, qint64(-1));
            QCOMPARE(snapshot(conn), rows);
            return;
        }
        QVERIFY(created > o.sale);
        QCOMPARE(
            value(conn, QStringLiteral("select section_table_id from POS_SALE where id=%1").arg(created)),
            qint64(table));
        QVERIFY(value(conn, QStringLiteral("select document_number from POS_SALE where id=%1").arg(created)) >
                value(conn, QStringLiteral("select document_number from POS_SALE where id=%1").arg(o.sale)));
        QCOMPARE(totals(conn, {o.sale, created}), before);
        if (quantities.contains(o.d)) {
            const qint64 asked = quantities.value(o.d);
            const qint64 moved = asked >= sourceBefore ? sourceBefore : asked;
            // The part that left carries the kitchen mark; what stayed is priced for what is left.
            QCOMPARE(
                value(conn, QStringLiteral("select coalesce(sum(summarized_quantity),0) from POS_SALE_ITEM "
                                           "where sale_id=%1 and product_barcode='P4' and kitchen_printed_at "
                                           "is not null")
                                .arg(created)),
                moved);
            QCOMPARE(
                value(conn, QStringLiteral("select coalesce(sum(summarized_quantity),0) from POS_SALE_ITEM "
                                           "where sale_id=%1 and product_barcode='P4'")
                                .arg(o.sale)),
                sourceBefore - moved);
            QCOMPARE(value(conn, QStringLiteral(
                                     "select coalesce(sum(amount),0) from POS_SALE_ITEM where sale_id=%1 "
                                     "and product_barcode='P4'")
                                     .arg(created)),
                     3 * moved);
        }
        if (quantities.contains(o.a))
            QCOMPARE(value(conn, QStringLiteral("select sale_id from POS_SALE_ITEM where id=%1").arg(o.s)),
                     created);
        checkSales(conn);
    }

    void cancelSale_data()
    {
        QTest::addColumn<QString>("dialect");
        QTest::addColumn<bool>("locked");
        for (const QString& d : DbFixture::dialects()) {
            QTest::newRow(qPrintable(d + QStringLiteral(" open"))) << d << false;
            QTest::newRow(qPrintable(d + QStringLiteral(" locked"))) << d << true;
        }
    }
    void cancelSale()
    {
        QFETCH(QString, dialect);
        QFETCH(bool, locked);
        const QString conn = m_conn.value(dialect);
        RPBaseSql& repo = *m_repo[dialect];
        const Order o = order(repo, conn, newTables(conn));
        const qint64 rows =
            value(conn, QStringLiteral("select count(*) from POS_SALE_ITEM where sale_id=%1").arg(o.sale));
        if (locked) {
            QVERIFY(repo.setItemsLocked(o.sale, true, false));
            const QString before = snapshot(conn);
            QCOMPARE(repo.cancelSale(o.sale), EditResult::Locked);
            QCOMPARE(snapshot(conn), before);
            return;
        }
        QCOMPARE(repo.cancelSale(o.sale), EditResult::Done);
        QCOMPARE(value(conn, QStringLiteral("select canceled_reason from POS_SALE where id=%1").arg(o.sale)),
                 qint64(CancelReason::Deleted));
        QVERIFY(!text(conn, QStringLiteral("select canceled_at from POS_SALE where id=%1").arg(o.sale))
                     .isEmpty());
        QCOMPARE(text(conn, QStringLiteral("select canceled_by from POS_SALE where id=%1").arg(o.sale)),
                 QStringLiteral("1.0007"));
        // Nothing in force, nothing erased: the three lines in force got their cancelling lines.
        QCOMPARE(
            value(conn, QStringLiteral("select sum(summarized_quantity) from POS_SALE_ITEM where sale_id=%1")
                            .arg(o.sale)),
            qint64(0));
        QCOMPARE(
            value(conn, QStringLiteral("select count(*) from POS_SALE_ITEM where sale_id=%1").arg(o.sale)),
            rows + 4);
        QCOMPARE(value(conn, QStringLiteral("select amount from POS_SALE where id=%1").arg(o.sale)),
                 qint64(0));
        QCOMPARE(repo.cancelSale(o.sale), EditResult::Stale);
        checkSales(conn);
    }

    // Two terminals move the same line at the same moment, or each its sale onto the other's table.
    void racingTerminals_data()
    {
        QTest::addColumn<bool>("crossing");
        QTest::newRow("the same line to the same table") << false;
        QTest::newRow("each sale onto the other's table") << true;
    }
    void racingTerminals()
    {
        QFETCH(bool, crossing);
        if (!m_conn.contains(QStringLiteral("pg")))
            QSKIP("no PostgreSQL");
        const QString setup = m_conn.value(QStringLiteral("pg"));
        RPBaseSql& repo = *m_repo[QStringLiteral("pg")];
        const QSqlDatabase db = QSqlDatabase::database(setup, false);
        const QString host = db.hostName(), user = db.userName(), name = db.databaseName();
        const int port = db.port();
        for (int round = 0; round < 12; ++round) {
            const int from = newTables(setup), to = from + 1;
            const Order o = order(repo, setup, from);
            // The same line goes to a free table in every other round: two new sales there must not appear.
            const bool free = !crossing && round % 2 == 0;
            const qint64 there = free ? -1 : otherSale(repo, to);
            const auto atTables = [&] {
                QSqlQuery q =
                    run(setup, QStringLiteral("select sum(i.summarized_quantity),sum(i.amount) from "
                                              "POS_SALE_ITEM i join POS_SALE s on s.id=i.sale_id where "
                                              "s.section_table_id in (%1,%2)")
                                   .arg(from)
                                   .arg(to));
                Totals t;
                if (q.next()) {
                    t.quantity = q.value(0).toLongLong();
                    t.amount = q.value(1).toLongLong();
                }
                return t;
            };
            const Totals before = atTables();
            const qint64 rowsBefore = value(setup, QStringLiteral("select count(*) from POS_SALE_ITEM"));
            EditResult results[2] = {EditResult::Failed, EditResult::Failed};
            std::atomic<int> ready{0};
            auto terminal = [&](int t) {
                // A connection belongs to the thread that opened it, as to a terminal process.
                const QString conn = QStringLiteral("racer%1_%2_%3").arg(t).arg(int(crossing)).arg(round);
                if (!Db::database(conn, QStringLiteral("QPSQL"), name, host, port, user, QString(), false)
                         .isValid()) {
                    ++ready;
                    return;
                }
                RPBaseSql own(conn);
                const QList<qint64> ids{o.a};
                ++ready;
                while (ready < 2)
                    std::this_thread::yield();
                MoveResult r;
                if (!crossing)
                    results[t] = own.moveItems(o.sale, &ids, to, &r);
                else if (t == 0)
                    results[t] = own.moveItems(o.sale, nullptr, to, &r);
                else
                    results[t] = own.moveItems(there, nullptr, from, &r);
            };
            std::thread first(terminal, 0), second(terminal, 1);
            first.join();
            second.join();
            const QString seen =
                QStringLiteral("round %1: %2 and %3").arg(round).arg(int(results[0])).arg(int(results[1]));
            // Never a deadlock or a failure; the same line moves once. Crossing moves may both succeed
            // when the second starts after the first committed: everything then ends on one table.
            for (EditResult r : results)
                QVERIFY2(r == EditResult::Done || r == EditResult::Stale || r == EditResult::Locked,
                         qPrintable(seen));
            if (crossing)
                QVERIFY2(results[0] == EditResult::Done || results[1] == EditResult::Done, qPrintable(seen));
            else
                QVERIFY2((results[0] == EditResult::Done) != (results[1] == EditResult::Done),
                         qPrintable(seen));
            QCOMPARE(value(setup, QStringLiteral("select count(*) from POS_SALE_ITEM")), rowsBefore);
            QCOMPARE(atTables(), before);
            if (!crossing)
                QCOMPARE(
                    value(setup,
                          QStringLiteral("select count(*) from POS_SALE where section_table_id=%1").arg(to)),
                    qint64(1));
        }
        checkSales(setup);
    }
};

QTEST_MAIN(TstMoveActions)
#include "tst_moveactions.moc"
