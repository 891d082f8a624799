/*
 * Drives both glasses of the iPos keyboard through one port. writeTo prefixes each of its two line
 * sends with the target selector, and writeLines aims the inherited texts at the customer glass.
 * showOn gates a targeted text on beginText and endText, as BaseVfd::showText does. Bye messages
 * go to both glasses and prompts to the operator's, while the subtotal texts remember the due
 * amount so paymentLine can show it.
 */
#include "device/display/vfd_ipos_with_keyboard.h"

#include "core/appsettings.h"
#include "core/vkmoney.h"

#include <QCoreApplication>

VFDIPosWithKeyboard::VFDIPosWithKeyboard(const QString& port)
{
    // Hardware flow control is read from the settings here rather than passed in.
    start(port, AppSettings::getBool(SettingKey::hwFlowVFD));
}

bool VFDIPosWithKeyboard::initialise(bool forSwitch)
{
    Q_UNUSED(forSwitch)
    return sendCode(0x1B3D30, QStringLiteral("CONTROLSET")) &&
           sendCode(0x1B40, QStringLiteral("SETOVERWRITEMODE"));
}

bool VFDIPosWithKeyboard::writeTo(Target target, const QString& line1, const QString& line2)
{
    using namespace VfdLayout;
    const QByteArray select = QByteArray("\x1B\x3D") + char(target);
    return send(select + QByteArray("\x1F\x24\x01\x01") + centred(line1, Width, Encoding::Plain),
                QStringLiteral("LINE1")) &&
           send(select + QByteArray("\x1F\x24\x01\x02") + centred(line2, Width, Encoding::Plain),
                QStringLiteral("LINE2"));
}

bool VFDIPosWithKeyboard::writeLines(const QString& line1, const QString& line2)
{
    // So showWelcome, showItem and showTotal from BaseVfd reach the customer glass only.
    return writeTo(Customer, line1, line2);
}

void VFDIPosWithKeyboard::showOn(Target target, const QString& line1, const QString& line2)
{
    if (!beginText())
        return;
    writeTo(target, line1, line2);
    endText();
}

void VFDIPosWithKeyboard::showBye()
{
    showOn(Both, AppSettings::getString(SettingKey::panelByeMessage1),
           AppSettings::getString(SettingKey::panelByeMessage2));
}

void VFDIPosWithKeyboard::showPrompt(QString value, QString prompt)
{
    showOn(Operator, value, prompt);
}

void VFDIPosWithKeyboard::showSubtotalPrompt(int amount)
{
    const QString money = VkPlatform::formatAmount(amount, false, 2);
    // Kept so a later showPaymentInProgress shows this subtotal as the amount being paid.
    rememberDue(money);
    showPrompt(QCoreApplication::translate("VFDIPosWithKeyboard", "Aratoplam:") + money.rightJustified(9),
               QCoreApplication::translate("VFDIPosWithKeyboard", "Ürün/Hizmet Girişi"));
}

void VFDIPosWithKeyboard::showSubtotalAndBalance(int subtotal, int balance)
{
    const QString money = VkPlatform::formatAmount(subtotal, false, 2);
    rememberDue(money);
    const QString line1 =
        QCoreApplication::translate("VFDIPosWithKeyboard", "Aratoplam:") + money.rightJustified(8);
    const QString line2 = QCoreApplication::translate("VFDIPosWithKeyboard", "Bakiye   :") +
                          VkPlatform::formatAmount(balance, false, 2).rightJustified(8);
    // Two separate texts, each opening and closing the port: first the customer glass, then the
    // operator line.
    showText(line1, line2);
    showPrompt(line1, line2);
}

void VFDIPosWithKeyboard::showPaymentInProgress()
{
    const QString line1 = paymentLine();
    showText(line1, QCoreApplication::translate("VFDIPosWithKeyboard", "Ödeme İşleniyor..."));
    showPrompt(line1, QCoreApplication::translate("VFDIPosWithKeyboard", "Ödeme İşleniyor"));
}
