#pragma once

#include <QString>

// A PostgreSQL server of one test's own on loopback, so it can be stopped and started without
// disturbing the other tests. Stopped and removed when the object goes.
class PrivatePgServer
{
public:
    // Whether the server programs are here and a PostgreSQL run was asked for (VK_PGPORT).
    static bool available();
    explicit PrivatePgServer(const QString& name);
    ~PrivatePgServer();
    bool start();
    bool pause();  // stops it, keeping its data
    bool resume(); // starts it again on the same port
    int port() const { return m_port; }

private:
    bool run(const QStringList& args);
    QString m_dir;
    int m_port;
    bool m_started = false;
};
