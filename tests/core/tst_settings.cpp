/*
 * Tests the settings layer and the file-permission helpers beside it, using a VkTestEnv that
 * provides a scratch folder, a settings store and log files. Value tests write raw text with
 * AppSettings::setValue and read it back with AppSettings::get. They check defaults, text
 * conversion, and range checks that fall back to the default and log a line. Permission tests give
 * a file or folder a starting mode, call the helper, and read the resulting mode with stat. The
 * folder test clears the umask around the calls and puts it back before its checks.
 */
#include "core/appsettings.h"
#include "core/logsetup.h"
#include "core/qslog.h"
#include "core/vkfiles.h"
#include "support/vktestenv.h"

#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

// The permission bits of a path, as ls shows them.
static int modeOf(const QString& path)
{
    struct stat st;
    // Masking st_mode with 07777 drops the file-type bits and keeps the permission, setuid, setgid
    // and sticky bits, so a folder made 0755 reads back as 0755. A path that cannot be stat'ed
    // gives -1, which never equals an expected mode.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Sets a mode whatever the umask; the folder is made first when missing.
static bool setMode(const QString& path, int mode)
{
    // mkpath also succeeds when the folder exists, so this works for existing paths. Its result is
    // not checked; a failure shows up as a failing chmod below.
    QDir().mkpath(path);
    // chmod is not filtered by the umask, unlike the mode mkpath creates with. The folder
    // therefore gets exactly the requested bits, including the loose group and other bits the rows
    // need.
    return ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
}

// Rows name keys as the settings file spells them: that spelling is what other installations read.
static SettingName stored(const QString& name)
{
    const SettingDef* d = AppSettings::definitionByName(name);
    // qFatal ends the whole run rather than one row, so a mistyped key name in a table cannot
    // silently pass as a default value.
    if (!d)
        qFatal("no such key");
    // Rows read and write through the definition's key, not the name string passed in.
    return d->key;
}

// Qt Test runs the private slots in order, all sharing one VkTestEnv. Each _data slot builds a
// table, and the slot of the same name runs once per row.
class TstSettings : public QObject
{
    Q_OBJECT
    VkTestEnv env;

private slots:
    // Each row names a key and the value get must return when the store holds nothing for it.
    void defaults_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("theme") << "theme" << QVariant(QStringLiteral("dark"));
        QTest::newRow("language") << "language" << QVariant(QStringLiteral("tr"));
        QTest::newRow("logLevel") << "logLevel" << QVariant(2);
        QTest::newRow("databasePort") << "databasePort" << QVariant(5432);
        QTest::newRow("databaseWALMode") << "databaseWALMode" << QVariant(true);
        QTest::newRow("osdKeyboardEnabled") << "osdKeyboardEnabled" << QVariant(true);
        QTest::newRow("highDpiAndScale") << "highDpiAndScale" << QVariant(-1.0);
        QTest::newRow("repositoryType") << "repositoryType" << QVariant(-9999);
        QTest::newRow("saleItemsMerge") << "saleItemsMerge" << QVariant(false);
        QTest::newRow("databasePass") << "databasePass" << QVariant(QString());
        QTest::newRow("updateServerUrl") << "updateServerUrl" << QVariant(QString());
        QTest::newRow("tlsVerifyPeers") << "tlsVerifyPeers" << QVariant(true);
        QTest::newRow("updateAllowPlainHttp") << "updateAllowPlainHttp" << QVariant(false);
        QTest::newRow("updatePackageLimitMB") << "updatePackageLimitMB" << QVariant(512);
    }
    void defaults()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, expected);
        // Clearing first makes each row independent of whatever earlier slots or rows left in the
        // store.
        env.clearSettings();
        QCOMPARE(AppSettings::get(stored(key)), expected);
        QVERIFY(!AppSettings::contains(stored(key))); // reading writes nothing back
    }

    // Rows store text as it would appear in the file and expect it converted to the key's type.
    // Text that does not parse gives the key's default: "54x32" for databasePort gives 5432, the
    // same value defaults_data lists.
    void storedTextConverted_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("bool false") << "databaseWALMode"
                                    << "false" << QVariant(false);
        QTest::newRow("bool true") << "saleItemsMerge"
                                   << "true" << QVariant(true);
        QTest::newRow("int") << "logLevel"
                             << "5" << QVariant(5);
        QTest::newRow("double") << "fontBase"
                                << "12.5" << QVariant(12.5);
        QTest::newRow("unreadable int") << "databasePort"
                                        << "54x32" << QVariant(5432);
        QTest::newRow("unreadable bool") << "osdKeyboardEnabled"
                                         << "maybe" << QVariant(true);
        QTest::newRow("unreadable double") << "fontBase"
                                           << "big" << QVariant(11.0);
    }
    void storedTextConverted()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QVariant, expected);
        // ::stored reaches the file-scope helper, because the local QString named stored hides it
        // inside this slot.
        AppSettings::setValue(::stored(key), stored);
        QCOMPARE(AppSettings::get(::stored(key)), expected);
    }

    void unreadableValueIsLogged()
    {
        // The log file starts empty for this slot, so the warning found below can only come from
        // the bad value written next.
        const QString log = env.startLog(0, QStringLiteral("unreadable.log"));
        AppSettings::setValue(SettingKey::fontBase, QStringLiteral("huge"));
        // "huge" does not parse as a double, so the typed accessor gives the default 11.0, just as
        // get does.
        QCOMPARE(AppSettings::fontBase(), 11.0);
        QVERIFY(readFile(log).contains(QStringLiteral("Unreadable setting \"fontBase\"")));
    }

    // Numbers that would break the screen (no paint, blank labels, untouchable tiles) read as the
    // default and say so in the log; values inside the bounds are kept as they are.
    void outOfRangeFallsBack_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QVariant>("expected");
        // fellBack says whether the log must hold the out-of-range line. Rows marked false also
        // prove that values inside the bounds read back unchanged and log nothing.
        QTest::addColumn<bool>("fellBack");
        QTest::newRow("scale 1e308") << "highDpiAndScale"
                                     << "1e308" << QVariant(-1.0) << true;
        QTest::newRow("scale inf") << "highDpiAndScale"
                                   << "inf" << QVariant(-1.0) << true;
        QTest::newRow("scale -inf") << "highDpiAndScale"
                                    << "-inf" << QVariant(-1.0) << true;
        QTest::newRow("scale nan") << "highDpiAndScale"
                                   << "nan" << QVariant(-1.0) << true;
        // 4.5 is finite yet still falls back, while 1.5 is kept. The scale therefore has an upper
        // bound somewhere between them, not just a check against inf and nan.
        QTest::newRow("scale 4.5") << "highDpiAndScale"
                                   << "4.5" << QVariant(-1.0) << true;
        QTest::newRow("scale 1.5 kept") << "highDpiAndScale"
                                        << "1.5" << QVariant(1.5) << false;
        QTest::newRow("scale 0 kept (leaves scaling alone)") << "highDpiAndScale"
                                                             << "0" << QVariant(0.0) << false;
        QTest::newRow("font nan") << "fontBase"
                                  << "nan" << QVariant(11.0) << true;
        QTest::newRow("font 1e9") << "fontBase"
                                  << "1e9" << QVariant(11.0) << true;
        // 0 and 5.9 fall back while 40 is kept, so font rows pin a lower bound above 5.9 and an
        // upper bound of at least 40.
        QTest::newRow("font 0") << "fontBase"
                                << "0" << QVariant(11.0) << true;
        QTest::newRow("font 5.9") << "fontBase"
                                  << "5.9" << QVariant(11.0) << true;
        QTest::newRow("font 40 kept") << "fontBase"
                                      << "40" << QVariant(40.0) << false;
        QTest::newRow("log level 7") << "logLevel"
                                     << "7" << QVariant(2) << true;
        QTest::newRow("log level -1") << "logLevel"
                                      << "-1" << QVariant(2) << true;
        // The fallback here is the key's default 0, not a clamped maximum; 12 is kept as written.
        QTest::newRow("columns 1e9") << "navProductColumns"
                                     << "1000000000" << QVariant(0) << true;
        QTest::newRow("columns 12 kept") << "navProductColumns"
                                         << "12" << QVariant(12) << false;
        // 2147483647 is the largest 32-bit int, so parsing succeeds and only the range check turns
        // it back to 0.
        QTest::newRow("menu touch wait 24 days") << "productMenuTouchClickThreshold"
                                                 << "2147483647" << QVariant(0) << true;
        QTest::newRow("sale list touch wait 24 days") << "saledItemsTouchClickThreshold"
                                                      << "2147483647" << QVariant(0) << true;
        // A limit of 0 gives 512, the default listed in defaults_data.
        QTest::newRow("package limit 0") << "updatePackageLimitMB"
                                         << "0" << QVariant(512) << true;
    }
    void outOfRangeFallsBack()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QVariant, expected);
        QFETCH(bool, fellBack);
        // Each row logs to its own file named after its data tag. A line written by an earlier row
        // therefore cannot satisfy or spoil this row's log check.
        const QString log = env.startLog(0, QStringLiteral("range-%1.log").arg(QTest::currentDataTag()));
        AppSettings::setValue(::stored(key), stored);
        QCOMPARE(AppSettings::get(::stored(key)), expected);
        // The expected text quotes the key and the stored text exactly. For the "font 0" row it
        // looks for: Setting "fontBase" "0" is outside.
        const QString said = QStringLiteral("Setting \"%1\" \"%2\" is outside").arg(key, stored);
        QCOMPARE(readFile(log).contains(said), fellBack);
        // fontBase has its own typed accessor, which must agree with the generic get for the same
        // stored text.
        if (key == QLatin1String("fontBase"))
            QCOMPARE(AppSettings::fontBase(), expected.toDouble());
        // Removing the key makes the next row and later slots read the default again.
        AppSettings::remove(::stored(key));
    }

    // The settings file will hold databasePass and nmb_api_key: owner-only when made, tightened when
    // found looser, and still so after the store rewrites it.
    void settingsFileOwnerOnly_data()
    {
        QTest::addColumn<int>("existingMode"); // 0: no file yet
        QTest::newRow("missing") << 0;
        QTest::newRow("0644") << 0644;
        QTest::newRow("0666") << 0666;
        // Open to the group only: a check that looks at the others' bits alone misses these.
        QTest::newRow("group-readable 0640") << 0640;
        QTest::newRow("group-writable 0620") << 0620;
        QTest::newRow("already 0600") << 0600;
    }
    void settingsFileOwnerOnly()
    {
        QFETCH(int, existingMode);
        // The file name carries the starting mode in octal, so 0644 gives mode-644.conf and each
        // row has its own file. The missing row uses mode-0.conf, which is never created
        // beforehand.
        const QString path = env.path(QStringLiteral("mode-%1.conf").arg(existingMode, 0, 8));
        if (existingMode) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // A known key is written first, so the test can show that tightening the mode keeps
            // the content readable.
            f.write("[General]\nterminalId=T9\n");
            f.close();
            // Qt spells a Unix mode as owner, user (the same bits), group and other nibbles.
            const int m = existingMode;
            // For 0640: owner 6 sets 0x6000 and 0x600, group 4 sets 0x40 and other 0 sets nothing.
            // That gives ReadOwner, WriteOwner, ReadUser, WriteUser and ReadGroup.
            QVERIFY(f.setPermissions(QFile::Permissions(((m >> 6 & 7) << 12) | ((m >> 6 & 7) << 8) |
                                                        ((m >> 3 & 7) << 4) | (m & 7))));
        }
        // makeOwnerOnly must succeed both when it has to create the file and when the file exists.
        // Afterwards the file may only be readable and writable by its owner, with no execute bit.
        QVERIFY(VkFiles::makeOwnerOnly(path));
        const QFile::Permissions ownerOnly =
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
        QCOMPARE(QFile::permissions(path), ownerOnly);
        {
            // The inner block destroys the QSettings before the last comparison, so everything it
            // saves has happened by then.
            QSettings s(path, QSettings::IniFormat);
            if (existingMode)
                QCOMPARE(s.value(QStringLiteral("terminalId")).toString(), QStringLiteral("T9"));
            s.setValue(QStringLiteral("databasePass"), QStringLiteral("secret"));
            // sync forces the rewrite now. The final comparison then shows that saving did not
            // reopen the file to group or others.
            s.sync();
            QCOMPARE(s.status(), QSettings::NoError);
        }
        QCOMPARE(QFile::permissions(path), ownerOnly);
    }

    // The folders that hold the settings, the database and the log are the owner's alone even when the
    // process runs under umask 000, and one found looser is closed again.
    void foldersOwnerOnly_data()
    {
        QTest::addColumn<QString>("use");
        QTest::addColumn<int>("existingMode"); // 0: missing, with a missing parent
        // Each of the three uses gets four rows: missing, wide open, group-readable and already
        // owner-only.
        for (const char* use : {"settings", "data", "log"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 missing").arg(QLatin1String(use)))) << use << 0;
            QTest::newRow(qPrintable(QStringLiteral("%1 0777").arg(QLatin1String(use)))) << use << 0777;
            QTest::newRow(qPrintable(QStringLiteral("%1 group-readable 0750").arg(QLatin1String(use))))
                << use << 0750;
            QTest::newRow(qPrintable(QStringLiteral("%1 already 0700").arg(QLatin1String(use))))
                << use << 0700;
        }
    }
    void foldersOwnerOnly()
    {
        QFETCH(QString, use);
        QFETCH(int, existingMode);
        // The data tag, with spaces turned to dashes, is part of the path, so no two rows share a
        // folder. Because inner sits below the tag folder, the missing rows also start with a
        // missing parent.
        const QString folder =
            env.path(QStringLiteral("folders/%1/%2/inner")
                         .arg(QString(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'))));
        // setMode creates the folder and its parents, so only rows with a starting mode have the
        // folder before the call.
        if (existingMode)
            QVERIFY(setMode(folder, existingMode));
        // With umask 0, anything created without an explicit mode keeps its full requested bits.
        // The owner-only modes checked below must therefore come from the code under test. The old
        // mask is put back after the three branches.
        const mode_t saved = ::umask(0);
        QString file;
        if (use == QLatin1String("settings")) {
            QSettings store(folder + QStringLiteral("/velkaro.conf"), QSettings::IniFormat);
            // AppSettings points at the local store only until the next swap, which happens before
            // QVERIFY(closed). A failing check here therefore cannot leave it pointing at a
            // destroyed QSettings.
            AppSettings::setStore(&store);
            // This runs before anything is written, so the checks below show that the file sync
            // later creates still ends at 0600 under umask 0.
            const bool closed = AppSettings::protectStoreFiles();
            store.setValue(QStringLiteral("databasePass"), QStringLiteral("secret"));
            store.sync();
            AppSettings::setStore(&env.settings());
            QVERIFY(closed);
            file = store.fileName();
        } else if (use == QLatin1String("data")) {
            // writableFolder returns the cleaned path when it accepts the folder. No file is made
            // in this branch, so only folder modes are checked.
            QCOMPARE(VkFiles::writableFolder(folder), QDir::cleanPath(folder));
        } else {
            VkLog::setup(QStringLiteral("velkaro.log"), folder);
            QLOG_INFO() << "a line";
            file = VkLog::logFilePath();
            QCOMPARE(QFileInfo(file).absolutePath(), QDir::cleanPath(folder));
            // Detaching the log outputs stops later slots from writing into this row's folder.
            QsLogging::LogManager::get().removeAllOutputs();
        }
        ::umask(saved);
        QCOMPARE(modeOf(folder), 0700);
        if (!existingMode)
            QCOMPARE(modeOf(QFileInfo(folder).path()), 0700); // the missing parent too
        // file stays empty for the data rows, which create no file.
        if (!file.isEmpty())
            QCOMPARE(modeOf(file), 0600);
    }

    // The folder the program runs from holds the log too: nobody else may write in it, but it stays
    // readable, since others may have to run the program.
    void programFolderClosedToWriters_data()
    {
        QTest::addColumn<int>("existingMode");
        QTest::addColumn<int>("expectedMode");
        // Only group and other write bits are expected to go: 0777 and 0775 both end at 0755, and
        // 0755 stays as it is.
        QTest::newRow("0777") << 0777 << 0755;
        QTest::newRow("0775") << 0775 << 0755;
        QTest::newRow("0755") << 0755 << 0755;
    }
    void programFolderClosedToWriters()
    {
        QFETCH(int, existingMode);
        QFETCH(int, expectedMode);
        const QString folder = env.path(QStringLiteral("program-%1").arg(existingMode, 0, 8));
        QVERIFY(setMode(folder, existingMode));
        // ProgramFolder selects the rule that leaves read and execute for others, unlike the
        // default use, which foldersOwnerOnly expects to end at 0700.
        QCOMPARE(VkFiles::writableFolder(folder, VkFiles::FolderUse::ProgramFolder), QDir::cleanPath(folder));
        QCOMPARE(modeOf(folder), expectedMode);
    }

    // A folder open to others that this user cannot close is not used: the user's own folder is.
    void foreignOpenFolderNotUsed()
    {
        // Giving a folder to another user needs root, so without it the slot is skipped rather
        // than failed.
        if (::geteuid() != 0)
            QSKIP("needs root to give a folder to another user");
        const QString xdg = env.path(QStringLiteral("xdg-foreign"));
        // Pointing XDG_DATA_HOME into the scratch area makes the fallback folder's path
        // predictable and leaves the real home folder untouched.
        qputenv("XDG_DATA_HOME", QFile::encodeName(xdg));
        const QString folder = env.path(QStringLiteral("foreign"));
        QVERIFY(setMode(folder, 0777));
        // After chown the folder belongs to another user. Even as root, the code is expected to
        // leave its mode alone and use the user's own folder instead.
        QVERIFY(::chown(QFile::encodeName(folder).constData(), 65534, 65534) == 0);
        QCOMPARE(VkFiles::writableFolder(folder), xdg + QStringLiteral("/58kodlama/velkaro"));
        QCOMPARE(modeOf(folder), 0777); // not ours to change
        QCOMPARE(modeOf(xdg + QStringLiteral("/58kodlama/velkaro")), 0700);
        // Unsetting the variable stops later slots from resolving the user's folder into this
        // scratch path.
        qunsetenv("XDG_DATA_HOME");
    }

    void indexHasNoDuplicates()
    {
        QSet<QString> seen;
        for (const SettingDef& d : AppSettings::definitions()) {
            // Keys are compared by their string form, and the failure message names the key that
            // was seen twice.
            QVERIFY2(!seen.contains(d.key.toString()), d.key.name());
            seen.insert(d.key.toString());
        }
    }
};

// QTEST_GUILESS_MAIN builds a main with a QCoreApplication, and the moc include supplies the
// meta-object code for the slots.
QTEST_GUILESS_MAIN(TstSettings)
#include "tst_settings.moc"
