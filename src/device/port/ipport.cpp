/*
 * A TCP port over one QTcpSocket. open parses the address and connects, ensureOpen reconnects when
 * the peer has gone, and writes and reads block through Ports::waitUntil while events keep
 * flowing. m_waiting is shared by writeAndWait, read and onRead: while a wait runs, incoming bytes
 * stay in the socket for the waiting call instead of being emitted as port_read. The interruption
 * flag ends connect, write and read waits early, and close discards unsent bytes when it is set.
 */
#include "device/port/ipport.h"

#include "core/qslog.h"

#include <QEventLoop>
#include <QTimer>

IpPort::IpPort(QObject* parent) : QObject(parent)
{
    connect(&m_socket, &QTcpSocket::readyRead, this, &IpPort::onRead);
}

IpPort::~IpPort()
{
    m_socket.abort();
}

bool IpPort::parseAddress(const QString& address, QString* host, quint16* port)
{
    QString h = address;
    QString p;
    // Examples: "[::1]:9100" gives ::1 and 9100, "[::1]" gives ::1 on DefaultTcpPort,
    // "printer:9100" gives printer and 9100, and "fe80::1", with its several colons, stays whole
    // on DefaultTcpPort.
    if (address.startsWith(QLatin1Char('['))) {
        const int end = address.indexOf(QLatin1Char(']'));
        if (end < 0)
            return false;
        h = address.mid(1, end - 1);
        const QString rest = address.mid(end + 1);
        if (!rest.isEmpty()) {
            if (!rest.startsWith(QLatin1Char(':')))
                return false;
            p = rest.mid(1);
        }
    } else if (address.count(QLatin1Char(':')) == 1) {
        const int colon = address.indexOf(QLatin1Char(':'));
        h = address.left(colon);
        p = address.mid(colon + 1);
    }
    // Several colons without brackets: a bare IPv6 literal on the default port.
    h = h.trimmed();
    if (h.isEmpty())
        return false;
    quint16 number = DefaultTcpPort;
    // A null p means no port was written; an empty one, as in "printer:", is refused because
    // toUInt fails on it.
    if (!p.isNull()) {
        bool ok = false;
        const uint v = p.trimmed().toUInt(&ok);
        if (!ok || v == 0 || v > 65535)
            return false;
        number = quint16(v);
    }
    *host = h;
    *port = number;
    return true;
}

