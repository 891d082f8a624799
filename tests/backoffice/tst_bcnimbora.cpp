/*
 * Exercises the cloud back-office client end to end, against HTTPS test servers on loopback and a
 * fresh SQLite catalogue. Each test points the server's login and menu routes at canned answers.
 * It then drives a BcNimbora through login and then importMenu, and checks the session cookie it
 * sends, the host it calls, the rows it stores and the message it throws. init restores the
 * default routes before every test and data row, so a test that rewires a route leaves the next
 * one unaffected. keyNeverLogged reads the log that all earlier tests wrote, so it depends on Qt
 * running test functions in declaration order.
 */
#include "backoffice/backofficefactory.h"
#include "backoffice/bcnimbora.h"
#include "core/appsettings.h"
#include "core/vkexception.h"
#include "repository/rpbasesql.h"
#include "support/dbfixture.h"
#include "support/httptestserver.h"
#include "support/scriptedprompt.h"
#include "support/vktestenv.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QtTest>

// The cloud client against our own stand-in of the cloud API: HTTPS on loopback with a certificate the
// test trusts, so peers are verified as in the field.
class TstBcNimbora : public QObject
{
    Q_OBJECT
    VkTestEnv env;
    // The log file started in initTestCase; keyNeverLogged scans it after every other test has
    // written to it.
    QString logPath;
    HttpTestServer server{true};
    // A second server, reached only through the host named in a login answer, to show that the
    // client follows that host.
    HttpTestServer other{true};
    QString conn;
    // Owns the repository on the fresh database; each BcNimbora borrows it through get(), and
    // cleanupTestCase releases it.
    std::unique_ptr<RPBaseSql> repo;

    static constexpr const char email[] = "kasa@lokanta.example";
    static constexpr const char key[] = "s3cr3t-KEY+42";
    static QByteArray loginPath()
    {
        // The exact query the client must send: the at sign and the plus sign in the credentials
        // arrive percent-encoded, so a client that leaves them raw does not match this route.
        return "/api/pos/login?email=kasa%40lokanta.example&apikey=s3cr3t-KEY%2B42";
    }
    static QByteArray menu()
    {
        // Written with single quotes for readability, then swapped to double quotes: one category,
        // one group and two products priced 120.5 and 15.
        return QByteArray("[{'i':'c1','n':'Yemek','groups':[{'i':'g1','n':'Ana','products':["
                          "{'i':'100','n':'Köfte','p':120.5,'v':10,'un':'Adet'},"
                          "{'i':'101','n':'Ayran','p':15,'v':10,'un':'Adet'}]}]}]")
            .replace('\'', '"');
    }
    // A login answer that names the given API host; changedAt defaults to a timestamp with
    // milliseconds, and an empty string covers a store that sends none.
    QByteArray loginAnswer(const QString& api, const char* changedAt = "2026-03-01T10:20:30.456") const
    {
        QJsonObject o{{"tenantId", 42},         {"api", api},        {"type", 1},     {"company", "Lokanta"},
                      {"changedAt", changedAt}, {"store", "Merkez"}, {"qr", "menu-1"}};
        return QJsonDocument(o).toJson(QJsonDocument::Compact);
    }
    // Gives host:port, the form the login answer's api field carries; passing localhost instead of
    // the loopback address makes the client's base URL differ from the configured one.
    QString apiHost(const HttpTestServer& s, const char* host = "127.0.0.1") const
    {
        return QStringLiteral("%1:%2").arg(QLatin1String(host)).arg(s.port());
    }
    static HttpTestServer::Response withCookie(const QByteArray& body, const QByteArray& session)
    {
        HttpTestServer::Response r;
        r.body = body;
        // An empty session leaves the answer without Set-Cookie, which the tests use to check that
        // the client drops its session header.
        if (!session.isEmpty())
            r.headers = "Set-Cookie: X-DEZ-SESS=" + session + "; Path=/; HttpOnly\r\n";
        return r;
    }
    int products() const
    {
        // Passing false asks Qt not to open the connection here; the count relies on it being open
        // since initTestCase.
        QSqlQuery q(QSqlDatabase::database(conn, false));
        q.exec(QStringLiteral("select count(*) from POS_PRODUCT"));
        // Returns -1 when the query yields no row, a value that no check in the file accepts as a
        // count.
        return q.next() ? q.value(0).toInt() : -1;
    }
    void serveDefaults()
    {
        // The login answer sets session S1 and names this same server as API host; the menu answer
        // sets S2.
        server.setRoute(loginPath(), withCookie(loginAnswer(apiHost(server)), "S1"));
        server.setRoute("/api/satis/menu", withCookie(menu(), "S2"));
    }

private slots:
    void initTestCase()
    {
        ScriptedPrompt::install();
        logPath = env.startLog(0);
        // Trusting the test certificate before any client is built lets the client verify its
        // peers instead of skipping the check.
        HttpTestServer::trustTls();
        // The configured URL is used for login; later requests go to the host the login answer
        // names.
        AppSettings::setValue(SettingKey::nmbApiUrl, QString(server.baseUrl() + QStringLiteral("api")));
        conn = DbFixture::openFresh(QStringLiteral("sqlite"), env.dir());
        repo = std::make_unique<RPBaseSql>(conn);
        // The schema is created and committed once, so a failure row's rollback returns to a
        // catalogue that holds the seeded products.
        repo->createSchema();
        repo->commit(true);
    }
    // Runs before each test and before each failures row, undoing routes that the previous one
    // rewired.
    void init() { serveDefaults(); }

