#pragma once

#include <QByteArray>
#include <QString>

// Weights are grams; -1 means no reading.
class IScaleDevice
{
public:
    virtual ~IScaleDevice() = default;
    virtual bool readWeight(int* net, int* tare) = 0;
    // Throws VkException when the new port cannot be opened or gives no weight.
    virtual void switchPort(QString address) = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool start() = 0;
    virtual void stop() = 0;
    virtual bool isContinuous() = 0;

    virtual void scale_read(int net, int tare) = 0;
    virtual void serial_status(int status) = 0;
    virtual void serial_error(QString s) = 0;
    virtual void serial_message(QString s) = 0;
    virtual void serial_timeout(QString s) = 0;
    virtual void serial_read(QByteArray& read) = 0;
};
