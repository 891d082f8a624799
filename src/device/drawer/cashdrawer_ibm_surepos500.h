#pragma once

#include "device/basedevice.h"
#include "device/drawer/icashdrawerdevice.h"

#include <QStringList>

// The drawer behind the SurePOS 500 display: it shares the display's port and opens on one byte.
class CashDrawerIbmSurePos500 : public BaseDevice, public ICashDrawerDevice
{
    Q_OBJECT
public:
    explicit CashDrawerIbmSurePos500(const QString& port = QString());
    static QStringList modelCodes() { return {QStringLiteral("CASHDRAWER_IBM_SUREPOS500")}; }
    static QObject* create(const QString&, const QString& port) { return new CashDrawerIbmSurePos500(port); }

    bool open() override;
    void openWith(QString model, QString port) override;

signals:
    void cashdrawer_status(int status) override;

public slots:
    void readData(QByteArray& data) override;
};