    void loginThenMenuImport()
    {
        BcNimbora nb(repo.get());
        QVERIFY(!nb.isConnected());
        nb.login(QLatin1String(email), QLatin1String(key));
        QVERIFY(nb.isConnected());
        QCOMPARE(nb.tenantId(), 42);
        QCOMPARE(nb.storeName(), QStringLiteral("Merkez"));
        QCOMPARE(nb.productsChangedAt(), QDateTime(QDate(2026, 3, 1), QTime(10, 20, 30, 456)));
        QCOMPARE(nb.sessionHeader(), QStringLiteral("X-DEZ-SESS=S1"));
        // The menu request carries S1, the cookie from login, not the S2 that its own answer sets.
        nb.importMenu();
        // The session of each answer replaces the one before.
        QCOMPARE(nb.sessionHeader(), QStringLiteral("X-DEZ-SESS=S2"));
        const auto req = server.requests().last();
        QCOMPARE(req.path, QByteArray("/api/satis/menu"));
        QCOMPARE(req.headers.value("cookie"), QByteArray("X-DEZ-SESS=S1"));
        const QJsonObject ask = QJsonDocument::fromJson(req.body).object();
        QCOMPARE(ask.value("tn").toInt(), 42);
        QCOMPARE(ask.value("q").toString(), QStringLiteral("menu-1"));
        QCOMPARE(ask.value("ip").toBool(), true);
        QCOMPARE(products(), 2);
        QSqlQuery q(QSqlDatabase::database(conn, false));
        q.exec(QStringLiteral("select price from POS_PRODUCT where barcode='100'"));
        QVERIFY(q.next());
        // Prices are stored in hundredths: 120.5 becomes 12050.
        QCOMPARE(q.value(0).toInt(), 12050);
        nb.importUsers(); // users stay as they are
    }

    // The login names the API host; the menu goes there, not to the address the login used.
    void menuGoesToTheHostTheLoginNames()
    {
        server.setRoute(loginPath(), withCookie(loginAnswer(apiHost(other, "localhost")), "S1"));
        other.setRoute("/api/satis/menu", withCookie(menu(), QByteArray()));
        BcNimbora nb(repo.get());
        nb.login(QLatin1String(email), QLatin1String(key));
        QCOMPARE(nb.apiBaseUrl(), QStringLiteral("https://localhost:%1/api").arg(other.port()));
        const int before = server.requests().size();
        nb.importMenu();
        // The first server sees no new request, which shows the menu call went to the other
        // server.
        QCOMPARE(server.requests().size(), before);
        QCOMPARE(other.requests().last().path, QByteArray("/api/satis/menu"));
        // No cookie in the answer: no session header any more.
        QCOMPARE(nb.sessionHeader(), QString());
    }

    void emptyChangedAtStillConnects()
    {
        // An empty changedAt and no cookie: login must still succeed, leaving no session header.
        server.setRoute(loginPath(), withCookie(loginAnswer(apiHost(server), ""), QByteArray()));
        BcNimbora nb(repo.get());
        nb.login(QLatin1String(email), QLatin1String(key));
        QVERIFY(nb.isConnected());
        QCOMPARE(nb.sessionHeader(), QString());
        nb.importMenu();
        QVERIFY(!server.requests().last().headers.contains("cookie"));
    }

