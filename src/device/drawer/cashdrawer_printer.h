#pragma once

#include "device/drawer/icashdrawerdevice.h"

#include <QObject>
#include <QStringList>
#include <functional>

class IPrinterDevice;

// A drawer plugged into a receipt printer's kick connector.
class CashDrawerPrinter : public QObject, public ICashDrawerDevice
{
    Q_OBJECT
public:
    // Asked at each opening rather than kept, so the drawer follows the printer the terminal has
    // now; the printer stays its owner's.
    using PrinterSource = std::function<IPrinterDevice*()>;
    // Builds a throw-away printer for a test from the settings page's current choice.
    using PrinterMaker = std::function<IPrinterDevice*(const QString& model, const QString& port)>;

    CashDrawerPrinter(bool drawerB, PrinterSource source, PrinterMaker maker);
    static QStringList modelCodes();
    static QObject* create(const QString& model, const QString& port);

    bool open() override;
    void openWith(QString model, QString port) override;
    bool isDrawerB() const { return m_drawerB; }

signals:
    void cashdrawer_status(int status) override;

private:
    bool m_drawerB;
    PrinterSource m_source;
    PrinterMaker m_maker;
};
