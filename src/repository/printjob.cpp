/*
 * Runs one print job with no screen: initialize the printer with the configured timeout, pause
 * briefly for its status, check for paper, print, then close. Every path after initialization
 * closes the printer.
 */
#include "repository/printjob.h"

#include "core/qslog.h"
#include "device/port/iport.h"
#include "device/printer/iprinterdevice.h"

bool HeadlessPrintJob::run(IPrinterDevice* printer, QStringList& lines, int documentType)
{
    Q_UNUSED(documentType)
    if (!printer || !printer->isPortConfigured())
        return false;
    if (!printer->initialize(true, m_timeoutMs)) {
        printer->close();
        return false;
    }
    // The status the printer sends after the init tells whether paper is in.
    Ports::waitProcessingEvents(50);
    if (!printer->isPaperOk(true)) {
        QLOG_WARN() << "No paper in" << printer->name();
        printer->close();
        return false;
    }
    // Success depends on print alone; close runs either way and does not change the result.
    const bool ok = printer->print(true, &lines);
    printer->close();
    return ok;
}
