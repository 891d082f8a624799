/*
 * Checks the platform helpers with the Turkish translation installed at the start: font sizes
 * derived from a base setting, amount formatting and parsing in hundredths, tax included in an
 * amount, text for displays, Turkish case folding for search, hex and code page helpers, random
 * codes, date display, and screen density and size classes. Settings are written through
 * AppSettings before the call that reads them. Tests that switch language end by installing
 * Turkish again, so later tests keep its separators.
 */
#include "core/appsettings.h"
#include "core/vkplatform.h"
#include "support/vktestenv.h"

#include <QTextCodec>
#include <QtTest>

using namespace VkPlatform;

class TstPlatform : public QObject
{
    Q_OBJECT
    VkTestEnv env;

private slots:
    // The amount tests below expect Turkish separators: a comma for decimals and a dot for
    // thousands.
    void initTestCase() { QVERIFY(installTranslations(QStringLiteral("velkaro"), QStringLiteral("tr"))); }

    void fontSizes_data()
    {
        QTest::addColumn<double>("base");
        QTest::addColumn<QString>("cls");
        QTest::addColumn<double>("size");
        QTest::newRow("smallest 11") << 11.0 << "fsSmallest" << 8.85;
        QTest::newRow("smaller 12") << 12.0 << "fsSmaller" << 10.25;
        QTest::newRow("small") << 11.0 << "fsSmall" << 10.0;
        QTest::newRow("button") << 11.0 << "fsButton" << 12.0;
        QTest::newRow("big") << 11.0 << "fsBig" << 13.0;
        QTest::newRow("bigger") << 11.0 << "fsBigger" << 15.0;
        QTest::newRow("biggest") << 11.0 << "fsBiggest" << 17.0;
        QTest::newRow("hero 12") << 12.0 << "fsHero" << 28.2;
        // An unknown class name gets the base size unchanged.
        QTest::newRow("other name") << 12.0 << "anything" << 12.0;
    }
    void fontSizes()
    {
        QFETCH(double, base);
        QFETCH(QString, cls);
        QFETCH(double, size);
        AppSettings::setValue(SettingKey::fontBase, QString::number(base));
        // qFuzzyCompare because the sizes are doubles; it cannot compare against zero, and no row
        // expects zero.
        QVERIFY(qFuzzyCompare(fontSize(cls), size));
    }

    void amounts()
    {
        const QString symbol = appLocale().currencySymbol(QLocale::CurrencySymbol);
        // Amounts are in hundredths: 123456 shows as 1.234,56, with the currency symbol after a
        // space when asked for.
        QCOMPARE(formatAmount(123456, true, 2), QStringLiteral("1.234,56 ") + symbol);
        // -5 hundredths gives -0,05; the leading zero is kept.
        QCOMPARE(formatAmount(-5, false, 2), QStringLiteral("-0,05"));
        // Without a divisor the value is read in thousandths and trailing zeros are dropped: 2500
        // gives 2,5, 3000 gives 3, and 1001 keeps all three decimals.
        QCOMPARE(formatScaled(2500), QStringLiteral("2,5"));
        QCOMPARE(formatScaled(3000), QStringLiteral("3"));
        QCOMPARE(formatScaled(1250, 100), QStringLiteral("12,5"));
        QCOMPARE(formatScaled(1001), QStringLiteral("1,001"));
    }

