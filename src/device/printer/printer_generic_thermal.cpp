#include "device/printer/printer_generic_thermal.h"

#include "core/qslog.h"
#include "core/vktext.h"
#include "device/port/iport.h"
#include "device/printer/printermarkup.h"

namespace
{
const QByteArray Logo = QByteArray::fromHex("1D2F00");
// The printer answers the status switch-on at once; at 9600 baud four bytes take a few ms, so
// this leaves room for a busy line without making a silent printer hold a page for long.
constexpr int FirstStatusMs = 1000;
} // namespace

PrinterGenericThermal::PrinterGenericThermal(const QString& port) : BasePrinter(port)
{
    resetStatus();
    if (ensurePortOpen()) {
        if (sendCode(0x100401, QStringLiteral("STATUS"))) {
            // Whatever came with the answer (automatic status still switched on from an earlier
            // session) is read as what it is.
            QByteArray reply = readPort();
            readData(reply);
        }
    }
    closePort();
}

void PrinterGenericThermal::resetStatus()
{
    m_status.known = false;
    m_status.receiptNearEnd = true;
    m_status.receiptOut = true;
    m_replies.clear();
}

bool PrinterGenericThermal::initialize(bool thermal, int timeoutMs)
{
    setPortTimeout(timeoutMs);
    if (!ensurePortOpen() || !thermal)
        return false;
    QLOG_DEBUG() << " initing for "
                 << "thermal";
    if (!sendCode(0x1B40, QStringLiteral("INIT")) || !sendCode(0x1D6115, QStringLiteral("ASB")))
        return false;
    // Text goes out in IBM-857; a printer left on its factory table would print other letters.
    if (VkPlatform::codecIbm857() && !sendCode(0x1B740D, QStringLiteral("CODEPAGE")))
        return false;
    // Switching automatic status on makes the printer report at once. Until that report is in,
    // the paper reads as ended, and a page started now would ask the cashier for paper that is
    // there; so the first report is awaited, briefly, while the screen keeps running.
    if (!m_status.known)
        Ports::waitUntil([this] { return m_status.known; }, qMin(timeoutMs, FirstStatusMs), isInterrupted());
    return true;
}

bool PrinterGenericThermal::isPaperOk(bool thermal)
{
    Q_UNUSED(thermal)
    return !m_status.receiptOut;
}

const QVector<BasePrinter::TagCommand>& PrinterGenericThermal::tags() const
{
    static const QVector<TagCommand> t = {
        {"@FONTA ", "FONTA", QByteArray::fromHex("1B4D00")},
        {"@FONTB ", "FONTB", QByteArray::fromHex("1B4D01")},
        {"@BIGSTART ", "ENABLEBIG", QByteArray::fromHex("1D2101")},
        {"@BIGEND ", "DISABLEBIG", QByteArray::fromHex("1D2100")},
        {"@BOLDSTART ", "ENABLEBOLD", QByteArray::fromHex("1B4701")},
        {"@BOLDEND ", "DISABLEBOLD", QByteArray::fromHex("1B4700")},
        {"@INVERSESTART ", "ENABLEINVERSE", QByteArray::fromHex("1D4201")},
        {"@INVERSEEND ", "DISABLEINVERSE", QByteArray::fromHex("1D4200")},
    };
    return t;
}

QByteArray PrinterGenericThermal::encodeText(const QString& line) const
{
    return PrinterMarkup::encodeCp857(line);
}

bool PrinterGenericThermal::sendEmptyLine()
{
    return send("\n", QStringLiteral("LINEFEED"));
}

bool PrinterGenericThermal::pageEnd(bool thermal)
{
    Q_UNUSED(thermal)
    return send(QByteArray(4, '\n'), QStringLiteral("LINEFEED")) &&
           sendCode(0x1D5600, QStringLiteral("PCUT"));
}

bool PrinterGenericThermal::pageStartExtras()
{
    return send(Logo, QString());
}

