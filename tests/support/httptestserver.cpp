/*
 * Runs a loopback HTTP/1.1 server on a thread of its own. The constructor moves a worker there and
 * waits until it listens on a free port. The worker then accepts sockets, buffers their bytes
 * until a whole request has arrived, records the request and answers with the route the test set.
 * Routes and recorded requests are shared between the test thread and the server thread under one
 * mutex, and the count of open connections is atomic. With TLS, the listener hands out server-side
 * SSL sockets that use the certificate and key read from the test TLS folder.
 */
#include "support/httptestserver.h"

#include <QFile>
#include <QPointer>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

namespace
{

QByteArray tlsFile(const char* name)
{
    QFile f(QStringLiteral(VK_TEST_TLS_DIR "/") + QLatin1String(name));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Hands out sockets that speak TLS with the loopback certificate.
class TlsServer : public QTcpServer
{
public:
    using QTcpServer::QTcpServer;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        // Parented to the server, so a socket that is never taken is freed along with it.
        auto* s = new QSslSocket(this);
        if (!s->setSocketDescriptor(descriptor)) {
            delete s;
            return;
        }
        s->setLocalCertificate(QSslCertificate(tlsFile("localhost.crt")));
        s->setPrivateKey(QSslKey(tlsFile("localhost.key"), QSsl::Rsa));
        // Queued before the handshake starts; QSslSocket signals readyRead only for decrypted
        // data, so the worker reads plain HTTP either way.
        addPendingConnection(s);
        s->startServerEncryption();
    }
};

class Worker : public QObject
{
    Q_OBJECT
public:
    Worker(HttpTestServer* owner, bool tls) : m_owner(owner), m_tls(tls) {}

public slots:
    quint16 start()
    {
        // Created with the worker as parent, so the listener lives on the worker's thread.
        m_server = m_tls ? new TlsServer(this) : new QTcpServer(this);
        // Port 0 lets the system pick a free port, which start() hands back to the constructor.
        m_server->listen(QHostAddress::LocalHost, 0);
        connect(m_server, &QTcpServer::newConnection, this, &Worker::accept);
        return m_server->serverPort();
    }
    void stop() { delete m_server; }

private:
    void accept()
    {
        while (QTcpSocket* s = m_server->nextPendingConnection()) {
            // Moved under the worker so that stop() deleting the server leaves live sockets alone.
            s->setParent(this);
            m_owner->countConnection(1);
            connect(s, &QTcpSocket::readyRead, this, [this, s] { readFrom(s); });
            connect(s, &QTcpSocket::disconnected, this, [this, s] {
                m_owner->countConnection(-1);
                m_buffers.remove(s); // a later socket may get the same address
                s->deleteLater();
            });
        }
    }

