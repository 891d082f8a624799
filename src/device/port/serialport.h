#pragma once

#include "device/port/iport.h"

#include <QObject>
#include <QSerialPort>

// "name|baud": the name is the operating system's ("ttyS3", "COM3") or a full device path.
class SerialPort : public QObject, public IPort
{
    Q_OBJECT
public:
    explicit SerialPort(QObject* parent = nullptr);
    ~SerialPort() override;

    char portType() const override { return 'S'; }
    bool open(const QString& address, int timeoutMs, bool hardwareFlow) override;
    QString address() const override { return m_address; }
    bool isConfigured() const override;
    bool ensureOpen() override;
    bool close() override;
    bool write(const QByteArray& data, const QString& errorText) override;
    bool writeAndWait(const QByteArray& data, const QString& errorText) override;
    QByteArray read() override;
    void setTimeout(int ms) override { m_timeout = ms; }
    void setInterrupted(bool interrupted) override { m_interrupted = interrupted; }

    // Splits an address without its kind letter; false when it names no port or no usable rate.
    static bool parseAddress(const QString& address, QString* name, qint32* baud);
    QString portName() const { return m_port.portName(); }
    qint32 baudRate() const { return m_port.baudRate(); }
    bool hasHardwareFlow() const { return m_port.flowControl() == QSerialPort::HardwareControl; }
    int timeout() const { return m_timeout; }

signals:
    void port_error(QString s) override;
    void port_read(QByteArray& read) override;

public slots:
    void onRead();
    void onDSRChanged(bool status);

private:
    bool writeBytes(const QByteArray& data, const QString& errorText);

    QSerialPort m_port;
    QString m_address;
    int m_timeout = 3000;
    bool m_interrupted = false;
    // While read() waits for a reply, the reply is the caller's and not a port_read burst.
    bool m_waiting = false;
};
