/*
 * Holds the helpers shared by the port kinds: the translated open-failure text, a wait that keeps
 * dispatching events, and the factory that chooses a port class by the address's first letter.
 */
#include "device/iport.h"

#include "device/bluetoothport.h"
#include "device/ipport.h"
#include "device/parallelport.h"
#include "device/serialport.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace Ports
{

QString cantOpenText(const QString& name, const QString& error)
{
    return QCoreApplication::translate("IPort", "Can't open %1, error code %2").arg(name, error);
}

void waitProcessingEvents(int ms)
{
    QEventLoop loop;
    // The timer quits the local loop after ms milliseconds; until then exec() keeps dispatching
    // events.
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

IPort* createPort(const QString& address, QObject* parent)
{
    if (address.isEmpty())
        return nullptr;
    // For example, "T..." gives an IpPort. The letter is case-sensitive, so an address starting
    // with 't' returns null.
    switch (address.at(0).unicode()) {
    case 'S':
        return new SerialPort(parent);
    case 'P':
        return new ParallelPort(parent);
    case 'T':
        return new IpPort(parent);
    case 'B':
        return new BluetoothPort(parent);
    default:
        return nullptr;
    }
}

QObject* portObject(IPort* port)
{
    // Null when the implementation is not also a QObject.
    return dynamic_cast<QObject*>(port);
}

} // namespace Ports
