#include "core/vkfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace VkFiles
{

bool makeOwnerOnly(const QString& filePath)
{
#ifdef Q_OS_UNIX
    // Created with its final mode, so there is no moment in which others could open it.
    const QByteArray path = QFile::encodeName(filePath);
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0;
    if (ok && (st.st_mode & (S_IRWXG | S_IRWXO)))
        ok = ::fchmod(fd, st.st_mode & S_IRWXU) == 0;
    ::close(fd);
    return ok;
#else
    QFile f(filePath);
    return f.exists() || (f.open(QIODevice::WriteOnly) && (f.close(), true));
#endif
}

static bool canCreateIn(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return false;
    // Asked by trying: access() says yes to root even where nothing can be written.
    QTemporaryFile probe(folder + QStringLiteral("/.vkprobe-XXXXXX"));
    return probe.open();
}

QString userDataFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                           QStringLiteral("/58kodlama/velkaro");
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

QString writableFolder(const QString& preferred)
{
    if (canCreateIn(preferred))
        return QDir::cleanPath(preferred);
    return userDataFolder();
}

} // namespace VkFiles
