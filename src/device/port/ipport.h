/*
 * Declares the TCP kind of port, which wraps a QTcpSocket and reports through the IPort signals.
 */
#pragma once

#include "device/port/iport.h"

#include <QObject>
#include <QTcpSocket>

// "host[:port]"; an IPv6 literal is written in brackets when it carries a port ("[::1]:9100").
class IpPort : public QObject, public IPort
{
    Q_OBJECT
public:
    // Used when the address carries no port, as in "printer" or a bare IPv6 literal.
    static constexpr quint16 DefaultTcpPort = 80;

    explicit IpPort(QObject* parent = nullptr);
    ~IpPort() override;

    char portType() const override { return 'T'; }
    bool open(const QString& address, int timeoutMs, bool hardwareFlow) override;
    QString address() const override { return m_address; }
    bool isConfigured() const override { return !m_address.isEmpty(); }
    bool ensureOpen() override;
    bool close() override;
    bool write(const QByteArray& data, const QString& errorText) override;
    bool writeAndWait(const QByteArray& data, const QString& errorText) override;
    QByteArray read() override;
    void setTimeout(int ms) override { m_timeout = ms; }
    void setInterrupted(bool interrupted) override { m_interrupted = interrupted; }

    static bool parseAddress(const QString& address, QString* host, quint16* port);
    QAbstractSocket::SocketState state() const { return m_socket.state(); }

signals:
    void port_error(QString s) override;
    void port_read(QByteArray& read) override;

public slots:
    void onRead();

private:
    bool writeBytes(const QByteArray& data);

    QTcpSocket m_socket;
    QString m_address;
    // Milliseconds each connect, write and read wait may take, until open or setTimeout replaces
    // it.
    int m_timeout = 3000;
    // waitUntil holds a reference to this flag, so setting it during a wait ends that wait at its
    // next poll.
    bool m_interrupted = false;
    // Set during writeAndWait and read so that onRead leaves incoming bytes to the waiting call.
    bool m_waiting = false;
};
