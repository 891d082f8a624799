#include "appsettings.h"
#include "httptestserver.h"
#include "rest.h"
#include "scriptedprompt.h"
#include "updatecheck.h"
#include "vktestenv.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

using Update::chooseUpdate;

// JSON written with single quotes keeps the test tables readable.
static QByteArray j(const char* text)
{
    return QByteArray(text).replace('\'', '"');
}

class TstUpdate : public QObject
{
    Q_OBJECT
    VkTestEnv env;
    HttpTestServer server;
    QString log;
    ScriptedPrompt* prompt = nullptr;
    const QByteArray docPath = "/linux/x64/script/update.json";
    const QByteArray package = "#!/bin/sh\necho new version\n";

    QString sha(const QByteArray& data) const
    {
        return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
    }

private slots:
    void initTestCase()
    {
        QDir::setCurrent(env.dir());
        log = env.startLog(0, QStringLiteral("update.log"));
        server.setRoute("/pkg/1.0.130", package);
        const QString script = env.path(QStringLiteral("updater.sh"));
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nprintf '%s\\n%s\\n' \"$1\" \"$2\" > \"$(dirname \"$0\")/updater-args.txt\"\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Update::setUpdaterScriptPath(script);
    }

    void init()
    {
        prompt = ScriptedPrompt::install();
        AppSettings::setValue(SettingKey::updateServerUrl, server.baseUrl());
        AppSettings::setValue(SettingKey::updateScope, QString());
    }

    void versionNumbers()
    {
        QCOMPARE(Update::versionNumber(QStringLiteral("1.0.127")), 1000127);
        QCOMPARE(Update::versionNumber(QStringLiteral("1.1.0")), 1001000);
        QCOMPARE(Update::versionNumber(QStringLiteral("2.0")), 2000);
        QCOMPARE(Update::versionNumber(QStringLiteral("1..2")), 1002);
    }

    void choose_data()
    {
        QTest::addColumn<QByteArray>("doc");
        QTest::addColumn<QString>("scopes");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("critical");
        const QByteArray l = j("'link':'http://x/p'");
        QTest::newRow("nothing newer")
            << QByteArray(j("{'1.0.126':{") + l + j("},'1.0.127':{") + l + "}}") << ""
            << ""
            << "";
        QTest::newRow("critical then newer")
            << QByteArray(j("{'1.0.128':{") + l + j(",'critical':true},'1.0.130':{") + l + "}}") << ""
            << "1.0.130"
            << "1.0.128";
        QTest::newRow("scope matches")
            << QByteArray(j("{'1.0.140':{") + l + j(",'scope':'beta,lab'}}")) << "x,lab"
            << "1.0.140"
            << "";
        QTest::newRow("scope differs")
            << QByteArray(j("{'1.0.140':{") + l + j(",'scope':'beta,lab'}}")) << "labx"
            << ""
            << "";
        QTest::newRow("scope absent locally")
            << QByteArray(j("{'1.0.140':{") + l + j(",'scope':'beta'}}")) << ""
            << ""
            << "";
        QTest::newRow("empty object") << QByteArray("{}") << ""
                                      << ""
                                      << "";
        QTest::newRow("not an object") << QByteArray("[1,2,3]") << ""
                                       << ""
                                       << "";
        QTest::newRow("invalid json") << QByteArray("{\"1.0.130\":") << ""
                                      << ""
                                      << "";
        QTest::newRow("letters in version")
            << QByteArray(j("{'1.0.abc':{") + l + j("},'../../x':{") + l + "}}") << ""
            << ""
            << "";
        QTest::newRow("missing link") << QByteArray(j("{'1.0.130':{'notes':'n'}}")) << ""
                                      << ""
                                      << "";
        // Found by fuzzing (Qt's parser leaks on it; the choice itself must still be sound).
        QTest::newRow("duplicate keys") << j("{'1.0.130':{'6':'t'},'1.0.130':{'link':'http://x/u'}}") << ""
                                        << "1.0.130"
                                        << "";
        QTest::newRow("entry not object") << QByteArray(j("{'1.0.130':'text'}")) << ""
                                          << ""
                                          << "";
    }
    void choose()
    {
        QFETCH(QByteArray, doc);
        QFETCH(QString, scopes);
        QFETCH(QString, version);
        QFETCH(QString, critical);
        const auto c = chooseUpdate(doc, scopes);
        QCOMPARE(c.version, version);
        QCOMPARE(c.criticalVersion, critical);
    }

