#pragma once

#include "device/port/iport.h"

#include <QObject>
#include <QSerialPort>

// "name|baud|frame": the name is the operating system's ("ttyS3", "COM3") or a full device path; the
// baud rate defaults to 9600. The frame is three characters: data bits (5 to 8), parity (N none,
// E even, O odd, M mark, S space) and stop bits (1 or 2), as "7E2" or "8N1"; without it (or when it
// is empty) the line is 8N1. So "ttyS3", "ttyS3|9600" and "ttyS3|9600|7O1" all name ttyS3.
//
// One owner at a time: while this port holds its device open, another SerialPort of this process
// that tries to open the same device is refused with port_error, so two devices configured on one
// line never talk over each other by accident.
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

    struct Settings {
        QString name;
        qint32 baud = QSerialPort::Baud9600;
        QSerialPort::DataBits dataBits = QSerialPort::Data8;
        QSerialPort::Parity parity = QSerialPort::NoParity;
        QSerialPort::StopBits stopBits = QSerialPort::OneStop;
    };
    // Splits an address without its kind letter; false when it names no port, no usable rate or a
    // frame it cannot read.
    static bool parseAddress(const QString& address, Settings* settings);
    static bool parseAddress(const QString& address, QString* name, qint32* baud);
    // The frame part of an address ("7E2") for these settings.
    static QString frameText(QSerialPort::DataBits dataBits, QSerialPort::Parity parity,
                             QSerialPort::StopBits stopBits);
    QString portName() const { return m_port.portName(); }
    qint32 baudRate() const { return m_port.baudRate(); }
    QSerialPort::DataBits dataBits() const { return m_port.dataBits(); }
    QSerialPort::Parity parity() const { return m_port.parity(); }
    QSerialPort::StopBits stopBits() const { return m_port.stopBits(); }
    bool hasHardwareFlow() const { return m_port.flowControl() == QSerialPort::HardwareControl; }
    int timeout() const { return m_timeout; }

signals:
    void port_error(QString s) override;
    void port_read(QByteArray& read) override;

public slots:
    void onRead();
    void onDSRChanged(bool status);

private:
    bool claim();
    void release();
    bool writeBytes(const QByteArray& data, const QString& errorText);

    QSerialPort m_port;
    QString m_address;
    // The device this port holds open, as the owners' table knows it; empty while it holds none.
    QString m_ownerKey;
    int m_timeout = 3000;
    bool m_interrupted = false;
    // While read() waits for a reply, the reply is the caller's and not a port_read burst.
    bool m_waiting = false;
};
