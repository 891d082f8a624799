#pragma once

#include "device/icashdrawerdevice.h"

#include <QObject>

// A drawer wired to the fiscal memory unit, which opens it by itself after a receipt.
class CashDrawerFMU : public QObject, public ICashDrawerDevice
{
    Q_OBJECT
public:
    CashDrawerFMU() = default;
    bool open() override { return true; }
    void openWith(QString model, QString port) override;

signals:
    void cashdrawer_status(int status) override;
};
