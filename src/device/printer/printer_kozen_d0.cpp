/*
 * Uses the caller's port, else the printerPort setting, else the built-in Bluetooth address, and
 * builds a generic thermal driver on it.
 */
#include "device/printer/printer_kozen_d0.h"

#include "core/appsettings.h"

const char* const PrinterKozenD0::BuiltInAddress = "BLocal Device~11:22:33:44:55:66";

QString PrinterKozenD0::defaultAddress(const QString& port)
{
    if (!port.isEmpty())
        return port;
    const QString configured = AppSettings::getString(SettingKey::printerPort);
    return configured.isEmpty() ? QString::fromLatin1(BuiltInAddress) : configured;
}

PrinterKozenD0::PrinterKozenD0(const QString& port) : PrinterGenericThermal(defaultAddress(port)) {}
