/*
 * Drives a slip printer that answers only when asked. Each status check resets the flags to
 * "everything wrong", sends a query and keeps the event loop running until readData marks the
 * status known, for at most two seconds. Printing runs through BasePrinter's hooks. After each
 * slip page the driver polls until the top sensor reports the slip taken out. encodeTurkish
 * reduces text to the printer's own table.
 */
#include "device/printer/printer_star_sp298.h"

#include "core/qslog.h"
#include "core/vkprompt.h"
#include "device/port/iport.h"
#include "device/printer/printermarkup.h"

#include <QElapsedTimer>

PrinterStarSp298::PrinterStarSp298(const QString& port) : BasePrinter(port)
{
    // Starts with every flag reading as wrong, so a page waits until the first answer clears them.
    resetStatus();
    if (ensurePortOpen())
        requestStatus();
}

void PrinterStarSp298::resetStatus()
{
    // Everything wrong until the printer has answered once.
    m_status.known = false;
    m_status.mechanicalError = m_status.paperClamped = m_status.slipBottomOut = m_status.slipTopOut = true;
}

QByteArray PrinterStarSp298::encodeTurkish(const QString& line)
{
    QByteArray out;
    out.reserve(line.size());
    // One byte per UTF-16 unit apart from skipped low surrogates, so "ğü" gives 'g' and 0xBE, two
    // bytes.
    for (const QChar c : line) {
        switch (c.unicode()) {
        case 0x00FC:
            out += char(0xBE);
            break; // ü
        case 0x00DC:
            out += char(0xA2);
            break; // Ü
        case 0x00F6:
            out += char(0xB9);
            break; // ö
        case 0x00D6:
            out += char(0xA1);
            break; // Ö
        case 0x00E7:
            out += char(0xC3);
            break; // ç
        // Letters with no slot in the table fall back to their plain ASCII look-alike.
        case 0x00C7:
            out += 'C';
            break; // Ç
        case 0x011F:
            out += 'g';
            break; // ğ
        case 0x011E:
            out += 'G';
            break; // Ğ
        case 0x0131:
            out += 'i';
            break; // ı
        case 0x0130:
            out += 'I';
            break; // İ
        case 0x015F:
            out += 's';
            break; // ş
        case 0x015E:
            out += 'S';
            break; // Ş
        // The slip printer's table has neither the lira nor the euro sign.
        case 0x20BA:
            out += PrinterMarkup::LiraFallback.toLatin1();
            break;
        case 0x20AC:
            out += "EUR";
            break;
        // A high surrogate is above 0xFF, so it becomes '?' and its low half is skipped: one '?'
        // per character outside the BMP.
        default:
            // A character outside Latin-1 would otherwise go out as a NUL byte and vanish.
            if (!c.isLowSurrogate())
                out += c.unicode() < 0x100 ? c.toLatin1() : '?';
        }
    }
    return out;
}

bool PrinterStarSp298::requestStatus()
{
    if (!ensurePortOpen())
        return false;
    // Clearing known first means a true result can only come from readData after this query was
    // sent.
    resetStatus();
    if (!sendCode(0x04, QStringLiteral("STATUS"))) {
        QLOG_ERROR() << "ERROR: Could not send read status command";
        return false;
    }
    // Waits in 100 ms steps while events are processed; it stops early on cancel, and after 2000
    // ms without an answer it returns false.
    QElapsedTimer t;
    t.start();
    while (!m_status.known && t.elapsed() < 2000 && !isInterrupted())
        Ports::waitProcessingEvents(100);
    return m_status.known;
}

