#pragma once

#include "device/printer/baseprinter.h"
#include "device/printer/escposstatus.h"

// One printer with a receipt roll and a slip station, driven in ESC/POS. The models differ only in
// the bytes they take and the status they report, so each is a constant record and the walk is
// written once.
class TwoStationPrinter : public BasePrinter
{
    Q_OBJECT
public:
    // One bit (or pair of bits) of a status report and the flag it sets.
    struct StatusBit {
        int byte;
        quint8 mask;
        bool PrinterStatus::*flag;
    };
    struct Model {
        const char* logName;
        // Sent after the reset to have the printer report on its own (automatic status back).
        QByteArray statusEnable;
        // The paper query of each station; the answer 0x12 means paper is there.
        quint32 receiptPaperQuery;
        quint32 slipPaperQuery;
        // Whether automatic status frames come in front of the query's one-byte answer.
        bool framedReplies;
        quint32 codePage;
        QVector<TagCommand> tags;
        // Blanks at a line's end are dropped: the model wraps a full-width line otherwise.
        bool trimTrailingBlanks;
        QByteArray cut;
        // A model that cannot tell its connectors apart kicks both.
        bool kickBothDrawers;
        QByteArray drawerA;
        QByteArray drawerB;
        QByteArray beep;
        // Reports shorter than this are ignored.
        int reportSize;
        QVector<StatusBit> statusBits;
    };

    TwoStationPrinter(const Model& model, const QString& port);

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
    const QVector<TagCommand>& tags() const override { return m_model.tags; }
    QByteArray encodeText(const QString& line) const override;
    bool sendEmptyLine() override;
    bool pageEnd(bool thermal) override;
    void resetStatus() override;
    bool beforeLines(bool thermal) override;
    void waitAfterPage(bool thermal) override;

private:
    // The answer to a paper query, or -1 when none came in time.
    int paperAnswer(int timeoutMs);
    void applyReport(const QByteArray& report);
    bool sendCut();

    const Model& m_model;
    int m_station = -1;
    EscPosStatusStream m_replies;
};
