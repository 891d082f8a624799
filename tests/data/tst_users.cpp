/*
 * Exercises the user and authorization data layer against every database dialect the fixture
 * offers, plus the service account that lives only in the settings. Most table tests seed a fixed
 * staff through staff() and then call UserDao login, findUser, listing, counting or deleting, and
 * compare the results. cleanup() rolls every dialect back after each test row, so each row starts
 * from an empty table. The service-account tests write the serviceUserPassword setting directly
 * and check how ServiceAccount hashes, verifies, upgrades and disables it, without any table
 * behind it. The last test covers the bit groups of extra authorizations and the named rights of
 * authorization entries.
 */
#include "core/appsettings.h"
#include "core/db.h"
#include "core/serviceaccount.h"
#include "data/authorizationdao.h"
#include "data/extraauthorizationdao.h"
#include "data/schema.h"
#include "data/session.h"
#include "data/userdao.h"
#include "support/dbfixture.h"
#include "support/scriptedprompt.h"
#include "support/vktestenv.h"

#include <QPasswordDigestor>
#include <QtTest>

class TstUsers : public QObject
{
    Q_OBJECT
    VkTestEnv env;

    // Fills every field login and findUser look at, with authorization level "K" and a name built
    // from the code: code "0042" gives "Garson 0042", the value findUser_data expects back.
    static UserEntity user(int type, const QString& code, const QString& password, bool active = true)
    {
        UserEntity u;
        u.type = type;
        u.code = code;
        u.name = QStringLiteral("Garson ") + code;
        u.password = password;
        u.authorizationLevel = QStringLiteral("K");
        u.active = active;
        return u;
    }

    // Seeds five rows through one prepared insert. Code 0042 exists under types 1, 2 and 9, so
    // only type and code together single out a row, while insert reports just the code as its key.
    // 0042/1 stores a password with blanks on both sides, 0007 one holding a quote and a comment
    // marker, 0008 is inactive, and 0042/9 holds a non-ASCII password; the login rows lean on each
    // of these.
    static void staff(const QString& conn)
    {
        UserDao dao(conn);
        DaoQuery q(conn);
        dao.prepareInsert(q);
        QCOMPARE(dao.insert(q, user(1, QStringLiteral("0042"), QStringLiteral(" 1234 "))).key,
                 QStringLiteral("0042"));
        QCOMPARE(dao.insert(q, user(2, QStringLiteral("0042"), QStringLiteral("1234"))).key,
                 QStringLiteral("0042"));
        QCOMPARE(dao.insert(q, user(1, QStringLiteral("0007"), QStringLiteral("gizli'--"))).key,
                 QStringLiteral("0007"));
        QCOMPARE(dao.insert(q, user(1, QStringLiteral("0008"), QStringLiteral("pass"), false)).key,
                 QStringLiteral("0008"));
        QCOMPARE(dao.insert(q, user(9, QStringLiteral("0042"), QStringLiteral("şifre"))).key,
                 QStringLiteral("0042"));
    }

private slots:
    void initTestCase() { VK_INIT_SCHEMA_DIALECTS(env.dir()); }
    // Because every row is rolled back, staff() can insert the same five users again for each data
    // row without running into duplicates.
    void cleanup() { DbFixture::rollbackAll(); }
    void cleanupTestCase() { DbFixture::closeDialects(); }

