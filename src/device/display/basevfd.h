#pragma once

#include "device/basedevice.h"
#include "device/display/ivfddevice.h"
#include "device/display/vfdlayout.h"

#include <QElapsedTimer>
#include <QStringList>

// What every customer display does alike: the panels from the settings, the item and total layouts,
// the enabled switch, the port opened only for each text, and the port switch of the device page. A
// model says how it starts (`initialise`) and how two lines reach its glass (`writeLines`).
class BaseVfd : public BaseDevice, public IVfdDevice
{
    Q_OBJECT
public:
    explicit BaseVfd(QObject* parent = nullptr);

    void showWelcome() override;
    void showItem(int first, QString name, QString quantity, QString unit, QString fifth, QString amount,
                  QString seventh) override;
    void showTotal(int first, QString title, QString rate, QString label, QString amount, QString sixth,
                   QString seventh) override;
    void showBye() override;
    void showClosed() override;
    // Only the displays built into a keyboard or an operator panel have a prompt line.
    void showSubtotalPrompt(int amount) override;
    void showPaymentInProgress() override;
    void showSubtotalAndBalance(int subtotal, int balance) override;
    void showText(QString line1, QString line2) override;
    void showPrompt(QString value, QString prompt) override;
    // The connection check of the device page: open and close the port.
    void setMode(int a, int b) override;
    void setEnabled(bool enabled) override { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    void switchPort(QString address, bool hardwareFlow) override;

    // The first line while a payment is processed: the amount last shown as due, so the customer
    // sees what is being paid.
    QString paymentLine() const;

signals:
    void serial_status(int status) override;
    void serial_error(QString s) override;
    void serial_message(QString s) override;
    void serial_timeout(QString s) override;
    void serial_read(QByteArray& read) override;

public slots:
    void readData(QByteArray& data) override;

protected:
    // Opens `port` (`vfdPort` when empty) and, when it opened, starts the display; for the
    // constructors of the models, where `initialise` can be called.
    void start(const QString& port, bool hardwareFlow = false);
    // The model's start commands; also sent before the banner of a port switch.
    virtual bool initialise(bool forSwitch) = 0;
    // Sends two lines to a display whose port is open; the caller closes the port.
    virtual bool writeLines(const QString& line1, const QString& line2) = 0;
    // Gates a text on the enabled switch and a usable port; a text for an unusable port is dropped
    // with one log line per outage, never an error for the sale screen.
    bool beginText();
    void endText();
    // ensurePortOpen, except that after a failure that took long (a host that does not answer) the
    // port is left alone for a while: the sale screen must not wait a connect time-out per line.
    bool reachable();
    void rememberDue(const QString& amount) { m_due = amount; }

private:
    bool m_enabled = true;
    bool m_dropping = false;
    QElapsedTimer m_resting;
    QString m_due;
};
