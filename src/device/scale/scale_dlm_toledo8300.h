#pragma once

#include "device/scale/basescale.h"

#include <QStringList>

// DL MToledo 8300: answers "W" with one reading and sends nothing unasked.
class ScaleDLMToledo8300 : public BaseScale
{
    Q_OBJECT
public:
    explicit ScaleDLMToledo8300(const QString& port = QString())
        : BaseScale({QByteArray("W"), QStringLiteral("ASK"), ScaleFormats::parseToledo, false}, port)
    {
    }
    static QStringList modelCodes() { return {QStringLiteral("DL_MTOLEDO8300")}; }
    static QObject* create(const QString&, const QString& port) { return new ScaleDLMToledo8300(port); }
};
