#include "device/port/serialport.h"

#include "core/qslog.h"

#include <QEventLoop>
#include <QTimer>

SerialPort::SerialPort(QObject* parent) : QObject(parent)
{
    connect(&m_port, &QSerialPort::readyRead, this, &SerialPort::onRead);
}

SerialPort::~SerialPort()
{
    close();
}

bool SerialPort::parseAddress(const QString& address, QString* name, qint32* baud)
{
    const QStringList parts = address.split(QLatin1Char('|'));
    if (parts.isEmpty() || parts.first().isEmpty())
        return false;
    qint32 rate = QSerialPort::Baud9600;
    if (parts.size() > 1) {
        bool ok = false;
        rate = parts.at(1).trimmed().toInt(&ok);
        // A rate of 0 or text would open a port that can never talk; refuse it here instead.
        if (!ok || rate <= 0)
            return false;
    }
    *name = parts.first();
    *baud = rate;
    return true;
}

bool SerialPort::open(const QString& address, int timeoutMs, bool hardwareFlow)
{
    if (m_port.isOpen())
        m_port.close();
    QString name;
    qint32 baud = 0;
    if (!parseAddress(address, &name, &baud))
        return false;
    m_port.setPortName(name);
    m_port.setBaudRate(baud, QSerialPort::AllDirections);
    m_port.setFlowControl(hardwareFlow ? QSerialPort::HardwareControl : QSerialPort::NoFlowControl);
    m_timeout = timeoutMs;
    m_address = address;
    return true;
}

bool SerialPort::isConfigured() const
{
    return !m_port.portName().isEmpty();
}

bool SerialPort::ensureOpen()
{
    if (m_port.portName().isEmpty())
        return false;
    // A device that vanished (cable pulled, adapter unplugged) leaves the port open but dead.
    if (m_port.isOpen() && m_port.error() == QSerialPort::ResourceError)
        m_port.close();
    if (m_port.isOpen())
        return true;
    m_port.clearError();
    if (m_port.open(QIODevice::ReadWrite))
        return true;
    const QString text = Ports::cantOpenText(m_port.portName(), m_port.errorString());
    QLOG_ERROR() << text;
    emit port_error(text);
    return false;
}

bool SerialPort::close()
{
    if (m_port.isOpen())
        m_port.close();
    return true;
}

bool SerialPort::writeBytes(const QByteArray& data, const QString& errorText)
{
    const qint64 n = m_port.isOpen() ? m_port.write(data) : -1;
    if (n == data.size())
        return true;
    emit port_error(errorText);
    return false;
}

bool SerialPort::write(const QByteArray& data, const QString& errorText)
{
    return writeBytes(data, errorText);
}

bool SerialPort::writeAndWait(const QByteArray& data, const QString& errorText)
{
    if (!writeBytes(data, errorText))
        return false;
    // Events keep flowing while the bytes leave, so the screen answers during a slow write.
    const auto gone = [this] {
        return m_port.bytesToWrite() == 0 || !m_port.isOpen() || m_port.error() == QSerialPort::WriteError ||
               m_port.error() == QSerialPort::ResourceError;
    };
    const auto wake = [this](QEventLoop* loop) {
        connect(&m_port, &QSerialPort::bytesWritten, loop, &QEventLoop::quit);
        connect(&m_port, &QSerialPort::errorOccurred, loop, &QEventLoop::quit);
    };
    // An answer arriving meanwhile is kept for the read that usually follows a query; if none
    // follows, it is delivered as a burst once the events run again.
    m_waiting = true;
    const bool written = Ports::waitUntil(gone, m_timeout, m_interrupted, wake);
    m_waiting = false;
    if (m_port.bytesAvailable() > 0)
        QTimer::singleShot(0, this, &SerialPort::onRead);
    if (written && m_port.isOpen() && m_port.bytesToWrite() == 0)
        return true;
    // Bytes still queued would reach the device later, in the middle of the next command.
    m_port.clear(QSerialPort::Output);
    QLOG_ERROR() << "Serial write timed out on" << m_port.portName() << errorText << m_port.errorString();
    emit port_error(errorText);
    return false;
}

QByteArray SerialPort::read()
{
    if (!m_port.isOpen())
        return QByteArray();
    m_waiting = true;
    const bool ready = Ports::waitUntil(
        [this] { return m_port.bytesAvailable() > 0 || !m_port.isOpen(); }, m_timeout, m_interrupted,
        [this](QEventLoop* loop) { connect(&m_port, &QSerialPort::readyRead, loop, &QEventLoop::quit); });
    m_waiting = false;
    return ready && m_port.isOpen() ? m_port.readAll() : QByteArray();
}

void SerialPort::onRead()
{
    if (m_waiting)
        return;
    QByteArray data = m_port.readAll();
    if (!data.isEmpty())
        emit port_read(data);
}

void SerialPort::onDSRChanged(bool status)
{
    Q_UNUSED(status)
}
