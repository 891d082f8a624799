/*
 * Talks to the Nimbora cloud back office. login sends the e-mail address and key, checks the
 * answer and keeps the tenant, API host, menu key and product change time; importMenu posts the
 * tenant and menu key back and stores the categories it gets. Every reply passes through
 * answerBody, which throws VkException on a missing, failed or empty reply and otherwise takes the
 * session cookie for the next request. Error texts are run through clean, which masks the API key,
 * before they are thrown.
 */
#include "backoffice/bcnimbora.h"

#include "backoffice/menurecordcheck.h"
#include "core/appsettings.h"
#include "core/qslog.h"
#include "core/rest.h"
#include "core/vkdates.h"
#include "core/vkexception.h"
#include "repository/irepository.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkCookie>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QUrl>

namespace
{

QString t(const char* text)
{
    return QCoreApplication::translate("BcNimbora", text);
}

// The answer's "api" becomes part of every later request's address: only a host name or address,
// with an optional port, is taken.
bool isPlainHost(const QString& host)
{
    // Accepts a bracketed address of hex digits, colons and dots, or a name of letters, digits,
    // dots and hyphens that starts and ends with a letter or digit and is at most 253 long, then
    // an optional port of up to five digits; "pos1.local:8443" matches, while "host/x" or "a@b"
    // does not.
    static const QRegularExpression re(QStringLiteral(
        "^(\\[[0-9A-Fa-f:.]+\\]|[A-Za-z0-9]([A-Za-z0-9.-]{0,251}[A-Za-z0-9])?)(:[0-9]{1,5})?$"));
    return re.match(host).hasMatch();
}

} // namespace

BcNimbora::BcNimbora(IRepository* repository, QObject* parent)
    : BcBase(repository, parent), m_apiBaseUrl(AppSettings::getString(SettingKey::nmbApiUrl))
{
}

QString BcNimbora::clean(QString text) const
{
    // Qt's error texts quote the whole address, query and all.
    if (!m_apiKey.isEmpty()) {
        // The percent-encoded form is replaced too, since the login address carries the key
        // encoded.
        text.replace(m_apiKey, QStringLiteral("***"));
        text.replace(QString::fromUtf8(QUrl::toPercentEncoding(m_apiKey)), QStringLiteral("***"));
    }
    static const QRegularExpression query(QStringLiteral("(apikey=)[^&\\s]*"));
    // Also hides an apikey value when no key is stored: "apikey=abc&x=1" becomes "apikey=***&x=1".
    text.replace(query, QStringLiteral("\\1***"));
    return text;
}

void BcNimbora::takeSession(const Rest::Answer& answer)
{
    // Cleared first, so a reply without the cookie leaves no session and the next request is sent
    // without one.
    m_sessionHeader.clear();
    for (const QNetworkCookie& c : answer.cookies) {
        if (c.name() == sessionCookie) {
            m_sessionHeader = QLatin1String(sessionCookie) + QLatin1Char('=') + QString::fromUtf8(c.value());
            break;
        }
    }
}

QByteArray BcNimbora::answerBody(const Rest::Answer& answer, const QString& noAnswerText)
{
    if (!answer)
        throw VkException(noAnswerText);
    if (answer.error != QNetworkReply::NoError)
        throw VkException(clean(answer.errorString));
    // The session is taken from every reply that arrived without error, even one whose empty body
    // throws next.
    takeSession(answer);
    const QByteArray& body = answer.body;
    if (body.isEmpty())
        throw VkException(t(QT_TRANSLATE_NOOP("BcNimbora", "Nimbora den boş cevap alındı")));
    return body;
}

