/*
 * Reaches a Bluetooth device over one RFCOMM socket. open stores the address and time-out and
 * calls ensureOpen, which drops a dead socket, builds a fresh one and pumps events until it
 * connects, fails or is interrupted. Bytes reach callers two ways: read polls for them while
 * m_waiting keeps onRead quiet, otherwise onRead passes each arrival on as port_read.
 */
#include "device/port/bluetoothport.h"

#include "core/qslog.h"

#include <QCoreApplication>
#include <QElapsedTimer>

const char* const BluetoothPort::SerialPortProfileUuid = "00001101-0000-1000-8000-00805F9B34FB";

namespace
{
constexpr int StepMs = 125;
constexpr int CloseBudgetMs = 5000;
} // namespace

BluetoothPort::BluetoothPort(QObject* parent) : QObject(parent) {}

BluetoothPort::~BluetoothPort()
{
    dropSocket();
}

bool BluetoothPort::parseAddress(const QString& address, QBluetoothAddress* device, QBluetoothUuid* service)
{
    // Text before the first '~' is a label and is dropped: "Till~00:11:22:33:44:55" gives that
    // device and, with no '/uuid' part, the Serial Port Profile service.
    const int tilde = address.indexOf(QLatin1Char('~'));
    const QString rest = tilde < 0 ? address : address.mid(tilde + 1);
    const QStringList parts = rest.split(QLatin1Char('/'));
    if (parts.isEmpty() || parts.first().trimmed().isEmpty())
        return false;
    const QBluetoothAddress a(parts.first().trimmed());
    const QBluetoothUuid u(parts.size() > 1 ? parts.at(1).trimmed()
                                            : QString::fromLatin1(SerialPortProfileUuid));
    // Text that is no address or no UUID would otherwise try the null device for the whole time-out.
    if (a.isNull() || u.isNull())
        return false;
    *device = a;
    *service = u;
    return true;
}

bool BluetoothPort::open(const QString& address, int timeoutMs, bool hardwareFlow)
{
    Q_UNUSED(hardwareFlow)
    close();
    m_address = address;
    m_timeout = timeoutMs;
    return ensureOpen();
}

bool BluetoothPort::isConnected() const
{
    return m_socket && m_socket->state() == QBluetoothSocket::ConnectedState;
}

void BluetoothPort::dropSocket()
{
    if (!m_socket)
        return;
    m_socket->disconnect(this);
    m_socket->abort();
    delete m_socket;
    m_socket = nullptr;
}

bool BluetoothPort::ensureOpen()
{
    // A live socket is kept, so calling this before each use is cheap when connected.
    if (isConnected() && m_socket->isOpen()) {
        QLOG_DEBUG() << "BT currently connected.";
        return true;
    }
    dropSocket();

    QBluetoothAddress device;
    QBluetoothUuid service;
    if (!parseAddress(m_address, &device, &service))
        return false;
    QLOG_DEBUG() << "BT port connecting parsed address is " << device.toString() << " uuid is "
                 << service.toString();

    // The socket's parent is this port's parent, not the port; dropSocket and close delete it
    // explicitly.
    m_socket = new QBluetoothSocket(QBluetoothServiceInfo::RfcommProtocol, parent());
    connect(m_socket, &QBluetoothSocket::readyRead, this, &BluetoothPort::onRead);
    connect(m_socket, &QBluetoothSocket::connected, this, &BluetoothPort::onConnected);
    connect(m_socket, &QBluetoothSocket::disconnected, this, &BluetoothPort::onDisconnected);
    connect(m_socket, QOverload<QBluetoothSocket::SocketError>::of(&QBluetoothSocket::error), this,
            [](QBluetoothSocket::SocketError e) { QLOG_ERROR() << "BT socket error" << int(e); });
    m_socket->connectToService(device, service, QIODevice::ReadWrite);

    // The budget is three time-outs in 125 ms steps: the default 3000 ms allows 9 s, 73 checks.
    for (int budget = 3 * m_timeout; budget >= 0; budget -= StepMs) {
        if (isConnected() || m_interrupted)
            break;
        // Without an adapter, or when the service is refused, the socket fails at once: waiting
        // out the whole budget would only freeze the screen.
        if (m_socket->state() == QBluetoothSocket::UnconnectedState &&
            m_socket->error() != QBluetoothSocket::NoSocketError)
            break;
        QLOG_DEBUG() << "BT port connection (while) status is " << int(m_socket->state()) << device.toString()
                     << service.toString();
        Ports::waitProcessingEvents(StepMs);
    }
    QLOG_DEBUG() << "BT port connection status is " << int(m_socket->state());
    return isConnected();
}

bool BluetoothPort::close()
{
    if (!m_socket)
        return true;
    if (m_socket->isOpen())
        m_socket->close();
    m_socket->disconnectFromService();
    // Unlike dropSocket, which aborts, this disconnects and waits up to 5 s for closing to finish;
    // it returns true in every case.
    for (int waited = 0; waited < CloseBudgetMs && m_socket->state() == QBluetoothSocket::ClosingState;
         waited += StepMs)
        Ports::waitProcessingEvents(StepMs);
    m_socket->disconnect(this);
    delete m_socket;
    m_socket = nullptr;
    return true;
}

bool BluetoothPort::write(const QByteArray& data, const QString& errorText)
{
    Q_UNUSED(errorText)
    const qint64 n = isConnected() ? m_socket->write(data) : -1;
    if (n == data.size())
        return true;
    const QString error = m_socket ? m_socket->errorString() : QStringLiteral("Bluetooth not connected");
    QLOG_ERROR() << error;
    emit port_error(error);
    return false;
}

bool BluetoothPort::writeAndWait(const QByteArray& data, const QString& errorText)
{
    return write(data, errorText);
}

QByteArray BluetoothPort::read()
{
    if (!isConnected())
        return QByteArray();
    // While set, onRead leaves arriving bytes in the socket so this loop can return them.
    m_waiting = true;
    QElapsedTimer timer;
    timer.start();
    // QBluetoothSocket offers no blocking wait; events carry the bytes in.
    while (m_socket && m_socket->bytesAvailable() == 0 && timer.elapsed() < m_timeout && isConnected() &&
           !m_interrupted)
        Ports::waitProcessingEvents(StepMs / 5);
    m_waiting = false;
    return m_socket ? m_socket->readAll() : QByteArray();
}

void BluetoothPort::onRead()
{
    // During read the bytes belong to that caller, so they are not emitted as well.
    if (m_waiting || !m_socket)
        return;
    QByteArray data = m_socket->readAll();
    if (!data.isEmpty())
        emit port_read(data);
}

void BluetoothPort::onConnected()
{
    QLOG_DEBUG() << "Bluetooth connected";
}

void BluetoothPort::onDisconnected()
{
    QLOG_DEBUG() << "Bluetooth disconnected";
}
