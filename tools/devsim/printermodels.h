#pragma once

#include "devsim/printerdialects.h"
#include "devsim/simmodel.h"

#include <QMutex>
#include <QVector>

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
    std::unique_ptr<PrinterDialect> m_dialect;
    mutable QMutex m_mutex;
    QByteArray m_pending;
    PrinterPaper m_paper;
};
