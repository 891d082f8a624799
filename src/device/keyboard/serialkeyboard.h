#pragma once

#include "device/basedevice.h"
#include "device/display/ivfddevice.h"
#include "device/keyboard/keyboardbase.h"
#include "device/keyboard/serialkeys.h"

// A keyboard on a serial line with the customer display built in: keys arrive as bursts on the
// port, display texts leave through it. The port stays open for the keys as long as the object
// lives, unlike a display of its own, which closes it after each text.
class SerialKeyboard : public BaseDevice, public KeyboardBase, public IVfdDevice
{
    Q_OBJECT
public:
    ~SerialKeyboard() override = default;

    void showWelcome() override;
    void showItem(int first, QString name, QString quantity, QString unit, QString fifth, QString amount,
                  QString seventh) override;
    void showTotal(int first, QString title, QString rate, QString label, QString amount, QString sixth,
                   QString seventh) override;
    void showBye() override;
    void showClosed() override;
    void showSubtotalPrompt(int amount) override;
    void showPaymentInProgress() override;
    void showSubtotalAndBalance(int subtotal, int balance) override;
    void showText(QString line1, QString line2) override;
    void showPrompt(QString value, QString prompt) override;
    void setMode(int a, int b) override;
    void setEnabled(bool enabled) override { m_enabled = enabled; }
    void switchPort(QString address, bool hardwareFlow) override;

    // The bytes that put two lines on this model's display; the lines are already laid out.
    virtual QByteArray textBytes(const QByteArray& line1, const QByteArray& line2) const = 0;
    virtual QByteArray initBytes() const = 0;
    virtual SerialKey parse(const QByteArray& burst) const = 0;

    // Centred in 20 columns after the Turkish letters are made plain, as the display's Latin-1.
    static QByteArray centred(const QString& text);
    // The second line of a total: these displays show the rate and two further figures.
    static QString totalLine2(const QString& rate, const QString& sixth, const QString& seventh);

signals:
    void serial_status(int status) override;
    void serial_error(QString s) override;
    void serial_message(QString s) override;
    void serial_timeout(QString s) override;
    void serial_read(QByteArray& read) override;

public slots:
    void readData(QByteArray& data) override;

protected:
    SerialKeyboard(KeyboardLayout layout, const QString& port);
    // The constructor of the model calls it, once the model's virtuals exist.
    void start();

private:
    QString m_address;
    bool m_enabled = true;
};
