/*
 * Models what the printers do with their byte streams. A dialect measures each command, applies it
 * to a PrinterPaper and appends any answer bytes. PrinterPaper gathers text into lines and records
 * marks such as cuts, logos, QR data, slip ejects and drawer kicks. One EscPosDialect covers three
 * families through Traits that change the meaning of a form feed, the slip query, the status
 * layout and the code page rule; StarDialect has its own shorter set. Style commands change
 * paper.style, which is copied into a line when it ends.
 */
#include "devsim/printerdialects.h"

#include <QHash>
#include <QTextCodec>

// Decoding happens here, so the style and code page in force at the line feed decide the whole
// line.
void PrinterPaper::endLine(const PrinterDialect& dialect)
{
    PrintedLine l = style;
    l.kind = PrintedLine::Text;
    l.text = dialect.decodeText(line, *this);
    printed.append(l);
    line.clear();
}

// Pending text is closed first, so the mark follows it in order. Ejecting a slip empties the slip
// station and, with automatic status on, answers a status burst at once.
void PrinterPaper::mark(const PrinterDialect& dialect, PrintedLine::Kind kind, const QString& text,
                        QByteArray* answer)
{
    if (!line.isEmpty())
        endLine(dialect);
    PrintedLine l;
    l.kind = kind;
    l.text = text;
    printed.append(l);
    if (kind == PrintedLine::SlipEject && slipPaper) {
        slipPaper = false;
        if (asb)
            *answer += dialect.statusBurst(*this);
    }
}

namespace
{

// Bytes the printer's own table puts where the Unicode letters stand; the rest reads as Latin-1.
QString decodeWithTable(const QByteArray& bytes, const QHash<uchar, QChar>& table)
{
    // Bytes missing from the table map to the same code point, which reads them as Latin-1.
    QString out;
    for (const char ch : bytes)
        out += table.value(uchar(ch), QChar(uchar(ch)));
    return out;
}

QString decodePc857(const QByteArray& bytes)
{
    // The codec is looked up once; if Qt lacks it, bytes fall back to Latin-1. Byte 0xD5 is read
    // as U+20AC instead of the codec's character.
    static QTextCodec* codec = QTextCodec::codecForName("IBM-857");
    QString out;
    for (const char ch : bytes) {
        if (uchar(ch) == 0xD5)
            out += QChar(0x20AC);
        else
            out += codec ? codec->toUnicode(&ch, 1) : QString(QLatin1Char(ch));
    }
    return out;
}

// The ESC/POS printers. They share the command set and differ in a few answers.
class EscPosDialect : public PrinterDialect
{
public:
    enum StatusLayout { ThermalStatus, TwoStationStatus, IbmStatus };
    struct Traits {
        const char* name;
        // IBM: a form feed cuts the receipt; elsewhere it ejects the slip.
        bool formFeedCuts;
        // Epson: DLE EOT 5 asks about the slip rather than the roll.
        bool slipQuery;
        StatusLayout status;
        // Epson: PC857 only once page 13 is selected, its own table before that.
        bool pc857OnlyOnPage13;
    };
    explicit EscPosDialect(const Traits& traits) : m_t(traits) {}

    QString name() const override { return QLatin1String(m_t.name); }

    // Returns the byte count of the command starting at at: -1 if it runs past the buffer, 0 for a
    // byte that is not a command. For a counted command, the 4th and 5th bytes give a
    // little-endian length, so 03 00 makes 5 + 3 = 8 bytes.
    int commandLength(const QByteArray& b, int at) const override
    {
        const uchar c = uchar(b.at(at));
        const int left = b.size() - at;
        const auto need = [left](int n) { return left >= n ? n : -1; };
        // A command whose length is in its 4th and 5th bytes (ESC ( and GS ( ).
        const auto counted = [&]() {
            return left < 5 ? -1 : need(5 + uchar(b.at(at + 3)) + 256 * uchar(b.at(at + 4)));
        };
        switch (c) {
        case 0x0A:
        case 0x0C:
            return 1;
        case 0x10:
            return need(3);
        case 0x1B:
            if (left < 2)
                return -1;
            switch (uchar(b.at(at + 1))) {
            case 0x40:
            case 0x76:
                return 2;
            case 0x4D:
            case 0x47:
            case 0x21:
            case 0x45:
            case 0x64:
            case 0x74:
            case 0x68:
                return need(3);
            case 0x63:
                return need(4);
            case 0x70:
                return need(5);
            case 0x28:
                return counted();
            default:
                return 2;
            }
        case 0x1D:
            if (left < 2)
                return -1;
            switch (uchar(b.at(at + 1))) {
            case 0x21:
            case 0x42:
            case 0x2F:
            case 0x61:
                return need(3);
            case 0x56:
                if (left < 3)
                    return -1;
                // This command is one byte longer when its third byte is 65 or more: 1D 56 41
                // needs 4 bytes and 1D 56 00 needs 3.
                return need(uchar(b.at(at + 2)) >= 65 ? 4 : 3);
            case 0x28:
                return counted();
            default:
                return 2;
            }
        default:
            // Other control bytes are one-byte commands that apply ignores.
            return c < 0x20 ? 1 : 0;
        }
    }

