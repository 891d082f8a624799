/*
 * Gathers the platform helpers in one unit: translation and locale state, font and screen metrics,
 * money parsing and formatting, date text, random codes and Turkish text conversion. The
 * file-local locale set by installTranslations is read by formatAmount, formatScaled and
 * parseAmount, so installing a language changes how amounts are shown and read; the other
 * functions hold no state.
 */
#include "vkplatform.h"

#include "appsettings.h"
#include "qslog.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTextCodec>
#include <QTranslator>
#include <cmath>

namespace VkPlatform
{

namespace
{
QTranslator* g_translator = nullptr;
QLocale g_locale{QLocale::Turkish, QLocale::Turkey};
} // namespace

QVector<QPair<QString, QString>> languages()
{
    return {{QStringLiteral("en"), QStringLiteral("English")},
            {QStringLiteral("tr"), QStringLiteral("Türkçe")},
            {QStringLiteral("az"), QStringLiteral("Azeri")}};
}

QLocale localeForLanguage(const QString& code)
{
    if (code == QLatin1String("az"))
        return QLocale(QLocale::Azerbaijani, QLocale::Azerbaijan);
    if (code == QLatin1String("ru"))
        return QLocale(QLocale::Russian, QLocale::RussianFederation);
    if (code == QLatin1String("en"))
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return QLocale(QLocale::Turkish, QLocale::Turkey);
}

QLocale appLocale()
{
    return g_locale;
}

bool installTranslations(const QString& baseName, const QString& languageCode)
{
    // The old translator is taken out of the application before deletion; with an empty code the
    // fresh one is never installed and the locale keeps its earlier value.
    if (g_translator) {
        QCoreApplication::removeTranslator(g_translator);
        delete g_translator;
    }
    g_translator = new QTranslator;
    if (languageCode.isEmpty())
        return false;
    g_locale = localeForLanguage(languageCode);
    // The default locale is set before loading, so number and date formatting follow the new
    // language even when no translation file loads.
    QLocale::setDefault(g_locale);
    if (g_translator->load(g_locale, baseName, QStringLiteral("_"),
                           QStringLiteral(":/translations/translations/"))) {
        QCoreApplication::installTranslator(g_translator);
        return true;
    }
    QLOG_ERROR() << "Couldnt load translations";
    return false;
}

double fontSize(const QString& className)
{
    return fontSize(className, AppSettings::fontBase());
}

double fontSize(const QString& c, double b)
{
    // With a base of 10, fsSmallest gives 7.85, fsButton 11 and fsHero 23.5; a name not listed
    // gets the base itself.
    if (c == QLatin1String("fsSmallest"))
        return b - 2.15;
    if (c == QLatin1String("fsSmaller"))
        return b - 1.75;
    if (c == QLatin1String("fsSmall"))
        return b - 1;
    if (c == QLatin1String("fsButton"))
        return b + 1;
    if (c == QLatin1String("fsBig"))
        return b + 2;
    if (c == QLatin1String("fsBigger"))
        return b + 4;
    if (c == QLatin1String("fsBiggest"))
        return b + 6;
    if (c == QLatin1String("fsHero"))
        return b * 2.35;
    return b;
}

int dpi(const ScreenFigures& s, bool vertical)
{
    const double mm = vertical ? s.physicalHeightMm : s.physicalWidthMm;
    const int px = vertical ? s.pixelHeight : s.pixelWidth;
    const double inches = mm / 10 * 0.3937008;
    if (inches <= 0)
        return 96; // a screen that reports no size (virtual displays): assume the common desktop density
    // Millimetres become inches through centimetres: 527 mm across at 1920 px and ratio 1 is
    // 20.748 in, and 92.54 truncates to 92 dpi.
    return int(std::trunc(std::trunc(px * s.devicePixelRatio) / inches));
}

int densityClass(int d)
{
    if (d >= 630)
        return 6;
    if (d >= 470)
        return 5;
    if (d >= 310)
        return 4;
    if (d >= 213)
        return 3;
    if (d >= 150)
        return 1;
    return 0;
}

double diagonalInches(double w, double h)
{
    return std::sqrt(w * w + h * h) / 10 * 0.3937008;
}

int diagonalClass(double inches)
{
    if (inches > 16)
        return 4;
    if (inches > 11)
        return 3;
    if (inches >= 8.5)
        return 2;
    if (inches >= 6.75)
        return 1;
    return 0;
}

QPair<int, int> sizeInDp(const ScreenFigures& s)
{
    return {int(roundHalfAway(s.pixelWidth / (dpi(s, false) / 160.0))),
            int(roundHalfAway(s.pixelHeight / (dpi(s, true) / 160.0)))};
}

int widthClass(int w)
{
    if (w >= 1280)
        return 6;
    if (w >= 960)
        return 5;
    if (w >= 800)
        return 4;
    if (w >= 700)
        return 3;
    if (w >= 570)
        return 2;
    if (w >= 460)
        return 1;
    return 0;
}

static int byThresholds(int w, std::initializer_list<int> steps)
{
    // steps are the thresholds for classes 4, 3, 2, 1 in that order; 0 skips a class
    int cls = 4;
    // The first threshold met wins, so the steps go from largest to smallest; a 0 never matches
    // and only lowers the class.
    for (int t : steps) {
        if (t > 0 && w >= t)
            return cls;
        --cls;
    }
    return 0;
}

int layoutClass(int w, bool landscape, int c)
{
    if (c == 0)
        return landscape ? byThresholds(w, {960, 720, 600, 480}) : byThresholds(w, {600, 400, 360, 280});
    // Portrait with diagonal class 2 skips class 2: width 650 fails 840 and 720, skips 0, meets
    // 600 and gets 1. Any other diagonal class uses the last thresholds.
    if (c == 2)
        return landscape ? byThresholds(w, {1280, 1024, 840, 600}) : byThresholds(w, {840, 720, 0, 600});
    return byThresholds(w, {1920, 1280, 960, 600});
}

int dpToPx(double dp, int dpiValue)
{
    // At 160 dpi one dp is one pixel; at 240 dpi, 10 dp gives 15 px.
    return int(roundHalfAway(dpiValue / 160.0 * dp));
}

qint64 roundHalfAway(double value)
{
    return qint64(std::round(value));
}

QString formatAmount(qint64 amount, bool withSymbol, int decimals)
{
    // The amount is in hundredths: 123456 is 1234.56 units, written with the locale's own
    // separators, and the symbol follows after a space.
    QString s = g_locale.toString(amount / 100.0, 'f', decimals);
    if (withSymbol)
        s += QLatin1Char(' ') + g_locale.currencySymbol(QLocale::CurrencySymbol);
    return s;
}

QString formatScaled(qint64 value, int divisor)
{
    if (divisor <= 0)
        divisor = 1;
    // Decimal places come from the divisor's digit count: 1000 gives 3, so 1500 reads 1,500 in
    // Turkish and is cut to 1,5. The check for a decimal point keeps the zeros of a whole number
    // such as 10 when the divisor is 1.
    const int digits = QString::number(divisor).size() - 1;
    QString s = g_locale.toString(double(value) / divisor, 'f', digits);
    const QChar dec = g_locale.decimalPoint();
    if (digits > 0 && s.contains(dec)) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(dec))
            s.chop(1);
    }
    return s;
}