    void hugeDocument()
    {
        QByteArray doc = "{";
        for (int i = 0; i < 20000; ++i)
            doc +=
                "\"1.0." + QByteArray::number(i) + "\":{\"link\":\"http://x/" + QByteArray(40, 'p') + "\"},";
        doc += "\"9.9.9\":{\"link\":\"http://x/last\"}}";
        QCOMPARE(chooseUpdate(doc, QString()).version, QStringLiteral("9.9.9"));
    }

    void noServerConfigured()
    {
        AppSettings::setValue(SettingKey::updateServerUrl, QString());
        const int before = server.requests().size();
        QVERIFY(Update::checkForUpdates());
        QCOMPARE(server.requests().size(), before);
        QVERIFY(readFile(log).contains(QStringLiteral("update check skipped")));
    }

    void declinedNonCritical()
    {
        server.setRoute(docPath, j("{'1.0.130':{'link':'http://127.0.0.1:1/x'}}"));
        QVERIFY(Update::checkForUpdates());
        QCOMPARE(prompt->count(QStringLiteral("question")), 1);
        QVERIFY(prompt->asked.first().contains(QStringLiteral("sürümü 1.0.130 bulundu")));
        QVERIFY(readFile(log).contains(QStringLiteral("Dosya alınamadı")));
    }

    void criticalDeclinedEndsStartup()
    {
        server.setRoute(
            docPath,
            j("{'1.0.128':{'link':'http://127.0.0.1:1/a','critical':true},                                     '1.0.130':{'link':'http://127.0.0.1:1/b'}}"));
        QVERIFY(!Update::checkForUpdates());
        QCOMPARE(prompt->count(QStringLiteral("question")), 2);
        QVERIFY(prompt->asked.at(1).contains(QStringLiteral("(KRİTİK) sürümü 1.0.128")));
        QVERIFY(readFile(log).contains(QStringLiteral("KRİTİK Güncelleştirme yapılmadı ")));
    }

    void acceptedPackageGoesToUpdater_data()
    {
        QTest::addColumn<bool>("digestMatches");
        QTest::newRow("digest matches") << true;
        QTest::newRow("digest differs") << false;
    }
    void acceptedPackageGoesToUpdater()
    {
        QFETCH(bool, digestMatches);
        const QString argsFile = env.path(QStringLiteral("updater-args.txt"));
        QFile::remove(argsFile);
        const QString digest = digestMatches ? sha(package) : sha("something else");
        server.setRoute(
            docPath,
            QString::fromUtf8(j("{'1.0.130':{'link':'%1pkg/1.0.130','notes':'Yeni menü','sha256':'%2'}}"))
                .arg(server.baseUrl(), digest.toUpper())
                .toUtf8());
        prompt->answers << true;
        const bool goOn = Update::checkForUpdates();
        const QString pkg = env.path(QStringLiteral("Velkaro-1.0.130"));
        if (digestMatches) {
            QVERIFY(!goOn); // the program ends and leaves the installation to the script
            QTRY_VERIFY(QFile::exists(argsFile));
            QTRY_COMPARE(readFile(argsFile), pkg + QStringLiteral("\nYeni menü\n"));
            QCOMPARE(readFile(pkg).toUtf8(), package);
        } else {
            QVERIFY(goOn);
            QTest::qWait(200);
            QVERIFY(!QFile::exists(argsFile));
            QVERIFY(!QFile::exists(pkg));
            QVERIFY(readFile(log).contains(QStringLiteral("SHA-256 missing or different")));
        }
    }

    void badDocumentsLetStartupContinue_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("logged");
        QTest::newRow("empty object") << QByteArray("{}") << 200 << "update.json dosyası geçersiz yada boş";
        QTest::newRow("invalid json")
            << QByteArray("<html>") << 200 << "update.json dosyası geçersiz yada boş";
        QTest::newRow("server error") << QByteArray("oops") << 500 << "server replied";
    }
    void badDocumentsLetStartupContinue()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, logged);
        server.setRoute(docPath, body, status);
        QVERIFY(Update::checkForUpdates());
        QCOMPARE(prompt->asked.size(), 0);
        QVERIFY2(readFile(log).contains(logged), qPrintable(logged));
    }

    void silentServerTimesOut()
    {
        HttpTestServer::Response silent;
        silent.neverAnswer = true;
        server.setRoute(docPath, silent);
        QElapsedTimer t;
        t.start();
        QVERIFY(Update::checkForUpdates());
        QVERIFY(t.elapsed() >= 9500);
        QVERIFY(t.elapsed() < 15000);
        QVERIFY(readFile(log).contains(QStringLiteral("Güncelleme Sunucusuna Erişilemedi/Cevap Yok")));
    }
};

QTEST_GUILESS_MAIN(TstUpdate)
#include "tst_update.moc"
