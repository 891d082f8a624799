/*
 * Turns the byte streams sent to customer displays into text grids, one set of rules per display
 * family. onReceived appends each burst to m_pending under the mutex and calls step repeatedly.
 * Each step takes one complete command or printable byte and returns its length, or 0 when the
 * command is cut short, so the rest waits for the next burst. Printable bytes go through decode,
 * which picks a character by family and code page, and then through print, which puts it on the
 * customer glass, the operator glass or both.
 */
#include "devsim/displaymodels.h"

#include <QMutexLocker>

namespace
{
// The upper halves of the code pages, written out here so the bench does not share a decoder
// with the drivers it checks.
const char16_t Cp857High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x0131, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x0130, 0x00D6,
    0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x015E, 0x015F, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x011E,
    0x011F, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x00A4, 0x00BA, 0x00AA, 0x00CA, 0x00CB, 0x00C8, 0xFFFD, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C,
    0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, 0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0xFFFD,
    0x00D7, 0x00DA, 0x00DB, 0x00D9, 0x00EC, 0x00FF, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0xFFFD, 0x00BE, 0x00B6,
    0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};
const char16_t Cp437High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};
// Bytes of an unfinished command kept between bursts before onReceived drops them.
constexpr int PendingLimit = 4096;
} // namespace

// Fills every row with spaces, homes the cursor and drops any window. For example, clear(2, 20)
// gives two rows of twenty spaces.
void DisplayModel::Glass::clear(int rowCount, int width)
{
    rows = QVector<QString>(rowCount, QString(width, QLatin1Char(' ')));
    row = col = 0;
    limit = 0;
}

void DisplayModel::Glass::put(QChar c, int width)
{
    // The writable end is the window limit when one is set, capped at the glass width. A character
    // past it, or at a cursor outside the glass, is dropped and the cursor stays put. With limit
    // 12 and width 20, only columns 0 to 11 take text.
    const int end = limit > 0 ? qMin(width, limit) : width;
    if (row < 0 || row >= rows.size() || col < 0 || col >= end)
        return;
    rows[row][col] = c;
    ++col;
}

DisplayModel::DisplayModel(Family family) : m_family(family)
{
    // Type 5 gives the 20 by 2 layout on every family.
    setType(5);
}

void DisplayModel::setType(int type)
{
    m_type = type;
    m_width = 20;
    m_rowCount = 2;
    // Only mPos takes its geometry from the type. Type 6 widens it to 24 columns, type 8 narrows
    // it to 15, and types 7 and 8 have four rows. Every other family and type stays at 20 by 2.
    if (m_family == MPos) {
        if (type == 6)
            m_width = 24;
        else if (type == 8)
            m_width = 15;
        if (type == 7 || type == 8)
            m_rowCount = 4;
    }
    // Both glasses are cleared, so a type change wipes the text. The operator glass always has two
    // rows of the customer's width.
    m_customer.clear(m_rowCount, m_width);
    m_operator.clear(2, m_width);
}

QString DisplayModel::name() const
{
    switch (m_family) {
    case Ibm:
        return QStringLiteral("vfd-ibm");
    case MPos:
        return QStringLiteral("vfd-mpos");
    case CD7220:
        return QStringLiteral("vfd-cd7220");
    case IPos:
        return QStringLiteral("vfd-ipos");
    case PL100F:
        return QStringLiteral("vfd-pl100f");
    }
    return QString();
}

