#include "core/rest.h"

#include "core/appsettings.h"
#include "core/qslog.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkReply>
#include <QSaveFile>
#include <QSslConfiguration>
#include <QTimer>

namespace Rest
{

QNetworkAccessManager& manager()
{
    static QNetworkAccessManager* nam = new QNetworkAccessManager;
    return *nam;
}

void applyTlsPolicy(QNetworkRequest& request)
{
    // Verification stays on unless a lab set-up turns it off explicitly.
    if (AppSettings::getBool(SettingKey::tlsVerifyPeers))
        return;
    QSslConfiguration conf = request.sslConfiguration();
    conf.setPeerVerifyMode(QSslSocket::VerifyNone);
    request.setSslConfiguration(conf);
}

// Waits in steps of at most 50 ms, processing events, until the reply finishes or the time is up.
// A negative budget waits as long as it takes.
static bool waitFor(QNetworkReply* reply, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!reply->isFinished()) {
        const qint64 left = timeoutMs < 0 ? 50 : timeoutMs - clock.elapsed();
        if (left <= 0)
            return false;
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(int(qMin<qint64>(50, left)), &loop, &QEventLoop::quit);
        if (!reply->isFinished())
            loop.exec();
    }
    return true;
}

// Reads the reply into `sink` while it arrives, through a small buffer: memory stays bounded
// whatever the server sends, and Qt's network thread never runs ahead of us. Unbounded, it goes on
// draining an endless body after the abort and holds up the requests behind it. A reply that
// announces or sends more than maxBytes is stopped with `failure` set. Answers false on time-out;
// the connection is then dropped, since aborting a reply to a silent peer leaves it open.
static bool receive(QNetworkReply* reply, QIODevice& sink, qint64 maxBytes, int timeoutMs, QString& failure)
{
    static const qint64 chunk = 64 * 1024;
    reply->setReadBufferSize(chunk);
    qint64 received = 0;
    auto drain = [&] {
        if (!failure.isEmpty())
            return;
        bool announced = false;
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&announced);
        if (announced && length > maxBytes)
            failure =
                QStringLiteral("announced %1 bytes, more than the limit of %2").arg(length).arg(maxBytes);
        while (failure.isEmpty() && reply->bytesAvailable() > 0) {
            const QByteArray part = reply->read(chunk);
            received += part.size();
            if (received > maxBytes)
                failure = QStringLiteral("more than the limit of %1 bytes").arg(maxBytes);
            else if (sink.write(part) != part.size())
                failure = sink.errorString();
        }
        if (!failure.isEmpty())
            reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, drain);
    QObject::connect(reply, &QNetworkReply::readyRead, drain);
    const bool finished = waitFor(reply, timeoutMs);
    if (finished)
        drain();
    reply->disconnect();
    if (!finished) {
        reply->abort();
        manager().clearAccessCache();
    }
    return finished;
}

Answer request(bool isPost, const QString& baseUrl, const QString& path, const RestAuth* auth,
               const QJsonDocument& jsonBody, int timeoutMs)
{
    if ((isPost && jsonBody.isNull()) || timeoutMs <= 0)
        return {};
    QNetworkRequest req(QUrl(baseUrl + path));
    req.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // Sessions travel only where the caller puts them: the manager's cookie jar would hand one
    // server's session to every later request.
    req.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    req.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    if (auth) {
        switch (auth->kind) {
        case 0:
            req.setRawHeader("Authorization", "Basic " + auth->value.toLocal8Bit().toBase64());
            break;
        case 1:
            req.setHeader(QNetworkRequest::SetCookieHeader,
                          QVariant::fromValue(QNetworkCookie::parseCookies(auth->value.toUtf8())));
            break;
        case 2:
            req.setRawHeader(auth->name.toUtf8(), auth->value.toUtf8());
            break;
        default:
            break;
        }
    }
    applyTlsPolicy(req);
    std::unique_ptr<QNetworkReply> reply(isPost ? manager().post(req, jsonBody.toJson())
                                                : manager().get(req));
    Answer answer;
    QBuffer buffer(&answer.body);
    buffer.open(QIODevice::WriteOnly);
    QString failure;
    if (!receive(reply.get(), buffer, maxAnswerBytes, timeoutMs, failure))
        return {};
    answer.answered = true;
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.cookies = reply->header(QNetworkRequest::SetCookieHeader).value<QList<QNetworkCookie>>();
    if (failure.isEmpty()) {
        answer.error = reply->error();
        answer.errorString = reply->errorString();
    } else {
        answer.error = QNetworkReply::OperationCanceledError;
        answer.errorString = failure;
        answer.body.clear();
    }
    return answer;
}

Answer get(const QString& baseUrl, const QString& path, const RestAuth* auth, int timeoutMs)
{
    return request(false, baseUrl, path, auth, QJsonDocument(), timeoutMs);
}

Answer post(const QString& baseUrl, const QString& path, const RestAuth* auth, const QJsonDocument& jsonBody,
            int timeoutMs)
{
    return request(true, baseUrl, path, auth, jsonBody, timeoutMs);
}

// Whole-body transfers share the streaming receiver with a limit of their own.
static bool transfer(const QString& url, const QString& user, const QString& password, QIODevice& sink,
                     const Limits& limits, QString* error)
{
    QNetworkRequest req{QUrl(url)};
    if (!user.isEmpty())
        req.setRawHeader("Authorization",
                         "Basic " + (user + QLatin1Char(':') + password).toLocal8Bit().toBase64());
    req.setTransferTimeout(transferTimeoutMs);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    applyTlsPolicy(req);
    std::unique_ptr<QNetworkReply> reply(manager().get(req));
    QString failure;
    if (!receive(reply.get(), sink, limits.maxBytes, limits.timeoutMs, failure)) {
        if (error)
            *error = QStringLiteral("no complete answer within %1 ms").arg(limits.timeoutMs);
        return false;
    }
    if (!failure.isEmpty()) {
        if (error)
            *error = failure;
        return false;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || (status != 0 && (status < 200 || status > 299))) {
        if (error)
            *error = reply->errorString();
        return false;
    }
    return true;
}

bool getBytes(const QString& url, const QString& user, const QString& password, QByteArray& data,
              QString* error, const Limits& limits)
{
    data.clear();
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    const bool ok = transfer(url, user, password, buffer, limits, error);
    if (!ok)
        data.clear();
    return ok;
}

namespace
{
// Counts a body nobody wants to keep (a download without a file).
class Discard : public QIODevice
{
protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 len) override { return len; }
};
} // namespace

bool download(const QString& url, const QString& user, const QString& password, const QString& filePath,
              QString* error, const Limits& limits)
{
    if (filePath.isEmpty()) {
        Discard discard;
        discard.open(QIODevice::WriteOnly);
        return transfer(url, user, password, discard, limits, error);
    }
    // Written whole or not at all: an updater must never receive half a package.
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (!transfer(url, user, password, file, limits, error))
        return false; // an uncommitted save file leaves nothing behind
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace Rest
