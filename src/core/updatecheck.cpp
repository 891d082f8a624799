#include "core/updatecheck.h"

#include "core/appsettings.h"
#include "core/qslog.h"
#include "core/rest.h"
#include "core/vkfiles.h"
#include "core/vkprompt.h"
#include "core/vksignature.h"
#include "vkupdatekey.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

namespace Update
{

static const int kDefaultTimeoutMs = 10000;
static int g_timeoutMs = kDefaultTimeoutMs;

int requestTimeoutMs()
{
    return g_timeoutMs;
}
void setRequestTimeoutMs(int ms)
{
    g_timeoutMs = ms > 0 ? ms : kDefaultTimeoutMs;
}

// The public half of the release signing key, from the file given at configure time
// (VK_UPDATE_PUBLIC_KEY): Base64 of its 32 raw bytes or of its DER form. Its private half stays on
// the release machine; see tools/sign-update.sh. A build without it has no key and takes no update.
static QByteArray builtInKey()
{
    static const QByteArray derPrefix = QByteArray::fromHex("302a300506032b6570032100");
    const QByteArray raw = QByteArray::fromBase64(QByteArrayLiteral(VK_UPDATE_PUBLIC_KEY_BASE64));
    if (raw.size() == VkSignature::publicKeySize)
        return raw;
    if (raw.size() == derPrefix.size() + VkSignature::publicKeySize && raw.startsWith(derPrefix))
        return raw.mid(derPrefix.size());
    return QByteArray();
}
static QByteArray g_keyOverride;
static bool g_keyOverridden = false;

QByteArray signingKey()
{
    return g_keyOverridden ? g_keyOverride : builtInKey();
}
void setSigningKey(const QByteArray& publicKey)
{
    g_keyOverride = publicKey;
    g_keyOverridden = true;
}
void useBuiltInSigningKey()
{
    g_keyOverride.clear();
    g_keyOverridden = false;
}

bool documentSigned(const QByteArray& document, const QByteArray& signatureFile)
{
    return VkSignature::verify(signingKey(), document, VkSignature::decodeSignature(signatureFile));
}

qint64 versionNumber(const QString& version)
{
    // ASCII digits only, and no line end slipping past "$": the version also names a file.
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,3}(\\.[0-9]{1,3}){0,3}")));
    if (!form.match(version).hasMatch())
        return -1;
    // Packed by position, not by count: the first part is always the highest step.
    const QVector<QStringRef> parts = version.splitRef(QLatin1Char('.'));
    qint64 number = 0;
    for (int i = 0; i < 4; ++i)
        number = number * 1000 + (i < parts.size() ? parts.at(i).toInt() : 0);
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
    static const QRegularExpression digest(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9a-f]{64}")));
    const QStringList keys = root.keys();
    for (const QString& key : keys) {
        // The version also names the downloaded file: only well-formed versions are accepted.
        const qint64 number = versionNumber(key);
        if (number < 0) {
            QLOG_WARN() << "update.json: ignoring entry" << key.left(40);
            continue;
        }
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
        UpdateEntry e{key, entry.value(QLatin1String("link")).toString(),
                      entry.value(QLatin1String("notes")).toString(),
                      entry.value(QLatin1String("sha256")).toString().trimmed().toLower()};
        if (e.link.isEmpty() || !digest.match(e.sha256).hasMatch()) {
            // Nothing could be installed from it, so the user is not asked.
            QLOG_WARN() << "update.json: entry without a link or a SHA-256" << key;
            continue;
        }
        best = number;
        choice.latest = e;
        if (entry.value(QLatin1String("critical")).toBool())
            choice.critical = e;
    }
    return choice;
}

// https, or plain http where a lab set-up allows it.
static bool schemeAllowed(const QString& url)
{
    const QString scheme = QUrl(url).scheme().toLower();
    return scheme == QLatin1String("https") ||
           (scheme == QLatin1String("http") && AppSettings::getBool(SettingKey::updateAllowPlainHttp));
}