bool IpPort::open(const QString& address, int timeoutMs, bool hardwareFlow)
{
    Q_UNUSED(hardwareFlow)
    close();
    // Kept even when parsing fails, so a later ensureOpen retries the same address.
    m_address = address;
    m_timeout = timeoutMs;
    QString host;
    quint16 port = 0;
    if (!parseAddress(address, &host, &port))
        return false;
    m_socket.connectToHost(host, port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    // A host that drops the handshake would hold the screen for the whole timeout otherwise.
    const bool settled = Ports::waitUntil(
        [this] {
            // UnconnectedState after connectToHost means the attempt failed, so either state ends
            // the wait.
            return m_socket.state() == QAbstractSocket::ConnectedState ||
                   m_socket.state() == QAbstractSocket::UnconnectedState;
        },
        m_timeout, m_interrupted,
        [this](QEventLoop* loop) { connect(&m_socket, &QTcpSocket::stateChanged, loop, &QEventLoop::quit); });
    if (settled && m_socket.state() == QAbstractSocket::ConnectedState)
        return true;
    // A timeout or an interruption leaves the socket still connecting; abort stops that attempt.
    m_socket.abort();
    return false;
}

bool IpPort::ensureOpen()
{
    // A peer that hung up is noticed here, before the next command is lost in a dead socket.
    if (m_socket.state() == QAbstractSocket::ConnectedState && !m_waiting)
        m_socket.waitForReadyRead(0);
    if (m_socket.state() != QAbstractSocket::ConnectedState) {
        if (!open(m_address, m_timeout, false)) {
            const QString text = Ports::cantOpenText(m_address, m_socket.errorString());
            QLOG_ERROR() << text;
            emit port_error(text);
            m_socket.abort();
            return false;
        }
    }
    // A connected socket with no peer name, or one that cannot be opened for reading and writing,
    // is reported as an open failure.
    if (m_socket.peerName().isEmpty() || (!m_socket.isOpen() && !m_socket.open(QIODevice::ReadWrite))) {
        const QString text = Ports::cantOpenText(m_socket.peerName(), m_socket.errorString());
        emit port_error(text);
        return false;
    }
    return true;
}

bool IpPort::close()
{
    if (m_socket.isOpen())
        m_socket.close();
    // A peer that reads nothing would keep unsent bytes, and the wait for them, for the whole
    // timeout; after an interruption nobody wants them any more.
    if (m_interrupted)
        m_socket.abort();
    m_socket.disconnectFromHost();
    // Waits at most m_timeout ms for the peer to finish closing; after the abort above the state
    // is already unconnected and this wait is skipped.
    if (m_socket.state() != QAbstractSocket::UnconnectedState)
        m_socket.waitForDisconnected(m_timeout);
    return true;
}

bool IpPort::writeBytes(const QByteArray& data)
{
    // A socket that is not connected gives -1, and any count short of the whole block counts as a
    // failure.
    const qint64 n = m_socket.state() == QAbstractSocket::ConnectedState ? m_socket.write(data) : -1;
    if (n == data.size())
        return true;
    QLOG_ERROR() << m_socket.errorString();
    emit port_error(m_socket.errorString());
    return false;
}

bool IpPort::write(const QByteArray& data, const QString& errorText)
{
    Q_UNUSED(errorText)
    return writeBytes(data);
}

bool IpPort::writeAndWait(const QByteArray& data, const QString& errorText)
{
    Q_UNUSED(errorText)
    if (!writeBytes(data))
        return false;
    // Ends the wait once the socket's buffer is empty or the connection has dropped; both are
    // checked again after the wait.
    const auto gone = [this] {
        return m_socket.bytesToWrite() == 0 || m_socket.state() != QAbstractSocket::ConnectedState;
    };
    const auto wake = [this](QEventLoop* loop) {
        connect(&m_socket, &QTcpSocket::bytesWritten, loop, &QEventLoop::quit);
        connect(&m_socket, &QTcpSocket::stateChanged, loop, &QEventLoop::quit);
    };
    // An answer arriving meanwhile is kept for the read that usually follows a query; if none
    // follows, it is delivered as a burst once the events run again.
    m_waiting = true;
    const bool written = Ports::waitUntil(gone, m_timeout, m_interrupted, wake);
    m_waiting = false;
    // The queued call runs after m_waiting is cleared, so onRead emits what arrived during the
    // write.
    if (m_socket.bytesAvailable() > 0)
        QTimer::singleShot(0, this, &IpPort::onRead);
    return written && m_socket.bytesToWrite() == 0 && m_socket.state() == QAbstractSocket::ConnectedState;
}

QByteArray IpPort::read()
{
    if (m_socket.state() != QAbstractSocket::ConnectedState)
        return QByteArray();
    m_waiting = true;
    const bool ready = Ports::waitUntil(
        [this] {
            return m_socket.bytesAvailable() > 0 || m_socket.state() != QAbstractSocket::ConnectedState;
        },
        m_timeout, m_interrupted,
        [this](QEventLoop* loop) {
            connect(&m_socket, &QTcpSocket::readyRead, loop, &QEventLoop::quit);
            connect(&m_socket, &QTcpSocket::stateChanged, loop, &QEventLoop::quit);
        });
    m_waiting = false;
    // Returns whatever had arrived at the first wake-up, which may be only part of a reply; a
    // disconnect wakes the wait too and yields the bytes already buffered.
    return ready ? m_socket.readAll() : QByteArray();
}

void IpPort::onRead()
{
    // The bytes stay in the socket for the read or writeAndWait that is waiting.
    if (m_waiting)
        return;
    QByteArray data = m_socket.readAll();
    if (!data.isEmpty())
        emit port_read(data);
}
