/*
 * Declares a slip-only driver whose paper state comes from polling: requestStatus sends a query
 * and waits for readData to mark the status known. isPaperOk and the wait after each page both
 * reuse that query.
 */
#pragma once

#include <QStringList>

#include "device/printer/baseprinter.h"

// A slip printer with its own command set and character table (model code INTER_INT295).
class PrinterStarSp298 : public BasePrinter
{
    Q_OBJECT
public:
    explicit PrinterStarSp298(const QString& port = QString());
    static QStringList modelCodes() { return {QStringLiteral("INTER_INT295")}; }
    static QObject* create(const QString&, const QString& port) { return new PrinterStarSp298(port); }

    bool isPaperOk(bool thermal) override;
    bool hasTwoStations() const override { return false; }
    bool hasSlipStation() const override { return true; }
    bool initialize(bool thermal, int timeoutMs) override;
    bool openDrawer(bool drawerB) override;
    bool printTest(bool thermal) override;
    int lineWidth(bool thermal, bool condensed) const override;
    bool beep() override;
    // Resets the status before asking, so after a failed call known is false and the flags read as
    // wrong.
    bool requestStatus();

    // Static, so text can be encoded without an instance or open port.
    static QByteArray encodeTurkish(const QString& line);

public slots:
    void readData(QByteArray& data) override;

protected:
    const QVector<TagCommand>& tags() const override;
    QByteArray encodeText(const QString& line) const override { return encodeTurkish(line); }
    bool sendEmptyLine() override;
    bool pageEnd(bool thermal) override;
    void resetStatus() override;
    void waitAfterPage(bool thermal) override;
};
