/*
 * Declares the scanner device, which joins BaseDevice's serial port handling to the IBarcodeDevice
 * interface. The interface's port methods forward to BaseDevice. modelCodes returns the one model
 * code it answers to. create ignores its first argument and builds an instance on the given port.
 */
#pragma once

#include "device/basedevice.h"
#include "device/scanner/ibarcodedevice.h"

#include <QStringList>

// Perkon PS4200: sends each code followed by CR; it wakes and sleeps on one byte.
class BarcodePerkon : public BaseDevice, public IBarcodeDevice
{
    Q_OBJECT
public:
    explicit BarcodePerkon(const QString& port = QString());
    static QStringList modelCodes() { return {QStringLiteral("PERKON_PS4200")}; }
    static QObject* create(const QString&, const QString& port) { return new BarcodePerkon(port); }

    bool wake() override;
    bool sleep() override;
    QString portAddress() const override { return BaseDevice::portAddress(); }
    void switchPort(QString address) override;
    bool close() override { return closePort(); }
    bool ensureOpen() override { return ensurePortOpen(); }

signals:
    void serial_status(int status) override;
    void serial_error(QString s) override;
    void serial_message(QString s) override;
    void serial_timeout(QString s) override;
    void serial_read(QByteArray& read) override;
    void barcode_read(QString barcode) override;

public slots:
    void readData(QByteArray& data) override;

private:
    QString m_model;
    // Bytes received but not yet ended by a CR or LF; readData appends to it and takeCodes empties
    // it.
    QByteArray m_buffer;
};