// Fetches the update document and its signature and checks them; false when anything is missing or wrong.
static bool fetchSignedDocument(QByteArray& document, QByteArray& signature)
{
    // Without a key nothing can be checked, and trusting a key nobody holds would be worse.
    if (signingKey().size() != VkSignature::publicKeySize) {
        QLOG_ERROR() << "Updates refused: this build has no update signing key (configure it with"
                     << "-DVK_UPDATE_PUBLIC_KEY=FILE)";
        return false;
    }
    const QString base = AppSettings::getString(SettingKey::updateServerUrl) + platformFolder();
    if (!schemeAllowed(base)) {
        QLOG_ERROR() << "Update server refused: only https is accepted (updateAllowPlainHttp allows http)"
                     << base;
        return false;
    }
    QLOG_DEBUG() << "Güncelleme Sunucusuna Bağlanılıyor " << base;
    const QString docUrl = base + QStringLiteral("script/update.json");
    QString error;
    if (!Rest::getBytes(docUrl, QString(), QString(), document, &error, {maxDocumentBytes, g_timeoutMs})) {
        QLOG_ERROR() << "Güncelleme Sunucusuna Erişilemedi/Cevap Yok" << error;
        return false;
    }
    if (!Rest::getBytes(docUrl + QStringLiteral(".sig"), QString(), QString(), signature, &error,
                        {maxSignatureBytes, g_timeoutMs})) {
        QLOG_ERROR() << "update.json refused: no signature" << error;
        return false;
    }
    // The document names the package and its digest: a forged one could run any code on the till.
    if (!documentSigned(document, signature)) {
        QLOG_ERROR() << "update.json refused: signature does not verify";
        return false;
    }
    return true;
}

UpdateChoice fetchUpdateChoice(const QString& scopes)
{
    QByteArray document, signature;
    if (!fetchSignedDocument(document, signature))
        return {};
    return chooseUpdate(document, scopes);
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

static bool writeWhole(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() && f.flush();
}

QString verifiedPackageVersion(const QByteArray& document, const QByteArray& signatureFile,
                               const QString& packageFile, QString* why)
{
    const auto refuse = [why](const QString& reason) {
        if (why)
            *why = reason;
        return QString();
    };
    if (signingKey().size() != VkSignature::publicKeySize)
        return refuse(QStringLiteral("this build has no update signing key"));
    if (!documentSigned(document, signatureFile))
        return refuse(QStringLiteral("the update document's signature does not verify"));
    QFile f(packageFile);
    if (!f.open(QIODevice::ReadOnly))
        return refuse(QStringLiteral("the package cannot be read: ") + f.errorString());
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&f);
    const QString digest = QString::fromLatin1(hash.result().toHex());
    // Only entries newer than this program count: an old signed document cannot take a till back.
    const QJsonObject root = QJsonDocument::fromJson(document).object();
    QString found;
    for (auto it = root.begin(); it != root.end(); ++it) {
        const qint64 number = versionNumber(it.key());
        if (number <= versionNumber(QLatin1String(Rest::programVersion)))
            continue;
        if (it.value().toObject().value(QLatin1String("sha256")).toString().trimmed().toLower() == digest &&
            (found.isEmpty() || number > versionNumber(found)))
            found = it.key();
    }
    if (found.isEmpty())
        return refuse(QStringLiteral("no entry newer than %1 names this package's SHA-256")
                          .arg(QLatin1String(Rest::programVersion)));
    return found;
}

