#include "device/printer/printer_ibm4610.h"

namespace
{
using S = PrinterStatus;

const TwoStationPrinter::Model& model()
{
    static const TwoStationPrinter::Model m = {
        "IBM4610",
        QByteArray(),
        0x100534,
        0x100534,
        false,
        0x1B7408,
        {
            {"@FONTA ", "FONTA", QByteArray::fromHex("1B2100")},
            {"@FONTB ", "FONTB", QByteArray::fromHex("1B2103")},
            {"@BIG ", "BIGGER", QByteArray::fromHex("1B6801")},
            {"@EMPHASIZE ", "ENABLEBOLD", QByteArray::fromHex("1B4701")},
        },
        true,
        // Form feed: the model cuts the receipt on it.
        QByteArray::fromHex("0C"),
        // The model has no way to tell which connector holds the drawer.
        true,
        QByteArray::fromHex("1B70005050"),
        QByteArray::fromHex("1B70015050"),
        QByteArray::fromHex("1B76"),
        4,
        {
            {2, 0x03, &S::receiptNearEnd},
            {2, 0x0C, &S::receiptOut},
            {2, 0x20, &S::slipTopOut},
            {2, 0x40, &S::slipBottomOut},
        },
    };
    return m;
}
} // namespace

PrinterIbm4610::PrinterIbm4610(const QString& port) : TwoStationPrinter(model(), port)
{
    // It keeps no connection between documents: each print opens the port again.
    closePort();
}
