#pragma once

#include "device/scale/basescale.h"

#include <QStringList>

// CAS ER Jr: streams its readings unasked, so a read only waits.
class ScaleCasERJr : public BaseScale
{
    Q_OBJECT
public:
    explicit ScaleCasERJr(const QString& port = QString())
        : BaseScale({QByteArray(), QStringLiteral("ASK"), ScaleFormats::parseCas, true}, port)
    {
    }
    static QStringList modelCodes() { return {QStringLiteral("CAS_ERJR")}; }
    static QObject* create(const QString&, const QString& port) { return new ScaleCasERJr(port); }
};