// Largest whole amount whose hundredths still fit in 64 bits with room to spare.
static constexpr qint64 kMaxUnits = 90000000000000000LL;

qint64 parseAmount(const QString& input)
{
    QString text = input.trimmed();
    if (text.isEmpty())
        return 0;
    bool ok = false;
    qint64 result = 0;
    // Comma text is read exactly as digits: "1.234,5" pads to "1.234,50", drops the separators and
    // gives 123450; a longer fraction such as ",345" is cut, not rounded, to ",34".
    if (text.contains(QLatin1Char(','))) {
        const int comma = text.indexOf(QLatin1Char(','));
        QString fraction = text.mid(comma + 1);
        if (fraction.size() < 2)
            text += QString(2 - fraction.size(), QLatin1Char('0'));
        else
            text.truncate(comma + 3);
        text.remove(QLatin1Char(',')).remove(QLatin1Char('.'));
        result = text.toLongLong(&ok);
    } else if (text.contains(QLatin1Char('.'))) {
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    } else {
        // A whole number is units, so 15 gives 1500; values at or past kMaxUnits leave result 0
        // for the reader below.
        const qint64 n = text.toLongLong(&ok);
        if (ok && std::llabs(n) < kMaxUnits)
            result = n * 100;
    }
    // Result 0 also covers dot-only text, a zero amount and unreadable digit text, which all go
    // through the locale reader; text it cannot read answers 0.
    if (result == 0) {
        double v = g_locale.toDouble(text, &ok);
        // A locale with "." as its decimal point cannot read the comma form made above.
        if (!ok && g_locale.decimalPoint() == QLatin1Char('.'))
            v = QLocale::c().toDouble(QString(text).replace(QLatin1Char(','), QLatin1Char('.')), &ok);
        // Beyond the range of kuruş in 64 bits the text is unreadable, not a huge amount.
        if (ok && std::isfinite(v) && std::fabs(v) < double(kMaxUnits))
            return qint64(std::trunc(v * 100));
        return 0;
    }
    return result;
}