    void readFrom(QTcpSocket* s)
    {
        // Bytes pile up per socket, because one request may arrive across several readyRead
        // signals.
        QByteArray& buf = m_buffers[s];
        buf += s->readAll();
        const int headerEnd = buf.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        HttpTestServer::Request req;
        // Splitting on '\n' leaves '\r' at line ends; trimmed() removes it.
        const QList<QByteArray> lines = buf.left(headerEnd).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        req.method = first.value(0);
        req.path = first.value(1);
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines[i].indexOf(':');
            if (colon > 0)
                req.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                   lines[i].mid(colon + 1).trimmed());
        }
        // A request without Content-Length counts as having no body, so it is complete once the
        // headers end.
        const int length = req.headers.value("content-length").toInt();
        // Example: headers end at 100 and the length is 10, so 114 bytes are needed: 4 for the
        // blank line and 10 for the body.
        if (buf.size() < headerEnd + 4 + length)
            return;
        req.body = buf.mid(headerEnd + 4, length);
        // Consumed bytes are removed so that a following request on the same connection starts at
        // offset 0.
        buf.remove(0, headerEnd + 4 + length);
        m_owner->record(req);
        // The path is matched exactly, query string included; paths with no route get 404.
        const HttpTestServer::Response resp = m_owner->responseFor(req.path);
        if (resp.neverAnswer)
            return;
        // The answer may go out later on a timer; the guard turns null if the socket has been
        // deleted by then.
        QPointer<QTcpSocket> guard(s);
        auto send = [guard, resp] {
            if (!guard)
                return;
            if (resp.endless) {
                // The status text is always "X"; with no Content-Length, the client reads until
                // the connection closes.
                guard->write("HTTP/1.1 " + QByteArray::number(resp.status) +
                             " X\r\nContent-Type: " + resp.contentType + "\r\nConnection: close\r\n\r\n");
                // Keeps a few chunks queued; stops when the client hangs up.
                auto more = [guard] {
                    static const QByteArray chunk(64 * 1024, 'x');
                    // Refills the queue to under four 64 KiB chunks each time bytes leave, so
                    // memory stays bounded while the stream lasts.
                    while (guard && guard->state() == QAbstractSocket::ConnectedState &&
                           guard->bytesToWrite() < 4 * chunk.size())
                        guard->write(chunk);
                };
                connect(guard.data(), &QTcpSocket::bytesWritten, guard.data(), more);
                more();
                return;
            }
            QByteArray out = "HTTP/1.1 " + QByteArray::number(resp.status) +
                             " X\r\nContent-Type: " + resp.contentType +
                             "\r\nContent-Length: " + QByteArray::number(resp.body.size()) + "\r\n" +
                             resp.headers + "Connection: close\r\n\r\n" + resp.body;
            guard->write(out);
            // Every answer closes the connection, as its Connection: close header says.
            guard->disconnectFromHost();
        };
        if (resp.delayMs > 0)
            QTimer::singleShot(resp.delayMs, this, send);
        else
            send();
    }

    HttpTestServer* m_owner;
    bool m_tls;
    QTcpServer* m_server = nullptr;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};

} // namespace

HttpTestServer::HttpTestServer(bool tls) : m_thread(new QThread), m_worker(new Worker(this, tls)), m_tls(tls)
{
    m_worker->moveToThread(m_thread);
    m_thread->start();
    // Blocks until start() has run on the server thread, so m_port is set before the constructor
    // returns.
    QMetaObject::invokeMethod(m_worker, "start", Qt::BlockingQueuedConnection, Q_RETURN_ARG(quint16, m_port));
}

HttpTestServer::~HttpTestServer()
{
    // Deletion is posted to the worker's own thread, which owns the worker and its sockets.
    QMetaObject::invokeMethod(m_worker, "deleteLater", Qt::QueuedConnection);
    m_thread->quit();
    m_thread->wait();
    // wait() has returned, so the thread has finished and may be deleted.
    delete m_thread;
}

QString HttpTestServer::baseUrl() const
{
    return QStringLiteral("%1://127.0.0.1:%2/")
        .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(m_port);
}

void HttpTestServer::trustTls()
{
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    // Changes the process-wide default, so every later SSL connection that uses the default
    // configuration trusts the certificate.
    conf.addCaCertificate(QSslCertificate(tlsFile("localhost.crt")));
    QSslConfiguration::setDefaultConfiguration(conf);
}

void HttpTestServer::setRoute(const QByteArray& path, const Response& response)
{
    // Locked because responseFor() reads the routes on the server thread.
    QMutexLocker lock(&m_mutex);
    m_routes.insert(path, response);
}

void HttpTestServer::setRoute(const QByteArray& path, const QByteArray& body, int status)
{
    Response r;
    r.body = body;
    r.status = status;
    setRoute(path, r);
}

QList<HttpTestServer::Request> HttpTestServer::requests() const
{
    QMutexLocker lock(&m_mutex);
    // Returns a copy under the lock, so the server thread can keep recording while the test reads.
    return m_requests;
}

HttpTestServer::Response HttpTestServer::responseFor(const QByteArray& path)
{
    QMutexLocker lock(&m_mutex);
    Response notFound;
    notFound.status = 404;
    notFound.body = "not found";
    return m_routes.value(path, notFound);
}

void HttpTestServer::record(const Request& request)
{
    QMutexLocker lock(&m_mutex);
    m_requests << request;
}

#include "httptestserver.moc"
