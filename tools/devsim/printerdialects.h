#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>
#include <memory>

// What a printer put on paper, as the simulator understood the bytes.
struct PrintedLine {
    enum Kind { Text, Cut, SlipEject, DrawerKick, Qr, Logo };
    Kind kind = Text;
    QString text; // the line, the drawer ("A"/"B") or the QR payload
    bool fontB = false;
    bool big = false;  // enlarged in any direction
    bool wide = false; // double width
    bool tall = false; // double height
    bool bold = false;
    bool inverse = false;
};

class PrinterDialect;

// The paper, the sensors and the style in force: what every dialect acts on.
struct PrinterPaper {
    QByteArray line;
    QVector<PrintedLine> printed;
    PrintedLine style;
    bool receiptPaper = true;
    bool slipPaper = false;
    bool coverOpen = false;
    bool asb = false; // automatic status back switched on
    int codePage = 0;

    void endLine(const PrinterDialect& dialect);
    // A cut, an ejected slip, a drawer kick, a code or a logo; an ejected slip is taken out by the
    // cashier, which the printer reports when it reports on its own.
    void mark(const PrinterDialect& dialect, PrintedLine::Kind kind, const QString& text, QByteArray* answer);
};

// One printer family's command set: how long each command is, what it does, how text bytes read
// and what the printer reports. The command-splitting loop is the model's, shared by all.
class PrinterDialect
{
public:
    virtual ~PrinterDialect() = default;
    virtual QString name() const = 0;
    // The length of the complete command at `at`, 0 for a text byte, -1 when more bytes are needed.
    virtual int commandLength(const QByteArray& bytes, int at) const = 0;
    virtual void apply(const QByteArray& command, PrinterPaper& paper, QByteArray* answer) const = 0;
    virtual QString decodeText(const QByteArray& bytes, const PrinterPaper& paper) const = 0;
    // The automatic status sent while it is switched on; empty for a family that has none.
    virtual QByteArray statusBurst(const PrinterPaper& paper) const
    {
        Q_UNUSED(paper)
        return QByteArray();
    }
    // A slip printer waits for a form; the Star reports one present from the start.
    virtual bool slipPresentAtStart() const { return false; }
};

enum class PrinterFamily { Thermal, Epson, Ibm, Star };
std::unique_ptr<PrinterDialect> createPrinterDialect(PrinterFamily family);
