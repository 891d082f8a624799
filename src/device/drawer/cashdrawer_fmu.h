#pragma once

#include "device/drawer/icashdrawerdevice.h"

#include <QObject>
#include <QStringList>

// A drawer wired to the fiscal memory unit, which opens it by itself after a receipt.
class CashDrawerFMU : public QObject, public ICashDrawerDevice
{
    Q_OBJECT
public:
    CashDrawerFMU() = default;
    static QStringList modelCodes() { return {QStringLiteral("CASHDRAWER_FMU")}; }
    static QObject* create(const QString&, const QString&) { return new CashDrawerFMU; }
    bool open() override { return true; }
    void openWith(QString model, QString port) override;

signals:
    void cashdrawer_status(int status) override;
};
