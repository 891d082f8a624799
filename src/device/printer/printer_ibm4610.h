#pragma once

#include <QStringList>

#include "device/printer/baseprinter.h"

// Receipt and slip station, IBM command set.
class PrinterIbm4610 : public BasePrinter
{
    Q_OBJECT
public:
    explicit PrinterIbm4610(const QString& port = QString());
    static QStringList modelCodes() { return {QStringLiteral("IBM_4610")}; }
    static QObject* create(const QString&, const QString& port) { return new PrinterIbm4610(port); }

    bool isPaperOk(bool thermal) override;
    bool hasTwoStations() const override { return true; }
    bool hasSlipStation() const override { return true; }
    bool initialize(bool thermal, int timeoutMs) override;
    bool openDrawer(bool drawerB) override;
    bool printTest(bool thermal) override;
    int lineWidth(bool thermal, bool condensed) const override;
    bool beep() override;

public slots:
    void readData(QByteArray& data) override;

protected:
    const QVector<TagCommand>& tags() const override;
    QByteArray encodeText(const QString& line) const override;
    bool sendEmptyLine() override;
    bool pageEnd(bool thermal) override;
    void resetStatus() override;
    bool beforeLines(bool thermal) override;
    void waitAfterPage(bool thermal) override;

private:
    int m_station = -1;
};