    void parseAmount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("hundredths");
        QTest::newRow("int") << "7" << qint64(700);
        // A trailing comma with no digits after it counts as whole units.
        QTest::newRow("comma only") << "7," << qint64(700);
        QTest::newRow("one decimal") << "7,9" << qint64(790);
        // A dot alone is read as the decimal mark, even under Turkish.
        QTest::newRow("dot decimals") << "7.90" << qint64(790);
        QTest::newRow("half") << "12,5" << qint64(1250);
        // With both marks the dot groups thousands, and decimals beyond two are cut, not rounded:
        // 1.234,567 gives 123456, not 123457.
        QTest::newRow("thousands") << "1.234,567" << qint64(123456);
        QTest::newRow("blanks") << "  12  " << qint64(1200);
        // Empty, non-numeric, out-of-range and exponent text all give 0, just like a real zero.
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("letters") << "abc" << qint64(0);
        QTest::newRow("sql") << "1'; DROP TABLE x;--" << qint64(0);
        QTest::newRow("negative") << "-3,25" << qint64(-325);
        QTest::newRow("huge") << "99999999999999999999999" << qint64(0);
        QTest::newRow("exponent") << "1e300" << qint64(0);
        QTest::newRow("zero") << "0,00" << qint64(0);
        // Doubles put these a hair below the kuruş.
        QTest::newRow("dot 0.29") << "0.29" << qint64(29);
        QTest::newRow("dot 4.35") << "4.35" << qint64(435);
        QTest::newRow("dot 1.15") << "1.15" << qint64(115);
        QTest::newRow("comma 0,29") << "0,29" << qint64(29);
    }
    void parseAmount()
    {
        QFETCH(QString, text);
        QFETCH(qint64, hundredths);
        QCOMPARE(VkPlatform::parseAmount(text), hundredths);
    }

    void parseAmountInEnglish()
    {
        // Under English a dot is still the decimal mark; Turkish is installed again so later tests
        // keep its separators.
        installTranslations(QStringLiteral("velkaro"), QStringLiteral("en"));
        QCOMPARE(VkPlatform::parseAmount(QStringLiteral("7.90")), qint64(790));
        installTranslations(QStringLiteral("velkaro"), QStringLiteral("tr"));
    }

    void includedTax_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<int>("rate");
        QTest::addColumn<qint64>("tax");
        QTest::newRow("zero amount") << 0.0 << 18 << qint64(0);
        QTest::newRow("zero rate") << 100.0 << 0 << qint64(0);
        // The tax is the part of the amount above the net: amount * rate / (100 + rate), in
        // hundredths; 118 at 18 gives 18,00, so 1800.
        QTest::newRow("18 of 118") << 118.0 << 18 << qint64(1800);
        QTest::newRow("10 of 11") << 11.0 << 10 << qint64(100);
        // 99,99 at 20 gives 99.99 * 20 / 120 = 16.665, expected as 1667.
        QTest::newRow("20 of 99,99") << 99.99 << 20 << qint64(1667);
        // 10,10 at 1 gives 10.10 / 101 = 0.10, so 10.
        QTest::newRow("1 of 10,10") << 10.10 << 1 << qint64(10);
    }
    void includedTax()
    {
        QFETCH(double, amount);
        QFETCH(int, rate);
        QFETCH(qint64, tax);
        QCOMPARE(VkPlatform::includedTax(amount, rate, 2), tax);
    }

    void displayText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("codePage");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ascii") << "Çiğ köfte" << false << "Cig kofte";
        QTest::newRow("all letters") << "ÖöÇçŞşİıĞğÜü" << false << "OoCcSsIiGgUu";
        // With the code page flag set, Ş, İ, Ğ and their lower-case forms still become ASCII,
        // while the other letters become the characters given here as UTF-8 bytes.
        QTest::newRow("code page") << "ÖöÇçŞşİıĞğÜü" << true
                                   << QString::fromUtf8(
                                          "\xc2\x99\xc2\x94\xc2\x80\xc2\x87SsIiGg\xc2\x9a\xc2\x81");
    }
    void displayText()
    {
        QFETCH(QString, text);
        QFETCH(bool, codePage);
        QFETCH(QString, expected);
        QCOMPARE(toDisplayText(text, codePage), expected);
    }

    // What the cashier types against the product names: Turkish dotted and dotless i stay apart.
    void turkishCaseFolding_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("matches");
        // Dotless ı folds together with I, so typing ıs finds ISPANAK.
        QTest::newRow("dotless i finds I") << "ıs"
                                           << "ISPANAK" << true;
        QTest::newRow("i finds İ") << "i"
                                   << "İçecek" << true;
        QTest::newRow("İ finds i") << "İÇ"
                                   << "içecek" << true;
        QTest::newRow("I finds ı") << "KIR"
                                   << "kırmızı" << true;
        // Plain i folds with İ, not with I, so is does not find ISPANAK.
        QTest::newRow("i does not find I") << "is"
                                           << "ISPANAK" << false;
        QTest::newRow("ı does not find İ") << "ıç"
                                           << "İÇECEK" << false;
        QTest::newRow("other letters") << "çöğüş"
                                       << "ÇÖĞÜŞ" << true;
        QTest::newRow("combining dot above") << "iç" << QString::fromUtf8("I\xcc\x87\xc3\x87") << true;
    }
    void turkishCaseFolding()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        // QTEST compares the result with the row's matches column.
        QTEST(foldTurkish(name).contains(foldTurkish(typed)), "matches");
    }

    void hexAndCodecs()
    {
        // Each byte of the value, high byte first, with no leading zero bytes: 0x10D gives two
        // bytes, 0x01 then 0x0D.
        QCOMPARE(hexToBytes(0x1B41), QByteArray("\x1b\x41"));
        QCOMPARE(hexToBytes(0x1B), QByteArray("\x1b"));
        QCOMPARE(hexToBytes(0x10D), QByteArray("\x01\x0d"));
        QVERIFY(codecIbm857());
        QVERIFY(codecIso88599());
        QVERIFY(codecWindows1254());
        // The codec must be a working one: the letter encodes to a single byte.
        QCOMPARE(codecIbm857()->fromUnicode(QStringLiteral("Ş")), QByteArray("\x9e"));
    }

    void randomCodes()
    {
        // The alphabet has 61 characters and contains no lower-case i, so any code holding one
        // fails here.
        const QString alphabet =
            QStringLiteral("AaBbCcDdEeFfGgHhIJjKkLlMmNnOoPpQqRrSsTtUuVvYyWwXxZz0123456789");
        QSet<QString> distinct;
        for (int i = 0; i < 200; ++i) {
            const QString code = randomCode(2);
            QCOMPARE(code.size(), 2);
            for (QChar c : code)
                QVERIFY(alphabet.contains(c));
            distinct.insert(code);
        }
        // 61 characters give 3721 two-character codes, so 200 draws rarely repeat much; fewer than
        // 51 distinct codes points to a generator stuck on few values.
        QVERIFY(distinct.size() > 50);
        // Length 0 gives an empty string.
        QCOMPARE(randomCode(0), QString());
    }

    void dates()
    {
        // Output is day/month/year; both a space and a T are accepted between date and time, and
        // text that doesn't parse gives an empty string.
        QCOMPARE(isoDateToDisplay(QStringLiteral("2024-05-01 10:11:12")), QStringLiteral("01/05/2024"));
        QCOMPARE(isoDateTimeToDisplay(QStringLiteral("2024-05-01 10:11:12")),
                 QStringLiteral("01/05/2024 10:11:12"));
        QCOMPARE(isoDateTimeToDisplay(QStringLiteral("2024-05-01T10:11:12")),
                 QStringLiteral("01/05/2024 10:11:12"));
        QCOMPARE(isoDateToDisplay(QStringLiteral("garbage")), QString());
        // 19 characters, the length of the date-time form used as input above.
        QCOMPARE(nowIso().size(), 19);
        QCOMPARE(todayIso(), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    }

    void densityClass_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("cls");
        QTest::newRow("96") << 96 << 0;
        QTest::newRow("150") << 150 << 1;
        // The row name records that class 2 is skipped; 180 still gives class 1.
        QTest::newRow("180 never 2") << 180 << 1;
        QTest::newRow("213") << 213 << 3;
        QTest::newRow("310") << 310 << 4;
        QTest::newRow("470") << 470 << 5;
        QTest::newRow("630") << 630 << 6;
    }
    void densityClass()
    {
        QFETCH(int, dpi);
        QFETCH(int, cls);
        QCOMPARE(VkPlatform::densityClass(dpi), cls);
    }

    void screenFigures()
    {
        // A 15.6" full-HD terminal: 344 x 194 mm.
        ScreenFigures s;
        s.pixelWidth = 1920;
        s.pixelHeight = 1080;
        s.physicalWidthMm = 344;
        s.physicalHeightMm = 194;
        // 1920 px over 344 mm (about 13.54 inches) is about 141.8 px per inch, given as 141.
        QCOMPARE(dpi(s, false), 141);
        // 344 by 194 mm is about 15.5 inches on the diagonal, which is class 3.
        QCOMPARE(diagonalClass(diagonalInches(344, 194)), 3);
        // 1920 px at 141 dpi, at 160 dp per inch: 1920 * 160 / 141 is about 2178.7, rounded to
        // 2179.
        QCOMPARE(sizeInDp(s).first, 2179);
        QCOMPARE(widthClass(sizeInDp(s).first), 6);
        QCOMPARE(layoutClass(2179, true, 3), 4);
        // 16 dp at 141 dpi: 16 * 141 / 160 = 14.1, giving 14.
        QCOMPARE(dpToPx(16, 141), 14);
        QCOMPARE(diagonalClass(6.75), 1);
        QCOMPARE(diagonalClass(8.5), 2);
        QCOMPARE(diagonalClass(11.0), 2);
        QCOMPARE(layoutClass(700, false, 2), 1); // portrait medium tablet skips class 2
        QCOMPARE(layoutClass(500, true, 0), 1);
        s.physicalWidthMm = 0; // virtual screens report no size
        // With no physical width, dpi falls back to 96.
        QCOMPARE(dpi(s, false), 96);
    }

    void translationsAndLocale()
    {
        QVERIFY(installTranslations(QStringLiteral("velkaro"), QStringLiteral("az")));
        QCOMPARE(appLocale().language(), QLocale::Azerbaijani);
        // Installing a language also sets the default QLocale, not only appLocale.
        QCOMPARE(QLocale().language(), QLocale::Azerbaijani);
        // The log is opened before the failing install so its message can be read back.
        const QString log = env.startLog(2, QStringLiteral("tr.log"));
        // No Russian translation is found, so the call returns false and logs why.
        QVERIFY(!installTranslations(QStringLiteral("velkaro"), QStringLiteral("ru")));
        QCOMPARE(appLocale().language(), QLocale::Russian); // locale in force even untranslated
        QVERIFY(readFile(log).contains(QStringLiteral("Couldnt load translations")));
        // Turkish is installed again for the tests that follow.
        QVERIFY(installTranslations(QStringLiteral("velkaro"), QStringLiteral("tr")));
        QCOMPARE(languages().size(), 3);
    }
};

QTEST_GUILESS_MAIN(TstPlatform)
#include "tst_platform.moc"
