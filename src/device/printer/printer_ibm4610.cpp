#include "device/printer/printer_ibm4610.h"

#include "core/qslog.h"
#include "device/printer/printermarkup.h"

#include <QRegularExpression>

PrinterIbm4610::PrinterIbm4610(const QString& port) : BasePrinter(port)
{
    m_status.fill(false, 7);
    resetStatus();
    closePort();
}

void PrinterIbm4610::resetStatus()
{
    m_status.fill(false);
    for (int i = 2; i <= 6; ++i)
        m_status[i] = true;
    m_station = -1;
}

bool PrinterIbm4610::initialize(bool thermal, int timeoutMs)
{
    setPortTimeout(timeoutMs);
    if (!ensurePortOpen())
        return false;
    const int wanted = thermal ? 0 : 1;
    if (m_station == wanted)
        return true;
    QLOG_DEBUG() << "EpsonTMH6000-III initing for " << (thermal ? "thermal" : "slip");
    if (!sendCode(0x1B40, QStringLiteral("INIT")))
        return false;
    if (!thermal && !sendCode(0x1B633004, QStringLiteral("SLIPPAPER")))
        return false;
    if (!m_status[0]) {
        if (!sendCode(0x100534, QStringLiteral("PAPERSTATUS")))
            return false;
        const QByteArray reply = readPort();
        m_status[thermal ? 2 : 3] = reply.isEmpty() || uchar(reply.at(0)) != 0x12;
    }
    m_station = wanted;
    return true;
}

bool PrinterIbm4610::beforeLines(bool thermal)
{
    Q_UNUSED(thermal)
    return sendCode(0x1B7408, QStringLiteral("CODEPAGE"));
}

bool PrinterIbm4610::isPaperOk(bool thermal)
{
    // The flags the paper query and the status bytes set for each station.
    return !m_status[thermal ? 2 : 3];
}

const QVector<BasePrinter::TagCommand>& PrinterIbm4610::tags() const
{
    static const QVector<TagCommand> t = {
        {"@FONTA ", "FONTA", QByteArray::fromHex("1B2100")},
        {"@FONTB ", "FONTB", QByteArray::fromHex("1B2103")},
        {"@BIG ", "BIGGER", QByteArray::fromHex("1B6801")},
        {"@EMPHASIZE ", "ENABLEBOLD", QByteArray::fromHex("1B4701")},
    };
    return t;
}

QByteArray PrinterIbm4610::encodeText(const QString& line) const
{
    static const QRegularExpression trailing(QStringLiteral("\\s+$"));
    return PrinterMarkup::encodeCp857(QString(line).remove(trailing));
}

bool PrinterIbm4610::sendEmptyLine()
{
    return sendCode(0x1B6401, QStringLiteral("LINEFEED"));
}

bool PrinterIbm4610::pageEnd(bool thermal)
{
    if (thermal)
        return sendCode(0x1B6404, QStringLiteral("LINEFEED")) && sendCode(0x0C, QStringLiteral("PCUT"));
    return sendCode(0x0C, QStringLiteral("SLIPEJECT"));
}

void PrinterIbm4610::waitAfterPage(bool thermal)
{
    if (thermal)
        waitWhilePaper(true, true, 2000, 350);
    else
        waitWhilePaper(false, true, 45000, 350);
    m_station = -1;
}

bool PrinterIbm4610::openDrawer(bool drawerB)
{
    Q_UNUSED(drawerB)
    if (!ensurePortOpen())
        return false;
    // The model has no way to tell which connector holds the drawer: both are kicked.
    sendHex(QStringLiteral("1B70005050"), QStringLiteral("DKA"));
    sendHex(QStringLiteral("1B70015050"), QStringLiteral("DKB"));
    return closePort();
}

bool PrinterIbm4610::printTest(bool thermal)
{
    // The test shows the Turkish letters, so the page is selected as for a document.
    if (!initialize(thermal, 3000))
        return false;
    bool ok = beforeLines(thermal);
    for (const QString& text : {QStringLiteral("Test A"), QStringLiteral("Test B"), QStringLiteral("Test C"),
                                QStringLiteral("ÖÖÇÇŞŞİİĞĞÜÜ")})
        ok = ok && sendLine(text) && sendCode(0x1B6402, QStringLiteral("LINEFEED"));
    ok = ok && sendLine(QStringLiteral("ööççşşıığğüü")) && sendCode(0x1B6404, QStringLiteral("LINEFEED"));
    return ok && sendCode(0x0C, QStringLiteral("PCUT"));
}

int PrinterIbm4610::lineWidth(bool thermal, bool condensed) const
{
    Q_UNUSED(thermal)
    return condensed ? 55 : 42;
}

bool PrinterIbm4610::beep()
{
    return ensurePortOpen() && sendCode(0x1B76, QStringLiteral("BEEP3x"));
}

void PrinterIbm4610::readData(QByteArray& data)
{
    if (data.size() < 4)
        return;
    const char b2 = data.at(2);
    const char b3 = data.at(3);
    m_status[1] = bit(b2, 0) || bit(b2, 1);
    m_status[2] = bit(b2, 2) || bit(b2, 3);
    m_status[3] = bit(b2, 5);
    m_status[4] = bit(b2, 6);
    m_status[5] = bit(b3, 0);
    m_status[6] = bit(b3, 1);
    m_status[0] = true;
}
