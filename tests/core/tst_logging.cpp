/*
 * Exercises the logging core: level names and line layout, level filtering that skips building
 * filtered messages, escaping of message text, size-based rotation with numbered backups, open
 * failures reported on standard error, messages held until setup, owner-only file modes, and the
 * fall-back folder. Most tests open a fresh log through env.startLog, emit through the QLOG_
 * macros and read the file back as text. Rotation tests instead build a file destination and call
 * write on it directly. Tests that go through VkLog::setup clear all outputs of the shared
 * LogManager before and after, so earlier or later tests never write into their files.
 */
#include "core/appsettings.h"
#include "core/logsetup.h"
#include "core/qslog.h"
#include "core/qslogdest.h"
#include "support/vktestenv.h"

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
        // Flushed before redirecting so output already buffered goes to the real standard error,
        // not into the capture file.
        fflush(stderr);
        // Keeps a duplicate of the real descriptor 2 so finish can put it back.
        m_saved = dup(2);
        FILE* f = fopen(path.toLocal8Bit().constData(), "w");
        dup2(fileno(f), 2);
        // Closing the FILE leaves the capture open, because descriptor 2 now refers to the same
        // open file.
        fclose(f);
    }
    // Call it exactly once, before the object goes away; no destructor restores descriptor 2, so
    // until it runs all stderr output keeps going to the file.
    QString finish()
    {
        // Flushes the C stream so everything written so far reaches the file before it is read
        // back.
        fflush(stderr);
        dup2(m_saved, 2);
        close(m_saved);
        return readFile(m_path);
    }

private:
    QString m_path;
    // Duplicate of the original descriptor 2, valid from construction until finish closes it.
    int m_saved;
};

