#include "core/appsettings.h"
#include "core/vkfiles.h"
#include "support/vktestenv.h"

#include <QtTest>

// Rows name keys as the settings file spells them: that spelling is what other installations read.
static SettingName stored(const QString& name)
{
    const SettingDef* d = AppSettings::definitionByName(name);
    if (!d)
        qFatal("no such key");
    return d->key;
}

class TstSettings : public QObject
{
    Q_OBJECT
    VkTestEnv env;

private slots:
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
        env.clearSettings();
        QCOMPARE(AppSettings::get(stored(key)), expected);
        QVERIFY(!AppSettings::contains(stored(key))); // reading writes nothing back
    }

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
        AppSettings::setValue(::stored(key), stored);
        QCOMPARE(AppSettings::get(::stored(key)), expected);
    }

    void unreadableValueIsLogged()
    {
        const QString log = env.startLog(0, QStringLiteral("unreadable.log"));
        AppSettings::setValue(SettingKey::fontBase, QStringLiteral("huge"));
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
        QTest::addColumn<bool>("fellBack");
        QTest::newRow("scale 1e308") << "highDpiAndScale"
                                     << "1e308" << QVariant(-1.0) << true;
        QTest::newRow("scale inf") << "highDpiAndScale"
                                   << "inf" << QVariant(-1.0) << true;
        QTest::newRow("scale -inf") << "highDpiAndScale"
                                    << "-inf" << QVariant(-1.0) << true;
        QTest::newRow("scale nan") << "highDpiAndScale"
                                   << "nan" << QVariant(-1.0) << true;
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
        QTest::newRow("columns 1e9") << "navProductColumns"
                                     << "1000000000" << QVariant(0) << true;
        QTest::newRow("columns 12 kept") << "navProductColumns"
                                         << "12" << QVariant(12) << false;
        QTest::newRow("menu touch wait 24 days") << "productMenuTouchClickThreshold"
                                                 << "2147483647" << QVariant(0) << true;
        QTest::newRow("sale list touch wait 24 days") << "saledItemsTouchClickThreshold"
                                                      << "2147483647" << QVariant(0) << true;
        QTest::newRow("package limit 0") << "updatePackageLimitMB"
                                         << "0" << QVariant(512) << true;
    }
    void outOfRangeFallsBack()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QVariant, expected);
        QFETCH(bool, fellBack);
        const QString log = env.startLog(0, QStringLiteral("range-%1.log").arg(QTest::currentDataTag()));
        AppSettings::setValue(::stored(key), stored);
        QCOMPARE(AppSettings::get(::stored(key)), expected);
        const QString said = QStringLiteral("Setting \"%1\" \"%2\" is outside").arg(key, stored);
        QCOMPARE(readFile(log).contains(said), fellBack);
        if (key == QLatin1String("fontBase"))
            QCOMPARE(AppSettings::fontBase(), expected.toDouble());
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
        QTest::newRow("already 0600") << 0600;
    }
    void settingsFileOwnerOnly()
    {
        QFETCH(int, existingMode);
        const QString path = env.path(QStringLiteral("mode-%1.conf").arg(existingMode, 0, 8));
        if (existingMode) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[General]\nterminalId=T9\n");
            f.close();
            // Qt spells a Unix mode as owner, user (the same bits), group and other nibbles.
            const int m = existingMode;
            QVERIFY(f.setPermissions(QFile::Permissions(((m >> 6 & 7) << 12) | ((m >> 6 & 7) << 8) |
                                                        ((m >> 3 & 7) << 4) | (m & 7))));
        }
        QVERIFY(VkFiles::makeOwnerOnly(path));
        const QFile::Permissions ownerOnly =
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
        QCOMPARE(QFile::permissions(path), ownerOnly);
        {
            QSettings s(path, QSettings::IniFormat);
            if (existingMode)
                QCOMPARE(s.value(QStringLiteral("terminalId")).toString(), QStringLiteral("T9"));
            s.setValue(QStringLiteral("databasePass"), QStringLiteral("secret"));
            s.sync();
            QCOMPARE(s.status(), QSettings::NoError);
        }
        QCOMPARE(QFile::permissions(path), ownerOnly);
    }

    void indexHasNoDuplicates()
    {
        QSet<QString> seen;
        for (const SettingDef& d : AppSettings::definitions()) {
            QVERIFY2(!seen.contains(d.key.toString()), d.key.name());
            seen.insert(d.key.toString());
        }
    }
};

QTEST_GUILESS_MAIN(TstSettings)
#include "tst_settings.moc"
