#pragma once

#include <QAtomicInt>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

class QThread;

// A small HTTP/1.1 server on loopback, running in its own thread so that code under test may block
// in its wait loop while the server answers.
class HttpTestServer : public QObject
{
    Q_OBJECT
public:
    struct Response {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        int delayMs = 0;          // answer after this delay
        bool neverAnswer = false; // keep the connection open and silent
        bool endless = false;     // no length, and a body that never ends (until the client leaves)
        QByteArray headers;       // more header lines, each ended by "\r\n" (a Set-Cookie)
    };
    struct Request {
        QByteArray method, path, body;
        QHash<QByteArray, QByteArray> headers; // lower-case names
    };

    // With tls the server speaks HTTPS with the loopback certificate of tls/ (trust it with trustTls()).
    explicit HttpTestServer(bool tls = false);
    ~HttpTestServer() override;

    // "http://127.0.0.1:PORT/" ("https://" with tls)
    QString baseUrl() const;
    // Adds the loopback certificate to the process's trusted authorities; peers are still verified.
    static void trustTls();
    quint16 port() const { return m_port; }
    void setRoute(const QByteArray& path, const Response& response);
    void setRoute(const QByteArray& path, const QByteArray& body, int status = 200);
    QList<Request> requests() const;
    // Client connections the server still holds; a client that left closes its connection.
    int openConnections() const { return m_open.loadAcquire(); }

    // Called from the server thread.
    Response responseFor(const QByteArray& path);
    void record(const Request& request);
    void countConnection(int delta) { m_open.fetchAndAddOrdered(delta); }

private:
    QThread* m_thread;
    QObject* m_worker;
    quint16 m_port = 0;
    bool m_tls = false;
    mutable QMutex m_mutex;
    QHash<QByteArray, Response> m_routes;
    QList<Request> m_requests;
    QAtomicInt m_open;
};