class TstLogging : public QObject
{
    Q_OBJECT
    VkTestEnv env;
    // Counts message arguments that were actually evaluated; touch bumps it, so a macro whose
    // level is filtered out leaves it unchanged.
    int sideEffects = 0;
    int touch() { return ++sideEffects; }

private slots:
    void levelColumn_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("text");
        QTest::newRow("trace") << 0 << "TRACE";
        QTest::newRow("debug") << 1 << "DEBUG";
        // INFO and WARN are padded with a trailing space so every level name is five characters
        // wide and the columns after it line up.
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
        // The timestamp is given in UTC, but the line shows local time with milliseconds and no
        // zone, so the expected text converts the same way instead of fixing an hour.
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
        // Level 6 writes nothing, and level n keeps messages at n and above: level 2 keeps INFO,
        // WARN, ERROR and FATAL.
        QTest::newRow("off") << 6 << QStringList();
        QTest::newRow("fatal only") << 5 << QStringList{"FATAL"};
        QTest::newRow("default info") << 2 << QStringList{"INFO ", "WARN ", "ERROR", "FATAL"};
        QTest::newRow("trace") << 0 << QStringList{"TRACE", "DEBUG", "INFO ", "WARN ", "ERROR", "FATAL"};
    }
    void filterByLevel()
    {
        QFETCH(int, level);
        QFETCH(QStringList, written);
        // Each row names its own file, so no row reads lines left by another.
        const QString path = env.startLog(level, QStringLiteral("filter-%1.log").arg(level));
        // Reset because the member lives on across rows of the same test object.
        sideEffects = 0;
        QLOG_TRACE() << "m" << touch();
        QLOG_DEBUG() << "m" << touch();
        QLOG_INFO() << "m" << touch();
        QLOG_WARN() << "m" << touch();
        QLOG_ERROR() << "m" << touch();
        QLOG_FATAL() << "m" << touch();
        QStringList seen;
        // Only the first five characters, the level column, are compared; SkipEmptyParts drops the
        // empty piece after the final newline.
        for (const QString& line : readFile(path).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            seen << line.left(5);
        QCOMPARE(seen, written);
        // Filtered messages are never composed.
        QCOMPARE(sideEffects, written.size());
    }

    void messageParts()
    {
        const QString path = env.startLog(0, QStringLiteral("parts.log"));
        // Strings come out quoted and numbers bare; the line number is matched as digits, so
        // moving this line doesn't break the test.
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

    // The log is read by people in UTF-8: letters outside ASCII are written as letters, whatever type
    // carried them; what would break a line or hide text stays escaped.
    void readableLetters_data()
    {
        // kind picks the case in readableLetters that emits the value; written is the expected end
        // of the logged line.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("written");
        const QString name = QStringLiteral("Şükrü İğdır ÇÖĞ");
        QTest::newRow("text") << 0 << QStringLiteral("\"%1\"").arg(name);
        // The QString and its UTF-8 bytes must log the same quoted letters, so a byte array that
        // holds valid UTF-8 is shown decoded.
        QTest::newRow("UTF-8 bytes") << 1 << QStringLiteral("\"%1\"").arg(name);
        // A Latin-1 string is shown in double quotes and a single QChar in single quotes.
        QTest::newRow("Latin-1 text and a letter") << 2 << QStringLiteral("\"Gül\" 'ç'");
        // A decoded two-byte sequence directly followed by a digit must still show as a letter and
        // then the digit.
        QTest::newRow("bytes before a hex digit") << 3 << QStringLiteral("\"ü1\"");
        QTest::newRow("line end and direction mark stay escaped") << 4 << QStringLiteral("\"a\\nb\\u202Ec\"");
        // Control bytes and bytes that are not valid UTF-8 stay as upper-case \x escapes.
        QTest::newRow("printer bytes stay bytes") << 5 << QStringLiteral("\"\\x1B\\x81\\x9A\"");
        // A backslash already in the text is doubled, so text that looks like an escape can't be
        // taken for one in the log.
        QTest::newRow("a backslash in the text") << 6 << QStringLiteral("\"C:\\\\u00FC\"");
    }
    void readableLetters()
    {
        QFETCH(int, kind);
        QFETCH(QString, written);
        const QString path = env.startLog(0, QStringLiteral("letters-%1.log").arg(kind));
        const QString name = QStringLiteral("Şükrü İğdır ÇÖĞ");
        switch (kind) {
        case 0:
            QLOG_INFO() << name;
            break;
        case 1:
            QLOG_INFO() << name.toUtf8();
            break;
        case 2:
            // The raw byte must be read as Latin-1, not UTF-8, to give the letter in the expected
            // text.
            QLOG_INFO() << QLatin1String("G\xfcl") << QChar(0x00E7);
            break;
        case 3:
            // The literal is split so the compiler does not take the 1 as part of the preceding
            // hex escape.
            QLOG_INFO() << QByteArray("\xc3\xbc"
                                      "1");
            break;
        case 4:
            QLOG_INFO() << QStringLiteral("a\nb\u202Ec");
            break;
        case 5:
            QLOG_INFO() << QByteArray("\x1b\x81\x9a");
            break;
        case 6:
            QLOG_INFO() << QStringLiteral("C:\\u00FC");
            break;
        }
        const QString line = readFile(path).trimmed();
        // Only the end of the line, after the space that follows the source location, is compared.
        QVERIFY2(line.endsWith(QLatin1Char(' ') + written), qPrintable(line));
    }

    void rotationBeforeWrite()
    {
        QDir dir(env.path(QStringLiteral("rot1")));
        dir.mkpath(QStringLiteral("."));
        const QString path = dir.filePath(QStringLiteral("velkaro.log"));
        // Rotation on, a 100-byte size limit and up to 20 backups.
        auto dest = makeFileDestination(path, true, 100, 20);
        const QString a(60, QLatin1Char('a')), b(60, QLatin1Char('b'));
        // 61 bytes with the newline, under the limit, so no backup exists yet.
        dest->write(a, InfoLevel);
        QVERIFY(!QFile::exists(path + QStringLiteral(".1")));
        dest->write(b, InfoLevel); // 120 bytes > 100: rotate first
        // The old content moves to .1 and the new line starts a fresh file, so the size is checked
        // before writing, not after.
        QCOMPARE(readFile(path + QStringLiteral(".1")), a + QLatin1Char('\n'));
        QCOMPARE(readFile(path), b + QLatin1Char('\n'));
    }

    void rotationKeepsItsBackups_data()
    {
        QTest::addColumn<int>("backups");
        QTest::newRow("twenty, as the program keeps") << 20;
        QTest::newRow("three") << 3;
        QTest::newRow("none") << 0;
    }
    void rotationKeepsItsBackups()
    {
        QFETCH(int, backups);
        QDir dir(env.path(QStringLiteral("rot%1").arg(backups)));
        dir.mkpath(QStringLiteral("."));
        const QString path = dir.filePath(QStringLiteral("velkaro.log"));
        // A 10-byte limit with the row's backup count.
        auto dest = makeFileDestination(path, true, 10, backups);
        // Each line exceeds the limit, so every write after the first rotates.
        for (int i = 0; i <= 25; ++i)
            dest->write(QStringLiteral("line %1 ........").arg(i), InfoLevel);
        // i runs from 0 to 25, 26 writes in all; the current file holds only the last line.
        QCOMPARE(readFile(path).trimmed(), QStringLiteral("line 25 ........"));
        for (int k = 1; k <= backups; ++k)
            QCOMPARE(readFile(path + QStringLiteral(".%1").arg(k)).trimmed(),
                     QStringLiteral("line %1 ........").arg(25 - k));
        // Nothing is kept past the count; with 0 backups not even .1 exists, so rotation then just
        // drops the old content.
        QVERIFY(!QFile::exists(path + QStringLiteral(".%1").arg(backups + 1)));
    }

    void failuresGoToStderr()
    {
        // Capture starts before the destination is made, since the open failure may already be
        // reported when it is built.
        StderrCapture capture(env.path(QStringLiteral("stderr.txt")));
        // Rotation off and no limits; the folder does not exist, so opening the file fails.
        auto dest = makeFileDestination(env.path(QStringLiteral("no/such/dir/x.log")), false, 0, 0);
        dest->write(QStringLiteral("lost"), InfoLevel); // must not crash
        // finish restores standard error before the checks, so the test's own output is not
        // captured.
        const QString err = capture.finish();
        QVERIFY2(err.contains(QStringLiteral("QsLog: could not open log file ")), qPrintable(err));
    }

    // What is said before the log opens (a bad logLevel among it) is written once it is open.
    void earlyWarningsKept_data()
    {
        QTest::addColumn<QString>("logLevel");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QStringList>("absent");
        // A text that is not a number is reported as unreadable, and the warning logged before
        // setup still appears.
        QTest::newRow("unreadable level")
            << "abc" << QStringList{"early warning", "Unreadable setting \"logLevel\" \"abc\""}
            << QStringList{};
        QTest::newRow("level out of range")
            << "9" << QStringList{"early warning", "Setting \"logLevel\" \"9\" is outside 0 to 6"}
            << QStringList{};
        // With level 4 the held warning is dropped while the error stays, so held messages are
        // filtered by the level setup applies, not the one in force when they were logged.
        QTest::newRow("level filters the kept lines")
            << "4" << QStringList{"early error"} << QStringList{"early warning"};
    }
    void earlyWarningsKept()
    {
        QFETCH(QString, logLevel);
        QFETCH(QStringList, written);
        QFETCH(QStringList, absent);
        // With no outputs and level Info, the two messages below pass the filter and are held
        // until an output exists.
        LogManager::get().removeAllOutputs();
        LogManager::get().setLevel(InfoLevel);
        QLOG_WARN() << "early warning";
        QLOG_ERROR() << "early error";
        AppSettings::setValue(SettingKey::logLevel, logLevel);
        // The data tag names the file, with spaces replaced, so each row writes its own log.
        VkLog::setup(QStringLiteral("early-%1.log")
                         .arg(QTest::currentDataTag())
                         .replace(QLatin1Char(' '), QLatin1Char('-')),
                     env.dir());
        const QString text = readFile(VkLog::logFilePath());
        for (const QString& w : written)
            QVERIFY2(text.contains(w), qPrintable(w + QStringLiteral(" in ") + text));
        for (const QString& a : absent)
            QVERIFY2(!text.contains(a), qPrintable(a));
        // Written once: a second output does not get them again.
        const QString second = env.path(QStringLiteral("second.log"));
        LogManager::get().addOutput(makeFileDestination(second, false, 0, 0));
        // The new output stays empty: the held messages were handed over once and then dropped.
        QCOMPARE(readFile(second), QString());
        // Cleared so later tests don't log into these files.
        LogManager::get().removeAllOutputs();
    }

    // The log is the owner's alone, whether new, found with a looser mode, or started by rotation.
    void logFileOwnerOnly()
    {
        const QString fresh = env.path(QStringLiteral("mode-new.log"));
        const QString loose = env.path(QStringLiteral("mode-loose.log"));
        QFile f(loose);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old line\n");
        f.close();
        // The existing file starts readable by group and others, to show that opening it tightens
        // the mode of a file already there.
        QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        // Every group and other bit; each check masks with it and expects nothing set.
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        for (const QString& path : {fresh, loose}) {
            // Limit 10 with 2 backups; every line written here is longer than the limit.
            auto dest = makeFileDestination(path, true, 10, 2);
            QCOMPARE(QFile::permissions(path) & others, QFile::Permissions());
            dest->write(QStringLiteral("a line long enough to rotate"), InfoLevel);
            dest->write(QStringLiteral("and another one"), InfoLevel);
            QCOMPARE(QFile::permissions(path) & others, QFile::Permissions());
            // The mask alone would also pass for a file with no mode at all; this checks the owner
            // can still read it.
            QVERIFY(QFile::permissions(path) & QFile::ReadOwner);
            QCOMPARE(QFile::permissions(path + QStringLiteral(".1")) & others, QFile::Permissions());
        }
        // For this file the 9 existing bytes plus the first line exceed 10, so the first write
        // rotates the old line into .1 and the second pushes it on to .2.
        QVERIFY(readFile(loose + QStringLiteral(".2")).startsWith(QStringLiteral("old line")));
    }

    // Installed under a folder nobody may write, the log goes to the user's data folder and says so.
    void unwritableFolderFallsBackToUserData()
    {
        // XDG_DATA_HOME points into the test folder so the fall-back location is known in advance.
        const QString xdg = env.path(QStringLiteral("xdg-data"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(xdg));
        // Not even root can make files under /proc, so this holds for every user.
        const QString unwritable = QStringLiteral("/proc/velkaro-no-such-folder");
        LogManager::get().removeAllOutputs();
        AppSettings::setValue(SettingKey::logLevel, QStringLiteral("2"));
        VkLog::setup(QStringLiteral("fallback.log"), unwritable);
        // The fall-back is a fixed subfolder of XDG_DATA_HOME and keeps the requested file name.
        const QString expected = xdg + QStringLiteral("/58kodlama/velkaro/fallback.log");
        QCOMPARE(VkLog::logFilePath(), expected);
        QLOG_INFO() << "after the fall-back";
        const QString text = readFile(expected);
        // The fall-back is itself logged, naming the folder that could not be written.
        QVERIFY2(text.contains(QStringLiteral("No file can be written in \"%1\"").arg(unwritable)),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("after the fall-back")));
        // The data folder that gets created is not readable by group or others.
        QCOMPARE(QFile::permissions(xdg + QStringLiteral("/58kodlama/velkaro")) &
                     (QFile::ReadOther | QFile::ReadGroup),
                 QFile::Permissions());
        LogManager::get().removeAllOutputs();
        // Unset so later tests use the usual location.
        qunsetenv("XDG_DATA_HOME");
    }
};

QTEST_GUILESS_MAIN(TstLogging)
#include "tst_logging.moc"
