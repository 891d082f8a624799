// `velkaro --check` as a technician runs it: the real program in a folder of its own, a database
// made by the repository, a pseudo-terminal as a serial device and a listening socket as a network
// printer.
#include "core/appsettings.h"
#include "core/db.h"
#include "core/vkcodes.h"
#include "repository/irepository.h"
#include "repository/repositoryfactory.h"
#include "support/vktestenv.h"

#include <QProcess>
#include <QSettings>
#include <QTcpServer>
#include <QtTest>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

using Settings = QMap<QString, QString>;
// Registers the key-to-value map as a metatype so check_data can pass a whole set of setting
// changes through a QTest data column.
Q_DECLARE_METATYPE(Settings)

class TstSelfCheck : public QObject
{
    Q_OBJECT
    VkTestEnv env;
    // Path of the copy made in initTestCase; check() runs it unless a caller passes another
    // program path.
    QString program;
    // Slave side of the pseudo-terminal; working() builds the scale port from it, and the passing
    // row expects the same string back in the scale line.
    QString ptyPath;
    // The master end stays open for the whole test case so the slave path stays a live character
    // device; it is -1 until opened and is closed in cleanupTestCase.
    int ptyMaster = -1;
    // Listens on localhost on a port the system picks; working() points the printer port at it so
    // the printer check has something to connect to.
    QTcpServer printer;
    // Numbers each run's config folder so no run can read a settings file left by an earlier one.
    int run = 0;

    // The program's SQLite file is "data/velkaro.db" beside its folder, as on a developer's machine.
    QString dataDir() const { return env.path(QStringLiteral("app/data")); }

    // Outcome of one --check run; exitCode stays -1 and lines stays empty when the process hangs
    // or does not exit normally, so every caller's size and exit-code checks then fail.
    struct Result {
        int exitCode = -1;
        QStringList lines;
    };
    // Each run gets settings of its own; `settings` null: no settings file at all.
    Result check(const Settings* settings, const QString& programPath = QString(),
                 const QString& dataHome = QString())
    {
        // Pre-increment means the first call uses run1/config, the second run2/config, and so on.
        const QString config = env.path(QStringLiteral("run%1/config").arg(++run));
        QDir().mkpath(config);
        if (settings) {
            // The settings file is written only when settings are given; the no-settings branch
            // below tests this same path to see whether the program made the file itself.
            QSettings s(config + QStringLiteral("/58kodlama/velkaro.conf"), QSettings::IniFormat);
            for (auto it = settings->begin(); it != settings->end(); ++it)
                s.setValue(it.key(), it.value());
        }
        // The program runs with the system environment, except that XDG_CONFIG_HOME points at this
        // run's own folder.
        QProcess p;
        QProcessEnvironment pe = QProcessEnvironment::systemEnvironment();
        pe.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        // No display at all: the check must not need one.
        pe.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // DISPLAY and QT_QPA_PLATFORM are both removed, so no platform plugin or X display can be
        // chosen from the environment.
        pe.remove(QStringLiteral("DISPLAY"));
        // XDG_DATA_HOME is changed only when a caller asks for it; only the installed-program test
        // does.
        if (!dataHome.isEmpty())
            pe.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        p.setProcessEnvironment(pe);
        p.start(programPath.isEmpty() ? program : programPath, {QStringLiteral("--check")});
        Result r;
        // Waits up to 30 seconds; a timeout or crash leaves the default Result, which fails every
        // caller's checks.
        if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit)
            return r;
        r.exitCode = p.exitCode();
        // SkipEmptyParts drops the empty piece after the final newline, so each entry is one
        // reported check.
        r.lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // When settings were given, the file was written by this test, so its existence proves
        // nothing.
        if (settings)
            return r;
        // Checking must not make the settings file it found missing.
        if (QFile::exists(config + QStringLiteral("/58kodlama/velkaro.conf")))
            r.lines << QStringLiteral("settings file created");
        return r;
    }

    // The set-up in which every check passes: a single SQLite repository, the demo back office,
    // the printer at the listening socket (T followed by host:port) and the scale on the
    // pseudo-terminal (S followed by the path, with 9600 after the bar).
    Settings working() const
    {
        return {{QStringLiteral("repositoryType"), QString::number(RepositoryType::SingleSqlite)},
                {QStringLiteral("backofficeType"), QString::number(BackOfficeType::Demo)},
                {QStringLiteral("terminalId"), QStringLiteral("T1")},
                {QStringLiteral("printerModel"), QStringLiteral("GENERIC_THERMAL")},
                {QStringLiteral("printerPort"), QStringLiteral("T127.0.0.1:%1").arg(printer.serverPort())},
                {QStringLiteral("scaleModel"), QStringLiteral("SCALE_CAS_ERJR")},
                {QStringLiteral("scalePort"), QStringLiteral("S%1|9600").arg(ptyPath)}};
    }

