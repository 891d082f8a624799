#include "core/vkfiles.h"

#include "core/qslog.h"

#include <QCoreApplication>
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
    // Asked by trying: access() says yes to root even where nothing can be written.
    QTemporaryFile probe(folder + QStringLiteral("/.vkprobe-XXXXXX"));
    return probe.open();
}

#ifdef Q_OS_UNIX
// Makes the missing part of the path, each new folder owner-only from the start.
static void makePath(const QString& folder)
{
    const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (QFileInfo::exists(clean))
        return;
    makePath(QFileInfo(clean).path());
    ::mkdir(QFile::encodeName(clean).constData(), S_IRWXU);
}

static constexpr mode_t othersMay = S_IRWXG | S_IRWXO;
static constexpr mode_t othersMayWrite = S_IWGRP | S_IWOTH;

// Takes the `taken` bits away from a folder this user owns; true when none of them is left.
static bool tighten(const QString& folder, mode_t taken)
{
    const QByteArray path = QFile::encodeName(folder);
    struct stat st;
    if (::stat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    if (!(st.st_mode & taken))
        return true;
    if (st.st_uid != ::geteuid())
        return false;
    return ::chmod(path.constData(), (st.st_mode & 07777 & ~taken) | S_IRWXU) == 0;
}
#endif

bool makeOwnerOnlyFolder(const QString& folder)
{
#ifdef Q_OS_UNIX
    makePath(folder);
    return tighten(folder, othersMay);
#else
    return QDir().mkpath(folder);
#endif
}

QString userDataFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                           QStringLiteral("/58kodlama/velkaro");
    makeOwnerOnlyFolder(folder);
    return folder;
}

QString writableFolder(const QString& preferred, FolderUse use)
{
    bool closed = false;
#ifdef Q_OS_UNIX
    if (use == FolderUse::Private) {
        closed = makeOwnerOnlyFolder(preferred);
    } else {
        makePath(preferred);
        closed = tighten(preferred, othersMayWrite);
    }
#else
    Q_UNUSED(use)
    closed = QDir().mkpath(preferred);
#endif
    // A folder others may write into is left too: they could swap the log or the database.
    if (!closed && QFileInfo(preferred).isDir()) {
        QLOG_WARN() << "Other users can reach" << preferred << "and it is not ours to close -"
                    << "using" << userDataFolder();
        return userDataFolder();
    }
    if (!canCreateIn(preferred)) {
        QLOG_WARN() << "No file can be written in" << preferred << "- using" << userDataFolder();
        return userDataFolder();
    }
    return QDir::cleanPath(preferred);
}

bool installedBySystem()
{
    return QFileInfo::exists(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                             QLatin1String(installedMarker));
}

QString defaultFolder(const QString& besideProgram, FolderUse use)
{
    if (installedBySystem())
        return userDataFolder();
    return writableFolder(QCoreApplication::applicationDirPath() + besideProgram, use);
}

} // namespace VkFiles
