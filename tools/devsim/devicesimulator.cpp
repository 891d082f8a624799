/*
 * Simulates a serial device for the POS, either on a pseudo-terminal whose slave path the POS
 * opens or on a loopback TCP port. A SimWorker owns the transport and a SimModel on a thread of
 * its own. Bytes from the POS reach arrived(), which appends them to a buffer guarded by a mutex,
 * passes them to the observer and sends back the model's answer unless silenced. DeviceSimulator
 * is the facade: each of its calls runs on the worker's thread through a blocking queued call,
 * except received() and clearReceived(), which take the buffer's mutex directly. The wait helpers
 * poll that buffer or the connection state until a deadline.
 */
#include "devsim/devicesimulator.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QMetaObject>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

// Lives on the simulator's thread; the facade reaches it only through onThread().
class SimWorker : public QObject
{
public:
    SimWorker(std::unique_ptr<SimModel> model, const DeviceSimulator::Options& options)
        : m_model(std::move(model)), m_options(options)
    {
    }
    ~SimWorker() override { unplug(); }

    bool plug()
    {
        // Unplugging first drops any earlier pty, link or server, so plug() may be called again
        // and again.
        unplug();
        return m_options.transport == DeviceSimulator::Transport::Pty ? openPty() : listen();
    }

    void unplug()
    {
        // The notifier goes before the master is closed, so it never watches a closed descriptor.
        delete m_notifier;
        m_notifier = nullptr;
        if (m_master >= 0)
            ::close(m_master);
        if (m_slave >= 0)
            ::close(m_slave);
        m_master = m_slave = -1;
        // The link would otherwise point at a pty that no longer exists.
        if (!m_options.linkPath.isEmpty())
            QFile::remove(m_options.linkPath);
        dropClient();
        if (m_server) {
            m_server->close();
            delete m_server;
            m_server = nullptr;
        }
    }

    void dropClient()
    {
        if (m_client) {
            // Signals are cut first so that the disconnected handler from listen() does not also
            // delete this socket after abort().
            m_client->disconnect(this);
            m_client->abort();
            // deleteLater, because this may run inside one of the socket's own signals.
            m_client->deleteLater();
            m_client = nullptr;
        }
    }

    bool send(const QByteArray& bytes)
    {
        // Over TCP, the whole buffer must be accepted and flushed to count as sent.
        if (m_client)
            return m_client->write(bytes) == bytes.size() && m_client->flush();
        if (m_master < 0)
            return false;
        qint64 done = 0;
        while (done < bytes.size()) {
            // The master is non-blocking, so a full buffer gives EAGAIN; poll then waits up to one
            // second for room before sending fails.
            const ssize_t n = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
            if (n > 0) {
                done += n;
            } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
                pollfd p{m_master, POLLOUT, 0};
                if (::poll(&p, 1, 1000) <= 0)
                    return false;
            } else {
                return false;
            }
        }
        return true;
    }

    QString command(const QString& line)
    {
        QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty())
            return QString();
        const QString verb = words.takeFirst();
        // The line after the verb serves as the payload of send, text and line.
        const QString rest = line.section(QLatin1Char(' '), 1, -1, QString::SectionSkipEmpty);
        QByteArray out;
        if (verb == QLatin1String("send")) {
            if (!parseHex(rest, &out))
                return QStringLiteral("send: hexadecimal bytes expected");
        } else if (verb == QLatin1String("text")) {
            out = rest.toUtf8();
        } else if (verb == QLatin1String("line")) {
            out = rest.toUtf8() + "\r\n";
        } else if (verb == QLatin1String("silent")) {
            // Any argument other than "off", or none at all, turns silence on.
            m_silent = words.value(0) != QLatin1String("off");
            return QString();
        } else if (verb == QLatin1String("unplug")) {
            unplug();
            return QString();
        } else if (verb == QLatin1String("plug")) {
            return plug() ? QString() : m_error;
        } else if (verb == QLatin1String("drop")) {
            dropClient();
            return QString();
        } else if (verb == QLatin1String("clear")) {
            QMutexLocker lock(&mutex);
            received.clear();
            return QString();
        } else {
            QString error;
            QList<QByteArray> bursts;
            // Verbs not handled here go to the model. A false return means the model does not know
            // the verb, while true with an error text means a known command with bad arguments.
            if (!m_model->onCommandBursts(verb, words, &bursts, &error))
                return QStringLiteral("unknown command: ") + verb;
            if (!error.isEmpty())
                return error;
            // The last burst goes out on the common path below; earlier ones are sent here, each
            // followed by 50 ms.
            out = bursts.isEmpty() ? QByteArray() : bursts.takeLast();
            for (const QByteArray& burst : qAsConst(bursts)) {
                if (!burst.isEmpty() && !send(burst))
                    return QStringLiteral("not connected");
                // Long enough for the other side to read each burst on its own.
                QThread::msleep(50);
            }
        }
        if (!out.isEmpty() && !send(out))
            return QStringLiteral("not connected");
        return QString();
    }

    // The link path, when one was given, is the stable name the POS is told to open.
    QString slavePath() const { return m_options.linkPath.isEmpty() ? m_slavePath : m_options.linkPath; }
    quint16 tcpPort() const { return m_options.tcpPort; }
    // A pty counts as connected as soon as it is open, since it has no separate client.
    bool clientConnected() const { return m_client || m_master >= 0; }
    bool running() const { return m_master >= 0 || m_server; }
    QString error() const { return m_error; }
    QString describe(const QByteArray& bytes) const { return m_model->describe(bytes); }
    QStringList modelHelp() const { return m_model->help(); }
    void setSilent(bool s) { m_silent = s; }
    const DeviceSimulator::Options& options() const { return m_options; }

    // Public, because the facade reads the received bytes from another thread under this mutex.
    mutable QMutex mutex;
    QByteArray received;
    DeviceSimulator::Observer observer;