QByteArray DisplayModel::statusReply(int type)
{
    // ESC 'S', a flag byte, the type, four geometry bytes as the display reports them, padding, CR.
    QByteArray reply("\x1BS", 2);
    reply += char(0);
    reply += char(type);
    static const struct {
        int type;
        char g[4];
    } geometry[] = {{5, {2, 0x14, char(0xFF), 5}},
                    {9, {2, 0x14, char(0xFF), 5}},
                    {6, {2, 0x18, 0x7F, 8}},
                    {7, {4, 0x14, char(0xFF), 5}},
                    {8, {4, 0x0F, char(0xFF), 0x10}}};
    // A type missing from the table gets four zero geometry bytes. The reply is always 13 bytes: 2
    // + 1 + 1 + 4 + 4 + 1.
    QByteArray g(4, 0);
    for (const auto& t : geometry)
        if (t.type == type)
            g = QByteArray(t.g, 4);
    reply += g;
    reply += QByteArray(4, 0);
    reply += '\r';
    return reply;
}

QChar DisplayModel::decode(quint8 byte) const
{
    // Bytes below 0x80 are Latin-1 on every display. Above that, byte 0x80 indexes entry 0 of the
    // chosen table.
    if (byte < 0x80)
        return QChar::fromLatin1(char(byte));
    const bool cp857 = m_family == Ibm || (m_family == PL100F && m_codePage == 8);
    if (cp857)
        return QChar(Cp857High[byte - 0x80]);
    // The PL100F uses Cp437High on code page 0 and shows '?' on any page other than 0 or 8. The
    // remaining families pass high bytes through as Latin-1.
    if (m_family == PL100F)
        return m_codePage == 0 ? QChar(Cp437High[byte - 0x80]) : QChar(QLatin1Char('?'));
    return QChar::fromLatin1(char(byte));
}

void DisplayModel::print(char byte)
{
    const QChar c = decode(quint8(byte));
    // On iPos the ESC = target chooses the glass: 0 writes both, 1 only the customer's and 2 only
    // the operator's. Other families always write the customer's glass.
    if (m_family == IPos && m_target != 1)
        m_operator.put(c, m_width);
    if (m_family != IPos || m_target != 2)
        m_customer.put(c, m_width);
    // The SurePOS cursor runs on from the first row into the second.
    if (m_family == Ibm && m_customer.col >= m_width && m_customer.row == 0) {
        // Only the first row wraps. At the end of the second row, put drops further characters.
        m_customer.row = 1;
        m_customer.col = 0;
    }
}

