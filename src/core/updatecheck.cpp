#include "updatecheck.h"

#include "appsettings.h"
#include "qslog.h"
#include "rest.h"
#include "vkprompt.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>

namespace Update
{

static const int kUpdateTimeoutMs = 10000;

qint64 versionNumber(const QString& version)
{
    const QStringList parts = version.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    qint64 number = 0, factor = 1;
    for (int i = parts.size() - 1; i >= 0 && factor <= 1000000000000LL; --i, factor *= 1000)
        number += qBound(0LL, parts.at(i).toLongLong(), 999999LL) * factor;
    return number;
}

QString platformFolder()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("windows/x64/");
#else
    return QStringLiteral("linux/x64/");
#endif
}

static QString g_scriptOverride;

void setUpdaterScriptPath(const QString& path)
{
    g_scriptOverride = path;
}

QString updaterScriptPath()
{
    if (!g_scriptOverride.isEmpty())
        return g_scriptOverride;
#if defined(Q_OS_WIN)
    const char* script = "updater.bat";
#else
    const char* script = "updater.sh";
#endif
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QDir::separator() +
                                    QLatin1String(script));
}

UpdateChoice chooseUpdate(const QByteArray& document, const QString& scopes)
{
    UpdateChoice choice;
    const QJsonObject root = QJsonDocument::fromJson(document).object();
    if (root.isEmpty()) {
        QLOG_ERROR() << "update.json dosyası geçersiz yada boş";
        return choice;
    }
    QLOG_DEBUG() << "Güncelleme Sunucusundan Bilgi Alındı";
    qint64 best = versionNumber(QLatin1String(Rest::programVersion));
    const QStringList ours = scopes.split(QLatin1Char(','), Qt::SkipEmptyParts);
    // The version also names the downloaded file: only digits and dots are accepted.
    static const QRegularExpression versionForm(QStringLiteral("^\\d{1,6}(\\.\\d{1,6}){0,3}$"));
    const QStringList keys = root.keys();
    for (const QString& key : keys) {
        if (!versionForm.match(key).hasMatch()) {
            QLOG_WARN() << "update.json: ignoring entry" << key.left(40);
            continue;
        }
        const qint64 number = versionNumber(key);
        if (number <= best)
            continue;
        const QJsonObject entry = root.value(key).toObject();
        if (entry.contains(QLatin1String("scope"))) {
            const QStringList theirs =
                entry.value(QLatin1String("scope")).toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
            bool shared = false;
            for (const QString& s : theirs)
                shared = shared || ours.contains(s);
            if (!shared)
                continue;
        }
        const QString link = entry.value(QLatin1String("link")).toString();
        if (link.isEmpty()) {
            QLOG_WARN() << "update.json: entry without a link" << key;
            continue;
        }
        best = number;
        choice.version = key;
        choice.link = link;
        choice.notes = entry.value(QLatin1String("notes")).toString();
        choice.sha256 = entry.value(QLatin1String("sha256")).toString().trimmed().toLower();
        if (entry.value(QLatin1String("critical")).toBool()) {
            choice.criticalVersion = choice.version;
            choice.criticalLink = choice.link;
            choice.criticalNotes = choice.notes;
            choice.criticalSha256 = choice.sha256;
        }
    }
    return choice;
}

UpdateChoice fetchUpdateChoice(const QString& scopes)
{
    const QString base = AppSettings::getString(SettingKey::updateServerUrl) + platformFolder();
    QLOG_DEBUG() << "Güncelleme Sunucusuna Bağlanılıyor " << base;
    QNetworkReply* reply = Rest::get(base, QStringLiteral("script/update.json"), nullptr, kUpdateTimeoutMs);
    if (!reply) {
        QLOG_ERROR() << "Güncelleme Sunucusuna Erişilemedi/Cevap Yok";
        return {};
    }
    if (reply->error() != QNetworkReply::NoError) {
        QLOG_ERROR() << reply->errorString();
        return {};
    }
    return chooseUpdate(reply->readAll(), scopes);
}

static bool sha256Matches(const QString& filePath, const QString& expected)
{
    QFile f(filePath);
    if (expected.isEmpty() || !f.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&f);
    return QString::fromLatin1(hash.result().toHex()) == expected;
}

bool checkForUpdates()
{
    if (AppSettings::getString(SettingKey::updateServerUrl).isEmpty()) {
        QLOG_INFO() << "No update server configured, update check skipped";
        return true;
    }
    const UpdateChoice choice = fetchUpdateChoice(AppSettings::getString(SettingKey::updateScope));
    QString link, version, notes, sha256;
    bool result = true;
    const QString current = QLatin1String(Rest::programVersion);
    if (!choice.version.isEmpty()) {
        if (VkPrompt::current().question(
                QCoreApplication::translate("Update", "Update"),
                QStringLiteral(
                    "Uygulamanın güncelleştirilmiş sürümü %1 bulundu.\nGüncelleştirme yapılsın mı?\nMevcut Sürüm %2")
                    .arg(choice.version, current))) {
            link = choice.link;
            version = choice.version;
            notes = choice.notes;
            sha256 = choice.sha256;
        } else {
            QLOG_WARN() << "Güncelleştirme istenmedi " << choice.version;
        }
    }
    if (link.isEmpty() && !choice.criticalVersion.isEmpty()) {
        if (VkPrompt::current().question(
                QCoreApplication::translate("Update", "Update"),
                QStringLiteral(
                    "Uygulamanın güncelleştirilmiş (KRİTİK) sürümü %1 bulundu.\nGüncelleştirme MUTLAKA yapılmalı.\nŞimdi yapılsın mı?\nMevcut Sürüm %2")
                    .arg(choice.criticalVersion, current))) {
            link = choice.criticalLink;
            version = choice.criticalVersion;
            notes = choice.criticalNotes;
            sha256 = choice.criticalSha256;
        } else {
            QLOG_WARN() << "KRİTİK Güncelleştirme yapılmadı " << choice.criticalVersion;
            result = false;
        }
    }
    if (!result)
        return false;
    if (link.isEmpty()) {
        QLOG_ERROR() << "Dosya alınamadı " << link;
        return true;
    }
    const QString fileName = QFileInfo(QStringLiteral("Velkaro-") + version).absoluteFilePath();
    QLOG_INFO() << "Downloading updated version from " << link;
    QString error;
    if (!Rest::download(link, QString(), QString(), fileName, &error)) {
        QLOG_ERROR() << "Download failed" << link << error;
        return true;
    }
    QLOG_INFO() << "Downloaded from " << link;
    // Only a package whose digest the update document vouches for reaches the updater.
    if (!sha256Matches(fileName, sha256)) {
        QLOG_ERROR() << "Downloaded package rejected: SHA-256 missing or different" << fileName;
        QFile::remove(fileName);
        return true;
    }
    const QString script = updaterScriptPath();
    const QStringList args{fileName, notes};
    if (QProcess::startDetached(script, args))
        QLOG_WARN() << "Güncelleştirme tetikleniyor " << script << args;
    else
        QLOG_ERROR() << "Güncelleştirme tetiklenemedi";
    return false;
}

} // namespace Update