private slots:
    void initTestCase()
    {
        // The program gets a folder of its own so that the data folder beside it resolves to
        // app/data, the folder dataDir() returns.
        QDir().mkpath(env.path(QStringLiteral("app/bin")));
        program = env.path(QStringLiteral("app/bin/velkaro"));
        QVERIFY(QFile::copy(QStringLiteral(VK_BIN_DIR "/velkaro"), program));

        // A database with its tables, made as the program makes it.
        Db::setDataDirectory(dataDir());
        QDir().mkpath(dataDir());
        // The repository type is set before the repository is opened; it is the same type
        // working() gives the program.
        AppSettings::setValue(SettingKey::repositoryType, RepositoryType::SingleSqlite);
        IRepository* repository = Repository::openRepository(QStringLiteral("main"), true);
        QVERIFY(repository);
        // createSchema is followed by a committed transaction and closeRepository, so the tables
        // are on disk before the program opens the file.
        repository->createSchema();
        repository->commit(true);
        Repository::closeRepository();
        // A file with a .db name that holds only text; the "file without the tables" row points
        // the program at it.
        QFile notDb(dataDir() + QStringLiteral("/notes.db"));
        QVERIFY(notDb.open(QIODevice::WriteOnly));
        notDb.write("these are not the tables you are looking for\n");
        notDb.close();

        // Standard pseudo-terminal sequence: open the master, grant and unlock the slave, then
        // read its name. O_NOCTTY keeps the pty from becoming the test's controlling terminal.
        ptyMaster = ::posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(ptyMaster >= 0);
        QVERIFY(::grantpt(ptyMaster) == 0 && ::unlockpt(ptyMaster) == 0);
        // ptsname returns a static buffer, so it is copied into a QString at once.
        ptyPath = QString::fromLocal8Bit(::ptsname(ptyMaster));
        // With no port given, listen binds any free localhost port, which working() reads back
        // through serverPort().
        QVERIFY(printer.listen(QHostAddress::LocalHost));
    }

    void cleanupTestCase()
    {
        if (ptyMaster >= 0)
            ::close(ptyMaster);
    }

    // Each row changes the working set-up in one way and names the one line that must fail.
    void check_data()
    {
        QTest::addColumn<Settings>("changes");
        QTest::addColumn<QString>("failing"); // empty: every line passes
        // No changes and an empty expected line: the baseline run.
        QTest::newRow("all pass") << Settings() << "";
        QTest::newRow("serial device missing")
            << Settings{{QStringLiteral("scalePort"), QStringLiteral("S/dev/ttyVK-missing|9600")}}
            << "HATA  Terazi: /dev/ttyVK-missing yok (cihaz takılı mı?)";
        QTest::newRow("not a device")
            << Settings{{QStringLiteral("scalePort"), QStringLiteral("S/etc/hostname|9600")}}
            << "HATA  Terazi: /etc/hostname bir cihaz değil";
        QTest::newRow("network printer not answering")
            << Settings{{QStringLiteral("printerPort"), QStringLiteral("T127.0.0.1:1")}}
            << "HATA  Fiş yazıcısı: T127.0.0.1:1 açılamıyor";
        QTest::newRow("device without a port") << Settings{{QStringLiteral("printerPort"), QString()}}
                                               << "HATA  Fiş yazıcısı: port ayarlanmamış";
        QTest::newRow("database file missing")
            << Settings{{QStringLiteral("databaseName"), QStringLiteral("missing.db")}}
            << "HATA  Veritabanı dosyası yok";
        QTest::newRow("file without the tables")
            << Settings{{QStringLiteral("databaseName"), QStringLiteral("notes.db")}}
            << "HATA  Veritabanı açıldı ama tabloları yok";
        QTest::newRow("back office not reachable")
            << Settings{{QStringLiteral("demoContentUrl"), QStringLiteral("http://127.0.0.1:1")}}
            << "HATA  Arka ofise erişilemiyor: http://127.0.0.1:1/_demo/demo_rst.json";
    }
    void check()
    {
        QFETCH(Settings, changes);
        QFETCH(QString, failing);
        // Each row overrides a single key of the working set-up; the "device without a port" row
        // sets it to an empty string rather than removing it.
        Settings settings = working();
        for (auto it = changes.begin(); it != changes.end(); ++it)
            settings[it.key()] = it.value();
        const Result r = check(&settings);
        const QString shown = r.lines.join(QLatin1Char('\n'));
        // Five lines in every row, including the failing ones, so a failing check reports its own
        // line and the later checks still run.
        QCOMPARE(r.lines.size(), 5); // settings, database, printer, scale, back office
        // The settings line comes first and passes in every row, because each row writes a
        // settings file.
        QVERIFY2(r.lines.at(0).startsWith(QStringLiteral("OK    Ayarlar okunuyor: ")), qPrintable(shown));
        QStringList failed;
        // Any line that does not start with OK and four spaces counts as a failure, whatever its
        // wording.
        for (const QString& line : r.lines)
            if (!line.startsWith(QStringLiteral("OK    ")))
                failed << line;
        if (failing.isEmpty()) {
            QVERIFY2(failed.isEmpty(), qPrintable(shown));
            QCOMPARE(r.exitCode, 0);
            // The scale line repeats the port string exactly as configured, path and baud
            // included.
            QVERIFY2(r.lines.contains(QStringLiteral("OK    Terazi: S%1|9600 kullanılabilir").arg(ptyPath)),
                     qPrintable(shown));
            // The database path is dataDir()/velkaro.db, the app/data folder beside app/bin, since
            // no databaseName is set.
            QVERIFY2(
                r.lines.contains(QStringLiteral("OK    Veritabanı açılıyor: %1/velkaro.db").arg(dataDir())),
                qPrintable(shown));
        } else {
            // Exactly one failure per row; it is matched by prefix because the program may add a
            // reason after the expected text.
            QCOMPARE(failed.size(), 1);
            QVERIFY2(failed.first().startsWith(failing), qPrintable(shown));
            // Any failed check makes the exit code 1.
            QCOMPARE(r.exitCode, 1);
        }
    }

    // Installed by the package, the program's folder belongs to the system: the log and the database
    // are looked for in the user's data folder even where the folder could be written (root).
    void installedProgramKeepsDataInTheUserFolder()
    {
        // A second copy of the program with an empty velkaro.installed marker beside it; the
        // app/bin copy has no such marker.
        QDir().mkpath(env.path(QStringLiteral("system/lib/velkaro")));
        const QString installed = env.path(QStringLiteral("system/lib/velkaro/velkaro"));
        QVERIFY(QFile::copy(program, installed));
        QFile marker(env.path(QStringLiteral("system/lib/velkaro/velkaro.installed")));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        // Where the log and database are expected: a folder under the xdg directory that is passed
        // as XDG_DATA_HOME.
        const QString userData = env.path(QStringLiteral("xdg/58kodlama/velkaro"));
        const Settings settings = {
            {QStringLiteral("repositoryType"), QString::number(RepositoryType::SingleSqlite)}};
        // Only the repository type is set, so the database check reports the missing file at the
        // path it resolved.
        const Result r = check(&settings, installed, env.path(QStringLiteral("xdg")));
        // value(1) yields an empty string when there are fewer lines, so a short output fails this
        // comparison instead of indexing out of range.
        QVERIFY2(r.lines.value(1) ==
                     QStringLiteral("HATA  Veritabanı dosyası yok: %1/velkaro.db").arg(userData),
                 qPrintable(r.lines.join(QLatin1Char('\n'))));
        QVERIFY(QFile::exists(userData + QStringLiteral("/velkaro.log")));
        QVERIFY(!QFile::exists(env.path(QStringLiteral("system/lib/velkaro/velkaro.log"))));
        // No data folder may appear beside the system folder, as it would for the app/bin copy.
        QVERIFY(!QDir(env.path(QStringLiteral("system/lib/data"))).exists());
    }

    void nothingConfigured()
    {
        // With no settings file, the printer and scale are reported as a single device line, so
        // four lines come back, not five.
        const Result r = check(nullptr);
        const QString shown = r.lines.join(QLatin1Char('\n'));
        QCOMPARE(r.exitCode, 1);
        // A fifth line here would be the "settings file created" marker that check() adds when the
        // program wrote a settings file it did not find.
        QVERIFY2(r.lines.size() == 4, qPrintable(shown));
        QVERIFY(r.lines.at(0).startsWith(QStringLiteral("HATA  Ayarlar dosyası yok: ")));
        QCOMPARE(r.lines.at(1), QStringLiteral("HATA  Veritabanı ayarlanmamış (repositoryType)"));
        QCOMPARE(r.lines.at(2), QStringLiteral("OK    Cihaz: ayarlı cihaz yok"));
        QCOMPARE(r.lines.at(3), QStringLiteral("HATA  Arka ofis ayarlanmamış (backofficeType)"));
    }
};

QTEST_MAIN(TstSelfCheck)
#include "tst_selfcheck.moc"
