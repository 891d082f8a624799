/*
 * The interface each caller-ID driver implements, so the factory and the device test can start,
 * enable and close a unit and hear its calls without knowing its model.
 */
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

class ICallerIDDevice
{
public:
    virtual ~ICallerIDDevice() = default;
    // Throws VkException when the port or the device cannot be started.
    virtual bool start() = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool initialize() = 0;
    virtual bool close() = 0;

    // These are pure virtual here; the implementing classes declare them as signals.
    virtual void incoming_call(QDateTime when, int lineNo, QString phone) = 0;
    virtual void serial_status(int status) = 0;
    virtual void serial_error(QString s) = 0;
    virtual void serial_message(QString s) = 0;
    virtual void serial_timeout(QString s) = 0;
    virtual void serial_read(QByteArray& read) = 0;
};
