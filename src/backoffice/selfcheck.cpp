/*
 * Runs a fixed series of start-up checks and turns each into a Line holding a pass flag and a
 * translated message. run() checks, in order, the settings, then the database, then the port of
 * each device whose model setting is filled, then the back office; report() prints the lines and
 * folds them into an exit code. Each check reads its own configuration through AppSettings and
 * shares no state with the others. The database connection and each port are closed before their
 * check returns. On Unix, serial and parallel ports are first examined as device files, so a
 * missing device or a permission problem is named in concrete words.
 */
#include "backoffice/selfcheck.h"

#include "backoffice/bcdemo.h"
#include "core/appsettings.h"
#include "core/db.h"
#include "core/rest.h"
#include "core/vkcodes.h"
#include "device/port/iport.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QSqlQuery>
#include <QTextStream>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace SelfCheck
{

// The tests run from most basic to most specific, so the message names the first problem met: a
// missing file is reported before an unreadable one, and an unreadable one before one that fails
// to parse. Any QSettings status other than NoError is reported as corrupt.
static Line settingsLine()
{
    const QString file = AppSettings::store()->fileName();
    const QFileInfo info(file);
    if (!info.exists())
        return {false, QCoreApplication::translate(
                           "SelfCheck", "Ayarlar dosyası yok: %1 (kurulum sihirbazı henüz çalışmadı)")
                           .arg(file)};
    if (!info.isReadable())
        return {false, QCoreApplication::translate("SelfCheck", "Ayarlar dosyası okunamıyor: %1").arg(file)};
    if (AppSettings::store()->status() != QSettings::NoError)
        return {false, QCoreApplication::translate("SelfCheck", "Ayarlar dosyası bozuk: %1").arg(file)};
    return {true, QCoreApplication::translate("SelfCheck", "Ayarlar okunuyor: %1").arg(file)};
}

// repositoryType chooses the QSQLITE driver for a single file and QPSQL otherwise. NotSet stops
// the check before any connection is tried.
static Line databaseLine()
{
    using namespace SettingKey;
    const int type = AppSettings::getInt(repositoryType);
    if (type == NotSet)
        return {false, QCoreApplication::translate("SelfCheck", "Veritabanı ayarlanmamış (repositoryType)")};
    // A connection name of its own keeps this check away from the connection the application uses.
    const QString connection = QStringLiteral("selfcheck");
    QSqlError error;
    QString where;
    bool opened = false;
    if (type == RepositoryType::SingleSqlite) {
        where = Db::dataFilePath(AppSettings::getString(databaseName));
        // Opening a missing SQLite file would create an empty one and hide the fault.
        if (!QFileInfo::exists(where))
            return {false, QCoreApplication::translate("SelfCheck", "Veritabanı dosyası yok: %1").arg(where)};
        opened = Db::openConnection(error, connection, QStringLiteral("QSQLITE"), where, QString(), QString(),
                                    QString(), 0);
    } else {
        where = QStringLiteral("%1@%2:%3/%4")
                    .arg(AppSettings::getString(databaseUser), AppSettings::getString(databaseHost))
                    .arg(AppSettings::getInt(databasePort))
                    .arg(AppSettings::getString(databaseName));
        opened = Db::openConnection(
            error, connection, QStringLiteral("QPSQL"), AppSettings::getString(databaseName),
            AppSettings::getString(databaseHost), AppSettings::getString(databaseUser),
            AppSettings::getString(databasePass), AppSettings::getInt(databasePort));
    }
    // The result is kept in a variable instead of being returned from each branch, so
    // closeConnection below runs for every outcome once an open was attempted.
    Line line;
    if (!opened) {
        line = {false, QCoreApplication::translate("SelfCheck", "Veritabanı açılamıyor: %1 (%2)")
                           .arg(where, error.text())};
    } else if (!Db::isTableExists(connection, QStringLiteral("pos_version"))) {
        // SQLite opens any file and complains only at the first read, which this is.
        line = {
            false,
            QCoreApplication::translate("SelfCheck", "Veritabanı açıldı ama tabloları yok: %1").arg(where)};
    } else {
        line = {true, QCoreApplication::translate("SelfCheck", "Veritabanı açılıyor: %1").arg(where)};
    }
    Db::closeConnection(connection);
    return line;
}

#ifdef Q_OS_UNIX
// Why a device file cannot be used, in words a technician can act on; empty when it can.
static QString deviceFileProblem(const QString& path)
{
    // encodeName gives the path in the local file-name encoding that the POSIX calls expect.
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    // A failed stat is reported as an absent device, since an unplugged USB adapter leaves no node
    // behind.
    if (::stat(native.constData(), &st) != 0)
        return QCoreApplication::translate("SelfCheck", "%1 yok (cihaz takılı mı?)").arg(path);
    // Serial and printer nodes are character devices, so a regular file or directory at that path
    // is refused.
    if (!S_ISCHR(st.st_mode))
        return QCoreApplication::translate("SelfCheck", "%1 bir cihaz değil").arg(path);
    // Both read and write access are needed. access() tests with the real user and group IDs of
    // the process.
    if (::access(native.constData(), R_OK | W_OK) != 0) {
        const struct group* g = ::getgrgid(st.st_gid);
        // The file's owning group is named so the technician knows which group to join. The
        // numeric gid is used when no group entry is found.
        const QString group = g ? QString::fromLocal8Bit(g->gr_name) : QString::number(st.st_gid);
        return QCoreApplication::translate(
                   "SelfCheck",
                   "%1 için izin yok: kullanıcı '%2' grubuna eklenmeli ve oturum yeniden açılmalı")
            .arg(path, group);
    }
    return QString();
}
#endif

namespace
{
// The port says why it failed through its signal only.
class ErrorCatcher : public QObject
{
    Q_OBJECT
public:
    // Last message received from port_error. It stays empty when the port emits nothing, which
    // leaves a trailing space that trimmed() removes from the failure text.
    QString text;
public slots:
    void take(const QString& error) { text = error; }
};
} // namespace

// The first character of the address is the kind of port; the rest is what open() receives.
static Line portLine(const QString& device, const QString& address, int timeoutMs)
{
    if (address.isEmpty())
        return {false, QCoreApplication::translate("SelfCheck", "%1: port ayarlanmamış").arg(device)};
    const QChar kind = address.at(0);
#ifdef Q_OS_UNIX
    if (kind == QLatin1Char('S') || kind == QLatin1Char('P')) {
        // Only the text before the first '|' is the device path, so "S/dev/ttyUSB0|..." checks
        // "/dev/ttyUSB0".
        QString path = address.mid(1).section(QLatin1Char('|'), 0, 0).trimmed();
        // LPT names count from 1 and /dev/lp nodes from 0, so "PLPT1" checks "/dev/lp0".
        if (kind == QLatin1Char('P') && path.startsWith(QLatin1String("LPT"), Qt::CaseInsensitive))
            path = QStringLiteral("/dev/lp%1").arg(path.mid(3).toInt() - 1);
        const QString problem = deviceFileProblem(path);
        if (!problem.isEmpty())
            return {false, device + QStringLiteral(": ") + problem};
    }
#endif
    ErrorCatcher owner;
    IPort* port = Ports::createPort(address, &owner);
    if (!port)
        return {
            false,
            QCoreApplication::translate("SelfCheck", "%1: port adresi anlaşılmadı: %2").arg(device, address)};
    // A string-based connect resolves port_error by name at run time. If the port has no such
    // signal, the connect fails and text stays empty.
    QObject::connect(Ports::portObject(port), SIGNAL(port_error(QString)), &owner, SLOT(take(QString)));
    // A network port connects in open() without saying why it failed; ensureOpen() tries again and
    // tells the reason.
    const bool opened = port->open(address.mid(1), timeoutMs, false);
    // ensureOpen() is evaluated first, so it runs even when open() failed and gets the chance to
    // emit its reason. The check passes only when both calls succeeded.
    const bool ok = port->ensureOpen() && opened;
    port->close();
    if (!ok)
        return {false, QCoreApplication::translate("SelfCheck", "%1: %2 açılamıyor %3")
                           .arg(device, address, owner.text)
                           .trimmed()};
    return {true, QCoreApplication::translate("SelfCheck", "%1: %2 kullanılabilir").arg(device, address)};
}

static QVector<Line> deviceLines(int timeoutMs)
{
    using namespace SettingKey;
    // name is an untranslated source string, collected by QT_TRANSLATE_NOOP and translated at use
    // in the same "SelfCheck" context.
    struct Device {
        const char* name;
        SettingName model, port;
    };
    static const Device devices[] = {
        {QT_TRANSLATE_NOOP("SelfCheck", "Fiş yazıcısı"), printerModel, printerPort},
        {QT_TRANSLATE_NOOP("SelfCheck", "Adisyon yazıcısı"), billPrinterModel, billPrinterPort},
        {QT_TRANSLATE_NOOP("SelfCheck", "Müşteri ekranı"), vfdModel, vfdPort},
        {QT_TRANSLATE_NOOP("SelfCheck", "Barkod okuyucu"), barcodeModel, barcodePort},
        {QT_TRANSLATE_NOOP("SelfCheck", "Terazi"), scaleModel, scalePort},
        {QT_TRANSLATE_NOOP("SelfCheck", "Arayan numara"), callerIDModel, callerIDPort},
    };
    QVector<Line> lines;
    // A device counts as configured only when its model is non-blank after trimming. Its port is
    // then checked even when empty, and portLine reports that as not set.
    for (const Device& d : devices)
        if (!AppSettings::getString(d.model).trimmed().isEmpty())
            lines << portLine(QCoreApplication::translate("SelfCheck", d.name),
                              AppSettings::getString(d.port).trimmed(), timeoutMs);
    // One passing line is added when no device is configured, so the report still mentions
    // devices.
    if (lines.isEmpty())
        lines << Line{true, QCoreApplication::translate("SelfCheck", "Cihaz: ayarlı cihaz yok")};
    return lines;
}

// Terminal needs no network, Demo downloads its content, and Cloud only checks that the API
// address answers. Any other value is reported as unset.
static Line backOfficeLine()
{
    using namespace SettingKey;
    const int type = AppSettings::getInt(backofficeType);
    if (type == BackOfficeType::Terminal)
        return {true, QCoreApplication::translate("SelfCheck",
                                                  "Arka ofis: yok, ana terminalin verisi kullanılıyor")};
    if (type == BackOfficeType::Demo) {
        const QString url = BcDemo::contentUrl(AppSettings::getString(demo_type));
        QByteArray content;
        QString error;
        // Only whether the download succeeds matters; the content is not examined.
        if (!Rest::getBytes(url, QString(), QString(), content, &error, {Rest::defaultMaxBytes, 10000}))
            return {
                false,
                QCoreApplication::translate("SelfCheck", "Arka ofise erişilemiyor: %1 (%2)").arg(url, error)};
        return {true, QCoreApplication::translate("SelfCheck", "Arka ofis erişilebilir: %1").arg(url)};
    }
    if (type == BackOfficeType::Cloud) {
        // Any answer of the server counts: the login needs the e-mail and key, not this check.
        const QString url = AppSettings::getString(nmbApiUrl);
        const Rest::Answer answer = Rest::get(url, QString(), nullptr, 10000);
        if (!answer)
            return {
                false,
                QCoreApplication::translate("SelfCheck", "Arka ofise erişilemiyor: %1 (cevap yok)").arg(url)};
        // A status of 0 is treated as a transport failure and its errorString is shown. Any other
        // status passes.
        if (answer.status == 0)
            return {false, QCoreApplication::translate("SelfCheck", "Arka ofise erişilemiyor: %1 (%2)")
                               .arg(url, answer.errorString)};
        return {true, QCoreApplication::translate("SelfCheck", "Arka ofis erişilebilir: %1").arg(url)};
    }
    return {false, QCoreApplication::translate("SelfCheck", "Arka ofis ayarlanmamış (backofficeType)")};
}

// Every check runs even after an earlier one fails, so a single report lists all problems at once.
QVector<Line> run(int portTimeoutMs)
{
    QVector<Line> lines{settingsLine(), databaseLine()};
    lines << deviceLines(portTimeoutMs);
    lines << backOfficeLine();
    return lines;
}

int report(const QVector<Line>& lines, QTextStream& out)
{
    bool all = true;
    for (const Line& line : lines) {
        // Both prefixes are six characters wide, so the texts line up in a column.
        out << (line.ok ? QStringLiteral("OK    ") : QStringLiteral("HATA  ")) << line.text << '\n';
        // all stays true only when every line passed, so an empty list also gives exit code 0.
        all = all && line.ok;
    }
    // The flush makes the text appear before the caller exits with the returned code.
    out.flush();
    return all ? 0 : 1;
}

} // namespace SelfCheck

#include "selfcheck.moc"
