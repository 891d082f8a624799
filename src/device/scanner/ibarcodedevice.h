/*
 * Abstract interface of a barcode scanner: port control through wake, sleep, switchPort, close and
 * ensureOpen. It also lists pure virtual signal declarations, which an implementing QObject
 * declares as signals so callers can connect to them.
 */
#pragma once

#include <QByteArray>
#include <QString>

class IBarcodeDevice
{
public:
    virtual ~IBarcodeDevice() = default;
    virtual bool wake() = 0;
    virtual bool sleep() = 0;
    virtual QString portAddress() const = 0;
    // Throws VkException when the new port cannot be opened or used.
    virtual void switchPort(QString address) = 0;
    virtual bool close() = 0;
    virtual bool ensureOpen() = 0;

    virtual void serial_status(int status) = 0;
    virtual void serial_error(QString s) = 0;
    virtual void serial_message(QString s) = 0;
    virtual void serial_timeout(QString s) = 0;
    virtual void serial_read(QByteArray& read) = 0;
    virtual void barcode_read(QString barcode) = 0;
};
