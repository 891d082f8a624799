/*
 * Sends a document of markup lines to a printer through the device's port. print drives the whole
 * job: it opens and initializes the printer, walks the lines, turns tag lines into commands
 * through formattingTag, ends pages and starts new ones, and emits pageStarting, pageSpooled and
 * printSent along the way. setOption, beforeLines, pageStartExtras and printQr send nothing here
 * and report success.
 */
#include "device/printer/baseprinter.h"

#include "core/appsettings.h"
#include "core/qslog.h"
#include "device/port/iport.h"
#include "device/printer/printermarkup.h"

#include <QElapsedTimer>

BasePrinter::BasePrinter(const QString& port)
{
    // An empty argument falls back to the configured printer port; a port that cannot be
    // configured is only logged, and the printer is still built.
    const QString address = port.isEmpty() ? AppSettings::getString(SettingKey::printerPort) : port;
    if (!BaseDevice::openPort(address, 5000, false))
        QLOG_DEBUG() << "Couldnt configure port " << address;
}

bool BasePrinter::setOption(const QString& option)
{
    Q_UNUSED(option)
    return true;
}

bool BasePrinter::beforeLines(bool thermal)
{
    Q_UNUSED(thermal)
    return true;
}

bool BasePrinter::pageStartExtras()
{
    return true;
}

void BasePrinter::waitAfterPage(bool thermal)
{
    // For non-thermal printers, waits for as long as isPaperOk(false) stays true, checking every
    // 350 ms for up to 45 s.
    if (!thermal)
        waitWhilePaper(false, true, 45000, 350);
}

bool BasePrinter::printQr(const QString& payload, bool* handled)
{
    Q_UNUSED(payload)
    *handled = false;
    return true;
}

bool BasePrinter::sendLine(const QString& line)
{
    return send(encodeText(line) + '\n', QStringLiteral("LINE"));
}

bool BasePrinter::sendDrawerPulse(bool drawerB)
{
    return drawerB ? sendHex(QStringLiteral("1B700119fa"), QStringLiteral("DKB"))
                   : sendHex(QStringLiteral("1B700019fa"), QStringLiteral("DKA"));
}

bool BasePrinter::sendHr(const QString& markupLine)
{
    // One dash per character of the whole markup line, tag included: a 32-character "@HR ..." line
    // prints 32 dashes.
    return send(QString(markupLine.size(), QLatin1Char('-')).toUtf8() + '\n', QStringLiteral("HR"));
}

void BasePrinter::waitWhilePaper(bool thermal, bool whileOk, int maxMs, int stepMs)
{
    QElapsedTimer t;
    t.start();
    // Stops at the first check where the paper state differs from whileOk, at maxMs, or on
    // interruption; each step keeps events flowing.
    while (t.elapsed() < maxMs && isPaperOk(thermal) == whileOk && !isInterrupted())
        Ports::waitProcessingEvents(stepMs);
}

int BasePrinter::formattingTag(const QString& line, bool thermal)
{
    // Returns 1 when a tag's command was sent, 0 when sending it failed and -1 when the line is no
    // formatting tag; the tags() table is searched first, by prefix.
    for (const TagCommand& t : tags()) {
        if (line.startsWith(QLatin1String(t.tag)))
            return send(t.bytes, QLatin1String(t.name)) ? 1 : 0;
    }
    if (line.startsWith(QLatin1String("@RESET ")))
        return initialize(thermal, 3000) && ensurePortOpen() ? 1 : 0;
    if (line.startsWith(QLatin1String("@HR ")))
        return sendHr(line) ? 1 : 0;
    if (line.startsWith(QLatin1String("@QR:"))) {
        bool handled = false;
        const bool ok = printQr(line.mid(4).trimmed(), &handled);
        if (handled)
            return ok ? 1 : 0;
        // Once per document: the receipt goes out without its code, and whoever reads the log
        // learns why without a line for every code.
        if (!m_qrSkipped) {
            m_qrSkipped = true;
            QLOG_WARN() << "Printer" << name()
                        << "cannot print QR codes; the document's QR codes are left out";
        }
    }
    // A QR line the model did not handle also ends here, so print passes it on to its other
    // branches.
    return -1;
}

bool BasePrinter::print(bool thermal, QStringList* lines)
{
    if (!lines || lines->isEmpty())
        return false;
    // The caller's list is changed: @FINISH is appended on each call.
    lines->append(QStringLiteral("@FINISH"));
    m_qrSkipped = false;
    // Some models close their port at the end of initialize; the document needs it open again.
    if (!ensurePortOpen() || !initialize(thermal, 3000) || !ensurePortOpen())
        return false;

    const int total = PrinterMarkup::pageCount(*lines);
    int page = 1;
    bool ok = beforeLines(thermal);
    if (ok) {
        emit pageStarting(page, total);
        ok = !isInterrupted() && pageStartExtras();
    }
    for (int i = 0; ok && i < lines->size(); ++i) {
        // A cashier who gave up on this printer gets the job back unfinished, not half waited for.
        if (isInterrupted()) {
            ok = false;
            break;
        }
        const QString line = PrinterMarkup::fillPlaceholders(lines->at(i), page, total);
        const int tag = formattingTag(line, thermal);
        if (tag >= 0) {
            ok = tag == 1;
        } else if (PrinterMarkup::isPageTag(line)) {
            ok = pageEnd(thermal);
            if (!ok)
                break;
            emit pageSpooled(page);
            waitAfterPage(thermal);
            if (isInterrupted()) {
                ok = false;
                break;
            }
            // Only @STARTNEW starts another page; any other page tag ends the page and the loop
            // goes on with the next line.
            if (line.trimmed() == QLatin1String("@STARTNEW")) {
                ok = initialize(thermal, 3000) && ensurePortOpen() && beforeLines(thermal);
                if (!ok)
                    break;
                ++page;
                emit pageStarting(page, total);
                ok = !isInterrupted() && pageStartExtras();
            }
        } else if (line.startsWith(QLatin1Char('@'))) {
            // Tag lines that are neither formatting nor page tags are skipped without sending
            // anything.
            continue;
        } else if (line.trimmed().isEmpty()) {
            ok = sendEmptyLine();
        } else {
            ok = sendLine(line);
        }
    }
    // Reached on success and failure alike, so the status is reset and the port closed after every
    // document.
    emit printSent();
    resetStatus();
    closePort();
    return ok;
}
