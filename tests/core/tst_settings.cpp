#include "appsettings.h"
#include "vktestenv.h"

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
