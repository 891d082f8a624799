#include "device/printer/printer_epson_tmh6000iii.h"

#include "core/qslog.h"
#include "device/printer/printermarkup.h"

#include <QElapsedTimer>

namespace
{
// GS V 1: a partial cut where the paper stands. The page end has fed the paper past the cutter
// already, and the command takes no further byte: one more would print at the top of the next
// receipt.
QByteArray partialCut()
{
    return QByteArray::fromHex("1D5601");
}
} // namespace

PrinterEpsonTMH6000III::PrinterEpsonTMH6000III(const QString& port) : BasePrinter(port)
{
    m_status.fill(false, 17);
    resetStatus();
}

void PrinterEpsonTMH6000III::resetStatus()
{
    m_status[0] = false;
    m_status[12] = m_status[13] = m_status[14] = true;
    m_station = -1;
    m_replies.clear();
}

QByteArray PrinterEpsonTMH6000III::encodeText(const QString& line) const
{
    return PrinterMarkup::encodeCp857(line);
}

bool PrinterEpsonTMH6000III::initialize(bool thermal, int timeoutMs)
{
    setPortTimeout(timeoutMs);
    if (!ensurePortOpen())
        return false;
    const int wanted = thermal ? 0 : 1;
    if (m_station == wanted)
        return true;
    QLOG_DEBUG() << "EpsonTMH6000-III initing for " << (thermal ? "thermal" : "slip");
    if (!sendCode(0x1B40, QStringLiteral("INIT")) || !sendCode(0x1D6174, QStringLiteral("ASB")))
        return false;
    if (!thermal && !sendCode(0x1B633004, QStringLiteral("SLIPPAPER")))
        return false;
    if (!m_status[0]) {
        if (!sendCode(thermal ? 0x100404 : 0x100405, QStringLiteral("PAPERSTATUS")))
            return false;
        // The automatic status that ASB sends at once comes in front of the one-byte answer, in
        // the same read or in pieces; only the answer says whether there is paper. A printer that
        // never answers is taken as having none.
        QElapsedTimer waited;
        waited.start();
        int answer = -1;
        while (answer < 0 && waited.elapsed() < timeoutMs && !isInterrupted()) {
            const QByteArray reply = readPort();
            if (reply.isEmpty())
                break;
            const EscPosStatusStream::Messages m = m_replies.feed(reply);
            if (!m.frames.isEmpty())
                applyFrame(m.frames.last());
            if (!m.answers.isEmpty())
                answer = uchar(m.answers.at(0));
        }
        m_status[thermal ? 12 : 13] = answer != 0x12;
    }
    m_station = wanted;
    return true;
}

bool PrinterEpsonTMH6000III::beforeLines(bool thermal)
{
    Q_UNUSED(thermal)
    // Page 13, PC857: the Turkish letters and the euro sign.
    return sendCode(0x1B740D, QStringLiteral("CODEPAGE"));
}

bool PrinterEpsonTMH6000III::isPaperOk(bool thermal)
{
    return !m_status[thermal ? 12 : 13];
}

const QVector<BasePrinter::TagCommand>& PrinterEpsonTMH6000III::tags() const
{
    static const QVector<TagCommand> t = {
        {"@FONTA ", "FONTA", QByteArray::fromHex("1B2100")},
        {"@FONTB ", "FONTB", QByteArray::fromHex("1B2101")},
        {"@BIG ", "BIGGER", QByteArray::fromHex("1D2110")},
        {"@EMPHASIZE ", "EMPHASIZED", QByteArray::fromHex("1B4515")},
    };
    return t;
}

bool PrinterEpsonTMH6000III::sendEmptyLine()
{
    return sendCode(0x1B6401, QStringLiteral("LINEFEED"));
}

bool PrinterEpsonTMH6000III::pageEnd(bool thermal)
{
    bool ok;
    if (thermal)
        ok = sendCode(0x1B6404, QStringLiteral("LINEFEED")) && send(partialCut(), QStringLiteral("PCUT"));
    else
        ok = sendCode(0x0C, QStringLiteral("SLIPEJECT"));
    QLOG_DEBUG() << "EpsonTMH6000-III page spooled";
    return ok;
}

void PrinterEpsonTMH6000III::waitAfterPage(bool thermal)
{
    if (thermal)
        waitWhilePaper(true, true, 2000, 350);
    else
        waitWhilePaper(false, true, 45000, 350);
    QLOG_DEBUG() << "EpsonTMH6000-III page finished";
    // The next page selects its station again.
    m_station = -1;
}

bool PrinterEpsonTMH6000III::openDrawer(bool drawerB)
{
    if (!ensurePortOpen())
        return false;
    sendDrawerPulse(drawerB);
    return closePort();
}

bool PrinterEpsonTMH6000III::printTest(bool thermal)
{
    // The test shows the Turkish letters, so the page is selected as for a document.
    if (!initialize(thermal, 3000))
        return false;
    bool ok = beforeLines(thermal);
    for (const QString& text : {QStringLiteral("Test A"), QStringLiteral("Test B"), QStringLiteral("Test C"),
                                QStringLiteral("ÖÖÇÇŞŞİİĞĞÜÜ")})
        ok = ok && sendLine(text) && sendCode(0x1B6402, QStringLiteral("LINEFEED"));
    ok = ok && sendLine(QStringLiteral("ööççşşıığğüü")) && sendCode(0x1B6404, QStringLiteral("LINEFEED"));
    return ok && send(partialCut(), QStringLiteral("PCUT"));
}

int PrinterEpsonTMH6000III::lineWidth(bool thermal, bool condensed) const
{
    Q_UNUSED(thermal)
    return condensed ? 55 : 42;
}

bool PrinterEpsonTMH6000III::beep()
{
    return ensurePortOpen() && sendHex(QStringLiteral("1B28410400305503"), QStringLiteral("BEEP3x"));
}

void PrinterEpsonTMH6000III::readData(QByteArray& data)
{
    const EscPosStatusStream::Messages m = m_replies.feed(data);
    if (!m.frames.isEmpty())
        applyFrame(m.frames.last());
}

void PrinterEpsonTMH6000III::applyFrame(const QByteArray& s)
{
    m_status[1] = bit(s[0], 2);
    m_status[2] = bit(s[0], 3);
    m_status[3] = bit(s[0], 5);
    m_status[4] = bit(s[0], 6);
    for (int i = 0; i < 4; ++i)
        m_status[5 + i] = bit(s[1], i);
    m_status[9] = bit(s[1], 5);
    m_status[10] = bit(s[1], 6);
    m_status[11] = bit(s[2], 0) || bit(s[2], 1);
    m_status[12] = bit(s[2], 2) || bit(s[2], 3);
    m_status[13] = bit(s[2], 5);
    m_status[14] = bit(s[2], 6);
    m_status[15] = bit(s[3], 0);
    m_status[16] = bit(s[3], 1);
    m_status[0] = true;
}
