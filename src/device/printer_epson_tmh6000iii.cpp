/*
 * Drives one receipt-and-slip printer, with its command bytes written inline. Status lives in a
 * 17-entry bool vector. Index 0 records that a status report has been read, and indexes 12 and 13
 * are what isPaperOk reads for the receipt and the slip. initialize resets the printer and queries
 * paper only until a report arrives through readData, which maps the last four bytes of a read
 * onto the vector. The chosen station is cached in m_station and cleared after each page, so the
 * next page resets the printer again.
 */
#include "device/printer_epson_tmh6000iii.h"

#include "core/qslog.h"

PrinterEpsonTMH6000III::PrinterEpsonTMH6000III(const QString& port) : BasePrinter(port)
{
    // fill sizes the vector to 17 entries; every index used in this file lies within it.
    m_status.fill(false, 17);
    resetStatus();
}

void PrinterEpsonTMH6000III::resetStatus()
{
    // Clears the report-read flag and marks 12, 13 and 14 as out until a reply says otherwise.
    m_status[0] = false;
    m_status[12] = m_status[13] = m_status[14] = true;
    m_station = -1;
}

// Writes exactly one byte per character, so the output is as long as line. Some Turkish letters
// become plain ASCII letters instead of code-page bytes.
QByteArray PrinterEpsonTMH6000III::encodeTurkish(const QString& line)
{
    QByteArray out;
    out.reserve(line.size());
    for (const QChar c : line) {
        switch (c.unicode()) {
        case 0x00FC:
            out += char(0x81);
            break; // ü
        case 0x00DC:
            out += char(0x9A);
            break; // Ü
        case 0x00F6:
            out += char(0x94);
            break; // ö
        case 0x00D6:
            out += char(0x99);
            break; // Ö
        case 0x00E7:
            out += char(0x87);
            break; // ç
        case 0x00C7:
            out += char(0x80);
            break; // Ç
        case 0x011F:
            out += 'g';
            break; // ğ
        case 0x011E:
            out += char(0xD1);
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
        default:
            out += c.toLatin1();
        }
    }
    return out;
}

bool PrinterEpsonTMH6000III::initialize(bool thermal, int timeoutMs)
{
    setPortTimeout(timeoutMs);
    if (!ensurePortOpen())
        return false;
    // 0 selects the receipt and 1 the slip; a match with m_station skips the whole reset.
    const int wanted = thermal ? 0 : 1;
    if (m_station == wanted)
        return true;
    QLOG_DEBUG() << "EpsonTMH6000-III initing for " << (thermal ? "thermal" : "slip");
    if (!sendCode(0x1B40, QStringLiteral("INIT")) || !sendCode(0x1D6174, QStringLiteral("ASB")))
        return false;
    if (!thermal && !sendCode(0x1B633004, QStringLiteral("SLIPPAPER")))
        return false;
    // Queried only before any status report has been read; after one, index 12 or 13 already holds
    // the paper state.
    if (!m_status[0]) {
        if (!sendCode(thermal ? 0x100404 : 0x100405, QStringLiteral("PAPERSTATUS")))
            return false;
        QByteArray reply = readPort();
        // The status burst that ASB sends at once may come in front of the one-byte answer.
        if (reply.size() > 1) {
            // Example: a five-byte read passes its first four bytes to readData as a report and
            // keeps the last byte as the answer.
            QByteArray burst = reply.left(reply.size() - 1);
            readData(burst);
            reply = reply.right(1);
        }
        // No reply at all, or any byte other than 0x12, marks the station out of paper.
        m_status[thermal ? 12 : 13] = reply.isEmpty() || uchar(reply.at(0)) != 0x12;
    }
    m_station = wanted;
    return true;
}

bool PrinterEpsonTMH6000III::beforeLines(bool thermal)
{
    Q_UNUSED(thermal)
    return sendCode(0x1B7402, QStringLiteral("CODEPAGE"));
}

bool PrinterEpsonTMH6000III::isPaperOk(bool thermal)
{
    return !m_status[thermal ? 12 : 13];
}

const QVector<BasePrinter::TagCommand>& PrinterEpsonTMH6000III::tags() const
{
    // Each entry pairs a markup tag, a log name and the bytes sent for it. The table is static, so
    // it is built once and the returned reference stays valid.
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
    // The receipt is fed and then cut; the slip is ejected with a single byte.
    if (thermal)
        ok = sendCode(0x1B6404, QStringLiteral("LINEFEED")) && sendCode(0x1D560149, QStringLiteral("PCUT"));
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
    // Only the chosen drawer is kicked. The return value is the result of closing the port, not of
    // the kick.
    if (drawerB)
        sendHex(QStringLiteral("1B704819fa"), QStringLiteral("DKB"));
    else
        sendHex(QStringLiteral("1B700019fa"), QStringLiteral("DKA"));
    return closePort();
}

bool PrinterEpsonTMH6000III::printTest(bool thermal)
{
    if (!initialize(thermal, 3000))
        return false;
    // The sends are chained through ok, so the first failure skips the rest, including the cut.
    bool ok = true;
    for (const QString& text : {QStringLiteral("Test A"), QStringLiteral("Test B"), QStringLiteral("Test C"),
                                QStringLiteral("ÖÖÇÇŞŞİİĞĞÜÜ")})
        ok = ok && sendLine(text) && sendCode(0x1B6402, QStringLiteral("LINEFEED"));
    ok = ok && sendLine(QStringLiteral("ööççşşıığğüü")) && sendCode(0x1B6404, QStringLiteral("LINEFEED"));
    return ok && sendCode(0x1D560149, QStringLiteral("PCUT"));
}

int PrinterEpsonTMH6000III::lineWidth(bool thermal, bool condensed) const
{
    // 42 columns normally and 55 condensed, on both stations.
    Q_UNUSED(thermal)
    return condensed ? 55 : 42;
}

bool PrinterEpsonTMH6000III::beep()
{
    return ensurePortOpen() && sendHex(QStringLiteral("1B28410400305503"), QStringLiteral("BEEP3x"));
}

void PrinterEpsonTMH6000III::readData(QByteArray& data)
{
    // Reads shorter than four bytes leave the status untouched.
    if (data.size() < 4)
        return;
    // Only the last four bytes are used, so a read with leftover bytes in front of a report still
    // maps that report.
    const QByteArray s = data.right(4);
    m_status[1] = bit(s[0], 2);
    m_status[2] = bit(s[0], 3);
    m_status[3] = bit(s[0], 5);
    m_status[4] = bit(s[0], 6);
    for (int i = 0; i < 4; ++i)
        m_status[5 + i] = bit(s[1], i);
    m_status[9] = bit(s[1], 5);
    m_status[10] = bit(s[1], 6);
    // Entries 11 and 12 are each set when either of their two bits is set.
    m_status[11] = bit(s[2], 0) || bit(s[2], 1);
    m_status[12] = bit(s[2], 2) || bit(s[2], 3);
    m_status[13] = bit(s[2], 5);
    m_status[14] = bit(s[2], 6);
    m_status[15] = bit(s[3], 0);
    m_status[16] = bit(s[3], 1);
    // Marks a report as read, so initialize stops querying paper.
    m_status[0] = true;
}
