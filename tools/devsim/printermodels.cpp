#include "devsim/printermodels.h"

#include "devsim/receiptpreview.h"

#include <QTextCodec>

PrinterModel::PrinterModel(Family family) : m_family(family)
{
    // A slip printer waits for a form to be inserted; the Star reports one present.
    m_slipPaper = family == Star;
}

QString PrinterModel::name() const
{
    switch (m_family) {
    case Thermal:
        return QStringLiteral("thermal");
    case Epson:
        return QStringLiteral("epson");
    case Ibm:
        return QStringLiteral("ibm");
    case Star:
        return QStringLiteral("star");
    }
    return QString();
}

// The length of the complete command at `at`, 0 for a text byte, -1 when more bytes are needed.
int PrinterModel::commandLength(const QByteArray& b, int at) const
{
    const uchar c = uchar(b.at(at));
    const int left = b.size() - at;
    const auto need = [left](int n) { return left >= n ? n : -1; };
    if (m_family == Star) {
        if (c == 0x04 || c == 0x0A || c == 0x1E)
            return 1;
        if (c != 0x1B)
            return 0;
        if (left < 2)
            return -1;
        switch (uchar(b.at(at + 1))) {
        case 0x40:
        case 0x4D:
        case 0x50:
        case 0x34:
        case 0x45:
            return 2;
        case 0x61:
            return need(3);
        case 0x0C:
            return need(3);
        case 0x3F:
            return need(4);
        default:
            return 2;
        }
    }
    switch (c) {
    case 0x0A:
    case 0x0C:
        return 1;
    case 0x10:
        return need(3);
    case 0x1B: {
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
            if (left < 5)
                return -1;
            return need(5 + uchar(b.at(at + 3)) + 256 * uchar(b.at(at + 4)));
        default:
            return 2;
        }
    }
    case 0x1D: {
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
            return need(uchar(b.at(at + 2)) >= 65 ? 4 : 3);
        case 0x28:
            if (left < 5)
                return -1;
            return need(5 + uchar(b.at(at + 3)) + 256 * uchar(b.at(at + 4)));
        default:
            return 2;
        }
    }
    default:
        return c < 0x20 ? 1 : 0;
    }
}

QByteArray PrinterModel::onReceived(const QByteArray& bytes)
{
    QMutexLocker lock(&m_mutex);
    m_pending += bytes;
    QByteArray answer;
    int at = 0;
    while (at < m_pending.size()) {
        const int n = commandLength(m_pending, at);
        if (n < 0)
            break;
        if (n == 0) {
            m_line += m_pending.at(at++);
            continue;
        }
        apply(m_pending.mid(at, n), &answer);
        at += n;
    }
    m_pending.remove(0, at);
    return answer;
}

void PrinterModel::endLine()
{
    PrintedLine l = m_style;
    l.kind = PrintedLine::Text;
    l.text = decodeText(m_line);
    m_printed.append(l);
    m_line.clear();
}