int DisplayModel::step(const QByteArray& b, int at, QByteArray* answer)
{
    // left counts the bytes from `at` on, including the command byte, so need(2) means one
    // argument byte has arrived.
    const int left = b.size() - at;
    const quint8 c = quint8(b.at(at));
    auto need = [&](int n) { return left >= n; };
    auto arg = [&](int i) { return quint8(b.at(at + i)); };
    auto cursor = [&](Glass& g, int col, int row) {
        g.row = row;
        g.col = col;
    };

    // IBM has a command set of its own and returns here. After it come CD7220's ESC Q messages,
    // then the 0x1F cursor commands, then the ESC commands all other families share, then the
    // mPos-only ones. Each branch returns 0 before reading an argument that has not arrived.
    if (m_family == Ibm) {
        if (c == 0x10) {
            if (!need(2))
                return 0;
            // The position counts cells across both rows: with width 20, position 25 is column 5
            // of row 1. A position past the second row still takes two bytes but leaves the cursor
            // where it is.
            const int pos = arg(1);
            if (pos < 2 * m_width)
                cursor(m_customer, pos % m_width, pos / m_width);
            return 2;
        }
        if (c == 0x1F)
            return need(5) ? 5 : 0; // display set-up
        if (c == 0x02) {
            if (!need(2))
                return 0;
            // Only argument 0x05 clears the glass; any other argument is taken and ignored.
            if (arg(1) == 0x05)
                m_customer.clear(m_rowCount, m_width);
            return 2;
        }
        if (c == 0x07) {
            ++m_drawerKicks;
            return 1;
        }
        // Other control bytes are dropped one at a time.
        if (c >= 0x20)
            print(char(c));
        return 1;
    }

    if (m_family == CD7220 && c == 0x1B && need(2) && arg(1) == 0x51) {
        if (!need(3))
            return 0;
        // The message is drawn only once its CR is buffered; until then it waits in m_pending.
        const int end = b.indexOf('\r', at + 3);
        if (end < 0)
            return 0;
        // A row byte of 0x42 selects row 1 and any other selects row 0. The row is blanked first,
        // so a shorter message leaves no old text. For example, ESC, 0x51, 0x42, two text bytes
        // and CR make 6 bytes consumed.
        const int row = arg(2) == 0x42 ? 1 : 0;
        const QByteArray text = b.mid(at + 3, end - at - 3);
        m_customer.rows[row] = QString(m_width, QLatin1Char(' '));
        cursor(m_customer, 0, row);
        for (const char t : text)
            print(t);
        return end - at + 1;
    }

    if (c == 0x1F && m_family != MPos && m_family != CD7220) {
        if (!need(2))
            return 0;
        if (arg(1) == 0x24) {
            if (!need(4))
                return 0;
            // Columns and rows count from 1, so 0x1F 0x24 0x01 0x02 puts the cursor at column 0,
            // row 1. On iPos only the glasses of the current target move, as in print.
            const int col = arg(2) - 1, row = arg(3) - 1;
            if (m_family == IPos && m_target != 1)
                cursor(m_operator, col, row);
            if (m_family != IPos || m_target != 2)
                cursor(m_customer, col, row);
            return 4;
        }
        // Any other 0x1F pair is taken as two bytes.
        return 2;
    }

    if (c == 0x1B) {
        if (!need(2))
            return 0;
        const quint8 cmd = arg(1);
        switch (cmd) {
        case 0x40: // ESC @
            // ESC @ resets the glass and the code page only on the PL100F.
            if (m_family == PL100F) {
                m_customer.clear(m_rowCount, m_width);
                m_codePage = 0;
            }
            return 2;
        case 0x11: // overwrite mode
            return 2;
        case 0x3D: // ESC = n: the device or glass that takes what follows
            if (!need(3))
                return 0;
            if (m_family == IPos)
                m_target = qBound(0, arg(2) - '0', 2);
            return 3;
        case 0x74:
            if (!need(3))
                return 0;
            // Stored on every family, but decode reads it only for the PL100F.
            m_codePage = arg(2);
            return 3;
        }
        if (m_family == MPos) {
            switch (cmd) {
            case 0x49: // clear
                m_customer.clear(m_rowCount, m_width);
                return 2;
            case 0x53: // status request
                *answer += statusReply(m_type);
                return 2;
            case 0x52: // row select
                if (!need(3))
                    return 0;
                // Rows count from 1. A row outside the glass makes put drop the text that follows.
                cursor(m_customer, 0, arg(2) - 1);
                m_customer.limit = 0;
                return 3;
            case 0x57: // ESC W n c: a window of n columns from column c
                if (!need(4))
                    return 0;
                // The window ends at column c + n - 1. For example, ESC W 5 3 gives limit 7 and
                // col 2, so columns 2 to 6 take five characters.
                m_customer.limit = arg(2) + arg(3) - 1;
                m_customer.col = arg(3) - 1;
                return 4;
            case 0x43: // clear one row
                if (!need(3))
                    return 0;
                // Rows count from 1; a row outside the glass is taken and ignored.
                if (arg(2) >= 1 && arg(2) <= m_customer.rows.size())
                    m_customer.rows[arg(2) - 1] = QString(m_width, QLatin1Char(' '));
                return 3;
            case 0x44:
                if (!need(4))
                    return 0;
                // Records the two argument bytes as decimal numbers, which mode() returns.
                m_mode = QStringLiteral("%1 %2").arg(arg(2)).arg(arg(3));
                return 4;
            }
        }
        return 2; // an escape this display ignores
    }
    if (c == '\r' || c == '\n' || c < 0x20)
        return 1;
    print(char(c));
    return 1;
}

