#include "rest.h"

#include "appsettings.h"
#include "qslog.h"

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

QNetworkReply* request(bool isPost, const QString& baseUrl, const QString& path, const RestAuth* auth,
                       const QJsonDocument& jsonBody, int timeoutMs)
{
    if (isPost && jsonBody.isNull())
        return nullptr;
    QNetworkRequest req(QUrl(baseUrl + path));
    req.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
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
    QNetworkReply* reply = isPost ? manager().post(req, jsonBody.toJson()) : manager().get(req);
    if (timeoutMs > 0 && waitFor(reply, timeoutMs)) {
        reply->deleteLater();
        return reply;
    }
    reply->abort();
    delete reply;
    manager().clearAccessCache();
    return nullptr;
}

QNetworkReply* get(const QString& baseUrl, const QString& path, const RestAuth* auth, int timeoutMs)
{
    return request(false, baseUrl, path, auth, QJsonDocument(), timeoutMs);
}

QNetworkReply* post(const QString& baseUrl, const QString& path, const RestAuth* auth,
                    const QJsonDocument& jsonBody, int timeoutMs)
{
    return request(true, baseUrl, path, auth, jsonBody, timeoutMs);
}

static QNetworkReply* startTransfer(const QString& url, const QString& user, const QString& password)
{
    QNetworkRequest req{QUrl(url)};
    if (!user.isEmpty())
        req.setRawHeader("Authorization",
                         "Basic " + (user + QLatin1Char(':') + password).toLocal8Bit().toBase64());
    req.setTransferTimeout(transferTimeoutMs);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    applyTlsPolicy(req);
    QNetworkReply* reply = manager().get(req);
    waitFor(reply, -1);
    return reply;
}

static bool replyOk(QNetworkReply* reply, QString* error)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || (status != 0 && (status < 200 || status > 299))) {
        if (error)
            *error = reply->errorString();
        return false;
    }
    return true;
}

bool getBytes(const QString& url, const QString& user, const QString& password, QByteArray& data,
              QString* error)
{
    std::unique_ptr<QNetworkReply> reply(startTransfer(url, user, password));
    data = reply->readAll();
    return replyOk(reply.get(), error);
}

bool download(const QString& url, const QString& user, const QString& password, const QString& filePath,
              QString* error)
{
    std::unique_ptr<QNetworkReply> reply(startTransfer(url, user, password));
    if (!replyOk(reply.get(), error))
        return false;
    if (filePath.isEmpty())
        return true;
    // Written whole or not at all: an updater must never receive half a package.
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(reply->readAll()) < 0 || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace Rest