private:
    bool openPty()
    {
        if (::openpty(&m_master, &m_slave, nullptr, nullptr, nullptr) != 0) {
            m_error = QString::fromLocal8Bit(strerror(errno));
            return false;
        }
        // Raw before the POS opens it: no echo and no newline translation, as on a real wire.
        termios t;
        tcgetattr(m_slave, &t);
        cfmakeraw(&t);
        tcsetattr(m_slave, TCSANOW, &t);
        ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
        ::fcntl(m_master, F_SETFD, FD_CLOEXEC);
        ::fcntl(m_slave, F_SETFD, FD_CLOEXEC);
        // ttyname gives the slave's device path, which the POS opens or the link points to.
        m_slavePath = QString::fromLocal8Bit(ttyname(m_slave));
        if (!m_options.linkPath.isEmpty()) {
            QFile::remove(m_options.linkPath);
            // Any old link is removed first, because making a link fails when the name already
            // exists.
            QFile::link(m_slavePath, m_options.linkPath);
        }
        // The slave stays open here too: a pty whose slave has no opener reports a hang-up.
        m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] { readMaster(); });
        return true;
    }

    bool listen()
    {
        m_server = new QTcpServer(this);
        // A port of 0 lets the system pick a free one.
        if (!m_server->listen(QHostAddress::LocalHost, m_options.tcpPort)) {
            m_error = m_server->errorString();
            delete m_server;
            m_server = nullptr;
            return false;
        }
        // Kept, so that plugging in again comes back on the address the POS was given.
        m_options.tcpPort = m_server->serverPort();
        connect(m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = m_server->nextPendingConnection()) {
                // One device, one cable: a new connection replaces the old one.
                dropClient();
                m_client = s;
                connect(s, &QTcpSocket::readyRead, this, [this, s] { arrived(s->readAll()); });
                connect(s, &QTcpSocket::disconnected, this, [this, s] {
                    // Only the current client is cleared here; a client that was replaced was
                    // already aborted by dropClient(), with its signals cut.
                    if (m_client == s) {
                        m_client = nullptr;
                        s->deleteLater();
                    }
                });
            }
        });
        return true;
    }

    void readMaster()
    {
        char buf[4096];
        // Read errors and EAGAIN are ignored; the notifier fires again when data comes.
        const ssize_t n = ::read(m_master, buf, sizeof buf);
        if (n > 0)
            arrived(QByteArray(buf, int(n)));
    }

    void arrived(const QByteArray& bytes)
    {
        if (bytes.isEmpty())
            return;
        {
            QMutexLocker lock(&mutex);
            received += bytes;
        }
        if (observer)
            observer(bytes, m_model->describe(bytes));
        const QByteArray answer = m_model->onReceived(bytes);
        // In silent mode bytes are still recorded and described; only the answer is held back.
        if (!m_silent && !answer.isEmpty())
            send(answer);
    }

    std::unique_ptr<SimModel> m_model;
    DeviceSimulator::Options m_options;
    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
    QSocketNotifier* m_notifier = nullptr;
    QTcpServer* m_server = nullptr;
    QTcpSocket* m_client = nullptr;
    bool m_silent = false;
    QString m_error;
};

DeviceSimulator::DeviceSimulator(std::unique_ptr<SimModel> model, const Options& options)
    : m_thread(std::make_unique<QThread>())
{
    m_worker = new SimWorker(std::move(model), options);
    m_worker->moveToThread(m_thread.get());
    m_thread->setObjectName(QStringLiteral("devsim"));
    m_thread->start();
    // The result of plug() is dropped; isRunning() and errorString() tell the caller whether it
    // worked.
    onThread([this] { return m_worker->plug(); });
}