QByteArray DisplayModel::onReceived(const QByteArray& bytes)
{
    // The lock covers the whole parse, so the getters never see a half-applied command.
    QMutexLocker lock(&m_mutex);
    m_pending += bytes;
    QByteArray answer;
    int at = 0;
    while (at < m_pending.size()) {
        const int used = step(m_pending, at, &answer);
        if (used == 0)
            break;
        at += used;
    }
    // Only the consumed prefix goes. An incomplete command stays at the front of m_pending for the
    // next burst. Any answers, such as mPos status replies, build up in order across the burst.
    m_pending.remove(0, at);
    // A text message never ended would otherwise grow without bound.
    if (m_pending.size() > PendingLimit)
        m_pending.clear();
    return answer;
}

bool DisplayModel::onCommand(const QString& verb, const QStringList& args, QByteArray* out, QString* error)
{
    // Returns true when the verb is this model's, even after a usage error, and false otherwise.
    Q_UNUSED(out)
    if (verb == QLatin1String("show")) {
        *error = screen();
        return true;
    }
    // Only mPos takes "type"; on other families the verb is not handled. Any value from 0 to 255
    // is accepted. A type outside the geometry table gives 20 by 2 and zero geometry bytes in the
    // status reply.
    if (verb == QLatin1String("type") && m_family == MPos) {
        bool ok = false;
        const int type = args.value(0).toInt(&ok);
        if (!ok || type < 0 || type > 255) {
            *error = QStringLiteral("usage: type N (5..9)");
            return true;
        }
        QMutexLocker lock(&m_mutex);
        setType(type);
        return true;
    }
    return false;
}

QStringList DisplayModel::help() const
{
    QStringList h{QStringLiteral("show                 the lines the customer reads")};
    if (m_family == MPos)
        h << QStringLiteral("type N               display type the status reply reports (5-9)");
    return h;
}

QStringList DisplayModel::lines() const
{
    QMutexLocker lock(&m_mutex);
    // Each view copies the rows under the lock, so the caller gets a snapshot.
    return QStringList(m_customer.rows.begin(), m_customer.rows.end());
}

QStringList DisplayModel::operatorLines() const
{
    QMutexLocker lock(&m_mutex);
    return QStringList(m_operator.rows.begin(), m_operator.rows.end());
}

int DisplayModel::width() const
{
    QMutexLocker lock(&m_mutex);
    return m_width;
}

int DisplayModel::drawerKicks() const
{
    QMutexLocker lock(&m_mutex);
    return m_drawerKicks;
}

QString DisplayModel::mode() const
{
    QMutexLocker lock(&m_mutex);
    return m_mode;
}

QString DisplayModel::screen() const
{
    QStringList out;
    // Bars frame each row so trailing spaces stay visible. iPos adds its operator glass after an
    // "operator:" line.
    for (const QString& row : lines())
        out << QLatin1Char('|') + row + QLatin1Char('|');
    if (m_family == IPos) {
        out << QStringLiteral("operator:");
        for (const QString& row : operatorLines())
            out << QLatin1Char('|') + row + QLatin1Char('|');
    }
    return out.join(QLatin1Char('\n'));
}

QStringList displayModelNames()
{
    QStringList names;
    // Each name comes from a throwaway model of that family, so the list matches name().
    for (const auto family : {DisplayModel::Ibm, DisplayModel::MPos, DisplayModel::CD7220, DisplayModel::IPos,
                              DisplayModel::PL100F})
        names << DisplayModel(family).name();
    return names;
}

std::unique_ptr<SimModel> createDisplayModel(const QString& name)
{
    // Names match exactly; any other name gives null.
    for (const auto family : {DisplayModel::Ibm, DisplayModel::MPos, DisplayModel::CD7220, DisplayModel::IPos,
                              DisplayModel::PL100F})
        if (name == DisplayModel(family).name())
            return std::make_unique<DisplayModel>(family);
    return nullptr;
}