namespace
{
// The two offers differ only in their texts and in what declining means.
struct Offer {
    UpdateEntry UpdateChoice::*entry;
    const char* question;
    const char* declinedLog;
    bool declineEndsStartup;
};
const Offer kOffers[] = {
    {&UpdateChoice::latest,
     QT_TRANSLATE_NOOP("Update", "Uygulamanın güncelleştirilmiş sürümü %1 bulundu.\nGüncelleştirme yapılsın "
                                 "mı?\nMevcut Sürüm %2"),
     "Güncelleştirme istenmedi ", false},
    {&UpdateChoice::critical,
     QT_TRANSLATE_NOOP("Update", "Uygulamanın güncelleştirilmiş (KRİTİK) sürümü %1 bulundu.\nGüncelleştirme "
                                 "MUTLAKA yapılmalı.\nŞimdi yapılsın mı?\nMevcut Sürüm %2"),
     "KRİTİK Güncelleştirme yapılmadı ", true},
};
} // namespace

bool checkForUpdates()
{
    if (AppSettings::getString(SettingKey::updateServerUrl).isEmpty()) {
        QLOG_INFO() << "No update server configured, update check skipped";
        return true;
    }
    QByteArray document, signature;
    const UpdateChoice choice = fetchSignedDocument(document, signature)
                                    ? chooseUpdate(document, AppSettings::getString(SettingKey::updateScope))
                                    : UpdateChoice();
    UpdateEntry taken;
    const QString current = QLatin1String(Rest::programVersion);
    for (const Offer& offer : kOffers) {
        const UpdateEntry& entry = choice.*offer.entry;
        if (!taken.isEmpty() || entry.isEmpty())
            continue;
        if (VkPrompt::current().question(
                QCoreApplication::translate("Update", "Update"),
                QCoreApplication::translate("Update", offer.question).arg(entry.version, current))) {
            taken = entry;
        } else {
            QLOG_WARN() << offer.declinedLog << entry.version;
            if (offer.declineEndsStartup)
                return false;
        }
    }
    // Nothing newer, or the cashier said no: an ordinary start, not an error.
    if (taken.isEmpty()) {
        QLOG_INFO() << "Güncelleştirme yapılmadı";
        return true;
    }
    if (taken.link.isEmpty()) {
        QLOG_ERROR() << "Dosya alınamadı " << taken.link;
        return true;
    }
    if (!schemeAllowed(taken.link)) {
        QLOG_ERROR() << "Package link refused: only https is accepted" << taken.link;
        return true;
    }
    // An installed till runs from the user's home or from /: its downloads go to its data folder.
    const QString folder = VkFiles::installedBySystem() ? VkFiles::userDataFolder() : QDir::currentPath();
    const QString fileName = QDir(folder).absoluteFilePath(QStringLiteral("Velkaro-") + taken.version);
    QLOG_INFO() << "Downloading updated version from " << taken.link;
    const qint64 limit = qMax(1, AppSettings::getInt(SettingKey::updatePackageLimitMB)) * qint64(1024 * 1024);
    QString error;
    if (!Rest::download(taken.link, QString(), QString(), fileName, &error, {limit, -1})) {
        QLOG_ERROR() << "Download failed" << taken.link << error;
        return true;
    }
    QLOG_INFO() << "Downloaded from " << taken.link;
    // Only a package whose digest the signed document vouches for reaches the updater.
    if (!sha256Matches(fileName, taken.sha256)) {
        QLOG_ERROR() << "Downloaded package rejected: SHA-256 missing or different" << fileName;
        QFile::remove(fileName);
        return true;
    }
    // The updater that installs as root checks the package again against the signed document, so
    // the document and its signature travel with the package.
    const QString documentFile = fileName + QStringLiteral(".json");
    if (!writeWhole(documentFile, document) ||
        !writeWhole(documentFile + QStringLiteral(".sig"), signature)) {
        QLOG_ERROR() << "Update document not kept beside the package" << documentFile;
        return true;
    }
    const QString script = updaterScriptPath();
    const QStringList args{fileName, taken.notes, documentFile, documentFile + QStringLiteral(".sig")};
    if (QProcess::startDetached(script, args))
        QLOG_WARN() << "Güncelleştirme tetikleniyor " << script << args;
    else
        QLOG_ERROR() << "Güncelleştirme tetiklenemedi";
    return false;
}

} // namespace Update
