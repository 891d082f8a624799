#pragma once

#include "device/display/basevfd.h"

// The iPos keyboard's displays behind one port: ESC = picks the glass a text goes to, the
// customer's (1), the operator's prompt line (2) or both (0).
class VFDIPosWithKeyboard : public BaseVfd
{
    Q_OBJECT
public:
    explicit VFDIPosWithKeyboard(const QString& port = QString());
    static QStringList modelCodes() { return {QStringLiteral("VFD_IPOS_WITH_KEYBOARD")}; }
    static QObject* create(const QString&, const QString& port) { return new VFDIPosWithKeyboard(port); }

    void showBye() override;
    void showPrompt(QString value, QString prompt) override;
    void showSubtotalPrompt(int amount) override;
    void showSubtotalAndBalance(int subtotal, int balance) override;
    void showPaymentInProgress() override;

protected:
    bool initialise(bool forSwitch) override;
    bool writeLines(const QString& line1, const QString& line2) override;

private:
    enum Target : char { Both = '0', Customer = '1', Operator = '2' };
    void showOn(Target target, const QString& line1, const QString& line2);
    bool writeTo(Target target, const QString& line1, const QString& line2);
};
