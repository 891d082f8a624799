#pragma once

#include "devsim/simmodel.h"

#include <QMutex>
#include <QVector>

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

// The receipt printers: ESC/POS thermal ("thermal", also the handheld's printer), Epson TM-H6000III
// ("epson"), IBM 4610 ("ibm") and the Star slip printer ("star"). Decodes commands split anywhere,
// answers status queries from its paper and cover state, and sends automatic status when enabled.
class PrinterModel : public SimModel
{
public:
    enum Family { Thermal, Epson, Ibm, Star };
    explicit PrinterModel(Family family);

    QString name() const override;
    QByteArray onReceived(const QByteArray& bytes) override;
    bool onCommand(const QString& verb, const QStringList& args, QByteArray* out, QString* error) override;
    QString describe(const QByteArray& bytes) const override;
    QStringList help() const override;

    // Thread-safe views for tests.
    QVector<PrintedLine> printed() const;
    // Text lines as printed, with "--- cut ---", "--- slip out ---", "[drawer A]", "[qr] payload"
    // and "[logo]" for the rest.
    QStringList preview() const;
    void setPaper(bool receiptPresent, bool slipPresent);
    void setCoverOpen(bool open);

private:
    int commandLength(const QByteArray& b, int at) const;
    void apply(const QByteArray& command, QByteArray* answer);
    QByteArray statusBurst() const;
    QString decodeText(const QByteArray& bytes) const;
    void endLine();

    Family m_family;
    mutable QMutex m_mutex;
    QByteArray m_pending;
    QByteArray m_line;
    QVector<PrintedLine> m_printed;
    PrintedLine m_style;
    bool m_receiptPaper = true;
    bool m_slipPaper = false;
    bool m_coverOpen = false;
    bool m_asb = false;
};
