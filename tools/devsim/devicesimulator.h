#pragma once

#include "devsim/simmodel.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QThread;
class SimWorker;

// A simulated peripheral at the far end of a real port: the master side of a pseudo-terminal or a
// TCP listener on loopback. It runs on a thread of its own, so it keeps answering while the code
// under test sits in a blocking wait. Every method may be called from any thread.
class DeviceSimulator
{
public:
    enum class Transport { Pty, Tcp };
    struct Options {
        Transport transport = Transport::Pty;
        quint16 tcpPort = 0; // 0: any free port
        QString linkPath;    // pty only: a symlink kept pointing at the current slave
        int baud = 9600;     // only written into portAddress()
    };

    DeviceSimulator(std::unique_ptr<SimModel> model, const Options& options);
    ~DeviceSimulator();
    bool isRunning() const;
    QString errorString() const;

    // The POS-side name: "/dev/pts/N" (or the link), or the TCP port.
    QString slavePath() const;
    quint16 tcpPort() const;
    // What to put into a port setting: "S/dev/pts/N|9600" or "T127.0.0.1:PORT".
    QString portAddress() const;

    // Everything the POS sent so far, in order.
    QByteArray received() const;
    void clearReceived();
    // Waits until at least `count` bytes were received, keeping the caller's events flowing.
    bool waitForReceived(int count, int timeoutMs = 3000) const;
    // Waits until nothing new has arrived for `quietMs`; returns everything received.
    QByteArray receivedWhenQuiet(int quietMs = 100, int timeoutMs = 5000) const;
    bool isClientConnected() const;
    bool waitForClient(int timeoutMs = 3000) const;

    // Bytes from the device to the POS.
    bool send(const QByteArray& bytes);
    // One operator line: the bench's commands, then the model's. Returns the error text or empty.
    QString command(const QString& line);
    QStringList help() const;

    // Faults. A silent device records but never answers; an unplugged one has no port at all
    // (pty closed, TCP listener and client closed) until plugged in again; a dropped TCP client
    // may reconnect at once.
    void setSilent(bool silent);
    void unplug();
    bool plug();
    void dropClient();

    // Called on the simulator's thread with every burst that arrives and the model's account of it.
    using Observer = std::function<void(const QByteArray& bytes, const QString& description)>;
    void setObserver(Observer observer);
    QString describe(const QByteArray& bytes) const;

private:
    template <class F> auto onThread(F f) const -> decltype(f());

    std::unique_ptr<QThread> m_thread;
    SimWorker* m_worker = nullptr;
};