DeviceSimulator::~DeviceSimulator()
{
    // Deleted on its own thread, so its notifier, sockets and server go on the thread that owns
    // them, before that thread stops.
    onThread([this] {
        delete m_worker;
        return true;
    });
    m_thread->quit();
    m_thread->wait();
}

// The caller blocks until f has run on the worker's thread, which is why f may capture locals by
// reference. It must not be called from the worker's thread itself, where a blocking queued call
// would deadlock.
template <class F> auto DeviceSimulator::onThread(F f) const -> decltype(f())
{
    decltype(f()) result{};
    QMetaObject::invokeMethod(
        m_worker, [&] { result = f(); }, Qt::BlockingQueuedConnection);
    return result;
}

bool DeviceSimulator::isRunning() const
{
    return onThread([this] { return m_worker->running(); });
}

QString DeviceSimulator::errorString() const
{
    return onThread([this] { return m_worker->error(); });
}

QString DeviceSimulator::slavePath() const
{
    return onThread([this] { return m_worker->slavePath(); });
}

quint16 DeviceSimulator::tcpPort() const
{
    return onThread([this] { return m_worker->tcpPort(); });
}

QString DeviceSimulator::portAddress() const
{
    const Options o = onThread([this] { return m_worker->options(); });
    if (o.transport == Transport::Tcp)
        return QStringLiteral("T127.0.0.1:%1").arg(tcpPort());
    return QStringLiteral("S%1|%2").arg(slavePath()).arg(o.baud);
}

QByteArray DeviceSimulator::received() const
{
    // Takes the mutex directly instead of hopping to the worker's thread, so polling loops stay
    // cheap.
    QMutexLocker lock(&m_worker->mutex);
    return m_worker->received;
}

void DeviceSimulator::clearReceived()
{
    QMutexLocker lock(&m_worker->mutex);
    m_worker->received.clear();
}

bool DeviceSimulator::waitForReceived(int count, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    while (received().size() < count) {
        if (deadline.hasExpired())
            return false;
        // Events are processed so that the caller's own I/O, such as the POS code under test,
        // keeps running while it waits; the short sleep stops the loop from spinning.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
    return true;
}

QByteArray DeviceSimulator::receivedWhenQuiet(int quietMs, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    // Starting at -1 makes the first pass always arm the quiet timer. Example: quietMs 100 and
    // timeoutMs 2000 return once the size has stayed the same for 100 ms, or after 2 s at the
    // latest.
    int size = -1;
    QDeadlineTimer quiet(quietMs);
    while (!deadline.hasExpired()) {
        const int now = received().size();
        if (now != size) {
            size = now;
            quiet.setRemainingTime(quietMs);
        } else if (quiet.hasExpired()) {
            break;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
    return received();
}

bool DeviceSimulator::isClientConnected() const
{
    return onThread([this] { return m_worker->clientConnected(); });
}

bool DeviceSimulator::waitForClient(int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    while (!isClientConnected()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
    return true;
}

bool DeviceSimulator::send(const QByteArray& bytes)
{
    return onThread([&] { return m_worker->send(bytes); });
}

QString DeviceSimulator::command(const QString& line)
{
    return onThread([&] { return m_worker->command(line); });
}

QStringList DeviceSimulator::help() const
{
    QStringList lines = {
        QStringLiteral("send HEX             bytes to the POS (\"send 1B 40\")"),
        QStringLiteral("text TEXT            text to the POS, as UTF-8"),
        QStringLiteral("line TEXT            text followed by CR LF"),
        QStringLiteral("silent on|off        record but never answer"),
        QStringLiteral("unplug | plug        take the device off its port and back"),
        QStringLiteral("drop                 close the TCP connection (the POS may reconnect)"),
        QStringLiteral("clear                forget what was received")};
    // The model's own commands follow the built-in ones.
    return lines + onThread([this] { return m_worker->modelHelp(); });
}

void DeviceSimulator::setSilent(bool silent)
{
    onThread([&] {
        m_worker->setSilent(silent);
        return true;
    });
}

void DeviceSimulator::unplug()
{
    onThread([this] {
        m_worker->unplug();
        return true;
    });
}

bool DeviceSimulator::plug()
{
    return onThread([this] { return m_worker->plug(); });
}

void DeviceSimulator::dropClient()
{
    onThread([this] {
        m_worker->dropClient();
        return true;
    });
}

void DeviceSimulator::setObserver(Observer observer)
{
    onThread([&] {
        // The observer is moved across and is later called on the worker's thread.
        m_worker->observer = std::move(observer);
        return true;
    });
}

QString DeviceSimulator::describe(const QByteArray& bytes) const
{
    return onThread([&] { return m_worker->describe(bytes); });
}