void PrinterModel::apply(const QByteArray& cmd, QByteArray* answer)
{
    const auto mark = [this, answer](PrintedLine::Kind kind, const QString& text = QString()) {
        if (!m_line.isEmpty())
            endLine();
        PrintedLine l;
        l.kind = kind;
        l.text = text;
        m_printed.append(l);
        // The ejected slip is taken out by the cashier.
        if (kind == PrintedLine::SlipEject && m_slipPaper) {
            m_slipPaper = false;
            if (m_asb)
                *answer += statusBurst();
        }
    };
    const uchar c0 = uchar(cmd.at(0));
    const uchar c1 = cmd.size() > 1 ? uchar(cmd.at(1)) : 0;
    const uchar last = uchar(cmd.at(cmd.size() - 1));
    if (m_family == Star) {
        if (c0 == 0x0A) {
            endLine();
        } else if (c0 == 0x04) {
            // Bit 2: no paper at the top sensor; never 0, so the POS sees it answered.
            *answer += char(0x01 | (m_slipPaper ? 0 : 0x04) | 0x02);
        } else if (c0 == 0x1B) {
            switch (c1) {
            case 0x40:
                m_style = PrintedLine();
                break;
            case 0x4D:
                m_style.fontB = false;
                break;
            case 0x50:
                m_style.fontB = true;
                break;
            case 0x34:
                m_style.big = m_style.wide = m_style.tall = true;
                break;
            case 0x45:
                m_style.bold = true;
                break;
            case 0x61:
                for (int i = 0; i < last; ++i)
                    endLine();
                break;
            case 0x0C:
                mark(PrintedLine::SlipEject);
                break;
            }
        }
        return;
    }
    switch (c0) {
    case 0x0A:
        endLine();
        return;
    case 0x0C:
        mark(m_family == Ibm ? PrintedLine::Cut : PrintedLine::SlipEject);
        return;
    case 0x10: {
        const bool paper = (m_family == Epson && last == 0x05) ? m_slipPaper : m_receiptPaper;
        if (c1 == 0x04 && last == 0x01)
            *answer += char(0x12 | (m_coverOpen ? 0x04 : 0));
        else
            *answer += char(paper ? 0x12 : 0x1E);
        return;
    }
    case 0x1B:
        switch (c1) {
        case 0x40:
            m_style = PrintedLine();
            return;
        case 0x4D:
            m_style.fontB = last & 1;
            return;
        case 0x47:
            m_style.bold = last & 1;
            return;
        case 0x45:
            m_style.bold = last != 0;
            return;
        case 0x21:
            m_style.fontB = last & 1;
            m_style.wide = last & 0x20;
            m_style.tall = last & 0x10;
            m_style.big = m_style.wide || m_style.tall;
            return;
        case 0x68:
            m_style.big = m_style.wide = m_style.tall = last != 0;
            return;
        case 0x64:
            for (int i = 0; i < last; ++i)
                endLine();
            return;
        case 0x70:
            mark(PrintedLine::DrawerKick, uchar(cmd.at(2)) == 0 ? QStringLiteral("A") : QStringLiteral("B"));
            return;
        }
        return;
    case 0x1D:
        switch (c1) {
        case 0x21:
            // Width in the high nibble, height in the low one: 01 is double height only.
            m_style.wide = last & 0x70;
            m_style.tall = last & 0x07;
            m_style.big = m_style.wide || m_style.tall;
            return;
        case 0x42:
            m_style.inverse = last & 1;
            return;
        case 0x2F:
            mark(PrintedLine::Logo);
            return;
        case 0x56:
            mark(PrintedLine::Cut);
            return;
        case 0x61:
            m_asb = last != 0;
            if (m_asb)
                *answer += statusBurst();
            return;
        case 0x28:
            // GS ( k, function 80 stores the symbol's data.
            if (cmd.size() > 8 && uchar(cmd.at(2)) == 0x6B && uchar(cmd.at(6)) == 0x50)
                mark(PrintedLine::Qr, QString::fromUtf8(cmd.mid(8)));
            return;
        }
        return;
    }
}

QByteArray PrinterModel::statusBurst() const
{
    QByteArray s(4, 0);
    if (m_family == Ibm) {
        s[2] = char((m_receiptPaper ? 0 : 0x0C) | (m_slipPaper ? 0 : 0x20) | (m_coverOpen ? 0x40 : 0));
        return s;
    }
    // Byte 1: online (bit 3 clear), cover (bit 5); byte 3: paper end (bits 2, 3).
    s[0] = char(m_coverOpen ? 0x20 : 0);
    const char paperEnd = m_receiptPaper ? 0 : 0x0C;
    if (m_family == Thermal)
        s[2] = paperEnd;
    else
        s[2] = char(paperEnd | (m_slipPaper ? 0 : 0x20));
    return s;
}

