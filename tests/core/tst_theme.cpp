#include "core/theme.h"
#include "support/vktestenv.h"

#include <QtTest>

class TstTheme : public QObject
{
    Q_OBJECT
    VkTestEnv env;

private slots:
    void tokens_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<double>("base");
        QTest::addColumn<QString>("output");
        const QString def = QStringLiteral("/*@c:#123456;*/\n");
        // A «@name» token takes the declared value, while the defining comment stays in the output
        // unchanged.
        QTest::newRow("variable") << def + "a{color:«@c»;}" << 11.0 << def + "a{color:#123456;}";
        // An unknown variable becomes empty, and the text around it is kept.
        QTest::newRow("unknown variable")
            << def + "a{color:«@noSuchName»;x:1}" << 11.0 << def + "a{color:;x:1}";
        // fs tokens become point sizes computed from the base passed in. The rows fix the exact
        // results, for example fsNormal at base 11 gives 11pt.
        QTest::newRow("font classes 11")
            << "«fsBigger» «fsSmallest» «fsNormal»" << 11.0 << "15pt 8.85pt 11pt";
        QTest::newRow("font classes 12") << "«fsHero» «fsSmaller»" << 12.0 << "28.2pt 10.25pt";
        // Tokens of an unknown kind, and the empty «», are removed entirely.
        QTest::newRow("other kind removed") << "a«what»b«»c" << 11.0 << "abc";
        QTest::newRow("no variables") << "QWidget{color:red}" << 11.0 << "QWidget{color:red}";
        // A variable whose value is its own token is left unresolved, so processing ends instead
        // of expanding forever.
        QTest::newRow("self reference ends") << "/*@s:«@s»;*/«@s»" << 11.0 << "/*@s:«@s»;*/«@s»";
        // A token with no closing » is copied through as it stands.
        QTest::newRow("unclosed token kept") << "a«fsBig" << 11.0 << "a«fsBig";
    }
    void tokens()
    {
        QFETCH(QString, input);
        QFETCH(double, base);
        QFETCH(QString, output);
        Theme::variables().clear();
        QCOMPARE(Theme::process(input, base), output);
    }

    void laterDefinitionWins()
    {
        Theme::variables().clear();
        // When a name is declared twice the later value wins, and values may contain spaces.
        Theme::process(QStringLiteral("/*@a:1;*/ /*@a:2;*/ /*@b:x y;*/"), 11);
        QCOMPARE(Theme::variable(QStringLiteral("a")), QStringLiteral("2"));
        QCOMPARE(Theme::variable(QStringLiteral("b")), QStringLiteral("x y"));
        QCOMPARE(Theme::variable(QStringLiteral("none")), QString());
    }

    void shippedDarkTheme()
    {
        Theme::variables().clear();
        const QString text = Theme::process(Theme::load(QStringLiteral("dark")), 11);
        // The count pins the set of variables the shipped dark theme declares.
        QCOMPARE(Theme::variables().size(), 16);
        QCOMPARE(Theme::variable(QStringLiteral("badgeBackgroundColor")), QStringLiteral("#9C3D54"));
        QCOMPARE(Theme::variable(QStringLiteral("navCategorySelectedBackgroundColor")),
                 QStringLiteral("#cc8400"));
        // U+00AB is the « that opens a token, so none may survive processing of the shipped theme.
        QVERIFY(!text.contains(QChar(0x00AB)));
        QVERIFY(text.contains(QStringLiteral("QScrollBar"))); // the desktop part was appended
    }

    void missingTheme()
    {
        Theme::variables().clear();
        // An unknown theme name loads as an empty string and adds no variables.
        QCOMPARE(Theme::load(QStringLiteral("nosuch")), QString());
        QVERIFY(Theme::variables().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstTheme)
#include "tst_theme.moc"
