#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class IPort;

// What most drivers share: one owned port and byte-level sends by command name. The name is what
// a failing serial port reports, so a user can tell which command did not reach the device.
class BaseDevice : public QObject
{
    Q_OBJECT
public:
    explicit BaseDevice(QObject* parent = nullptr);
    ~BaseDevice() override;

    bool openPort(const QString& address, int timeoutMs, bool hardwareFlow);
    void releasePort();
    bool closePort();
    bool ensurePortOpen();
    QString portAddress() const;
    bool isPortConfigured() const;
    QByteArray readPort();
    void setPortTimeout(int ms);
    bool writeRaw(const QByteArray& data);
    bool send(const QByteArray& data, const QString& commandName);
    bool sendHex(const QString& hex, const QString& commandName);
    bool sendCode(int code, const QString& commandName);
    // Makes every wait of the port give up at once, this port and the ones opened later, until
    // cleared: how a cashier stops waiting for a device that does not answer.
    void setInterrupted(bool interrupted);
    bool isInterrupted() const { return m_interrupted; }

    // The bytes sendCode sends: the code's hexadecimal digits without leading zeros, read as bytes.
    static QByteArray codeBytes(int code);
    IPort* port() const { return m_port; }

public slots:
    virtual void readData(QByteArray& data) = 0;

private:
    IPort* m_port = nullptr;
    bool m_interrupted = false;
};