QString PrinterModel::decodeText(const QByteArray& bytes) const
{
    QString out;
    if (m_family == Thermal || m_family == Ibm) {
        QTextCodec* codec = QTextCodec::codecForName("IBM-857");
        return codec ? codec->toUnicode(bytes) : QString::fromLatin1(bytes);
    }
    for (const char ch : bytes) {
        const uchar c = uchar(ch);
        if (m_family == Epson) {
            switch (c) {
            case 0x81:
                out += QChar(0x00FC);
                continue;
            case 0x9A:
                out += QChar(0x00DC);
                continue;
            case 0x94:
                out += QChar(0x00F6);
                continue;
            case 0x99:
                out += QChar(0x00D6);
                continue;
            case 0x87:
                out += QChar(0x00E7);
                continue;
            case 0x80:
                out += QChar(0x00C7);
                continue;
            case 0xD1:
                out += QChar(0x011E);
                continue;
            }
        } else {
            switch (c) {
            case 0xBE:
                out += QChar(0x00FC);
                continue;
            case 0xA2:
                out += QChar(0x00DC);
                continue;
            case 0xB9:
                out += QChar(0x00F6);
                continue;
            case 0xA1:
                out += QChar(0x00D6);
                continue;
            case 0xC3:
                out += QChar(0x00E7);
                continue;
            }
        }
        out += QChar(c);
    }
    return out;
}

bool PrinterModel::onCommand(const QString& verb, const QStringList& args, QByteArray* out, QString* error)
{
    QMutexLocker lock(&m_mutex);
    const bool on = args.value(0) != QLatin1String("off") && args.value(0) != QLatin1String("out");
    if (verb == QLatin1String("paper")) {
        m_receiptPaper = on;
    } else if (verb == QLatin1String("slip")) {
        m_slipPaper = on;
    } else if (verb == QLatin1String("cover")) {
        m_coverOpen = args.value(0) == QLatin1String("open");
    } else if (verb == QLatin1String("png")) {
        lock.unlock();
        if (args.isEmpty() || !renderReceipt(printed()).save(args.first()))
            *error = QStringLiteral("png: cannot write ") + args.value(0);
        else
            *error = QStringLiteral("written ") + args.first();
        return true;
    } else if (verb == QLatin1String("preview")) {
        lock.unlock();
        *error = preview().join(QLatin1Char('\n'));
        return true;
    } else {
        return false;
    }
    if (m_asb && m_family != Star)
        *out = statusBurst();
    return true;
}

QStringList PrinterModel::help() const
{
    return {QStringLiteral("paper in|out         receipt paper present or ended"),
            QStringLiteral("slip in|out          a slip inserted or taken out"),
            QStringLiteral("cover open|closed"),
            QStringLiteral("preview              what has been printed so far, as text"),
            QStringLiteral("png FILE             ... and as a picture of the paper")};
}

QString PrinterModel::describe(const QByteArray& bytes) const
{
    return SimModel::describe(bytes);
}

QVector<PrintedLine> PrinterModel::printed() const
{
    QMutexLocker lock(&m_mutex);
    return m_printed;
}

QStringList PrinterModel::preview() const
{
    QStringList out;
    for (const PrintedLine& l : printed()) {
        switch (l.kind) {
        case PrintedLine::Text:
            out << l.text;
            break;
        case PrintedLine::Cut:
            out << QStringLiteral("--- cut ---");
            break;
        case PrintedLine::SlipEject:
            out << QStringLiteral("--- slip out ---");
            break;
        case PrintedLine::DrawerKick:
            out << QStringLiteral("[drawer ") + l.text + QLatin1Char(']');
            break;
        case PrintedLine::Qr:
            out << QStringLiteral("[qr] ") + l.text;
            break;
        case PrintedLine::Logo:
            out << QStringLiteral("[logo]");
            break;
        }
    }
    return out;
}

void PrinterModel::setPaper(bool receiptPresent, bool slipPresent)
{
    QMutexLocker lock(&m_mutex);
    m_receiptPaper = receiptPresent;
    m_slipPaper = slipPresent;
}

void PrinterModel::setCoverOpen(bool open)
{
    QMutexLocker lock(&m_mutex);
    m_coverOpen = open;
}