QByteArray PrinterGenericThermal::qrCommand(const QByteArray& payload)
{
    const auto fn = [](char cn, char fn, const QByteArray& params) -> QByteArray {
        const int len = params.size() + 2;
        return QByteArray("\x1D(k", 3) + char(len & 0xFF) + char(len >> 8) + cn + fn + params;
    };
    QByteArray out;
    out += fn(0x31, 0x41, QByteArray("\x32\x00", 2)); // model 2
    out += fn(0x31, 0x43, QByteArray(1, 6));          // module size
    out += fn(0x31, 0x45, QByteArray(1, 0x31));       // error correction M
    out += fn(0x31, 0x50, QByteArray(1, 0x30) + payload);
    out += fn(0x31, 0x51, QByteArray(1, 0x30));
    return out;
}

bool PrinterGenericThermal::printQr(const QString& payload, bool* handled)
{
    *handled = true;
    const QByteArray data = payload.toUtf8();
    // The symbol's store holds at most 7089 bytes; an empty or oversized payload prints nothing.
    if (data.isEmpty() || data.size() > 7000)
        return true;
    return send(qrCommand(data), QStringLiteral("QR")) && send("\n", QStringLiteral("LINEFEED"));
}

bool PrinterGenericThermal::openDrawer(bool drawerB)
{
    if (!ensurePortOpen())
        return false;
    sendDrawerPulse(drawerB);
    return closePort();
}

bool PrinterGenericThermal::printTest(bool thermal)
{
    if (!ensurePortOpen()) {
        QLOG_DEBUG() << "Couldnt open port";
        return false;
    }
    QLOG_DEBUG() << "Initializing printer thermal:" << thermal;
    if (!initialize(thermal, 3000))
        return false;
    QLOG_DEBUG() << "Printing logo";
    bool ok = send(Logo, QString());
    QLOG_DEBUG() << "Printing lines goon";
    const QByteArray feed2(2, '\n');
    const QString codepage =
        VkPlatform::codecIbm857() ? QStringLiteral("IBM-857") : QStringLiteral("WIN-1254");
    for (const QString& text :
         {QStringLiteral("Test A"), QStringLiteral("Test B"),
          QString(QStringLiteral("Codepage must be ") + codepage), QStringLiteral("ÖÖÇÇŞŞİİĞĞÜÜ")})
        ok = ok && sendLine(text) && send(feed2, QStringLiteral("LINEFEED"));
    ok = ok && sendLine(QStringLiteral("ööççşşıığğüü")) &&
         send(QByteArray(4, '\n'), QStringLiteral("LINEFEED"));
    ok = ok && sendCode(0x1D5600, QStringLiteral("PCUT"));
    closePort();
    return ok;
}

int PrinterGenericThermal::lineWidth(bool thermal, bool condensed) const
{
    Q_UNUSED(thermal)
    return condensed ? 61 : 48;
}

bool PrinterGenericThermal::beep()
{
    return ensurePortOpen() && sendHex(QStringLiteral("1B284105006164191905"), QStringLiteral("BEEP3x"));
}

void PrinterGenericThermal::readData(QByteArray& data)
{
    // A frame may come in pieces; the newest complete one is the printer's state.
    const EscPosStatusStream::Messages m = m_replies.feed(data);
    if (!m.frames.isEmpty())
        applyFrame(m.frames.last());
}

void PrinterGenericThermal::applyFrame(const QByteArray& frame)
{
    const char b1 = frame.at(0);
    const char b3 = frame.at(2);
    m_status.drawerOpen = bit(b1, 2);
    m_status.offline = bit(b1, 3);
    m_status.coverOpen = bit(b1, 5);
    m_status.feedButton = bit(b1, 6);
    m_status.receiptNearEnd = bit(b3, 0) || bit(b3, 1);
    m_status.receiptOut = bit(b3, 2) || bit(b3, 3);
    m_status.known = true;
}
