#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QEventLoop;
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
    // While set, every wait of the port (connect, write, read) gives up at once, so a cashier who
    // stops waiting for a dead device gets the screen back without sitting out the timeout.
    virtual void setInterrupted(bool interrupted) = 0;
    virtual void port_error(QString s) = 0;
    virtual void port_read(QByteArray& read) = 0;
};

namespace Ports
{
// The text of every open failure, shared by the port kinds.
QString cantOpenText(const QString& name, const QString& error);
// Waits in small steps while events keep flowing, so other ports and the screen stay alive.
void waitProcessingEvents(int ms);
// Runs the events until `done` holds (true), `ms` have passed or `interrupted` is set (false).
// `wake` may connect signals that can make `done` true to the loop's quit, so the wait ends at
// once instead of at the next poll.
bool waitUntil(const std::function<bool()>& done, int ms, const bool& interrupted,
               const std::function<void(QEventLoop*)>& wake = {});
// Creates the port the first character of `address` names, as a child of `parent`; null for an
// unknown kind letter.
IPort* createPort(const QString& address, QObject* parent);
QObject* portObject(IPort* port);
} // namespace Ports
