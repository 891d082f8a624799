/*
 * Drives a two-station ESC/POS printer from a constant Model record. initialize selects the
 * receipt roll (station 0) or the slip (station 1). It resets the printer and asks about paper
 * only while no status report has been read. Status arrives through readData, either as raw
 * reports or, for models with framed replies, through m_replies, which separates report frames
 * from one-byte answers; applyReport turns the newest report into PrinterStatus flags. The station
 * is cached, so a repeat initialize for the same station sends nothing, and waitAfterPage clears
 * it so the next page resets the printer again.
 */
#include "device/printer/twostationprinter.h"

#include "core/qslog.h"
#include "device/printer/printermarkup.h"

#include <QElapsedTimer>
#include <QRegularExpression>

TwoStationPrinter::TwoStationPrinter(const Model& model, const QString& port)
    : BasePrinter(port), m_model(model)
{
    resetStatus();
}

void TwoStationPrinter::resetStatus()
{
    // Until the printer says otherwise neither station has paper, so nothing waits on a guess.
    m_status = PrinterStatus();
    m_status.receiptOut = m_status.slipTopOut = m_status.slipBottomOut = true;
    // -1 matches neither station, so the next initialize sends the full reset.
    m_station = -1;
    m_replies.clear();
}

QByteArray TwoStationPrinter::encodeText(const QString& line) const
{
    if (!m_model.trimTrailingBlanks)
        return PrinterMarkup::encodeCp857(line);
    // Static so the pattern is built once; it strips every trailing whitespace run, so "Total   "
    // is sent as "Total". The copy is needed because line is const.
    static const QRegularExpression trailing(QStringLiteral("\\s+$"));
    return PrinterMarkup::encodeCp857(QString(line).remove(trailing));
}

bool TwoStationPrinter::initialize(bool thermal, int timeoutMs)
{
    setPortTimeout(timeoutMs);
    if (!ensurePortOpen())
        return false;
    // A station equal to m_station was already set up since the last page, so nothing is sent.
    const int wanted = thermal ? 0 : 1;
    if (m_station == wanted)
        return true;
    QLOG_DEBUG() << m_model.logName << "initing for " << (thermal ? "thermal" : "slip");
    if (!sendCode(0x1B40, QStringLiteral("INIT")))
        return false;
    if (!m_model.statusEnable.isEmpty() && !send(m_model.statusEnable, QStringLiteral("ASB")))
        return false;
    if (!thermal && !sendCode(0x1B633004, QStringLiteral("SLIPPAPER")))
        return false;
    // Once an automatic report has set the flags, the query is skipped and the flags from that
    // report stand.
    if (!m_status.known) {
        if (!sendCode(thermal ? m_model.receiptPaperQuery : m_model.slipPaperQuery,
                      QStringLiteral("PAPERSTATUS")))
            return false;
        // A printer that never answers is taken as having no paper.
        const bool out = paperAnswer(timeoutMs) != 0x12;
        (thermal ? m_status.receiptOut : m_status.slipTopOut) = out;
    }
    m_station = wanted;
    return true;
}

int TwoStationPrinter::paperAnswer(int timeoutMs)
{
    // Without framed replies, the first byte of the first read is the answer; an empty read gives
    // -1.
    if (!m_model.framedReplies) {
        const QByteArray reply = readPort();
        return reply.isEmpty() ? -1 : uchar(reply.at(0));
    }
    // The automatic status sent at once comes in front of the one-byte answer, in the same read or
    // in pieces; only the answer tells whether there is paper.
    QElapsedTimer waited;
    waited.start();
    // Reads until an answer arrives, the timeout passes, the wait is interrupted, or a read comes
    // back empty.
    while (waited.elapsed() < timeoutMs && !isInterrupted()) {
        const QByteArray reply = readPort();
        if (reply.isEmpty())
            break;
        const EscPosStatusStream::Messages m = m_replies.feed(reply);
        // applyReport sets every listed flag from a single report, so the newest frame overrides
        // any earlier ones in the same feed.
        if (!m.frames.isEmpty())
            applyReport(m.frames.last());
        if (!m.answers.isEmpty())
            return uchar(m.answers.at(0));
    }
    return -1;
}

