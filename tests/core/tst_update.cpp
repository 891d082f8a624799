/*
 * Tests the update check against a local HTTP test server. It covers version parsing, choosing an
 * entry from a JSON document, signature checks on that document, the prompts, the download with
 * its digest check and size limit, and the hand-over to an updater script. initTestCase starts the
 * log, writes a fake updater that records its arguments, installs the test signing key and sets a
 * short request timeout. init installs a fresh ScriptedPrompt and resets the update settings
 * before every slot. Most slots then serve a signed document, call Update::checkForUpdates and
 * inspect the prompt record, the server's request list and the log.
 */
#include "core/appsettings.h"
#include "core/rest.h"
#include "core/updatecheck.h"
#include "support/httptestserver.h"
#include "support/scriptedprompt.h"
#include "support/testsigner.h"
#include "support/vktestenv.h"
#include "vkversion.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QtTest>

using Update::chooseUpdate;

// JSON written with single quotes keeps the test tables readable.
static QByteArray j(const char* text)
{
    // j("{'a':1}") gives {"a":1}. Every single quote is replaced, so a value written this way
    // cannot contain a literal single quote.
    return QByteArray(text).replace('\'', '"');
}

// This program's version moved by `delta` patch steps, so the tables follow the project version.
static QString ver(int delta)
{
    // The version is packed three digits per part, moved by delta, then split again, so a delta
    // carries across parts. For 1.2.0, n is 1002000, ver(-1) is 1.1.999 and ver(3) is 1.2.3.
    const qint64 n = qint64(VK_VERSION_MAJOR) * 1000000 + VK_VERSION_MINOR * 1000 + VK_VERSION_PATCH + delta;
    return QStringLiteral("%1.%2.%3").arg(n / 1000000).arg(n / 1000 % 1000).arg(n % 1000);
}

