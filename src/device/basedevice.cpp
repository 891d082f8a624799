/*
 * Holds the single port a driver talks through. openPort builds the port from its address, hands
 * it the remembered interrupt flag, opens it and routes its read signal to the subclass's
 * readData. Every other method forwards to that port and answers false, empty or nothing while no
 * port is held. releasePort disconnects, closes and deletes the port, and it runs before each open
 * and in the destructor.
 */
#include "device/basedevice.h"

#include "core/vktext.h"
#include "device/port/iport.h"

BaseDevice::BaseDevice(QObject* parent) : QObject(parent) {}

BaseDevice::~BaseDevice()
{
    releasePort();
}

bool BaseDevice::openPort(const QString& address, int timeoutMs, bool hardwareFlow)
{
    // Any earlier port goes first, so a reopen never leaves two ports feeding readData.
    releasePort();
    m_port = Ports::createPort(address, this);
    if (!m_port)
        return false;
    // A flag set while no port existed carries over to the new port.
    m_port->setInterrupted(m_interrupted);
    // createPort got the whole address; the open gets it without its first character.
    const bool opened = m_port->open(address.mid(1), timeoutMs, hardwareFlow);
    // This is connected whether or not the open succeeded; the return value reports only the open.
    connect(Ports::portObject(m_port), SIGNAL(port_read(QByteArray&)), this, SLOT(readData(QByteArray&)));
    return opened;
}

void BaseDevice::releasePort()
{
    if (!m_port)
        return;
    IPort* port = m_port;
    // The member is cleared first, so port() no longer returns the object while it is being closed
    // and deleted.
    m_port = nullptr;
    QObject* object = Ports::portObject(port);
    object->disconnect(this);
    port->close();
    delete port;
}

void BaseDevice::setInterrupted(bool interrupted)
{
    m_interrupted = interrupted;
    if (m_port)
        m_port->setInterrupted(interrupted);
}

bool BaseDevice::closePort()
{
    // With no port there is nothing to close, and that counts as success.
    return m_port ? m_port->close() : true;
}

bool BaseDevice::ensurePortOpen()
{
    return m_port && m_port->ensureOpen();
}

QString BaseDevice::portAddress() const
{
    return m_port ? m_port->address() : QString();
}

bool BaseDevice::isPortConfigured() const
{
    return m_port && m_port->isConfigured();
}

QByteArray BaseDevice::readPort()
{
    return m_port ? m_port->read() : QByteArray();
}

void BaseDevice::setPortTimeout(int ms)
{
    if (m_port)
        m_port->setTimeout(ms);
}

bool BaseDevice::writeRaw(const QByteArray& data)
{
    return m_port && m_port->write(data, QString());
}

bool BaseDevice::send(const QByteArray& data, const QString& commandName)
{
    return m_port && m_port->writeAndWait(data, commandName);
}

bool BaseDevice::sendHex(const QString& hex, const QString& commandName)
{
    // fromHex skips characters that are not hexadecimal digits, so "1B 40" sends the two bytes
    // 0x1B and 0x40.
    return send(QByteArray::fromHex(hex.toLatin1()), commandName);
}

QByteArray BaseDevice::codeBytes(int code)
{
    return VkPlatform::hexToBytes(uint(code));
}

bool BaseDevice::sendCode(int code, const QString& commandName)
{
    return send(codeBytes(code), commandName);
}
