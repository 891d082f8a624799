/*
 * Drives the mPos display with a cached picture of its glass. showText returns without opening the
 * port when both lines match what was last written, and writeLines clears and rewrites only the
 * lines that changed. The line width comes from a status reply: initialise(false) asks for one and
 * waits up to StatusWaitMs. Meanwhile readData collects the bytes and applyStatus copies the
 * matching Types row into m_geometry.
 */
#include "device/display/vfd_mpos.h"

#include "core/qslog.h"
#include "device/port/iport.h"

namespace
{
constexpr int StatusReplySize = 13;
// How long the start waits for the status reply; a display that stays silent keeps 20 columns.
constexpr int StatusWaitMs = 500;

// The display types and their geometry bytes: rows, line width, attributes, cell size.
struct TypeGeometry {
    quint8 type, rows, width, attributes, cells;
};
// applyStatus looks up reply byte 3 in this table; a type not listed leaves m_geometry as it was.
constexpr TypeGeometry Types[] = {
    {5, 0x02, 0x14, 0xFF, 0x05}, {9, 0x02, 0x14, 0xFF, 0x05}, {6, 0x02, 0x18, 0x7F, 0x08},
    {7, 0x04, 0x14, 0xFF, 0x05}, {8, 0x04, 0x0F, 0xFF, 0x10},
};
} // namespace

VFDMPos::VFDMPos(const QString& port)
{
    start(port);
}

bool VFDMPos::initialise(bool forSwitch)
{
    // Any early return below leaves the glass unknown, so the next text redraws both lines.
    m_known = false;
    if (forSwitch) {
        if (!send(QByteArray("\x1B\x49"), QString()))
            return false;
    } else {
        if (!sendCode(0x1B49, QStringLiteral("INIT")))
            return false;
        const quint8 before = m_geometry.type;
        // Zeroed so the wait ends only when a reply with a listed type arrives; without one, the
        // previous type is restored below.
        m_geometry.type = 0;
        if (sendCode(0x1B53, QStringLiteral("STATUS"))) {
            static const bool notInterrupted = false;
            if (!Ports::waitUntil([this] { return m_geometry.type != 0; }, StatusWaitMs, notInterrupted))
                QLOG_DEBUG() << "mPos display sent no status; keeping" << lineWidth() << "columns";
        }
        if (m_geometry.type == 0)
            m_geometry.type = before;
    }
    // The clear left both lines blank.
    m_line1.clear();
    m_line2.clear();
    m_known = true;
    return true;
}

void VFDMPos::showText(QString line1, QString line2)
{
    if (!isEnabled())
        return;
    if (m_known && line1 == m_line1 && line2 == m_line2)
        return;
    if (!beginText())
        return;
    writeLines(line1, line2);
    endText();
}

bool VFDMPos::writeLines(const QString& line1, const QString& line2)
{
    const bool first = !m_known || line1 != m_line1;
    const bool second = !m_known || line2 != m_line2;
    bool ok;
    if (first && second)
        ok = sendCode(0x1B49, QStringLiteral("CLEAR"));
    else
        ok = send(QByteArray("\x1B\x43") + char(first ? 1 : 2), QStringLiteral("CLEARLINE"));
    const int width = lineWidth();
    auto line = [&](char row, const QString& text) {
        const QByteArray bytes = QByteArray("\x1B\x52") + row + QByteArray("\x1B\x57") + char(width) +
                                 char(1) + VfdLayout::centred(text, width, VfdLayout::Encoding::Plain);
        return send(bytes, row == 1 ? QStringLiteral("LINE1") : QStringLiteral("LINE2"));
    };
    if (ok && first)
        ok = line(1, line1);
    if (ok && second)
        ok = line(2, line2);
    // The lines are stored even after a failed send, but m_known false makes the next text redraw
    // both.
    m_known = ok;
    m_line1 = line1;
    m_line2 = line2;
    return ok;
}

void VFDMPos::setMode(int a, int b)
{
    if (!ensurePortOpen())
        return;
    send(QByteArray("\x1B\x44") + char(a) + char(b), QStringLiteral("MODE"));
    closePort();
}

void VFDMPos::readData(QByteArray& data)
{
    // An ESC starts a new reply, so bytes left from an earlier partial one are dropped.
    if (data.startsWith('\x1B'))
        m_buffer.clear();
    m_buffer += data;
    if (m_buffer.size() == StatusReplySize) {
        applyStatus(m_buffer);
        m_buffer.clear();
    } else if (m_buffer.size() > StatusReplySize) {
        // Not a status reply (or one with noise glued to it): nothing in it can be trusted.
        QLOG_DEBUG() << "mPos display: dropped" << m_buffer.size() << "unexpected bytes";
        m_buffer.clear();
    }
}

void VFDMPos::applyStatus(const QByteArray& reply)
{
    const quint8 type = quint8(reply.at(3));
    for (const TypeGeometry& t : Types) {
        if (t.type == type) {
            m_geometry = {t.type, t.rows, t.width, t.attributes, t.cells};
            return;
        }
    }
    QLOG_DEBUG() << "mPos display: unknown type" << type;
}
