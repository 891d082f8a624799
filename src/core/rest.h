#pragma once

#include "vkversion.h"

#include <QJsonDocument>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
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

// Blocking request: processes events while it waits in 50 ms steps. Answers the finished reply,
// already scheduled for deletion (read it before returning to the event loop), or null on time-out.
QNetworkReply* request(bool post, const QString& baseUrl, const QString& path, const RestAuth* auth,
                       const QJsonDocument& jsonBody, int timeoutMs);
QNetworkReply* get(const QString& baseUrl, const QString& path, const RestAuth* auth, int timeoutMs);
QNetworkReply* post(const QString& baseUrl, const QString& path, const RestAuth* auth,
                    const QJsonDocument& jsonBody, int timeoutMs);

// Whole-body transfers. They wait as long as data keeps arriving and give up after
// transferTimeoutMs without any. Answer true only for a complete, successful reply.
inline constexpr int transferTimeoutMs = 60000;
bool getBytes(const QString& url, const QString& user, const QString& password, QByteArray& data,
              QString* error = nullptr);
bool download(const QString& url, const QString& user, const QString& password, const QString& filePath,
              QString* error = nullptr);

} // namespace Rest