    void login_data()
    {
        QTest::addColumn<QString>("conn");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("expect"); // -1 refused, 0 built-in, otherwise the user's type
        // Each case is added once per dialect, with the dialect name at the front of the tag so
        // tags stay unique across connections.
        for (const QString& c : DbFixture::dialects()) {
            auto row = [&](const char* name) {
                // newRow returns a reference; handing back its address lets the lambda return it
                // without a copy, and callers stream into it through *row(...).
                return &QTest::newRow(qPrintable(c + QLatin1Char(' ') + QLatin1String(name)));
            };
            // The service account ships switched off: the old built-in password opens nothing.
            *row("old service password without code") << c << ""
                                                      << "480317" << -1;
            *row("old service password with its code") << c << "tavo"
                                                       << "480317" << -1;
            *row("nothing at all") << c << ""
                                   << "" << -1;
            *row("trimmed on both sides") << c << "0042"
                                          << "1234" << 1;
            *row("trailing blank") << c << "0042"
                                   << "1234 " << 1;
            // The shared format hashes the trimmed text, so blanks around a password cannot count.
            *row("blanks on both sides") << c << "0042"
                                         << "  1234\t" << 1;
            *row("code trimmed") << c << " 0042 "
                                 << "1234" << 1;
            *row("wrong password") << c << "0042"
                                   << "12345" << -1;
            *row("blank password") << c << "0042"
                                   << "   " << -1;
            *row("empty password") << c << "0042"
                                   << "" << -1;
            *row("inactive") << c << "0008"
                             << "pass" << -1;
            *row("quote in password") << c << "0007"
                                      << "gizli'--" << 1;
            *row("injection in code") << c << "0007' or '1'='1"
                                      << "x" << -1;
            *row("turkish password") << c << "0042"
                                     << "şifre" << 9;
        }
    }
    // A negative expect requires no user at all, 0 requires the built-in account (empty code,
    // active), and a positive value must equal the type of the row that opened. Example: code 0042
    // with "şifre" must resolve to the type 9 row, not to type 1 or 2, since only that row's
    // stored hash matches.
    void login()
    {
        QFETCH(QString, conn);
        QFETCH(QString, code);
        QFETCH(QString, password);
        QFETCH(int, expect);
        staff(conn);
        auto u = UserDao(conn).login(code, password);
        if (expect < 0) {
            QVERIFY(!u);
            return;
        }
        QVERIFY(u);
        // builtIn is an int flag, 1 only for the built-in account and 0 for every table user.
        QCOMPARE(u->builtIn, expect == 0 ? 1 : 0);
        if (expect > 0)
            QCOMPARE(u->type, expect);
        else
            QVERIFY(u->code.isEmpty() && u->active);
    }

