#pragma once

#include <QStringList>

#include "device/printer/printer_generic_thermal.h"

// The handheld's built-in printer, reached over its local Bluetooth link.
class PrinterKozenD0 : public PrinterGenericThermal
{
    Q_OBJECT
public:
    static const char* const BuiltInAddress;
    explicit PrinterKozenD0(const QString& port = QString());
    static QStringList modelCodes() { return {QStringLiteral("BT_KOZEN_D0")}; }
    static QObject* create(const QString&, const QString& port) { return new PrinterKozenD0(port); }
    // The address used when neither the argument nor printerPort names one.
    static QString defaultAddress(const QString& port);
};
