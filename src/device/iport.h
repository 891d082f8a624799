#pragma once

#include <QByteArray>
#include <QString>

class QObject;

// One byte channel to a peripheral. Implementations are QObjects that emit the two signals at
// the end; they are declared here so the device layer can reach every kind through one type.
class IPort
{
public:
    virtual ~IPort() = default;
    virtual char portType() const = 0;
    virtual bool open(const QString& address, int timeoutMs, bool hardwareFlow) = 0;
    virtual QString address() const = 0;
    virtual bool isConfigured() const = 0;
    virtual bool ensureOpen() = 0;
    virtual bool close() = 0;
    virtual bool write(const QByteArray& data, const QString& errorText) = 0;
    virtual bool writeAndWait(const QByteArray& data, const QString& errorText) = 0;
    virtual QByteArray read() = 0;
    virtual void setTimeout(int ms) = 0;
    virtual void port_error(QString s) = 0;
    virtual void port_read(QByteArray& read) = 0;
};

namespace Ports
{
// The text of every open failure, shared by the port kinds.
QString cantOpenText(const QString& name, const QString& error);
// Waits in small steps while events keep flowing, so other ports and the screen stay alive.
void waitProcessingEvents(int ms);
// Creates the port the first character of `address` names, as a child of `parent`; null for an
// unknown kind letter.
IPort* createPort(const QString& address, QObject* parent);
QObject* portObject(IPort* port);
} // namespace Ports
