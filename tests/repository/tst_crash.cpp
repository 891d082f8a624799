#include "core/appsettings.h"
#include "core/db.h"
#include "repository/rpbasesql.h"
#include "support/salechecks.h"
#include "support/scriptedprompt.h"
#include "support/vktestenv.h"
#include "writermenu.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QtTest>

// Kills a process that rings up sales at random moments and checks that nothing it reported as
// committed was lost, and that what is there is consistent.
class TstCrash : public QObject
{
    Q_OBJECT
    VkTestEnv env;

    struct Reported {
        QHash<qint64, qint64> lineAmount; // line id -> amount when added
        QSet<qint64> merged;
        QSet<qint64> finished;
    };

private slots:
    void initTestCase()
    {
        ScriptedPrompt::install();
        Db::setDataDirectory(env.dir());
        Db::database(QStringLiteral("setup"), QStringLiteral("QSQLITE"), QStringLiteral("crash.db"),
                     QString(), 0, QString(), QString(), true);
        RPBaseSql repo(QStringLiteral("setup"));
        repo.createSchema();
        repo.importMenu(writerMenu());
    }

    void killsLoseNothingCommitted()
    {
        const int kills =
            qEnvironmentVariableIsSet("VK_CRASH_KILLS") ? qEnvironmentVariableIntValue("VK_CRASH_KILLS") : 40;
        Reported seen;
        // The seed is logged so a failing run of kill moments can be replayed (VK_CRASH_SEED).
        const quint32 seed = qEnvironmentVariableIsSet("VK_CRASH_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("VK_CRASH_SEED"))
                                 : QRandomGenerator::global()->generate();
        qInfo("kill moments seed %u", seed);
        QRandomGenerator generator(seed);
        auto* rng = &generator;
        int totalLines = 0;
        for (int k = 0; k < kills; ++k) {
            QProcess writer;
            const QString program = qEnvironmentVariableIsSet("VK_CRASHWRITER")
                                        ? qEnvironmentVariable("VK_CRASHWRITER")
                                        : QStringLiteral(VK_CRASHWRITER);
            writer.start(program, {env.dir()});
            QVERIFY(writer.waitForStarted());
            QVERIFY(writer.waitForReadyRead(10000)); // it is writing
            QTest::qWait(int(rng->bounded(5, 120)));
            writer.kill();
            QVERIFY(writer.waitForFinished(10000));
            QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
            // Only whole lines count: a report cut by the kill was not made.
            const QList<QByteArray> lines = writer.readAllStandardOutput().split('\n');
            for (int i = 0; i + 1 < lines.size(); ++i) {
                const QList<QByteArray> f = lines[i].split(' ');
                if (f[0] == "L") {
                    seen.lineAmount.insert(f[2].toLongLong(), f[3].toLongLong());
                    ++totalLines;
                } else if (f[0] == "M") {
                    seen.merged.insert(f[2].toLongLong());
                } else if (f[0] == "F") {
                    seen.finished.insert(f[1].toLongLong());
                }
            }
        }
        qInfo("%d kills, %d lines reported", kills, totalLines);
        QVERIFY(totalLines > kills);

        Db::database(QStringLiteral("check"), QStringLiteral("QSQLITE"), QStringLiteral("crash.db"),
                     QString(), 0, QString(), QString(), true);
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("check"), false));
        QVERIFY(q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("ok"));
        QHash<qint64, QPair<qint64, qint64>> lines; // id -> (amount, initial quantity)
        QVERIFY(q.exec(QStringLiteral("select id,amount,initial_quantity from POS_SALE_ITEM")));
        while (q.next())
            lines.insert(q.value(0).toLongLong(), {q.value(1).toLongLong(), q.value(2).toLongLong()});
        for (auto it = seen.lineAmount.cbegin(); it != seen.lineAmount.cend(); ++it) {
            QVERIFY2(lines.contains(it.key()), qPrintable(QStringLiteral("line %1 lost").arg(it.key())));
            // A merge may have grown it since, never shrunk it.
            QVERIFY(lines.value(it.key()).first >= it.value());
        }
        for (qint64 m : qAsConst(seen.merged))
            QVERIFY(lines.value(m).second >= 2000); // one entry plus at least one merged unit
        // Totals equal their lines, no sale without lines, no document number twice.
        const QStringList problems = SaleChecks::problems(QStringLiteral("check"));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        QVERIFY(SaleChecks::count(QStringLiteral("check"), QStringLiteral("POS_SALE")) >= 1);
        QVERIFY(q.exec(QStringLiteral("select id,finished_at from POS_SALE")));
        while (q.next())
            if (seen.finished.contains(q.value(0).toLongLong()))
                QVERIFY(!q.value(1).toString().isEmpty());
        // At most one open sale: a restarted writer carries on with the one it had.
        QVERIFY(q.exec(QStringLiteral("select count(*) from POS_SALE where finished_at is null")) &&
                q.next());
        QVERIFY(q.value(0).toInt() <= 1);
    }
};

QTEST_GUILESS_MAIN(TstCrash)
#include "tst_crash.moc"
