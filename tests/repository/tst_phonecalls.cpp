// Calls the caller-ID unit reports, stored on both dialects, and the sale a call starts.
#include "core/appsettings.h"
#include "core/db.h"
#include "core/vkcodes.h"
#include "core/vkexception.h"
#include "data/rdtoproduct.h"
#include "repository/rpbasesql.h"
#include "support/dbfixture.h"
#include "support/salechecks.h"
#include "support/scriptedprompt.h"
#include "support/vktestenv.h"

#include <QSqlQuery>
#include <QtTest>
#include <map>

// Records caller-ID calls on each dialect and links a sale to the call that started it; bad
// numbers or lines must raise and store nothing.
class TstPhoneCalls : public QObject
{
    Q_OBJECT
    VkTestEnv env;
    // One repository per dialect, keyed by dialect name like m_conn.
    std::map<QString, std::unique_ptr<RPBaseSql>> m_repo;
    QHash<QString, QString> m_conn;

    // Counts every stored call, or returns -1 if the query fails, so a broken table cannot pass as
    // unchanged.
    int callCount(const QString& conn)
    {
        QSqlQuery q(QSqlDatabase::database(conn));
        if (!q.exec(QStringLiteral("select count(*) from POS_PHONE_CALL")) || !q.next())
            return -1;
        return q.value(0).toInt();
    }

private slots:
    // Creates a fresh, committed schema per dialect; no accounts or settings are needed here.
    void initTestCase()
    {
        ScriptedPrompt::install();
        VK_INIT_DIALECTS(env.dir());
        DbFixture::setActiveUser(1, QStringLiteral("0007"));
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

    // The rows' conn column holds a dialect name, used as a key into m_repo and m_conn.
    void callIsStoredAndStartsItsSale_data() { DbFixture::dialectRows(); }
    void callIsStoredAndStartsItsSale()
    {
        QFETCH(QString, conn);
        RPBaseSql& repo = *m_repo[conn];
        const QString c = m_conn.value(conn);
        // The surrounding spaces are expected trimmed, as the stored caller_number shows.
        const qint64 first = repo.recordPhoneCall(2, QStringLiteral(" 05000000000 "), QStringLiteral("T1"),
                                                  QStringLiteral("1.0007"));
        const qint64 second =
            repo.recordPhoneCall(1, QStringLiteral("P"), QStringLiteral("T1"), QStringLiteral("1.0007"));
        QVERIFY(first > 0);
        // Ids grow with each stored call.
        QVERIFY(second > first);
        // Committed by the operation: a rollback afterwards keeps it.
        repo.rollback();
        // The row is read after the rollback, proving recordPhoneCall committed it.
        QSqlQuery q(QSqlDatabase::database(c));
        QVERIFY(q.exec(QStringLiteral("select line_number, caller_number, terminal_id, user_key, active from "
                                      "POS_PHONE_CALL where id=%1")
                           .arg(first)) &&
                q.next());
        QCOMPARE(q.value(0).toInt(), 2);
        QCOMPARE(q.value(1).toString(), QStringLiteral("05000000000"));
        QCOMPARE(q.value(2).toString(), QStringLiteral("T1"));
        QCOMPARE(q.value(3).toString(), QStringLiteral("1.0007"));
        // A newly recorded call is active.
        QCOMPARE(q.value(4).toInt(), 1);

        RDtoProduct p;
        p.barcode = QStringLiteral("P1");
        p.name = QStringLiteral("Lahmacun");
        p.unit = QStringLiteral("Adet");
        p.department_code = QStringLiteral("D1");
        p.price = 4000;
        p.tax_rate = 10;
        // The call id passed last must come back as the sale's phone_call_id.
        auto sale = repo.startSale(SaleType::CounterSale, QStringLiteral("T1"), nullptr, p,
                                   pricedLine(p, 1000), first);
        QVERIFY(sale);
        QVERIFY(q.exec(QStringLiteral("select phone_call_id from POS_SALE where id=%1").arg(sale->id)) &&
                q.next());
        QCOMPARE(q.value(0).toLongLong(), first);
    }

    void notANumberStoresNothing_data()
    {
        QTest::addColumn<QString>("conn");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("line");
        for (const QString& d : DbFixture::dialects()) {
            QTest::newRow(qPrintable(d + QStringLiteral(" empty"))) << d << "  " << 1;
            QTest::newRow(qPrintable(d + QStringLiteral(" too long"))) << d << "0500000000000000" << 1;
            QTest::newRow(qPrintable(d + QStringLiteral(" control"))) << d << QStringLiteral("0500\x01") << 1;
            QTest::newRow(qPrintable(d + QStringLiteral(" line"))) << d << "05000000000" << 10;
        }
    }
    void notANumberStoresNothing()
    {
        QFETCH(QString, conn);
        QFETCH(QString, number);
        QFETCH(int, line);
        const QString c = m_conn.value(conn);
        const int before = callCount(c);
        // Must throw VkException with the invalid-number message; returning normally fails the
        // row.
        try {
            m_repo[conn]->recordPhoneCall(line, number, QStringLiteral("T1"), QStringLiteral("1.0007"));
            QFAIL("stored");
        } catch (const VkException& e) {
            QVERIFY2(e.message.startsWith(QStringLiteral("Geçersiz arayan numarası")), qPrintable(e.message));
        }
        // The count is unchanged, so nothing was stored before the refusal.
        QCOMPARE(callCount(c), before);
    }
};

QTEST_GUILESS_MAIN(TstPhoneCalls)
#include "tst_phonecalls.moc"
