/*
 * Binds the EcoLCD parser and the "$" request into BaseScale; create builds one for the given port
 * and ignores its first argument.
 */
#pragma once

#include "device/scale/basescale.h"

#include <QStringList>

// Inter EcoLCD: answers "$" with its reading and streams as well.
class ScaleInterEcoLcd : public BaseScale
{
    Q_OBJECT
public:
    explicit ScaleInterEcoLcd(const QString& port = QString())
        : BaseScale({QByteArray("$"), QStringLiteral("ASK"), ScaleFormats::parseEcoLcd, true}, port)
    {
    }
    static QStringList modelCodes() { return {QStringLiteral("INTER_ECOLCD")}; }
    static QObject* create(const QString&, const QString& port) { return new ScaleInterEcoLcd(port); }
};
