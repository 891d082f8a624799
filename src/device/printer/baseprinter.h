#pragma once

#include "device/basedevice.h"
#include "device/printer/iprinterdevice.h"

#include <QVector>

// What a printer last said about itself; each flag is true while its condition holds.
struct PrinterStatus {
    bool known = false; // a status report arrived since the last document
    bool drawerOpen = false;
    bool offline = false;
    bool coverOpen = false;
    bool feedButton = false; // paper being fed by the button
    bool mechanicalError = false;
    bool cutterError = false;
    bool unrecoverableError = false;
    bool autoRecoverableError = false;
    bool paperClamped = false;
    bool receiptNearEnd = false;
    bool receiptOut = false;
    bool slipTopOut = false; // no slip at the print head
    bool slipBottomOut = false;
};

// What every printer shares: the port (from the argument or the printerPort setting, 5000 ms), the
// name and code, and the walk through a marked-up document with its page signals. A driver gives
// the bytes of its family through the hooks below.
class BasePrinter : public BaseDevice, public IPrinterDevice
{
    Q_OBJECT
public:
    explicit BasePrinter(const QString& port = QString());

    using BaseDevice::openPort;
    bool isPortConfigured() const override { return BaseDevice::isPortConfigured(); }
    bool openPort(const QString& address) override { return BaseDevice::openPort(address, 5000, false); }
    QString portAddress() const override { return BaseDevice::portAddress(); }
    QString name() const override { return m_name; }
    void setName(const QString& name) override { m_name = name; }
    QString code() const override { return m_code; }
    void setCode(const QString& code) override { m_code = code; }
    bool close() override { return closePort(); }
    bool print(bool thermal, QStringList* lines) override;
    bool setOption(const QString& option) override;
    void setCancelled(bool cancelled) override { setInterrupted(cancelled); }
    bool isCancelled() const override { return isInterrupted(); }

    const PrinterStatus& status() const { return m_status; }

signals:
    void serial_status(int status) override;
    void serial_error(QString s) override;
    void serial_message(QString s) override;
    void serial_timeout(QString s) override;
    void serial_read(QByteArray& read) override;
    void pageStarting(int page, int total) override;
    void pageSpooled(int page) override;
    void printSent() override;

protected:
    struct TagCommand {
        const char* tag; // with its trailing blank
        const char* name;
        QByteArray bytes;
    };
    // The formatting tags this family understands.
    virtual const QVector<TagCommand>& tags() const = 0;
    virtual QByteArray encodeText(const QString& line) const = 0;
    virtual bool sendEmptyLine() = 0;
    virtual bool pageEnd(bool thermal) = 0;
    virtual void resetStatus() = 0;
    // Sent once after initialize, before the first line (a code page, for instance).
    virtual bool beforeLines(bool thermal);
    virtual bool pageStartExtras();
    // The wait after a page has been sent; the default waits for a slip to be taken out.
    virtual void waitAfterPage(bool thermal);
    // "@QR:" payloads; families that cannot print them skip the line.
    virtual bool printQr(const QString& payload, bool* handled);

    bool sendLine(const QString& line);
    // ESC p: the pulse on connector pin 2 (drawer A) or pin 5 (drawer B), 50 ms on, 500 ms off.
    bool sendDrawerPulse(bool drawerB);
    bool sendHr(const QString& markupLine);
    // Polls isPaperOk(thermal) every `stepMs` while it answers `whileOk`, for at most `maxMs`.
    void waitWhilePaper(bool thermal, bool whileOk, int maxMs, int stepMs);
    static bool bit(char byte, int n) { return (uchar(byte) >> n) & 1; }

    PrinterStatus m_status;

private:
    // 1 sent, 0 failed, -1 not a formatting tag of this family.
    int formattingTag(const QString& line, bool thermal);

    QString m_name;
    QString m_code;
    bool m_qrSkipped = false;
};