    // No dialect column: these rows are checked against the settings alone. The last row shows
    // that the stored hash string typed as the password does not open the account.
    void serviceAccount_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("opens");
        QTest::newRow("without code") << ""
                                      << "771122" << true;
        QTest::newRow("with its code") << "tavo"
                                       << "771122" << true;
        QTest::newRow("other code") << "0001"
                                    << "771122" << false;
        QTest::newRow("code with blanks") << " tavo"
                                          << "771122" << false;
        QTest::newRow("blanks around the password") << "tavo"
                                                    << " 771122 " << false;
        QTest::newRow("old built-in password") << ""
                                               << "480317" << false;
        QTest::newRow("the stored hash itself") << ""
                                                << "" << false; // filled in below
    }
    // Sets the password, checks it is stored as a pbkdf2-sha256 string without the clear text in
    // it, then logs in. Rows that must open get a connection name that does not exist, so success
    // can only come from the settings; rows that must fail use the sqlite connection, where a
    // table match would show too. Afterwards the account is switched off and the same credentials
    // must fail.
    void serviceAccount()
    {
        QFETCH(QString, code);
        QFETCH(QString, password);
        QFETCH(bool, opens);
        // setPassword writes the hashed value into serviceUserPassword, which is read back on the
        // next line.
        ServiceAccount::setPassword(QStringLiteral("771122"));
        const QString stored = env.settings().value(QStringLiteral("serviceUserPassword")).toString();
        QVERIFY(stored.startsWith(QLatin1String("pbkdf2-sha256$")));
        QVERIFY(!stored.contains(QLatin1String("771122")));
        // Only this row swaps its password for the stored hash string, so the check compares
        // against exactly what was written.
        if (QLatin1String(QTest::currentDataTag()) == QLatin1String("the stored hash itself"))
            password = stored;
        // The service account never reads the table: no database behind it.
        auto u = UserDao(opens ? QStringLiteral("no such connection") : QStringLiteral("sqlite"))
                     .login(code, password);
        // bool(u) is true only when login returned a user.
        QCOMPARE(bool(u), opens);
        if (u)
            QVERIFY(u->builtIn == 1 && u->active && u->code.isEmpty());
        // An empty password switches the account off, and it also leaves the following tests with
        // the account disabled.
        ServiceAccount::setPassword(QString());
        QVERIFY(!ServiceAccount::isEnabled());
        if (opens)
            QVERIFY(!UserDao(QStringLiteral("sqlite")).login(code, password));
    }

    // A till leaves the factory with the service account off: no password in the key index, none
    // in a fresh store, and none of the well-known ones opens it.
    void serviceAccountShipsSwitchedOff_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("password");
        QTest::newRow("old built-in password") << ""
                                               << "480317";
        QTest::newRow("old built-in pair") << "tavo"
                                           << "480317";
        QTest::newRow("demo users' password") << "tavo"
                                              << "507318";
        QTest::newRow("the service code as password") << ""
                                                      << "tavo";
    }
    // clearSettings empties the store, so ServiceAccount sees only the definition's default. That
    // default must be empty, and then matches, a login against the sqlite table and the settings
    // store must all show the account as absent.
    void serviceAccountShipsSwitchedOff()
    {
        QFETCH(QString, code);
        QFETCH(QString, password);
        env.clearSettings();
        QVERIFY(AppSettings::definition(SettingKey::serviceUserPassword)->defaultValue.toString().isEmpty());
        QVERIFY(!ServiceAccount::isEnabled());
        QVERIFY(!ServiceAccount::matches(code, password));
        QVERIFY(!UserDao(QStringLiteral("sqlite")).login(code, password));
        QVERIFY(!AppSettings::contains(SettingKey::serviceUserPassword)); // nothing written either
    }

    // New hashes take the current round count; one made with fewer rounds still opens and is made
    // again with the current count, and a wrong password leaves it as it was.
    void serviceHashRounds()
    {
        ServiceAccount::setPassword(QStringLiteral("771122"));
        // The stored format is pbkdf2-sha256$rounds$salt$hash, so section 1 between the dollar
        // signs is the round count: "pbkdf2-sha256$600000$…" gives "600000".
        QCOMPARE(env.settings()
                     .value(QStringLiteral("serviceUserPassword"))
                     .toString()
                     .section(QLatin1Char('$'), 1, 1),
                 QStringLiteral("600000"));
        // A hash in the same format built by hand with only 20000 rounds: a fixed 16-byte salt and
        // a 32-byte key, both hex-encoded like the stored ones.
        const QByteArray salt = QByteArray::fromHex("00112233445566778899aabbccddeeff");
        const QString old =
            QStringLiteral("pbkdf2-sha256$20000$%1$%2")
                .arg(QString::fromLatin1(salt.toHex()),
                     QString::fromLatin1(QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256,
                                                                            "771122", salt, 20000, 32)
                                             .toHex()));
        env.settings().setValue(QStringLiteral("serviceUserPassword"), old);
        // A wrong password must leave the weaker entry exactly as it was; only a successful match
        // may rewrite it.
        QVERIFY(!ServiceAccount::matches(QString(), QStringLiteral("771123")));
        QCOMPARE(env.settings().value(QStringLiteral("serviceUserPassword")).toString(), old);
        // The right password opens the 20000-round entry and rewrites it, so the value read next
        // carries the current round count.
        QVERIFY(ServiceAccount::matches(QString(), QStringLiteral("771122")));
        const QString upgraded = env.settings().value(QStringLiteral("serviceUserPassword")).toString();
        QCOMPARE(upgraded.section(QLatin1Char('$'), 1, 1), QStringLiteral("600000"));
        // The rewritten hash still opens, here with the service code given instead of an empty
        // one.
        QVERIFY(ServiceAccount::matches(QStringLiteral("tavo"), QStringLiteral("771122")));
        // Switches the account off for the tests that follow.
        ServiceAccount::setPassword(QString());
    }

    // An installer that wrote the password in clear into the settings file: it works once and is hashed.
    void serviceAccountInClearIsHashed()
    {
        env.settings().setValue(QStringLiteral("serviceUserPassword"), QStringLiteral("771122"));
        // The first login matches the clear value and, on success, the setting is replaced by a
        // hash, as the next check shows.
        QVERIFY(UserDao(QStringLiteral("sqlite")).login(QString(), QStringLiteral("771122")));
        QVERIFY(env.settings()
                    .value(QStringLiteral("serviceUserPassword"))
                    .toString()
                    .startsWith(QLatin1String("pbkdf2-sha256$")));
        // This login can only succeed against the freshly written hash, this time with the service
        // code given.
        QVERIFY(UserDao(QStringLiteral("sqlite")).login(QStringLiteral("tavo"), QStringLiteral("771122")));
        // Removes the key so later tests do not find the account switched on.
        env.settings().remove(QStringLiteral("serviceUserPassword"));
    }

    // Supplies the conn column, one row per dialect.
    void storedHashOnly_data() { DbFixture::dialectRows(); }
    void storedHashOnly()
    {
        QFETCH(QString, conn);
        staff(conn);
        // Keys take the form type.code; "1.0042" picks the type 1 row out of the three rows with
        // code 0042.
        auto u = UserDao(conn).findUser(QStringLiteral("1.0042"));
        QVERIFY(u);
        QCOMPARE(u->password, QStringLiteral("81aaec388138a8a2b5d0e79943c660c6")); // md5("1234")
        // userKey builds the same type.code form from the entity, so findUser and userKey
        // round-trip.
        QCOMPARE(UserDao::userKey(*u), QStringLiteral("1.0042"));
    }

    // Only well-formed type.code keys of existing rows find a user. A two-digit type, a missing
    // dot, letters for the type, a type with no row (3), an empty key and a quote added to the
    // code all give no user, shown by the empty expected name.
    void findUser_data()
    {
        QTest::addColumn<QString>("conn");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        for (const QString& c : DbFixture::dialects()) {
            QTest::newRow(qPrintable(c + " type 9")) << c << "9.0042"
                                                     << "Garson 0042";
            QTest::newRow(qPrintable(c + " two-digit type")) << c << "12.0042"
                                                             << "";
            QTest::newRow(qPrintable(c + " type 1")) << c << "1.0007"
                                                     << "Garson 0007";
            QTest::newRow(qPrintable(c + " empty")) << c << ""
                                                    << "";
            QTest::newRow(qPrintable(c + " no dot")) << c << "10042"
                                                     << "";
            QTest::newRow(qPrintable(c + " letters")) << c << "x.0042"
                                                      << "";
            QTest::newRow(qPrintable(c + " missing")) << c << "3.0042"
                                                      << "";
            QTest::newRow(qPrintable(c + " quote")) << c << "1.0042' --"
                                                    << "";
        }
    }
    void findUser()
    {
        QFETCH(QString, conn);
        QFETCH(QString, key);
        QFETCH(QString, name);
        staff(conn);
        auto u = UserDao(conn).findUser(key);
        // A missing user compares as an empty name, so one column covers found and not-found rows
        // alike.
        QCOMPARE(u ? u->name : QString(), name);
    }

    void listsAndCounts_data() { DbFixture::dialectRows(); }
    void listsAndCounts()
    {
        QFETCH(QString, conn);
        UserDao dao(conn);
        // Zero before seeding depends on the previous test's rows having been rolled back in
        // cleanup().
        QCOMPARE(dao.activeUserCount(), 0);
        staff(conn);
        // Four of the five seeded rows are active; 0008 is not.
        QCOMPARE(dao.activeUserCount(), 4);
        std::vector<UserEntity> all, ones;
        // -1 lists every type; the first entry is type 1 and the last type 9, so the list comes
        // back ordered by type.
        dao.users(-1, all);
        QCOMPARE(int(all.size()), 5);
        QCOMPARE(all.front().type, 1);
        QCOMPARE(all.back().type, 9);
        dao.users(1, ones);
        // Type 1 holds 0042, 0007 and the inactive 0008, so inactive users are listed too, and
        // 0007 coming first shows the codes are in order within the type.
        QCOMPARE(int(ones.size()), 3);
        QCOMPARE(ones[0].code, QStringLiteral("0007"));
        // A duplicate type and code answers "!" and leaves the rest usable.
        DaoQuery q(conn);
        dao.prepareInsert(q);
        QVERIFY(dao.insert(q, user(1, QStringLiteral("0042"), QStringLiteral("x"))).duplicate);
        // The same code under the new type 3 still inserts through the same prepared query after
        // the duplicate.
        QCOMPARE(dao.insert(q, user(3, QStringLiteral("0042"), QStringLiteral("x"))).key,
                 QStringLiteral("0042"));
        // Active users are now 0042 under types 1, 2, 3 and 9 plus 0007. Deleting type 1 removes
        // 0042/1, 0007 and 0008, leaving types 2, 3 and 9: three.
        dao.deleteImported(1);
        QCOMPARE(dao.activeUserCount(), 3);
        // Without an argument every type is deleted, so none are active.
        dao.deleteImported();
        QCOMPARE(dao.activeUserCount(), 0);
    }

    // Uses the same per-dialect rows as listsAndCounts.
    void rights_data() { listsAndCounts_data(); }
    void rights()
    {
        QFETCH(QString, conn);
        ExtraAuthorizationEntity extra;
        extra.code = QStringLiteral(" K ");
        extra.setRight(1, true);
        extra.setRight(9, true);
        extra.setRight(34, true);
        extra.setRight(5, true);
        extra.setRight(5, false);
        // Right n lands in group (n-1)/8 at bit (n-1)%8. Rights 1 and 9 give value 1 in groups 0
        // and 1; right 34 gives group 4 bit 1, value 2; right 5 was set and cleared, so group 0
        // stays 1.
        QCOMPARE(extra.group(0), 1);
        QCOMPARE(extra.group(1), 1);
        QCOMPARE(extra.group(2), 0);
        QCOMPARE(extra.group(3), 0);
        QCOMPARE(extra.group(4), 2);
        ExtraAuthorizationDao dao(conn);
        // The code " K " is stored trimmed and returned as "K"; a second insert of the same code
        // returns an empty string instead of a key.
        QCOMPARE(dao.insert(extra), QStringLiteral("K"));
        QCOMPARE(dao.insert(extra), QString()); // duplicate code
        auto back = dao.find(QStringLiteral("K"));
        QVERIFY(back);
        QVERIFY(back->hasRight(1) && back->hasRight(9) && back->hasRight(34));
        // Right 5 was cleared before the insert and right 33 (group 4, bit 0, next to 34) was
        // never set.
        QVERIFY(!back->hasRight(5) && !back->hasRight(33));
        extra.setRight(8, true);
        // Right 8 is group 0, bit 7: 1 + 128 = 129.
        QCOMPARE(extra.group(0), 129);

        AuthorizationDao auth(conn);
        AuthorizationEntity a;
        a.code = QStringLiteral("A");
        // right() returns a reference to the flag for that name, so assigning to it sets the
        // right.
        a.right("cancel_document") = true;
        a.right("edit_customer_account") = true;
        DaoQuery q(conn);
        auth.prepareInsert(q);
        QCOMPARE(auth.insert(q, a).key, QStringLiteral("A"));
        QVERIFY(auth.insert(q, a).duplicate);
        auto stored = auth.find(QStringLiteral("A"));
        QVERIFY(stored);
        QVERIFY(stored->right("cancel_document") && stored->right("edit_customer_account"));
        QVERIFY(!stored->right("discount_item"));
        // Exactly the two assigned names read back true; every other right in the stored vector is
        // false.
        QCOMPARE(int(std::count(stored->rights.begin(), stored->rights.end(), true)), 2);
    }
};

QTEST_GUILESS_MAIN(TstUsers)
#include "tst_users.moc"
