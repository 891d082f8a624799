/*
 * Runs Rest calls against a local HttpTestServer whose routes are set once in initTestCase: a
 * small JSON answer, a 100000-byte file, a 404, a route that never answers, and one whose body
 * never ends. Tests check the Answer fields, the requests the server recorded, auth headers,
 * time-outs, whole-body transfers through getBytes and download, and the size and time limits.
 * Tests that stop a transfer wait for the server's open connections to drop to zero, then make
 * another request, to show a stopped transfer does not hold up later ones.
 */
#include "core/rest.h"
#include "support/httptestserver.h"
#include "support/vktestenv.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QNetworkReply>
#include <QtTest>

class TstRest : public QObject
{
    Q_OBJECT
    VkTestEnv env;
    HttpTestServer server;

private slots:
    void initTestCase()
    {
        server.setRoute("/api/items", R"({"ok":true})");
        server.setRoute("/file.bin", QByteArray(100000, 'x'));
        server.setRoute("/missing", "gone", 404);
        HttpTestServer::Response silent;
        // The connection stays open with no reply, for the time-out tests.
        silent.neverAnswer = true;
        server.setRoute("/silent", silent);
        HttpTestServer::Response endless;
        // The body streams without end, for the size-limit tests.
        endless.endless = true;
        server.setRoute("/endless", endless);
    }

