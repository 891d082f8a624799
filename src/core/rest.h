#pragma once

#include "vkversion.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QList>
#include <QNetworkCookie>
#include <QNetworkReply>
#include <QString>

class QNetworkAccessManager;
class QNetworkRequest;

namespace Rest
{

inline constexpr const char programVersion[] = VK_VERSION;

struct RestAuth {
    int kind = 0; // 0 basic (value = "user:password"), 1 cookie header, 2 raw header
    QString name;
    QString value;
};

// The one access manager of the process, created on first use.
QNetworkAccessManager& manager();
// Applies the TLS peer policy of the settings to a request.
void applyTlsPolicy(QNetworkRequest& request);

// What a blocking request brought back.
struct Answer {
    bool answered = false; // false: nothing complete came back in time, or nothing was sent
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QString errorString;
    int status = 0; // HTTP status, 0 without one
    QByteArray body;
    QList<QNetworkCookie> cookies; // the answer's Set-Cookie
    explicit operator bool() const { return answered; }
};

// Blocking request: processes events while it waits in 50 ms steps, and answers nothing on
// time-out. An answer longer than maxAnswerBytes is stopped (OperationCanceledError, no body).
inline constexpr qint64 maxAnswerBytes = 16 * 1024 * 1024;
Answer request(bool post, const QString& baseUrl, const QString& path, const RestAuth* auth,
               const QJsonDocument& jsonBody, int timeoutMs);
Answer get(const QString& baseUrl, const QString& path, const RestAuth* auth, int timeoutMs);
Answer post(const QString& baseUrl, const QString& path, const RestAuth* auth, const QJsonDocument& jsonBody,
            int timeoutMs);

// Whole-body transfers. They wait as long as data keeps arriving and give up after
// transferTimeoutMs without any, or after timeoutMs in all when that is not negative. The body is
// read while it arrives and never held beyond maxBytes: a reply that announces or sends more is
// stopped. Answer true only for a complete, successful reply.
inline constexpr int transferTimeoutMs = 60000;
inline constexpr qint64 defaultMaxBytes = 64 * 1024 * 1024;
struct Limits {
    qint64 maxBytes = defaultMaxBytes;
    int timeoutMs = -1;
};
bool getBytes(const QString& url, const QString& user, const QString& password, QByteArray& data,
              QString* error = nullptr, const Limits& limits = Limits());
// Streams the body into the file, which appears whole or not at all.
bool download(const QString& url, const QString& user, const QString& password, const QString& filePath,
              QString* error = nullptr, const Limits& limits = Limits());

} // namespace Rest
