/*
 * Declares the port that reaches a Bluetooth device by address, offering the IPort open, write,
 * read and close calls and signals.
 */
#pragma once

#include "device/port/iport.h"

#include <QBluetoothAddress>
#include <QBluetoothSocket>
#include <QBluetoothUuid>
#include <QObject>

// "[label~]AA:BB:CC:DD:EE:FF[/uuid]" over RFCOMM; the label is what the settings view shows.
class BluetoothPort : public QObject, public IPort
{
    Q_OBJECT
public:
    // The service used when the address has no '/uuid' part.
    static const char* const SerialPortProfileUuid;

    explicit BluetoothPort(QObject* parent = nullptr);
    ~BluetoothPort() override;

    char portType() const override { return 'B'; }
    bool open(const QString& address, int timeoutMs, bool hardwareFlow) override;
    QString address() const override { return m_address; }
    // Only checks that an address was stored; parseAddress decides whether it is usable.
    bool isConfigured() const override { return !m_address.isEmpty(); }
    bool ensureOpen() override;
    bool close() override;
    bool write(const QByteArray& data, const QString& errorText) override;
    bool writeAndWait(const QByteArray& data, const QString& errorText) override;
    QByteArray read() override;
    void setTimeout(int ms) override { m_timeout = ms; }
    void setInterrupted(bool interrupted) override { m_interrupted = interrupted; }

    static bool parseAddress(const QString& address, QBluetoothAddress* device, QBluetoothUuid* service);

signals:
    void port_error(QString s) override;
    void port_read(QByteArray& read) override;

public slots:
    void onRead();
    void onConnected();
    void onDisconnected();

private:
    bool isConnected() const;
    void dropSocket();

    // Created on each connect with the device as its parent, deleted here.
    QBluetoothSocket* m_socket = nullptr;
    QString m_address;
    // Serves three times over as the connect budget and once as the read wait.
    int m_timeout = 3000;
    // Stays set until cleared, cutting short every later connect and read.
    bool m_interrupted = false;
    bool m_waiting = false;
};
