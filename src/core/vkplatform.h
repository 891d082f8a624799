#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QPair>
#include <QString>
#include <QVector>

class QTextCodec;

namespace VkPlatform
{

// Language code and its label, in the order the preferences offer them.
QVector<QPair<QString, QString>> languages();
QLocale localeForLanguage(const QString& code);
// Replaces the installed translator and the application locale. Answers whether a translation loaded.
bool installTranslations(const QString& baseName, const QString& languageCode);
QLocale appLocale();

// Point size of a font-size class ("fsBigger"), derived from the fontBase setting.
double fontSize(const QString& className);
double fontSize(const QString& className, double base);

// Screen metrics from raw figures, so they can be computed (and tested) without a screen.
struct ScreenFigures {
    int pixelWidth = 0, pixelHeight = 0;
    double devicePixelRatio = 1.0;
    double physicalWidthMm = 0, physicalHeightMm = 0;
    bool landscape = true;
};
int dpi(const ScreenFigures& s, bool vertical);
int densityClass(int horizontalDpi);
double diagonalInches(double widthMm, double heightMm);
int diagonalClass(double inches);
QPair<int, int> sizeInDp(const ScreenFigures& s);
int widthClass(int widthDp);
int layoutClass(int widthDp, bool landscape, int diagonalClass);
int dpToPx(double dp, int dpi);

// Money is kuruş, quantities thousandths.
QString formatAmount(qint64 amount, bool withSymbol = false, int decimals = 2);
QString formatScaled(qint64 value, int divisor = 1000);
qint64 parseAmount(const QString& text);
// VAT contained in a gross amount given in currency units, answered in hundredths.
qint64 includedTax(double amount, int rate, int decimals = 2);
qint64 roundHalfAway(double value);

QString now();
QString nowIso();
QString todayIso();
QString toIso(const QDateTime& dateTime);
QString isoDateToDisplay(const QString& text);
QString isoDateTimeToDisplay(const QString& text);

QString randomCode(int length);
QString toDisplayText(QString text, bool codePage);
QByteArray hexToBytes(quint64 value);

QTextCodec* codecIbm857();
QTextCodec* codecIso88599();
QTextCodec* codecWindows1254();

} // namespace VkPlatform
