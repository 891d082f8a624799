#include "device/printer/printer_epson_tmh6000iii.h"

namespace
{
using S = PrinterStatus;

const TwoStationPrinter::Model& model()
{
    static const TwoStationPrinter::Model m = {
        "EpsonTMH6000-III",
        QByteArray::fromHex("1D6174"),
        0x100404,
        0x100405,
        true,
        // Page 13, PC857: the Turkish letters and the euro sign.
        0x1B740D,
        {
            {"@FONTA ", "FONTA", QByteArray::fromHex("1B2100")},
            {"@FONTB ", "FONTB", QByteArray::fromHex("1B2101")},
            {"@BIG ", "BIGGER", QByteArray::fromHex("1D2110")},
            {"@EMPHASIZE ", "EMPHASIZED", QByteArray::fromHex("1B4515")},
        },
        false,
        // GS V 1: a partial cut where the paper stands. The page end has fed the paper past the
        // cutter already, and the command takes no further byte: one more would print at the top
        // of the next receipt.
        QByteArray::fromHex("1D5601"),
        false,
        // ESC p: pin 2 or pin 5, 50 ms on, 500 ms off.
        QByteArray::fromHex("1B700019fa"),
        QByteArray::fromHex("1B700119fa"),
        QByteArray::fromHex("1B28410400305503"),
        4,
        {
            {0, 0x04, &S::drawerOpen},
            {0, 0x08, &S::offline},
            {0, 0x20, &S::coverOpen},
            {0, 0x40, &S::feedButton},
            {1, 0x04, &S::mechanicalError},
            {1, 0x08, &S::cutterError},
            {1, 0x20, &S::unrecoverableError},
            {1, 0x40, &S::autoRecoverableError},
            {2, 0x03, &S::receiptNearEnd},
            {2, 0x0C, &S::receiptOut},
            {2, 0x20, &S::slipTopOut},
            {2, 0x40, &S::slipBottomOut},
        },
    };
    return m;
}
} // namespace

PrinterEpsonTMH6000III::PrinterEpsonTMH6000III(const QString& port) : TwoStationPrinter(model(), port) {}
