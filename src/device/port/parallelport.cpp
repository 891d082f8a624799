/*
 * A write-only printer port on a Unix character device. open only checks that the address maps to
 * a device node under /dev; ensureOpen opens the node non-blocking, and write pushes bytes in a
 * loop that polls, runs events and gives up at the timeout or an interruption. A write error other
 * than a full buffer closes the handle, so the next ensureOpen reopens the node. Without
 * Q_OS_UNIX, opening and writing fail with port_error.
 */
#include "device/port/parallelport.h"

#include "core/qslog.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

ParallelPort::ParallelPort(QObject* parent) : QObject(parent) {}

ParallelPort::~ParallelPort()
{
    close();
}

QString ParallelPort::devicePath(const QString& address)
{
    static const QRegularExpression lpt(QStringLiteral("^LPT([1-9])$"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = lpt.match(address);
    if (m.hasMatch())
        return QStringLiteral("/dev/lp%1").arg(m.captured(1).toInt() - 1);
    if (!address.startsWith(QLatin1Char('/')))
        return QString();
    // Resolved before the check, so "/dev/../etc/x" or a link out of /dev is refused.
    const QString clean = QDir::cleanPath(address);
    const QString canonical = QFileInfo(clean).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist, so the cleaned path is checked
    // instead.
    const QString path = canonical.isEmpty() ? clean : canonical;
    return path.startsWith(QLatin1String("/dev/")) ? path : QString();
}

bool ParallelPort::open(const QString& address, int timeoutMs, bool hardwareFlow)
{
    Q_UNUSED(hardwareFlow)
    close();
    // Anything after a '|' is dropped: "/dev/usb/lp0|9600" keeps "/dev/usb/lp0".
    m_address = address.section(QLatin1Char('|'), 0, 0).trimmed();
    m_timeout = timeoutMs;
    // Nothing is opened here; a refused address still stays in m_address, and ensureOpen reports
    // it.
    return !devicePath(m_address).isEmpty();
}

bool ParallelPort::ensureOpen()
{
    if (m_handle != -1)
        return true;
    const QString path = devicePath(m_address);
    QString error = QStringLiteral("not a device");
#ifdef Q_OS_UNIX
    if (!path.isEmpty()) {
        const QByteArray native = QFile::encodeName(path);
        // Non-blocking: a printer that is off must not hold the screen beyond the time-out.
        const int fd = ::open(native.constData(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        struct stat st;
        // A node under /dev that is not a character device is closed again and refused.
        if (fd >= 0 && fstat(fd, &st) == 0 && S_ISCHR(st.st_mode)) {
            m_handle = fd;
            return true;
        }
        error = fd < 0 ? QString::fromLocal8Bit(strerror(errno)) : QStringLiteral("not a character device");
        if (fd >= 0)
            ::close(fd);
    }
#endif
    const QString text = Ports::cantOpenText(m_address, error);
    QLOG_ERROR() << text;
    emit port_error(text);
    return false;
}

bool ParallelPort::close()
{
#ifdef Q_OS_UNIX
    if (m_handle != -1)
        ::close(m_handle);
#endif
    m_handle = -1;
    return true;
}

bool ParallelPort::write(const QByteArray& data, const QString& errorText)
{
    if (m_handle == -1) {
        emit port_error(errorText);
        return false;
    }
#ifdef Q_OS_UNIX
    QElapsedTimer timer;
    timer.start();
    qint64 done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(m_handle, data.constData() + done, size_t(data.size() - done));
        if (n > 0) {
            done += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            // The printer went away: the next ensureOpen opens the node afresh.
            QLOG_ERROR() << "Parallel write failed on" << m_address << strerror(errno);
            close();
            break;
        }
        // The timeout covers the whole block, not each chunk: with m_timeout 3000, a printer that
        // takes bytes for 2 s and then stalls gets about 1 s more.
        const qint64 left = m_timeout - timer.elapsed();
        if (left <= 0 || m_interrupted) {
            QLOG_ERROR() << "Parallel write timed out on" << m_address;
            break;
        }
        // A printer out of paper stops taking bytes: short polls keep the screen answering.
        pollfd p{m_handle, POLLOUT, 0};
        ::poll(&p, 1, int(qMin<qint64>(left, 50)));
        QCoreApplication::processEvents();
    }
    if (done == data.size())
        return true;
#endif
    emit port_error(errorText);
    return false;
}

bool ParallelPort::writeAndWait(const QByteArray& data, const QString& errorText)
{
    return write(data, errorText);
}