void BcNimbora::login(const QString& email, const QString& apiKey)
{
    // The key is stored first so errors of this very request are scrubbed; the reset change time
    // keeps isConnected false until the login completes.
    m_apiKey = apiKey;
    m_productsChangedAt = QDateTime();
    // Both values are encoded: an e-mail address may hold "+" or "&".
    const QString path = QStringLiteral("/pos/login?email=%1&apikey=%2")
                             .arg(QString::fromLatin1(QUrl::toPercentEncoding(email)),
                                  QString::fromLatin1(QUrl::toPercentEncoding(apiKey)));
    const QByteArray body = answerBody(Rest::get(m_apiBaseUrl, path, nullptr, timeoutMs),
                                       t(QT_TRANSLATE_NOOP("BcNimbora", "Nimbora den cevap alınamadı")));

    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        throw VkException(t(QT_TRANSLATE_NOOP("BcNimbora", "Nimbora login answer is not readable")));
    const QJsonObject o = doc.object();
    const QString api = o.value(QLatin1String("api")).toString();
    // Checked before any member is set, so a rejected answer leaves the earlier tenant, address
    // and menu key as they were.
    if (!o.value(QLatin1String("tenantId")).isDouble() || !isPlainHost(api) ||
        !o.value(QLatin1String("qr")).isString())
        throw VkException(t(QT_TRANSLATE_NOOP("BcNimbora", "Nimbora login answer lacks the store details")));
    const QString changed = o.value(QLatin1String("changedAt")).toString();
    QDateTime changedAt;
    // A missing changedAt counts as now; one that does not parse throws.
    if (changed.isEmpty()) {
        changedAt = QDateTime::currentDateTime();
    } else {
        changedAt = QDateTime::fromString(changed, Qt::ISODateWithMs);
        if (!changedAt.isValid())
            throw VkException(t(QT_TRANSLATE_NOOP("BcNimbora", "Nimbora login answer is not readable")));
        QLOG_DEBUG() << "store products changed at" << changedAt;
    }
    m_tenantId = o.value(QLatin1String("tenantId")).toInt();
    // From here every request goes to this host; isPlainHost has kept any slash, query or user
    // part out of it.
    m_apiBaseUrl = QStringLiteral("https://") + api + QStringLiteral("/api");
    m_type = o.value(QLatin1String("type")).toInt();
    m_company = o.value(QLatin1String("company")).toString();
    m_store = o.value(QLatin1String("store")).toString();
    m_menuKey = o.value(QLatin1String("qr")).toString();
    m_productsChangedAt = changedAt;
}

void BcNimbora::importMenu()
{
    QJsonObject ask;
    ask.insert(QStringLiteral("tn"), m_tenantId);
    ask.insert(QStringLiteral("q"), m_menuKey);
    ask.insert(QStringLiteral("ip"), true);
    Rest::RestAuth session;
    session.kind = 2;
    session.name = QStringLiteral("Cookie");
    session.value = m_sessionHeader;
    // tn and q come from the login, so importMenu needs a completed login; the cookie is sent only
    // if one was returned.
    const QByteArray body =
        answerBody(Rest::post(m_apiBaseUrl, QStringLiteral("/satis/menu"),
                              m_sessionHeader.isEmpty() ? nullptr : &session, QJsonDocument(ask), timeoutMs),
                   t(QT_TRANSLATE_NOOP("BcNimbora", "Nimbora den boş cevap alınamadı")));

    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        throw VkException(t(QT_TRANSLATE_NOOP("BcNimbora", "Error parsing json\n%1\nPosition %2"))
                              .arg(error.errorString())
                              .arg(error.offset));
    // Anything but a list of categories would replace the menu with nothing.
    if (!doc.isArray() || doc.array().isEmpty())
        throw VkException(t(QT_TRANSLATE_NOOP("BcNimbora", "Nimbora sent no menu")));

    ImportSource source;
    source.code = QStringLiteral("NBRA");
    source.name = QStringLiteral("Nimbora Aktarılan");
    // The source's timestamp is the store's change time from the login, not the time of the
    // download.
    source.timestamp = VkPlatform::toIso(m_productsChangedAt);
    MenuRecordCheck::readCategories(doc.array(), source);
    repository().importMenu(source);
}
