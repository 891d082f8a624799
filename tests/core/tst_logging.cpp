#include "qslog.h"
#include "qslogdest.h"
#include "vktestenv.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>
#include <unistd.h>

using namespace QsLogging;

// Captures what the process writes to standard error while alive.
class StderrCapture
{
public:
    explicit StderrCapture(const QString& path) : m_path(path)
    {
        fflush(stderr);
        m_saved = dup(2);
        FILE* f = fopen(path.toLocal8Bit().constData(), "w");
        dup2(fileno(f), 2);
        fclose(f);
    }
    QString finish()
    {
        fflush(stderr);
        dup2(m_saved, 2);
        close(m_saved);
        return readFile(m_path);
    }

private:
    QString m_path;
    int m_saved;
};

class TstLogging : public QObject
{
    Q_OBJECT
    VkTestEnv env;
    int sideEffects = 0;
    int touch() { return ++sideEffects; }

private slots:
    void levelColumn_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("text");
        QTest::newRow("trace") << 0 << "TRACE";
        QTest::newRow("debug") << 1 << "DEBUG";
        QTest::newRow("info") << 2 << "INFO ";
        QTest::newRow("warn") << 3 << "WARN ";
        QTest::newRow("error") << 4 << "ERROR";
        QTest::newRow("fatal") << 5 << "FATAL";
    }
    void levelColumn()
    {
        QFETCH(int, level);
        QFETCH(QString, text);
        QCOMPARE(levelText(LogLevel(level)), text);
        const QDateTime t =
            QDateTime::fromString(QStringLiteral("2024-05-01T09:30:05.123Z"), Qt::ISODateWithMs);
        const QString line = LogMessage::formatLine(LogLevel(level), t, QStringLiteral("main/main @ 50 x"));
        QCOMPARE(line, text + QLatin1Char(' ') +
                           t.toLocalTime().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss.zzz")) +
                           QStringLiteral(" main/main @ 50 x"));
    }

    void filterByLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("off") << 6 << QStringList();
        QTest::newRow("fatal only") << 5 << QStringList{"FATAL"};
        QTest::newRow("default info") << 2 << QStringList{"INFO ", "WARN ", "ERROR", "FATAL"};
        QTest::newRow("trace") << 0 << QStringList{"TRACE", "DEBUG", "INFO ", "WARN ", "ERROR", "FATAL"};
    }
    void filterByLevel()
    {
        QFETCH(int, level);
        QFETCH(QStringList, written);
        const QString path = env.startLog(level, QStringLiteral("filter-%1.log").arg(level));
        sideEffects = 0;
        QLOG_TRACE() << "m" << touch();
        QLOG_DEBUG() << "m" << touch();
        QLOG_INFO() << "m" << touch();
        QLOG_WARN() << "m" << touch();
        QLOG_ERROR() << "m" << touch();
        QLOG_FATAL() << "m" << touch();
        QStringList seen;
        for (const QString& line : readFile(path).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            seen << line.left(5);
        QCOMPARE(seen, written);
        // Filtered messages are never composed.
        QCOMPARE(sideEffects, written.size());
    }

    void messageParts()
    {
        const QString path = env.startLog(0, QStringLiteral("parts.log"));
        QLOG_INFO() << "Using" << QStringLiteral("Türkçe ğüşıöç") << 42;
        const QString line = readFile(path).trimmed();
        QVERIFY2(
            QRegularExpression(
                QStringLiteral(
                    "^INFO  \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3} tests/core/tst_logging @ \\d+ Using \"Türkçe ğüşıöç\" 42$"))
                .match(line)
                .hasMatch(),
            qPrintable(line));
    }

    void rotationBeforeWrite()
    {
        QDir dir(env.path(QStringLiteral("rot1")));
        dir.mkpath(QStringLiteral("."));
        const QString path = dir.filePath(QStringLiteral("velkaro.log"));
        auto dest = makeFileDestination(path, true, 100, 20);
        const QString a(60, QLatin1Char('a')), b(60, QLatin1Char('b'));
        dest->write(a, InfoLevel);
        QVERIFY(!QFile::exists(path + QStringLiteral(".1")));
        dest->write(b, InfoLevel); // 120 bytes > 100: rotate first
        QCOMPARE(readFile(path + QStringLiteral(".1")), a + QLatin1Char('\n'));
        QCOMPARE(readFile(path), b + QLatin1Char('\n'));
    }

    void rotationKeepsTwentyBackups()
    {
        QDir dir(env.path(QStringLiteral("rot20")));
        dir.mkpath(QStringLiteral("."));
        const QString path = dir.filePath(QStringLiteral("velkaro.log"));
        auto dest = makeFileDestination(path, true, 10, 20);
        // Each line exceeds the limit, so every write after the first rotates.
        for (int i = 0; i <= 25; ++i)
            dest->write(QStringLiteral("line %1 ........").arg(i), InfoLevel);
        QCOMPARE(readFile(path).trimmed(), QStringLiteral("line 25 ........"));
        for (int k = 1; k <= 20; ++k)
            QCOMPARE(readFile(path + QStringLiteral(".%1").arg(k)).trimmed(),
                     QStringLiteral("line %1 ........").arg(25 - k));
        QVERIFY(!QFile::exists(path + QStringLiteral(".21")));
    }

    void noBackups()
    {
        QDir dir(env.path(QStringLiteral("rot0")));
        dir.mkpath(QStringLiteral("."));
        const QString path = dir.filePath(QStringLiteral("velkaro.log"));
        auto dest = makeFileDestination(path, true, 10, 0);
        dest->write(QStringLiteral("first line ....."), InfoLevel);
        dest->write(QStringLiteral("second line ...."), InfoLevel);
        QCOMPARE(readFile(path).trimmed(), QStringLiteral("second line ...."));
        QVERIFY(!QFile::exists(path + QStringLiteral(".1")));
    }

    void failuresGoToStderr()
    {
        StderrCapture capture(env.path(QStringLiteral("stderr.txt")));
        auto dest = makeFileDestination(env.path(QStringLiteral("no/such/dir/x.log")), false, 0, 0);
        dest->write(QStringLiteral("lost"), InfoLevel); // must not crash
        const QString err = capture.finish();
        QVERIFY2(err.contains(QStringLiteral("QsLog: could not open log file ")), qPrintable(err));
    }
};

QTEST_GUILESS_MAIN(TstLogging)
#include "tst_logging.moc"