static QByteArray sha(const QByteArray& data)
{
    // Lower-case hex, the form written into sha256 fields; some tests upper-case it to check that
    // case is ignored.
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

class TstUpdate : public QObject
{
    Q_OBJECT
    VkTestEnv env;
    HttpTestServer server;
    TestSigner signer;
    // Path of the log started in initTestCase. Slots search the whole file, so lines from earlier
    // slots are visible too, unless a slot reads only what it added.
    QString log;
    // init replaces this before every slot. Slots queue answers on it, and asked records each
    // question's text in order.
    ScriptedPrompt* prompt = nullptr;
    // The document path under the server's base URL; its signature is served at the same path plus
    // .sig.
    const QByteArray docPath = "/linux/x64/script/update.json";
    // Entries that must install carry the SHA-256 of exactly these bytes.
    const QByteArray package = "#!/bin/sh\necho new version\n";

    // An entry that can be installed: a link and the digest of the package.
    static QByteArray entry(const QString& version, const QString& link, const QByteArray& digest,
                            const char* more = "")
    {
        // Produces 'version':{'link':...,'sha256':...} with more pasted inside the object. For
        // example, more = ",'critical':true" adds a critical flag.
        return QString::fromUtf8(j("'%1':{'link':'%2','sha256':'%3'%4}"))
            .arg(version, link, QString::fromLatin1(digest), QString::fromUtf8(j(more)))
            .toUtf8();
    }
    static QByteArray anyEntry(const QString& version, const char* more = "")
    {
        // 64 'a' characters give a digest of full length that matches no served package. Such
        // entries can be chosen but never installed.
        return entry(version, QStringLiteral("http://x/p"), QByteArray(64, 'a'), more);
    }

    static QByteArray doc(std::initializer_list<QByteArray> entries)
    {
        // All entries go into one object keyed by version; an empty list gives {}.
        return QByteArray("{" + QByteArrayList(entries).join(',') + "}");
    }

    void serveSigned(const QByteArray& document)
    {
        server.setRoute(docPath, document);
        // The signature is made over the exact bytes served. Changing the document route later
        // without a new .sig makes verification fail.
        server.setRoute(docPath + ".sig", signer.signatureFile(document));
    }

private slots:
    void initTestCase()
    {
        QDir::setCurrent(env.dir());
        log = env.startLog(0, QStringLiteral("update.log"));
        server.setRoute("/pkg/new", package);
        const QString script = env.path(QStringLiteral("updater.sh"));
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The fake updater writes each argument on its own line to updater-args.txt next to
        // itself, which acceptedPackageGoesToUpdater reads back.
        f.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/updater-args.txt\"\n");
        f.close();
        // Owner execute is needed so the script can be run directly.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Update::setUpdaterScriptPath(script);
        Update::setSigningKey(signer.publicKey());
        // 300 ms keeps silentServerTimesOut short. downloadsStopAtTheirLimit raises the timeout
        // and sets it back.
        Update::setRequestTimeoutMs(300);
    }

    void init()
    {
        prompt = ScriptedPrompt::install();
        // Every slot starts with this server, no local scope, plain http allowed and the package
        // limit at its default, whatever the previous slot changed.
        AppSettings::setValue(SettingKey::updateServerUrl, server.baseUrl());
        AppSettings::setValue(SettingKey::updateScope, QString());
        // The test server speaks plain http, as a lab server may.
        AppSettings::setValue(SettingKey::updateAllowPlainHttp, QStringLiteral("true"));
        AppSettings::remove(SettingKey::updatePackageLimitMB);
    }

    void versionNumbers_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<qint64>("number");
        QTest::newRow("this program")
            << QStringLiteral(VK_VERSION)
            << (qint64(VK_VERSION_MAJOR) * 1000000 + VK_VERSION_MINOR * 1000 + VK_VERSION_PATCH) * 1000;
        // 1.1.0 packs as 1,001,000,000.
        QTest::newRow("1.1.0") << "1.1.0" << qint64(1001000000);
        // A missing part counts as 0: the first part is always the highest step.
        QTest::newRow("two parts") << "2.0" << qint64(2000000000);
        QTest::newRow("one part") << "3" << qint64(3000000000);
        QTest::newRow("four parts") << "1.2.3.4" << qint64(1002003004);
        // Parts of 1000 and more would overlap the next part: "1.0.1000" must not equal "1.1.0".
        QTest::newRow("part of 1000") << "1.0.1000" << qint64(-1);
        QTest::newRow("part of 999999") << "1.0.999999" << qint64(-1);
        QTest::newRow("empty part") << "1..2" << qint64(-1);
        QTest::newRow("letters") << "1.0.abc" << qint64(-1);
        QTest::newRow("five parts") << "1.2.3.4.5" << qint64(-1);
        QTest::newRow("path") << "../../x" << qint64(-1);
        QTest::newRow("empty") << "" << qint64(-1);
        // Together with the next row, this shows that only plain ASCII digits with nothing
        // trailing are read; anything else gives -1.
        QTest::newRow("line end") << "1.0.130\n" << qint64(-1);
        QTest::newRow("arabic-indic digits") << QString::fromUtf8("1.0.\u0661\u0663\u0660") << qint64(-1);
    }
    void versionNumbers()
    {
        QFETCH(QString, version);
        QFETCH(qint64, number);
        QCOMPARE(Update::versionNumber(version), number);
    }

    void choose_data()
    {
        QTest::addColumn<QByteArray>("doc");
        QTest::addColumn<QString>("scopes");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("critical");
        // Rows give the expected latest and critical versions, empty when nothing qualifies.
        // ver(0) equals this program, so it is not newer.
        QTest::newRow("nothing newer") << doc({anyEntry(ver(-1)), anyEntry(ver(0))}) << ""
                                       << ""
                                       << "";
        // A critical entry older than the latest is still reported separately, so both offers can
        // be made.
        QTest::newRow("critical then newer")
            << doc({anyEntry(ver(1), ",'critical':true"), anyEntry(ver(3))}) << "" << ver(3) << ver(1);
        // Written with fewer parts, a newer major version is still newer than this program.
        QTest::newRow("next major, two parts")
            << doc({anyEntry(QStringLiteral("%1.0").arg(VK_VERSION_MAJOR + 1))}) << ""
            << QStringLiteral("%1.0").arg(VK_VERSION_MAJOR + 1) << "";
        // A two-part form of this program's version packs to the same number, because a missing
        // part counts as 0. It is therefore not offered.
        QTest::newRow("this version, two parts")
            << doc({anyEntry(QStringLiteral("%1.%2").arg(VK_VERSION_MAJOR).arg(VK_VERSION_MINOR))}) << ""
            << ""
            << "";
        // Scopes are comma-separated and matched whole: local "x,lab" shares lab with the entry's
        // "beta,lab".
        QTest::newRow("scope matches")
            << doc({anyEntry(ver(13), ",'scope':'beta,lab'")}) << "x,lab" << ver(13) << "";
        // "labx" equals neither beta nor lab, so nothing is chosen.
        QTest::newRow("scope differs") << doc({anyEntry(ver(13), ",'scope':'beta,lab'")}) << "labx"
                                       << ""
                                       << "";
        // An entry that carries a scope is skipped when no scope is set locally.
        QTest::newRow("scope absent locally") << doc({anyEntry(ver(13), ",'scope':'beta'")}) << ""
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
        QTest::newRow("letters in version") << doc({anyEntry("1.0.abc"), anyEntry("../../x")}) << ""
                                            << ""
                                            << "";
        // Packed, these would read as newer than this program.
        QTest::newRow("part of 1000") << doc({anyEntry("1.0.1000"), anyEntry("1.0.999999")}) << ""
                                      << ""
                                      << "";
        // An entry with no link is not chosen, even though 9.0.0 is newer.
        QTest::newRow("missing link")
            << QByteArray(j("{'9.0.0':{'notes':'n','sha256':'") + QByteArray(64, 'a') + j("'}}")) << ""
            << ""
            << "";
        // Nothing could be installed from these, so nobody is asked.
        QTest::newRow("missing digest") << QByteArray(j("{'9.0.0':{'link':'http://x/p'}}")) << ""
                                        << ""
                                        << "";
        QTest::newRow("short digest") << doc({entry("9.0.0", "http://x/p", "abc123")}) << ""
                                      << ""
                                      << "";
        // Found by fuzzing (Qt's parser leaks on it; the choice itself must still be sound).
        QTest::newRow("duplicate keys")
            << QByteArray(j("{'9.0.0':{'6':'t'},") + anyEntry("9.0.0") + "}") << ""
            << "9.0.0"
            << "";
        QTest::newRow("entry not object") << QByteArray(j("{'9.0.0':'text'}")) << ""
                                          << ""
                                          << "";
    }
    // Versions are compared part by part whatever the number of parts they are written with.
    void versionsOfOtherLengths_data()
    {
        QTest::addColumn<QString>("older");
        QTest::addColumn<QString>("newer");
        QTest::newRow("2.0 after 1.1.0") << "1.1.0"
                                         << "2.0";
        QTest::newRow("1.1 after 1.0.127") << "1.0.127"
                                           << "1.1";
        QTest::newRow("1.0.127.1 after 1.0.127") << "1.0.127"
                                                 << "1.0.127.1";
        QTest::newRow("10.0 after 9.999.999") << "9.999.999"
                                              << "10.0";
    }
    void versionsOfOtherLengths()
    {
        QFETCH(QString, older);
        QFETCH(QString, newer);
        // The check is that the older string gives a strictly smaller number, whatever each
        // string's part count.
        QVERIFY(Update::versionNumber(older) < Update::versionNumber(newer));
        // Appending .0 is tried only below four parts; a fifth part would make the string refused.
        if (newer.count(QLatin1Char('.')) < 3) // a trailing ".0" changes nothing
            QCOMPARE(Update::versionNumber(newer + QStringLiteral(".0")), Update::versionNumber(newer));
    }

    void choose()
    {
        QFETCH(QByteArray, doc);
        QFETCH(QString, scopes);
        QFETCH(QString, version);
        QFETCH(QString, critical);
        // Only the version fields are compared, and an empty version means nothing was chosen.
        const auto c = chooseUpdate(doc, scopes);
        QCOMPARE(c.latest.version, version);
        QCOMPARE(c.critical.version, critical);
    }

    void hugeDocument()
    {
        QByteArray doc = "{";
        // The loop writes 20000 entries from 1.0.0 to 1.19.999, and 9.9.9 comes last. This checks
        // that a large document is read to its end.
        for (int i = 0; i < 20000; ++i)
            doc += anyEntry(QStringLiteral("1.%1.%2").arg(i / 1000).arg(i % 1000)) + ',';
        doc += anyEntry(QStringLiteral("9.9.9")) + '}';
        QCOMPARE(chooseUpdate(doc, QString()).latest.version, QStringLiteral("9.9.9"));
    }

    void noServerConfigured()
    {
        AppSettings::setValue(SettingKey::updateServerUrl, QString());
        // Comparing request counts before and after shows that nothing reached the server when no
        // URL is set.
        const int before = server.requests().size();
        QVERIFY(Update::checkForUpdates());
        QCOMPARE(server.requests().size(), before);
        QVERIFY(readFile(log).contains(QStringLiteral("update check skipped")));
    }

    // Declining an offer: the first row starts normally, the second ends start-up.
    void declined_data()
    {
        QTest::addColumn<QByteArray>("doc");
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QString>("logged");
        QTest::newRow("non-critical")
            << doc({anyEntry(ver(3))}) << true << QStringList{QStringLiteral("sürümü %1 bulundu").arg(ver(3))}
            << "Güncelleştirme istenmedi ";
        // No answers are queued. The rows expect the newer offer to be asked first and then the
        // critical one, and declining the critical one makes checkForUpdates return false.
        QTest::newRow("critical") << doc({anyEntry(ver(1), ",'critical':true"), anyEntry(ver(3))}) << false
                                  << QStringList{QStringLiteral("sürümü %1 bulundu").arg(ver(3)),
                                                 QStringLiteral("(KRİTİK) sürümü %1 bulundu").arg(ver(1))}
                                  << "KRİTİK Güncelleştirme yapılmadı ";
    }
    void declined()
    {
        QFETCH(QByteArray, doc);
        QFETCH(bool, goesOn);
        QFETCH(QStringList, questions);
        QFETCH(QString, logged);
        serveSigned(doc);
        QCOMPARE(Update::checkForUpdates(), goesOn);
        QCOMPARE(prompt->count(QStringLiteral("question")), questions.size());
        for (int i = 0; i < questions.size(); ++i) {
            QVERIFY2(prompt->asked.at(i).contains(questions.at(i)), qPrintable(prompt->asked.at(i)));
            // Every question must also show the running version.
            QVERIFY(prompt->asked.at(i).contains(QStringLiteral("Mevcut Sürüm " VK_VERSION)));
        }
        QVERIFY(readFile(log).contains(logged));
    }

    // Starting without installing anything is the everyday case, not an error: only a real failure
    // (an unreachable server, a refused document or package) writes an ERROR line.
    void nothingInstalledIsNoError_data()
    {
        QTest::addColumn<QByteArray>("doc");
        QTest::addColumn<bool>("answer");
        QTest::newRow("nothing newer") << doc({anyEntry(ver(0))}) << false;
        QTest::newRow("offer declined") << doc({anyEntry(ver(3))}) << false;
    }
    void nothingInstalledIsNoError()
    {
        QFETCH(QByteArray, doc);
        QFETCH(bool, answer);
        serveSigned(doc);
        prompt->answers << answer;
        // Measuring the log first means only the lines written by this check are searched.
        const int before = readFile(log).size();
        QVERIFY(Update::checkForUpdates());
        const QString written = readFile(log).mid(before);
        QVERIFY2(!written.contains(QLatin1String("ERROR")), qPrintable(written));
        // The message that nothing was installed must be written at INFO level, never as ERROR.
        QVERIFY2(written.contains(QStringLiteral("INFO  ")) &&
                     written.contains(QStringLiteral("Güncelleştirme yapılmadı")),
                 qPrintable(written));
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
        // A mismatch is made with the digest of other bytes. Upper-casing the digest also checks
        // that its case is ignored.
        const QByteArray digest = digestMatches ? sha(package) : sha("something else");
        serveSigned(doc({entry(ver(3), server.baseUrl() + QStringLiteral("pkg/new"), digest.toUpper(),
                               ",'notes':'Yeni menü'")}));
        prompt->answers << true;
        const bool goOn = Update::checkForUpdates();
        // The downloaded package is expected in the scratch folder, under a name ending in the
        // offered version.
        const QString pkg = env.path(QStringLiteral("Velkaro-") + ver(3));
        if (digestMatches) {
            QVERIFY(!goOn); // the program ends and leaves the installation to the script
            // QTRY_ waits because the updater may still be running after checkForUpdates returns.
            QTRY_VERIFY(QFile::exists(argsFile));
            // The signed document travels with the package, so the root side can check it again.
            const QString document = pkg + QStringLiteral(".json");
            // Four arguments are expected, one per line: the package path, the entry's notes, the
            // saved document and its .sig file.
            QTRY_COMPARE(readFile(argsFile), pkg + QStringLiteral("\nYeni menü\n") + document +
                                                 QLatin1Char('\n') + document + QStringLiteral(".sig\n"));
            QCOMPARE(readFile(pkg).toUtf8(), package);
            QString why;
            // The saved document and signature must verify against the saved package and name the
            // offered version, as the updater's root side will check.
            QCOMPARE(Update::verifiedPackageVersion(readFile(document).toUtf8(),
                                                    readFile(document + QStringLiteral(".sig")).toUtf8(), pkg,
                                                    &why),
                     ver(3));
        } else {
            QVERIFY(goOn);
            // The wait gives a wrongly started updater time to write its file before the absence
            // checks.
            QTest::qWait(200);
            QVERIFY(!QFile::exists(argsFile));
            QVERIFY(!QFile::exists(pkg));
            QVERIFY(readFile(log).contains(QStringLiteral("SHA-256 missing or different")));
        }
    }

    // Whoever can change update.json names the package and its digest: only a document signed with
    // the release key is read. Each row is refused before anyone is asked.
    void unsignedDocumentsRefused_data()
    {
        QTest::addColumn<QByteArray>("signature"); // empty: no signature file on the server
        QTest::addColumn<QString>("logged");
        const QByteArray document = doc({anyEntry(ver(3))});
        TestSigner stranger;
        // The signature is decoded, one bit of byte 10 is flipped, and it is re-encoded for the
        // one-bit row.
        QByteArray flipped = QByteArray::fromBase64(signer.signatureFile(document));
        flipped[10] = char(flipped[10] ^ 1);
        QTest::newRow("no signature") << QByteArray() << "no signature";
        QTest::newRow("another document")
            << signer.signatureFile(document + ' ') << "signature does not verify";
        QTest::newRow("another key") << stranger.signatureFile(document) << "signature does not verify";
        QTest::newRow("one bit changed") << flipped.toBase64() << "signature does not verify";
        QTest::newRow("not base64") << QByteArray(88, '!') << "signature does not verify";
        QTest::newRow("raw bytes") << QByteArray::fromBase64(signer.signatureFile(document))
                                   << "signature does not verify";
        // A signature file this large is expected to be logged like a missing one.
        QTest::newRow("too long") << QByteArray(4096, 'A') << "no signature";
    }
    void unsignedDocumentsRefused()
    {
        QFETCH(QByteArray, signature);
        QFETCH(QString, logged);
        const QByteArray document = doc({anyEntry(ver(3))});
        server.setRoute(docPath, document);
        // An empty signature column serves a 404 for .sig instead of an empty body.
        if (signature.isEmpty())
            server.setRoute(docPath + ".sig", "not found", 404);
        else
            server.setRoute(docPath + ".sig", signature);
        QVERIFY(Update::checkForUpdates());
        // The refusal happens before any prompt, so no question is recorded.
        QCOMPARE(prompt->asked.size(), 0);
        QVERIFY(readFile(log).contains(QStringLiteral("update.json refused: ") + logged));
    }

    // The shipped key is not the test key, and the signing tool's output is what the program reads.
    void signingTool()
    {
        const QByteArray document = doc({anyEntry(ver(3))});
        Update::useBuiltInSigningKey();
        // The built-in key must reject a signature made with the test key; the test key is
        // installed again right after.
        QVERIFY(!Update::documentSigned(document, signer.signatureFile(document)));
        Update::setSigningKey(signer.publicKey());
        QVERIFY(Update::documentSigned(document, signer.signatureFile(document)));

        const QString tool = QStringLiteral(VK_SOURCE_DIR "tools/sign-update.sh");
        // Outside the work tree: the tool refuses to make a private key inside one.
        QTemporaryDir keyDir;
        const QString key = keyDir.filePath(QStringLiteral("keys/release.pem"));
        const QString docFile = env.path(QStringLiteral("update.json"));
        QFile f(docFile);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(document);
        f.close();
        QProcess p;
        // new-key prints the public key as base64 on standard output, which is decoded below.
        p.start(QStringLiteral("bash"), {tool, QStringLiteral("new-key"), key});
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitCode(), 0);
        // 0x0077 covers Qt's group and other bits, so the private key must be readable and
        // writable by its owner alone.
        QCOMPARE(QFile::permissions(key) & 0x0077, QFile::Permissions());
        const QByteArray publicKey = QByteArray::fromBase64(p.readAllStandardOutput().trimmed());
        QCOMPARE(publicKey.size(), 32);
        p.start(QStringLiteral("bash"), {tool, QStringLiteral("sign"), key, docFile});
        QVERIFY(p.waitForFinished(20000));
        QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
        // Results are stored and the test key is restored before the QVERIFYs, so a failing check
        // cannot leave the tool's key installed for later slots.
        Update::setSigningKey(publicKey);
        const QByteArray sig = readFile(docFile + QStringLiteral(".sig")).toUtf8();
        const bool toolSigned = Update::documentSigned(document, sig);
        const bool changedRefused = !Update::documentSigned(document + ' ', sig);
        Update::setSigningKey(signer.publicKey());
        QVERIFY(toolSigned);
        QVERIFY(changedRefused);
    }

    // A build configured without a public key has no key to check against: it asks no server and
    // offers nothing, and says why in the log.
    void buildWithoutKeyRefusesEveryUpdate()
    {
        serveSigned(doc({anyEntry(ver(3))}));
        // With an empty key, the check is expected to end before any request, and
        // verifiedPackageVersion is expected to return an empty version.
        Update::setSigningKey(QByteArray());
        const int before = server.requests().size();
        const bool goOn = Update::checkForUpdates();
        const QString version =
            Update::verifiedPackageVersion("{}", signer.signatureFile("{}"), QString(), nullptr);
        // The test key is restored before the checks, as in signingTool.
        Update::setSigningKey(signer.publicKey());
        QVERIFY(goOn);
        QCOMPARE(server.requests().size(), before);
        QCOMPARE(prompt->asked.size(), 0);
        QVERIFY(version.isEmpty());
        QVERIFY(
            readFile(log).contains(QStringLiteral("Updates refused: this build has no update signing key")));
    }

    // What the updater's root side asks before installing: the signed document must name the very
    // package it was given under a version newer than the installed program.
    void packageVerifiedAgainstTheDocument_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<bool>("signedByUs");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("refusal");
        const QByteArray digest = sha(package);
        const QString link = QStringLiteral("https://x/p");
        QTest::newRow("newer entry names it")
            << doc({anyEntry(ver(2)), entry(ver(5), link, digest)}) << true << ver(5) << "";
        QTest::newRow("digest in capitals")
            << doc({entry(ver(5), link, digest.toUpper())}) << true << ver(5) << "";
        // An old signed document must not take the till back to a version with known faults.
        QTest::newRow("only this version names it")
            << doc({entry(ver(0), link, digest), anyEntry(ver(5))}) << true << ""
            << "no entry newer";
        // The only newer entry carries a digest that does not match the file.
        QTest::newRow("another package") << doc({anyEntry(ver(5))}) << true << ""
                                         << "no entry newer";
        // A stranger's signature must be reported through why, naming the failed signature check.
        QTest::newRow("signed by a stranger") << doc({entry(ver(5), link, digest)}) << false << ""
                                              << "signature does not verify";
    }
    void packageVerifiedAgainstTheDocument()
    {
        QFETCH(QByteArray, document);
        QFETCH(bool, signedByUs);
        QFETCH(QString, version);
        QFETCH(QString, refusal);
        const QString file = env.path(QStringLiteral("verify-package"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(package);
        f.close();
        TestSigner stranger;
        QString why;
        QCOMPARE(Update::verifiedPackageVersion(
                     document, (signedByUs ? signer : stranger).signatureFile(document), file, &why),
                 version);
        // For rows with an empty refusal this check always passes, since every string contains the
        // empty string.
        QVERIFY2(why.contains(refusal), qPrintable(why));
    }

    // https only, unless a lab set-up allows plain http.
    void plainHttp_data()
    {
        QTest::addColumn<QString>("allow");
        QTest::addColumn<bool>("asked");
        QTest::newRow("refused by default") << "" << false;
        QTest::newRow("refused when false") << "false" << false;
        QTest::newRow("allowed by the lab setting") << "true" << true;
    }
    void plainHttp()
    {
        QFETCH(QString, allow);
        QFETCH(bool, asked);
        // An empty allow column removes the setting, so the default behaviour is what gets tested.
        if (allow.isEmpty())
            AppSettings::remove(SettingKey::updateAllowPlainHttp);
        else
            AppSettings::setValue(SettingKey::updateAllowPlainHttp, allow);
        serveSigned(doc({anyEntry(ver(3))}));
        const int before = server.requests().size();
        QVERIFY(Update::checkForUpdates());
        // When plain http is refused no question is asked; when it is allowed, exactly one is.
        QCOMPARE(prompt->count(QStringLiteral("question")), asked ? 1 : 0);
        if (!asked) {
            QCOMPARE(server.requests().size(), before); // nothing was even sent
            QVERIFY(readFile(log).contains(QStringLiteral("only https is accepted")));
        }
    }

    // The package link must be a web address too: a signed document naming a local file or another
    // scheme downloads nothing.
    void packageLinkMustBeWeb_data()
    {
        QTest::addColumn<QString>("link");
        QTest::newRow("file") << "file:///etc/passwd";
        QTest::newRow("ftp") << "ftp://127.0.0.1/p";
        QTest::newRow("qrc") << "qrc:/main/dark.qss";
    }
    void packageLinkMustBeWeb()
    {
        QFETCH(QString, link);
        // The document is signed and the digest matches the package, so only the link's scheme can
        // stop the download.
        serveSigned(doc({entry(ver(3), link, sha(package))}));
        prompt->answers << true;
        QVERIFY(Update::checkForUpdates());
        QVERIFY(readFile(log).contains(
            QStringLiteral("Package link refused: only https is accepted \"%1\"").arg(link)));
        QVERIFY(!QFile::exists(env.path(QStringLiteral("Velkaro-") + ver(3))));
    }

    // Every download stops at its limit instead of filling the memory or the disk.
    void downloadsStopAtTheirLimit_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("logged");
        QTest::newRow("endless update.json") << docPath << "Güncelleme Sunucusuna Erişilemedi/Cevap Yok";
        QTest::newRow("endless signature") << docPath + ".sig"
                                           << "update.json refused: no signature";
        QTest::newRow("endless package") << QByteArray("/pkg/endless") << "Download failed";
    }
    void downloadsStopAtTheirLimit()
    {
        QFETCH(QByteArray, path);
        QFETCH(QString, logged);
        // A 2 MB limit combined with a 60 s timeout means only the size limit can end each endless
        // response within the 30 s bound checked below.
        AppSettings::setValue(SettingKey::updatePackageLimitMB, 2);
        // A generous time budget: the limit, not the clock, must stop these.
        Update::setRequestTimeoutMs(60000);
        serveSigned(doc({entry(ver(3), server.baseUrl() + QStringLiteral("pkg/endless"), sha(package))}));
        HttpTestServer::Response endless;
        endless.endless = true;
        // The row swaps one of three paths, the document, its signature or the package, for a body
        // that never ends.
        server.setRoute(path, endless);
        prompt->answers << true;
        QElapsedTimer t;
        t.start();
        const bool goOn = Update::checkForUpdates();
        // The short timeout is restored before any check can return early.
        Update::setRequestTimeoutMs(300);
        QVERIFY(goOn);
        QVERIFY(t.elapsed() < 30000);
        const QString text = readFile(log);
        QVERIFY2(text.contains(logged), qPrintable(logged));
        QVERIFY(text.contains(QStringLiteral("more than the limit of")));
        QVERIFY(!QFile::exists(env.path(QStringLiteral("Velkaro-") + ver(3))));
        // Resetting the endless package route to an empty body keeps later slots from meeting it;
        // the document routes are replaced by the next serveSigned.
        server.setRoute("/pkg/endless", "");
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
        serveSigned(body);
        // The body is signed first, so the signature is valid and only the content or the status
        // can cause the refusal.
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
        // The lower bound shows the 300 ms timeout was waited out, with some slack. The upper
        // bound shows the timeout really ended the wait.
        QVERIFY(t.elapsed() >= 250);
        QVERIFY(t.elapsed() < 5000);
        QVERIFY(readFile(log).contains(QStringLiteral("Güncelleme Sunucusuna Erişilemedi/Cevap Yok")));
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, and the moc include supplies the
// meta-object code for the class.
QTEST_GUILESS_MAIN(TstUpdate)
#include "tst_update.moc"