    void getAndPost()
    {
        // The last argument is the time-out in milliseconds; nullptr sends no auth.
        Rest::Answer answer = Rest::get(server.baseUrl(), QStringLiteral("api/items"), nullptr, 5000);
        // An Answer tests true whenever a reply arrived; a 404 still counts, with status and error
        // set, as shown below.
        QVERIFY(answer);
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.body, QByteArray(R"({"ok":true})"));
        answer = Rest::post(server.baseUrl(), QStringLiteral("api/items"), nullptr,
                            QJsonDocument(QJsonObject{{"name", "Çay"}}), 5000);
        QVERIFY(answer);
        const auto last = server.requests().last();
        QCOMPARE(last.method, QByteArray("POST"));
        QCOMPARE(QJsonDocument::fromJson(last.body).object().value("name").toString(), QStringLiteral("Çay"));
        // The JSON body goes out as application/json; the server records header names in lower
        // case.
        QCOMPARE(last.headers.value("content-type"), QByteArray("application/json"));
        answer = Rest::get(server.baseUrl(), QStringLiteral("missing"), nullptr, 5000);
        QVERIFY(answer);
        QCOMPARE(answer.status, 404);
        QCOMPARE(answer.error, QNetworkReply::ContentNotFoundError);
    }

    void nullBodyIsNotSent()
    {
        const int before = server.requests().size();
        // A null document makes post fail without sending; the wait gives any stray request time
        // to arrive, and the count stays the same.
        QVERIFY(!Rest::post(server.baseUrl(), QStringLiteral("api/items"), nullptr, QJsonDocument(), 5000));
        QTest::qWait(100);
        QCOMPARE(server.requests().size(), before);
    }

    void authKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QByteArray>("expected");
        // kind 0 sends Basic with the value base64-encoded in the local 8-bit encoding, kind 1
        // sends the value as the cookie under the name the server sees, kind 2 sends it under the
        // given header name.
        QTest::newRow("basic") << 0 << ""
                               << "user:şifre" << QByteArray("authorization")
                               << "Basic " + QString("user:şifre").toLocal8Bit().toBase64();
        QTest::newRow("raw") << 2 << "X-Api-Key"
                             << "k123" << QByteArray("x-api-key") << QByteArray("k123");
        QTest::newRow("cookie") << 1 << ""
                                << "X-DEZ-SESS=abc" << QByteArray("set-cookie")
                                << QByteArray("X-DEZ-SESS=abc");
    }
    void authKinds()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, expected);
        Rest::RestAuth auth{kind, name, value};
        QVERIFY(Rest::get(server.baseUrl(), QStringLiteral("api/items"), &auth, 5000));
        QCOMPARE(server.requests().last().headers.value(header), expected);
    }

    void timeouts()
    {
        // A time-out of 0 makes the call fail, so 0 does not mean no limit.
        QVERIFY(!Rest::get(server.baseUrl(), QStringLiteral("api/items"), nullptr, 0));
        QElapsedTimer t;
        t.start();
        QVERIFY(!Rest::get(server.baseUrl(), QStringLiteral("silent"), nullptr, 300));
        // The 300 ms time-out is kept within margins: at least 250 ms and well under 3 s.
        QVERIFY(t.elapsed() >= 250);
        QVERIFY(t.elapsed() < 3000);
        // The manager is still usable afterwards.
        QVERIFY(Rest::get(server.baseUrl(), QStringLiteral("api/items"), nullptr, 5000));
    }

    void wholeBodyTransfers()
    {
        QByteArray data;
        // User and password become a Basic header, u:p base64-encoded.
        QVERIFY(Rest::getBytes(server.baseUrl() + QStringLiteral("file.bin"), QStringLiteral("u"),
                               QStringLiteral("p"), data));
        QCOMPARE(data.size(), 100000);
        QCOMPARE(server.requests().last().headers.value("authorization"),
                 "Basic " + QByteArray("u:p").toBase64());
        QString error;
        // A 404 makes getBytes fail and fills the optional error text.
        QVERIFY(!Rest::getBytes(server.baseUrl() + QStringLiteral("missing"), QString(), QString(), data,
                                &error));
        QVERIFY(!error.isEmpty());

        const QString file = env.path(QStringLiteral("pkg.bin"));
        // download writes the body to the file; a failed download leaves no file behind.
        QVERIFY(Rest::download(server.baseUrl() + QStringLiteral("file.bin"), QString(), QString(), file));
        QCOMPARE(QFileInfo(file).size(), qint64(100000));
        const QString notThere = env.path(QStringLiteral("notthere.bin"));
        QVERIFY(
            !Rest::download(server.baseUrl() + QStringLiteral("missing"), QString(), QString(), notThere));
        QVERIFY(!QFile::exists(notThere));
        // Built-in content travels the same path.
        QVERIFY(Rest::getBytes(QStringLiteral("qrc:/main/dark.qss"), QString(), QString(), data));
        QVERIFY(data.contains("badgeTextColor"));
    }

    // The answer is cut off at the limit, and its connection is closed: left open, Qt's network
    // thread goes on reading the endless body and, on a loaded machine, the next requests wait
    // behind it.
    void endlessAnswerAborted()
    {
        // The long time-out lets the size limit stop the transfer first, 16777216 bytes when no
        // limits are passed.
        const Rest::Answer answer = Rest::get(server.baseUrl(), QStringLiteral("endless"), nullptr, 20000);
        QVERIFY(answer);
        // Reaching the limit still counts as an answer, with OperationCanceledError and an empty
        // body.
        QCOMPARE(answer.error, QNetworkReply::OperationCanceledError);
        QCOMPARE(answer.errorString, QStringLiteral("more than the limit of 16777216 bytes"));
        QVERIFY(answer.body.isEmpty());
        // Polls until the server sees the connection closed, for up to 3 s.
        QTRY_COMPARE_WITH_TIMEOUT(server.openConnections(), 0, 3000);
        QVERIFY(Rest::get(server.baseUrl(), QStringLiteral("api/items"), nullptr, 5000));
    }

    // Bodies are read while they arrive and stopped at the limit, whether announced or not.
    void limits_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<int>("timeoutMs");
        QTest::addColumn<QString>("error"); // empty: the transfer succeeds
        // 100000 bytes with a limit of 100000 succeeds, so the limit itself is allowed.
        QTest::newRow("exactly the limit") << "file.bin" << qint64(100000) << -1 << "";
        // The announced length already exceeds the limit, so the transfer stops before the body is
        // read.
        QTest::newRow("announced beyond the limit")
            << "file.bin" << qint64(99999) << -1 << "announced 100000 bytes, more than the limit of 99999";
        // With no length announced, the body is counted as it arrives; 1 << 20 is 1048576.
        QTest::newRow("endless body")
            << "endless" << qint64(1 << 20) << -1 << "more than the limit of 1048576 bytes";
        // The 300 ms bound covers the whole transfer, not just the wait for a first byte.
        QTest::newRow("silent server, whole-transfer time-out")
            << "silent" << qint64(1000) << 300 << "no complete answer within 300 ms";
    }
    void limits()
    {
        QFETCH(QString, path);
        QFETCH(qint64, maxBytes);
        QFETCH(int, timeoutMs);
        QFETCH(QString, error);
        // The byte limit and the whole-transfer time-out.
        const Rest::Limits limits{maxBytes, timeoutMs};
        QByteArray data;
        QString got;
        QCOMPARE(Rest::getBytes(server.baseUrl() + path, QString(), QString(), data, &got, limits),
                 error.isEmpty());
        QCOMPARE(got, error);
        // On success data holds the whole body, here exactly maxBytes; on failure it is left
        // empty.
        QCOMPARE(data.size(), error.isEmpty() ? int(maxBytes) : 0);
        const QString file = env.path(QStringLiteral("limited.bin"));
        got.clear();
        QCOMPARE(Rest::download(server.baseUrl() + path, QString(), QString(), file, &got, limits),
                 error.isEmpty());
        QCOMPARE(got, error);
        QCOMPARE(QFile::exists(file), error.isEmpty()); // a stopped download leaves no file behind
        QFile::remove(file);
        QTRY_COMPARE_WITH_TIMEOUT(server.openConnections(), 0, 3000);
    }
};

QTEST_GUILESS_MAIN(TstRest)
#include "tst_rest.moc"
