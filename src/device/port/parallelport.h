#pragma once

#include "device/port/iport.h"

#include <QObject>

// A printer port written through its device node: "/dev/usb/lp0", "/dev/lp0", or "LPT1" for
// /dev/lp0. Only character devices under /dev are accepted, so a setting can never make the
// POS write into an ordinary file. Parallel printers send nothing back.
class ParallelPort : public QObject, public IPort
{
    Q_OBJECT
public:
    explicit ParallelPort(QObject* parent = nullptr);
    ~ParallelPort() override;

    char portType() const override { return 'P'; }
    bool open(const QString& address, int timeoutMs, bool hardwareFlow) override;
    QString address() const override { return m_address; }
    bool isConfigured() const override { return m_handle != -1 || !m_address.isEmpty(); }
    bool ensureOpen() override;
    bool close() override;
    bool write(const QByteArray& data, const QString& errorText) override;
    bool writeAndWait(const QByteArray& data, const QString& errorText) override;
    QByteArray read() override { return QByteArray(); }
    void setTimeout(int ms) override { m_timeout = ms; }
    void setInterrupted(bool interrupted) override { m_interrupted = interrupted; }

    // The device node an address stands for; empty when it names none.
    static QString devicePath(const QString& address);

signals:
    void port_error(QString s) override;
    void port_read(QByteArray& read) override;

private:
    int m_handle = -1;
    QString m_address;
    int m_timeout = 3000;
    bool m_interrupted = false;
};
