/*
 * Shared helpers for every port kind: the open-failure text, two waits that run a nested event
 * loop, and a factory that picks the implementation from the address's first letter. waitUntil is
 * the wait behind the blocking port calls, so the screen keeps answering and an interruption is
 * seen within one poll.
 */
#include "device/port/iport.h"

#include "device/port/bluetoothport.h"
#include "device/port/ipport.h"
#include "device/port/parallelport.h"
#include "device/port/serialport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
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
    // The timer quits this loop after ms; until then all pending events run, so slots of other
    // objects can run inside this call.
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool waitUntil(const std::function<bool()>& done, int ms, const bool& interrupted,
               const std::function<void(QEventLoop*)>& wake)
{
    // A click on a cancel button is an event of this loop: it is seen at the next poll at most.
    constexpr int PollMs = 50;
    QElapsedTimer elapsed;
    elapsed.start();
    QEventLoop loop;
    QTimer tick;
    tick.setSingleShot(true);
    QObject::connect(&tick, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (wake)
        wake(&loop);
    for (;;) {
        // The condition is checked before the interruption and the clock, so a condition already
        // met wins; an ms of 0 or less still gets one check.
        if (done())
            return true;
        if (interrupted)
            return false;
        const qint64 left = ms - elapsed.elapsed();
        if (left <= 0)
            return false;
        // Never sleeps past the deadline: with ms 3000 and 2980 elapsed the tick is 20 ms,
        // otherwise it is 50.
        tick.start(int(qMin<qint64>(left, PollMs)));
        loop.exec();
    }
}

IPort* createPort(const QString& address, QObject* parent)
{
    if (address.isEmpty())
        return nullptr;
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
    // Cross-casts from the interface to the QObject side, giving null for an IPort that is not
    // also a QObject.
    return dynamic_cast<QObject*>(port);
}

} // namespace Ports
