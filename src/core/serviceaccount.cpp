#include "core/serviceaccount.h"

#include "core/appsettings.h"
#include "core/qslog.h"

#include <QRandomGenerator>
#include <QStringList>
#include <openssl/evp.h>

namespace
{

const QString scheme = QStringLiteral("pbkdf2-sha256");
// OWASP's count for PBKDF2-HMAC-SHA256 (2023): about 0.2 s on a till through OpenSSL, once per
// service login. The count is stored with each hash, so hashes made with fewer rounds still open
// and are made again with this count at their next use.
constexpr int iterations = 600000;
constexpr int hashLength = 32;

QByteArray derive(const QString& password, const QByteArray& salt, int rounds)
{
    const QByteArray secret = password.toUtf8();
    QByteArray key(hashLength, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(secret.constData(), secret.size(),
                          reinterpret_cast<const unsigned char*>(salt.constData()), salt.size(), rounds,
                          EVP_sha256(), key.size(), reinterpret_cast<unsigned char*>(key.data())) != 1)
        return QByteArray();
    return key;
}

QString hashed(const QString& password)
{
    QByteArray salt(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), salt.size() / 4);
    return QStringList{scheme, QString::number(iterations), QString::fromLatin1(salt.toHex()),
                       QString::fromLatin1(derive(password, salt, iterations).toHex())}
        .join(QLatin1Char('$'));
}

bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (int i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return diff == 0;
}

} // namespace

namespace ServiceAccount
{

void setPassword(const QString& password)
{
    AppSettings::setValue(SettingKey::serviceUserPassword, password.isEmpty() ? QString() : hashed(password));
}

bool isEnabled()
{
    return !AppSettings::getString(SettingKey::serviceUserPassword).isEmpty();
}

bool matches(const QString& code, const QString& password)
{
    QString stored = AppSettings::getString(SettingKey::serviceUserPassword);
    if (stored.isEmpty() || password.isEmpty())
        return false;
    if (!code.isEmpty() && code != AppSettings::getString(SettingKey::serviceUserCode))
        return false;
    QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts.at(0) != scheme) {
        // Written in clear by hand or by an older installer: keep only its hash from now on.
        QLOG_WARN() << "The service password was stored in clear; it is replaced by its hash";
        setPassword(stored);
        parts = AppSettings::getString(SettingKey::serviceUserPassword).split(QLatin1Char('$'));
    }
    bool ok = false;
    const int rounds = parts.at(1).toInt(&ok);
    if (!ok || rounds < 1 || rounds > 10000000)
        return false;
    const QByteArray salt = QByteArray::fromHex(parts.at(2).toLatin1());
    const QByteArray key = derive(password, salt, rounds);
    if (key.isEmpty() || !sameBytes(key, QByteArray::fromHex(parts.at(3).toLatin1())))
        return false;
    if (rounds < iterations) {
        QLOG_INFO() << "The service password hash is made again with" << iterations << "rounds";
        setPassword(password);
    }
    return true;
}

} // namespace ServiceAccount
