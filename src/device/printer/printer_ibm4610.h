#pragma once

#include "device/printer/twostationprinter.h"

#include <QStringList>

// Receipt and slip station, IBM command set; answers only when asked.
class PrinterIbm4610 : public TwoStationPrinter
{
    Q_OBJECT
public:
    explicit PrinterIbm4610(const QString& port = QString());
    static QStringList modelCodes() { return {QStringLiteral("IBM_4610")}; }
    static QObject* create(const QString&, const QString& port) { return new PrinterIbm4610(port); }
};