void PrinterStarSp298::readData(QByteArray& data)
{
    // An empty burst changes nothing, not even known.
    if (data.isEmpty())
        return;
    // Only the last byte of the burst counts, taken modulo 127: a 0 or 127 byte leaves the status
    // unknown, and a result of 1 marks it known without touching the flags.
    const int c = uchar(data.at(data.size() - 1)) % 127;
    QLOG_DEBUG() << "Status char : " << c;
    m_status.known = c != 0;
    // From 2 up the bits are read as sensors: 0x44 (68) sets slipTopOut (bit 2) and
    // mechanicalError (bit 6) and clears slipBottomOut and paperClamped.
    if (c > 1) {
        m_status.slipTopOut = bit(char(c), 2);
        m_status.slipBottomOut = bit(char(c), 3);
        m_status.mechanicalError = bit(char(c), 6);
        m_status.paperClamped = bit(char(c), 7);
    }
    QLOG_DEBUG() << "Status no_paper_top:" << m_status.slipTopOut
                 << ", no_paper_bottom:" << m_status.slipBottomOut << ",inited:" << m_status.known
                 << ",mechanical_error:" << m_status.mechanicalError << ",paper_clamped"
                 << m_status.paperClamped;
}

bool PrinterStarSp298::initialize(bool thermal, int timeoutMs)
{
    Q_UNUSED(thermal)
    setPortTimeout(timeoutMs);
    if (!ensurePortOpen())
        return false;
    // Status is asked for only if INIT went out; the port is closed either way, and the result
    // says whether an answer came.
    if (sendCode(0x1B40, QStringLiteral("INIT")))
        requestStatus();
    closePort();
    return m_status.known;
}

bool PrinterStarSp298::isPaperOk(bool thermal)
{
    // Each call queries the printer afresh and can take up to two seconds; only the top slip
    // sensor decides.
    Q_UNUSED(thermal)
    if (!requestStatus())
        return false;
    return !m_status.slipTopOut;
}

const QVector<BasePrinter::TagCommand>& PrinterStarSp298::tags() const
{
    // Only these four tags belong to this family; @BIGSTART, @BOLDSTART and the like are not
    // formatting tags here.
    static const QVector<TagCommand> t = {
        {"@FONTA ", "FONTA", QByteArray::fromHex("1B4D")},
        {"@FONTB ", "FONTB", QByteArray::fromHex("1B50")},
        {"@BIG ", "BIGGER", QByteArray::fromHex("1B34")},
        {"@EMPHASIZE ", "ENABLEBOLD", QByteArray::fromHex("1B45")},
    };
    return t;
}

bool PrinterStarSp298::sendEmptyLine()
{
    return sendCode(0x1B6101, QStringLiteral("LINEFEED"));
}

bool PrinterStarSp298::pageEnd(bool thermal)
{
    Q_UNUSED(thermal)
    return sendCode(0x1B0C03, QStringLiteral("SLIPEJECT"));
}

void PrinterStarSp298::waitAfterPage(bool thermal)
{
    // Receipt pages do not wait. A slip page blocks for up to 45 s, re-querying every 500 ms plus
    // the query's own wait, until the top sensor is empty or the job is cancelled.
    if (thermal)
        return;
    // Until the slip has been taken out: the top sensor reports no paper.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 45000 && !isInterrupted()) {
        if (requestStatus() && m_status.slipTopOut)
            break;
        Ports::waitProcessingEvents(500);
    }
}

bool PrinterStarSp298::openDrawer(bool drawerB)
{
    Q_UNUSED(drawerB)
    return true;
}

bool PrinterStarSp298::printTest(bool thermal)
{
    // The paper check opens the port through requestStatus; the port is closed afterwards whatever
    // the outcome.
    if (isPaperOk(thermal))
        sendHex(QStringLiteral("1B3F0A00"), QStringLiteral("TEST"));
    else
        VkPrompt::current().warning(QStringLiteral("Kağıt"), QStringLiteral("Kağıt Yok!"));
    closePort();
    return true;
}

int PrinterStarSp298::lineWidth(bool thermal, bool condensed) const
{
    Q_UNUSED(thermal)
    Q_UNUSED(condensed)
    return 42;
}

bool PrinterStarSp298::beep()
{
    return ensurePortOpen() && sendCode(0x1E1E, QStringLiteral("BEEP3x"));
}
