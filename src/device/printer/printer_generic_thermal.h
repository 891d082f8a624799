/*
 * Drives an ESC/POS receipt printer through BasePrinter's hooks with its own tags, page end and QR
 * bytes, and keeps its paper state from the automatic status frames that readData pulls out of the
 * port's bytes.
 */
#pragma once

#include <QStringList>

#include "device/printer/baseprinter.h"
#include "device/printer/escposstatus.h"

// An ESC/POS receipt printer without a slip station.
class PrinterGenericThermal : public BasePrinter
{
    Q_OBJECT
public:
    explicit PrinterGenericThermal(const QString& port = QString());
    static QStringList modelCodes() { return {QStringLiteral("GENERIC_THERMAL")}; }
    static QObject* create(const QString&, const QString& port) { return new PrinterGenericThermal(port); }

    // Answers from the last applied frame without querying the printer; thermal is ignored, and
    // until the first frame arrives the paper counts as out.
    bool isPaperOk(bool thermal) override;
    bool hasTwoStations() const override { return false; }
    bool hasSlipStation() const override { return false; }
    bool initialize(bool thermal, int timeoutMs) override;
    bool openDrawer(bool drawerB) override;
    bool printTest(bool thermal) override;
    int lineWidth(bool thermal, bool condensed) const override;
    bool beep() override;

    // ESC/POS "GS ( k": store the payload, print the symbol (model 2, module 6, level M).
    static QByteArray qrCommand(const QByteArray& payload);

public slots:
    void readData(QByteArray& data) override;

protected:
    const QVector<TagCommand>& tags() const override;
    QByteArray encodeText(const QString& line) const override;
    bool sendEmptyLine() override;
    bool pageEnd(bool thermal) override;
    void resetStatus() override;
    bool pageStartExtras() override;
    bool printQr(const QString& payload, bool* handled) override;

private:
    void applyFrame(const QByteArray& frame);

    // Holds a partly received frame between reads; resetStatus clears it.
    EscPosStatusStream m_replies;
};