    void apply(const QByteArray& cmd, PrinterPaper& p, QByteArray* answer) const override
    {
        // cmd is one whole command as commandLength measured it, so last is its final parameter
        // byte.
        const uchar c0 = uchar(cmd.at(0));
        const uchar c1 = cmd.size() > 1 ? uchar(cmd.at(1)) : 0;
        const uchar last = uchar(cmd.at(cmd.size() - 1));
        PrintedLine& st = p.style;
        switch (c0) {
        case 0x0A:
            p.endLine(*this);
            return;
        case 0x0C:
            p.mark(*this, m_t.formFeedCuts ? PrintedLine::Cut : PrintedLine::SlipEject, QString(), answer);
            return;
        case 0x10: {
            // With slipQuery, a query ending in 05 reports the slip station and any other reports
            // the roll. Paper answers 0x12 and no paper answers 0x1E. The query 10 04 01 reports
            // the cover instead: 0x12 when closed, 0x16 when open.
            const bool paper = (m_t.slipQuery && last == 0x05) ? p.slipPaper : p.receiptPaper;
            if (c1 == 0x04 && last == 0x01)
                *answer += char(0x12 | (p.coverOpen ? 0x04 : 0));
            else
                *answer += char(paper ? 0x12 : 0x1E);
            return;
        }
        case 0x1B:
            applyEsc(c1, last, cmd, p, answer);
            return;
        case 0x1D:
            switch (c1) {
            case 0x21:
                // Width in the high nibble, height in the low one: 01 is double height only.
                st.wide = last & 0x70;
                st.tall = last & 0x07;
                st.big = st.wide || st.tall;
                return;
            case 0x42:
                st.inverse = last & 1;
                return;
            case 0x2F:
                p.mark(*this, PrintedLine::Logo, QString(), answer);
                return;
            case 0x56:
                p.mark(*this, PrintedLine::Cut, QString(), answer);
                return;
            case 0x61:
                // Turning automatic status on answers a burst at once; after that, slip ejects in
                // mark answer again.
                p.asb = last != 0;
                if (p.asb)
                    *answer += statusBurst(p);
                return;
            case 0x28:
                // GS ( k, function 80 stores the symbol's data.
                if (cmd.size() > 8 && uchar(cmd.at(2)) == 0x6B && uchar(cmd.at(6)) == 0x50)
                    p.mark(*this, PrintedLine::Qr, QString::fromUtf8(cmd.mid(8)), answer);
                return;
            }
            return;
        }
    }

    QString decodeText(const QByteArray& bytes, const PrinterPaper& paper) const override
    {
        if (!m_t.pc857OnlyOnPage13 || paper.codePage == 13)
            return decodePc857(bytes);
        static const QHash<uchar, QChar> epson = {
            {0x81, QChar(0x00FC)}, {0x9A, QChar(0x00DC)}, {0x94, QChar(0x00F6)}, {0x99, QChar(0x00D6)},
            {0x87, QChar(0x00E7)}, {0x80, QChar(0x00C7)}, {0xD1, QChar(0x011E)}};
        return decodeWithTable(bytes, epson);
    }

    QByteArray statusBurst(const PrinterPaper& p) const override
    {
        // Four bytes, all zero unless set. In the IBM layout, only the third byte carries paper
        // and cover.
        QByteArray s(4, 0);
        if (m_t.status == IbmStatus) {
            s[2] = char((p.receiptPaper ? 0 : 0x0C) | (p.slipPaper ? 0 : 0x20) | (p.coverOpen ? 0x40 : 0));
            return s;
        }
        // Byte 1: bit 4 always set, online (bit 3 clear), cover (bit 5); byte 3: paper end (bits 2, 3).
        s[0] = char(0x10 | (p.coverOpen ? 0x20 : 0));
        const char paperEnd = p.receiptPaper ? 0 : 0x0C;
        // With the roll and slip both out in the two-station layout, byte 3 is 0x0C | 0x20 = 0x2C.
        // The thermal layout ignores the slip.
        s[2] = m_t.status == ThermalStatus ? paperEnd : char(paperEnd | (p.slipPaper ? 0 : 0x20));
        return s;
    }

private:
    void applyEsc(uchar c1, uchar last, const QByteArray& cmd, PrinterPaper& p, QByteArray* answer) const
    {
        PrintedLine& st = p.style;
        switch (c1) {
        case 0x40:
            // Resets style and code page but leaves paper, cover and automatic status as they are.
            st = PrintedLine();
            p.codePage = 0;
            return;
        case 0x4D:
            st.fontB = last & 1;
            return;
        case 0x47:
            st.bold = last & 1;
            return;
        case 0x45:
            st.bold = last != 0;
            return;
        case 0x21:
            st.fontB = last & 1;
            st.wide = last & 0x20;
            st.tall = last & 0x10;
            st.big = st.wide || st.tall;
            return;
        case 0x68:
            st.big = st.wide = st.tall = last != 0;
            return;
        case 0x64:
            // Feeds last lines, and the first call also closes pending text. So ESC d 3 after some
            // text yields the text line plus two blank ones.
            for (int i = 0; i < last; ++i)
                p.endLine(*this);
            return;
        case 0x70:
            // ESC p m: m 0 or 48 drives pin 2 (drawer A), 1 or 49 pin 5 (drawer B); any other m
            // opens nothing.
            switch (uchar(cmd.at(2))) {
            case 0x00:
            case 0x30:
                p.mark(*this, PrintedLine::DrawerKick, QStringLiteral("A"), answer);
                break;
            case 0x01:
            case 0x31:
                p.mark(*this, PrintedLine::DrawerKick, QStringLiteral("B"), answer);
                break;
            }
            return;
        case 0x74:
            // Only decodeText with pc857OnlyOnPage13 reads this, switching to PC857 at 13.
            p.codePage = last;
            return;
        }
    }

