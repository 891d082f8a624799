#pragma once

#include <QStringList>

#include "device/printer/baseprinter.h"
#include "device/printer/escposstatus.h"

// Receipt and slip station in one printer; the station is chosen by initialize.
class PrinterEpsonTMH6000III : public BasePrinter
{
    Q_OBJECT
public:
    explicit PrinterEpsonTMH6000III(const QString& port = QString());
    static QStringList modelCodes() { return {QStringLiteral("EPSON_TMH6000III")}; }
    static QObject* create(const QString&, const QString& port) { return new PrinterEpsonTMH6000III(port); }

    bool isPaperOk(bool thermal) override;
    bool hasTwoStations() const override { return true; }
    bool hasSlipStation() const override { return true; }
    bool initialize(bool thermal, int timeoutMs) override;
    bool openDrawer(bool drawerB) override;
    bool printTest(bool thermal) override;
    int lineWidth(bool thermal, bool condensed) const override;
    bool beep() override;
    int station() const { return m_station; }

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
    void applyFrame(const QByteArray& frame);

    int m_station = -1;
    EscPosStatusStream m_replies;
};