qint64 includedTax(double amount, int rate, int decimals)
{
    // No tax for a zero amount or rate; a rate at or below -100 would make the divisor zero or
    // negative.
    if (amount == 0 || rate == 0 || rate <= -100)
        return 0;
    // Exact integer arithmetic on hundredths: in floating point 99,99 at 20 % lands just below the
    // half and rounds the wrong way.
    decimals = qBound(0, decimals, 6);
    __int128 scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const __int128 hundredths = roundHalfAway(amount * 100);
    // q counts tax in steps of 10^-decimals units. For 99,99 at 20 % with 2 decimals, 19998000
    // over 12000 gives 1666 remainder 6000, exactly half, so 1667.
    const __int128 num = hundredths * rate * scale;
    const __int128 den = __int128(100) * (rate + 100);
    __int128 q = num / den;
    const __int128 rem = num % den;
    if (2 * (rem < 0 ? -rem : rem) >= den)
        q += num < 0 ? -1 : 1;
    // Back from steps to hundredths: with 0 decimals, 120 at 20 % gives q 20 and answers 2000.
    return qint64(q * 100 / scale);
}

QString now()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}
QString nowIso()
{
    return toIso(QDateTime::currentDateTime());
}
QString todayIso()
{
    return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
}
QString toIso(const QDateTime& dt)
{
    return dt.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

QString isoDateToDisplay(const QString& text)
{
    return QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"))
        .toString(QStringLiteral("dd/MM/yyyy"));
}

QString isoDateTimeToDisplay(const QString& text)
{
    // The stored form is tried on the first 19 characters, then the whole text as ISO 8601; text
    // that neither reads gives an empty string.
    QDateTime dt = QDateTime::fromString(text.left(19), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    if (!dt.isValid())
        dt = QDateTime::fromString(text, Qt::ISODate);
    return dt.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

QString randomCode(int length)
{
    static const QString alphabet =
        QStringLiteral("AaBbCcDdEeFfGgHhIJjKkLlMmNnOoPpQqRrSsTtUuVvYyWwXxZz0123456789");
    const quint32 seed = quint32(QDateTime::currentMSecsSinceEpoch() & 0xffffffffu);
    QString out;
    out.reserve(qMax(0, length));
    for (int i = 0; i < length; ++i) {
        const qint32 r = qint32(QRandomGenerator::global()->bounded(RAND_MAX));
        // 32-bit signed wrap-around, computed unsigned to stay defined
        const qint32 product = qint32(quint32(r) * seed);
        // The alphabet holds 61 characters, so the absolute remainder modulo 61 is always an index
        // from 0 to 60.
        out += alphabet.at(std::abs(product % 61));
    }
    return out;
}

QString toDisplayText(QString text, bool codePage)
{
    if (codePage) {
        // With codePage set, six letters become single code units before the table below runs, so
        // the table no longer finds those six.
        text.replace(QChar(0x00D6), QChar(0x0099)).replace(QChar(0x00F6), QChar(0x0094));
        text.replace(QChar(0x00DC), QChar(0x009A)).replace(QChar(0x00FC), QChar(0x0081));
        text.replace(QChar(0x00C7), QChar(0x0080)).replace(QChar(0x00E7), QChar(0x0087));
    }
    static const struct {
        ushort from;
        char to;
    } ascii[] = {{0x00D6, 'O'}, {0x00F6, 'o'}, {0x00C7, 'C'}, {0x00E7, 'c'}, {0x015E, 'S'}, {0x015F, 's'},
                 {0x0130, 'I'}, {0x0131, 'i'}, {0x011E, 'G'}, {0x011F, 'g'}, {0x00DC, 'U'}, {0x00FC, 'u'}};
    // Every letter listed in the table that is still present becomes its plain ASCII letter.
    for (const auto& m : ascii)
        text.replace(QChar(m.from), QLatin1Char(m.to));
    return text;
}

QByteArray hexToBytes(quint64 value)
{
    QByteArray hex = QByteArray::number(value, 16).toUpper();
    // An odd count of hex digits gets a leading zero so every byte has two: 0xABC becomes 0A BC,
    // and 0 becomes one zero byte.
    if (hex.size() % 2)
        hex.prepend('0');
    return QByteArray::fromHex(hex);
}

QTextCodec* codecIbm857()
{
    return QTextCodec::codecForName("IBM-857");
}
QTextCodec* codecIso88599()
{
    return QTextCodec::codecForName("ISO-8859-9");
}
QTextCodec* codecWindows1254()
{
    return QTextCodec::codecForName("windows-1254");
}

} // namespace VkPlatform