    const Traits m_t;
};

// The Star slip printer: its own short escape set and a one-byte status.
class StarDialect : public PrinterDialect
{
public:
    QString name() const override { return QStringLiteral("star"); }
    bool slipPresentAtStart() const override { return true; }

    // Only 04, 0A and 1E are single-byte commands; every other byte except ESC counts as text.
    int commandLength(const QByteArray& b, int at) const override
    {
        const uchar c = uchar(b.at(at));
        const int left = b.size() - at;
        if (c == 0x04 || c == 0x0A || c == 0x1E)
            return 1;
        if (c != 0x1B)
            return 0;
        if (left < 2)
            return -1;
        switch (uchar(b.at(at + 1))) {
        case 0x61:
        case 0x0C:
            return left >= 3 ? 3 : -1;
        case 0x3F:
            return left >= 4 ? 4 : -1;
        default:
            return 2;
        }
    }

    void apply(const QByteArray& cmd, PrinterPaper& p, QByteArray* answer) const override
    {
        const uchar c0 = uchar(cmd.at(0));
        const uchar c1 = cmd.size() > 1 ? uchar(cmd.at(1)) : 0;
        const uchar last = uchar(cmd.at(cmd.size() - 1));
        PrintedLine& st = p.style;
        if (c0 == 0x0A) {
            p.endLine(*this);
        } else if (c0 == 0x04) {
            // Bit 2: no paper at the top sensor; never 0, so the POS sees it answered.
            *answer += char(0x01 | (p.slipPaper ? 0 : 0x04) | 0x02);
        } else if (c0 == 0x1B) {
            switch (c1) {
            case 0x40:
                st = PrintedLine();
                break;
            case 0x4D:
                st.fontB = false;
                break;
            case 0x50:
                st.fontB = true;
                break;
            case 0x34:
                st.big = st.wide = st.tall = true;
                break;
            case 0x45:
                st.bold = true;
                break;
            case 0x61:
                // Same feed rule as ESC d above: last counts lines, and the first call closes any
                // pending text.
                for (int i = 0; i < last; ++i)
                    p.endLine(*this);
                break;
            case 0x0C:
                p.mark(*this, PrintedLine::SlipEject, QString(), answer);
                break;
            }
        }
    }

    QString decodeText(const QByteArray& bytes, const PrinterPaper& paper) const override
    {
        // The Star ignores the code page and always uses its own table.
        Q_UNUSED(paper)
        static const QHash<uchar, QChar> star = {{0xBE, QChar(0x00FC)},
                                                 {0xA2, QChar(0x00DC)},
                                                 {0xB9, QChar(0x00F6)},
                                                 {0xA1, QChar(0x00D6)},
                                                 {0xC3, QChar(0x00E7)}};
        return decodeWithTable(bytes, star);
    }
};

} // namespace

std::unique_ptr<PrinterDialect> createPrinterDialect(PrinterFamily family)
{
    using E = EscPosDialect;
    switch (family) {
    case PrinterFamily::Thermal:
        // Traits fields in order: name, formFeedCuts, slipQuery, status, pc857OnlyOnPage13.
        return std::make_unique<E>(E::Traits{"thermal", false, false, E::ThermalStatus, false});
    case PrinterFamily::Epson:
        return std::make_unique<E>(E::Traits{"epson", false, true, E::TwoStationStatus, true});
    case PrinterFamily::Ibm:
        return std::make_unique<E>(E::Traits{"ibm", true, false, E::IbmStatus, false});
    case PrinterFamily::Star:
        return std::make_unique<StarDialect>();
    }
    // Reached only for a value outside the enum.
    return nullptr;
}
