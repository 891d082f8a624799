/*
 * Declares the calls made on any customer display, whatever its model; BaseVfd implements each of
 * them, with the serial_* members as Qt signals, and a model changes only the ones it overrides.
 */
#pragma once

#include <QByteArray>
#include <QString>

// A two-line customer display; keyboards with a built-in display implement it too.
class IVfdDevice
{
public:
    // Virtual, so deleting a display through this interface runs the model's destructor.
    virtual ~IVfdDevice() = default;
    virtual void showWelcome() = 0;
    virtual void showItem(int first, QString name, QString quantity, QString unit, QString fifth,
                          QString amount, QString seventh) = 0;
    virtual void showTotal(int first, QString title, QString rate, QString label, QString amount,
                           QString sixth, QString seventh) = 0;
    virtual void showBye() = 0;
    virtual void showClosed() = 0;
    virtual void showSubtotalPrompt(int amount) = 0;
    virtual void showPaymentInProgress() = 0;
    virtual void showSubtotalAndBalance(int subtotal, int balance) = 0;
    virtual void showText(QString line1, QString line2) = 0;
    virtual void showPrompt(QString value, QString prompt) = 0;
    virtual void setMode(int a, int b) = 0;
    virtual void setEnabled(bool enabled) = 0;
    // Throws VkException when the new port cannot be opened or used.
    virtual void switchPort(QString address, bool hardwareFlow) = 0;

    // Pure here, but given bodies by Qt's meta-object compiler once BaseVfd declares them under
    // signals.
    virtual void serial_status(int status) = 0;
    virtual void serial_error(QString s) = 0;
    virtual void serial_message(QString s) = 0;
    virtual void serial_timeout(QString s) = 0;
    virtual void serial_read(QByteArray& read) = 0;
};