bool TwoStationPrinter::beforeLines(bool thermal)
{
    Q_UNUSED(thermal)
    return sendCode(m_model.codePage, QStringLiteral("CODEPAGE"));
}

bool TwoStationPrinter::isPaperOk(bool thermal)
{
    // Reads the flag set by the paper query or by the last report; for the slip, only slipTopOut
    // is consulted.
    return !(thermal ? m_status.receiptOut : m_status.slipTopOut);
}

bool TwoStationPrinter::sendEmptyLine()
{
    return sendCode(0x1B6401, QStringLiteral("LINEFEED"));
}

bool TwoStationPrinter::sendCut()
{
    return send(m_model.cut, QStringLiteral("PCUT"));
}

bool TwoStationPrinter::pageEnd(bool thermal)
{
    // The feed takes the last line past the cutter; a slip is ejected instead.
    const bool ok = thermal ? sendCode(0x1B6404, QStringLiteral("LINEFEED")) && sendCut()
                            : sendCode(0x0C, QStringLiteral("SLIPEJECT"));
    QLOG_DEBUG() << m_model.logName << "page spooled";
    return ok;
}

void TwoStationPrinter::waitAfterPage(bool thermal)
{
    if (thermal)
        waitWhilePaper(true, true, 2000, 350);
    else
        waitWhilePaper(false, true, 45000, 350);
    QLOG_DEBUG() << m_model.logName << "page finished";
    // The next page selects its station again.
    m_station = -1;
}

bool TwoStationPrinter::openDrawer(bool drawerB)
{
    if (!ensurePortOpen())
        return false;
    // With kickBothDrawers set, both pulses go out whatever drawerB is. The send results do not
    // affect the return value, which is the result of closing the port.
    if (m_model.kickBothDrawers || !drawerB)
        send(m_model.drawerA, QStringLiteral("DKA"));
    if (m_model.kickBothDrawers || drawerB)
        send(m_model.drawerB, QStringLiteral("DKB"));
    return closePort();
}

bool TwoStationPrinter::printTest(bool thermal)
{
    // The test shows the Turkish letters, so the page is selected as for a document.
    if (!initialize(thermal, 3000))
        return false;
    // Each step runs only while ok is still true, so the first failed send skips the rest.
    bool ok = beforeLines(thermal);
    for (const QString& text : {QStringLiteral("Test A"), QStringLiteral("Test B"), QStringLiteral("Test C"),
                                QStringLiteral("ÖÖÇÇŞŞİİĞĞÜÜ")})
        ok = ok && sendLine(text) && sendCode(0x1B6402, QStringLiteral("LINEFEED"));
    ok = ok && sendLine(QStringLiteral("ööççşşıığğüü")) && sendCode(0x1B6404, QStringLiteral("LINEFEED"));
    return ok && sendCut();
}

int TwoStationPrinter::lineWidth(bool thermal, bool condensed) const
{
    // 42 columns normally and 55 condensed, on either station.
    Q_UNUSED(thermal)
    return condensed ? 55 : 42;
}

bool TwoStationPrinter::beep()
{
    return ensurePortOpen() && send(m_model.beep, QStringLiteral("BEEP3x"));
}

void TwoStationPrinter::readData(QByteArray& data)
{
    // Unframed models hand the whole read to applyReport, which ignores it when it is shorter than
    // reportSize.
    if (!m_model.framedReplies) {
        applyReport(data);
        return;
    }
    const EscPosStatusStream::Messages m = m_replies.feed(data);
    if (!m.frames.isEmpty())
        applyReport(m.frames.last());
}

void TwoStationPrinter::applyReport(const QByteArray& report)
{
    // reportSize must exceed every StatusBit byte index for the reads below to stay inside the
    // report.
    if (report.size() < m_model.reportSize)
        return;
    for (const StatusBit& b : m_model.statusBits)
        m_status.*b.flag = (uchar(report.at(b.byte)) & b.mask) != 0;
    // From here on, initialize skips its paper query.
    m_status.known = true;
}
