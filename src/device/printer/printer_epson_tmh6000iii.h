#pragma once

#include "device/printer/twostationprinter.h"

#include <QStringList>

// Receipt and slip station; reports its status on its own once asked to.
class PrinterEpsonTMH6000III : public TwoStationPrinter
{
    Q_OBJECT
public:
    explicit PrinterEpsonTMH6000III(const QString& port = QString());
    static QStringList modelCodes() { return {QStringLiteral("EPSON_TMH6000III")}; }
    static QObject* create(const QString&, const QString& port) { return new PrinterEpsonTMH6000III(port); }
};
