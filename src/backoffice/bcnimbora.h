#pragma once

#include "backoffice/bcbase.h"
#include "core/rest.h"

#include <QDateTime>
#include <QString>

// Client of the Nimbora cloud back office: logs in with an e-mail address and an API key, keeps the
// tenant and the session the login hands out, and imports the store's menu. Users stay as they are.
class BcNimbora : public BcBase
{
    Q_OBJECT
public:
    // The API base address starts as the "nmbApiUrl" setting and is replaced by the login's answer.
    explicit BcNimbora(IRepository* repository = nullptr, QObject* parent = nullptr);

    // Throws VkException; the key never appears in what is thrown or logged.
    void login(const QString& email, const QString& apiKey);
    bool isConnected() override { return m_productsChangedAt.isValid(); }
    void importMenu() override;
    void importUsers() override {}

    QString apiBaseUrl() const { return m_apiBaseUrl; }
    QString sessionHeader() const { return m_sessionHeader; }
    QString storeName() const { return m_store; }
    QString company() const { return m_company; }
    int tenantId() const { return m_tenantId; }
    int type() const { return m_type; }
    QDateTime productsChangedAt() const { return m_productsChangedAt; }

    static inline constexpr int timeoutMs = 5000;
    static inline constexpr const char sessionCookie[] = "X-DEZ-SESS";

private:
    void takeSession(const Rest::Answer& answer);
    // The body of a finished reply; a missing, failed or empty answer throws.
    QByteArray answerBody(const Rest::Answer& answer, const QString& noAnswerText);
    QString clean(QString text) const;

    QString m_apiBaseUrl;
    int m_type = 0;
    int m_tenantId = 0;
    QString m_company;
    QString m_store;
    QString m_menuKey;
    QDateTime m_productsChangedAt;
    QString m_sessionHeader;
    QString m_apiKey; // only to scrub it from error texts
};