    void failures_data()
    {
        QTest::addColumn<bool>("atLogin");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QString>("message");
        const QString any; // the reply's own error text
        // Silent rows make the server hold the request without answering, so the client's no-reply
        // path runs.
        QTest::newRow("login no reply")
            << true << 200 << QByteArray() << true << "Nimbora den cevap alınamadı";
        QTest::newRow("login refused") << true << 401 << QByteArray("{}") << false << any;
        QTest::newRow("login empty") << true << 200 << QByteArray() << false
                                     << "Nimbora den boş cevap alındı";
        QTest::newRow("login not json")
            << true << 200 << QByteArray("<html>") << false << "Nimbora login answer is not readable";
        QTest::newRow("login lacks keys") << true << 200 << QByteArray("{\"tenantId\":1}") << false
                                          << "Nimbora login answer lacks the store details";
        // An api value carrying a path and a query is not a bare host, and it is refused just like
        // a missing one.
        QTest::newRow("login api not a host")
            << true << 200 << QByteArray("{\"tenantId\":1,\"api\":\"evil.example/x?\",\"qr\":\"m\"}") << false
            << "Nimbora login answer lacks the store details";
        QTest::newRow("menu no reply")
            << false << 200 << QByteArray() << true << "Nimbora den boş cevap alınamadı";
        QTest::newRow("menu refused") << false << 403 << QByteArray("{}") << false << any;
        QTest::newRow("menu empty") << false << 200 << QByteArray() << false
                                    << "Nimbora den boş cevap alındı";
        QTest::newRow("menu not json") << false << 200 << QByteArray("[{") << false << "Error parsing json";
        QTest::newRow("menu not a list")
            << false << 200 << QByteArray("{\"a\":1}") << false << "Nimbora sent no menu";
        // The only product has a number where its name should be, so nothing can be stored and the
        // import must throw rather than store an empty catalogue.
        QTest::newRow("menu records all bad")
            << false << 200 << QByteArray("[{\"groups\":[{\"products\":[{\"i\":\"1\",\"n\":7}]}]}]") << false
            << "The back office sent no product that can be stored";
    }
    void failures()
    {
        QFETCH(bool, atLogin);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, silent);
        QFETCH(QString, message);
        // A first client fills the catalogue with two products, so the test can show that a failed
        // import leaves them untouched.
        BcNimbora seed(repo.get());
        seed.login(QLatin1String(email), QLatin1String(key));
        seed.importMenu();
        QCOMPARE(products(), 2);

        HttpTestServer::Response r;
        r.status = status;
        r.body = body;
        r.neverAnswer = silent;
        // Only the route under test fails; the other route keeps the default set by init.
        server.setRoute(atLogin ? loginPath() : QByteArray("/api/satis/menu"), r);
        BcNimbora nb(repo.get());
        QString thrown;
        try {
            nb.login(QLatin1String(email), QLatin1String(key));
            // A login row must throw at login; reaching this line fails the row.
            QVERIFY(!atLogin);
            nb.importMenu();
        } catch (const VkException& e) {
            thrown = e.message;
        }
        QVERIFY(!thrown.isEmpty());
        // An empty message: the reply's own error text, whatever Qt calls it.
        if (!message.isEmpty())
            QVERIFY2(thrown.startsWith(message), qPrintable(thrown));
        // No error message may echo the API key.
        QVERIFY2(!thrown.contains(QLatin1String("s3cr3t")), qPrintable(thrown));
        if (atLogin)
            QVERIFY(!nb.isConnected());
        // Discards whatever the failed import wrote before the count is checked.
        repo->rollback();
        QCOMPARE(products(), 2); // the catalogue as it was
    }

    void factoryLogsIn()
    {
        AppSettings::setValue(SettingKey::nmb_email, QLatin1String(email));
        AppSettings::setValue(SettingKey::nmb_api_key, QLatin1String(key));
        // openBackOffice logs in with the credentials from settings and returns a connected
        // client.
        auto* bo = dynamic_cast<BcNimbora*>(BackOffice::openBackOffice(BackOfficeType::Cloud));
        QVERIFY(bo);
        QVERIFY(bo->isConnected());
        AppSettings::setValue(SettingKey::nmb_api_key, QStringLiteral("wrong"));
        // With a wrong key, the login path no longer matches the served route, so opening throws
        // and leaves no current back office.
        QVERIFY_EXCEPTION_THROWN(BackOffice::openBackOffice(BackOfficeType::Cloud), VkException);
        QVERIFY(!BackOffice::current());
    }

    // After logins, imports and failures the key is nowhere in the log.
    void keyNeverLogged()
    {
        // A non-empty log shows that the earlier tests did write to it, which gives the absence
        // check below its meaning.
        QVERIFY(!readFile(logPath).isEmpty());
        QVERIFY(!readFile(logPath).contains(QLatin1String("s3cr3t")));
    }

    void cleanupTestCase()
    {
        // Closes the back office that factoryLogsIn left open, before the repository is released.
        BackOffice::closeBackOffice();
        repo.reset();
    }
};

// Runs without a GUI application; the included moc file supplies the Q_OBJECT code for the class
// above.
QTEST_GUILESS_MAIN(TstBcNimbora)
#include "tst_bcnimbora.moc"
