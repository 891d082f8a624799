#pragma once

#include "device/icashdrawerdevice.h"

#include <QObject>

// A drawer plugged into a receipt printer's kick connector.
class CashDrawerPrinter : public QObject, public ICashDrawerDevice
{
    Q_OBJECT
public:
    explicit CashDrawerPrinter(bool drawerB);
    bool open() override;
    void openWith(QString model, QString port) override;
    bool isDrawerB() const { return m_drawerB; }

signals:
    void cashdrawer_status(int status) override;

private:
    bool m_drawerB;
};
