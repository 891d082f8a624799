/*
 * Drives a serial keyboard that also carries the customer display. The model's constructor calls
 * start to open the port and send its init bytes, and readData turns each burst from the port into
 * a key event for the focused widget. Every show method ends in showText, which centres two lines
 * and sends the model's textBytes. Texts first go through ensurePortOpen, so a port that failed at
 * start is tried again at the next text, and setEnabled silences only the display, never the keys.
 */
#include "device/keyboard/serialkeyboard.h"

#include "device/display/vfdlayout.h"

#include "core/appsettings.h"
#include "core/qslog.h"
#include "core/vkexception.h"
#include "core/vkmoney.h"
#include "core/vktext.h"
#include "vkversion.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace
{
constexpr int lineWidth = 20;
constexpr int portTimeoutMs = 3000;
} // namespace

// The port comes from the argument, else the vfdPort setting, else a fixed default, so the object
// always holds some address.
SerialKeyboard::SerialKeyboard(KeyboardLayout layout, const QString& port) : KeyboardBase(std::move(layout))
{
    m_address = port;
    if (m_address.isEmpty())
        m_address = AppSettings::getString(SettingKey::vfdPort);
    if (m_address.isEmpty())
        m_address = QStringLiteral("SttyS3|9600");
}

void SerialKeyboard::start()
{
    // A keyboard that is not there must not hold up the till: the open fails, is logged, and the
    // next display text tries again.
    if (!openPort(m_address, portTimeoutMs, false) || !ensurePortOpen()) {
        QLOG_DEBUG() << "Couldnt configure port " << m_address;
        return;
    }
    send(initBytes(), QStringLiteral("INIT"));
}

void SerialKeyboard::readData(QByteArray& data)
{
    // Noise or a cut burst is logged in hex and dropped, so no empty event reaches a widget.
    const SerialKey key = parse(data);
    if (!key.valid) {
        QLOG_DEBUG() << "Keyboard burst ignored:" << data.toHex(' ');
        return;
    }
    QWidget* target = QApplication::focusWidget();
    // With no widget in focus the key is dropped, not queued.
    if (!target)
        return;
    auto* event = new QKeyEvent(QEvent::KeyPress, key.key, key.modifiers, key.text);
    // The parser's time stamp, not 0 as post gives, is what lets the screens' predicates take this
    // for a POS key.
    event->setTimestamp(ulong(key.timestamp));
    QCoreApplication::postEvent(target, event);
}

QByteArray SerialKeyboard::centred(const QString& text)
{
    return VfdLayout::centred(text, VfdLayout::Width, VfdLayout::Encoding::Plain);
}

QString SerialKeyboard::totalLine2(const QString& rate, const QString& sixth, const QString& seventh)
{
    // Rate and sixth are padded or cut to two columns and seventh right-aligned in eleven: rate
    // "18", sixth "1", seventh "12,50" give "18  %1   " then six blanks and "12,50", 20 columns in
    // all while seventh fits.
    return rate.leftJustified(2, QLatin1Char(' '), true) + QStringLiteral("  %") +
           sixth.leftJustified(2, QLatin1Char(' '), true) + QStringLiteral("  ") + seventh.rightJustified(11);
}

void SerialKeyboard::showText(QString line1, QString line2)
{
    // A disabled display or an unopenable port drops the text without throwing.
    if (!m_enabled || !ensurePortOpen())
        return;
    send(textBytes(centred(line1), centred(line2)), QStringLiteral("VFD"));
}

void SerialKeyboard::showWelcome()
{
    showText(AppSettings::getString(SettingKey::panelWelcomeMessage1),
             AppSettings::getString(SettingKey::panelWelcomeMessage2));
}

void SerialKeyboard::showBye()
{
    showText(AppSettings::getString(SettingKey::panelByeMessage1),
             AppSettings::getString(SettingKey::panelByeMessage2));
}

void SerialKeyboard::showClosed()
{
    showText(AppSettings::getString(SettingKey::panelClosedMessage1),
             AppSettings::getString(SettingKey::panelClosedMessage2));
}

void SerialKeyboard::showItem(int, QString name, QString quantity, QString unit, QString, QString amount,
                              QString)
{
    const VfdLayout::Lines lines = VfdLayout::item(name, quantity, unit, amount);
    showText(lines.line1, lines.line2);
}

void SerialKeyboard::showTotal(int, QString title, QString rate, QString, QString, QString sixth,
                               QString seventh)
{
    showText(title.leftJustified(lineWidth, QLatin1Char(' '), true), totalLine2(rate, sixth, seventh));
}

void SerialKeyboard::showPrompt(QString value, QString prompt)
{
    showText(value, prompt);
}

void SerialKeyboard::showSubtotalPrompt(int amount)
{
    // A 10-character label plus the amount padded to 9 makes 19 characters unless the amount is
    // longer.
    showPrompt(QStringLiteral("Aratoplam:") + VkPlatform::formatAmount(amount).rightJustified(9),
               QStringLiteral("Ürün/Hizmet Girişi"));
}

void SerialKeyboard::showSubtotalAndBalance(int subtotal, int balance)
{
    showText(QStringLiteral("Aratoplam:") + VkPlatform::formatAmount(subtotal).rightJustified(8),
             QStringLiteral("Bakiye   :") + VkPlatform::formatAmount(balance).rightJustified(8));
}

void SerialKeyboard::showPaymentInProgress()
{
    showText(QStringLiteral("Lütfen bekleyin"), QStringLiteral("Ödeme İşleniyor..."));
}

void SerialKeyboard::setMode(int, int)
{
    // These displays have no modes; the call only checks that the line is there.
    ensurePortOpen();
}

void SerialKeyboard::switchPort(QString address, bool hardwareFlow)
{
    // Failures throw rather than return, and m_address changes only after the new port opens.
    if (!openPort(address, portTimeoutMs, hardwareFlow))
        throw VkException(QCoreApplication::translate("SerialKeyboard", "Port geçişi yapılamadı ") + address);
    if (!ensurePortOpen())
        throw VkException(QCoreApplication::translate("SerialKeyboard", "Port açılamadı %1").arg(address));
    m_address = address;
    send(initBytes(), QStringLiteral("INIT"));
    // The greeting shows even while the display is disabled, and the flag is put back afterwards.
    const bool enabled = m_enabled;
    m_enabled = true;
    showText(QStringLiteral("Velkaro"), QStringLiteral(VK_VERSION));
    m_enabled = enabled;
}
