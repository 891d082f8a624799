/*
 * Drives a private PostgreSQL instance through a shell script that takes a command, a data folder
 * and, for start and resume, a port. Each operation succeeds when the script exits with status 0.
 * The constructor only picks the folder and the port, and the destructor stops the server only if
 * start() succeeded.
 */
#include "support/privatepgserver.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <unistd.h>

namespace
{
const QString script = QStringLiteral(VK_SOURCE_DIR "scripts/pg-server.sh");
}

bool PrivatePgServer::available()
{
    return QFile::exists(QStringLiteral("/usr/lib/postgresql/15/bin/pg_ctl")) &&
           !qEnvironmentVariable("VK_PGPORT").isEmpty();
}

// Example: name "sync" and process 1234 give "/tmp/vk-sync-pg-1234"; the port is drawn from 41000
// to 49999.
PrivatePgServer::PrivatePgServer(const QString& name)
    : m_dir(QStringLiteral("/tmp/vk-%1-pg-%2").arg(name).arg(getpid())),
      m_port(41000 + int(QRandomGenerator::global()->bounded(9000)))
{
}

PrivatePgServer::~PrivatePgServer()
{
    if (m_started)
        run({QStringLiteral("stop"), m_dir});
}

bool PrivatePgServer::run(const QStringList& args)
{
    // QProcess::execute blocks until bash ends; it gives negative codes when bash cannot start or
    // crashes, and those count as failure too.
    return QProcess::execute(QStringLiteral("bash"), QStringList{script} + args) == 0;
}

bool PrivatePgServer::start()
{
    m_started = run({QStringLiteral("start"), m_dir, QString::number(m_port)});
    return m_started;
}

bool PrivatePgServer::pause()
{
    return run({QStringLiteral("pause"), m_dir});
}

bool PrivatePgServer::resume()
{
    return run({QStringLiteral("resume"), m_dir, QString::number(m_port)});
}
