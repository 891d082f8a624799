/*
 * Runs every text through one path: showText asks beginText whether to go on (the enabled switch,
 * then reachable), hands the lines to the model's writeLines and closes the port in endText, so
 * the port is held only while a text is written. reachable adds a rest to ensurePortOpen: an open
 * that failed after SlowFailureMs or more starts m_resting, and until RestMs have passed, texts
 * are dropped without touching the port. start and switchPort both open a port by address and send
 * the model's initialise; start fails quietly while switchPort throws. Item and total texts are
 * laid out by VfdLayout, and showTotal keeps the amount for paymentLine.
 */
#include "device/display/basevfd.h"

#include "core/appsettings.h"
#include "core/qslog.h"
#include "core/vkexception.h"
#include "vkversion.h"

#include <QCoreApplication>

namespace
{
// A failed open quicker than this (a missing tty, a refused connection) is tried again at the next
// text; a slower one rests the display for RestMs.
constexpr int SlowFailureMs = 250;
constexpr int RestMs = 30000;
} // namespace

BaseVfd::BaseVfd(QObject* parent) : BaseDevice(parent) {}

bool BaseVfd::reachable()
{
    // Example: an open that failed after 2 s makes every text for the next 30 s return here at
    // once; the first text after that tries the port again.
    if (m_resting.isValid() && m_resting.elapsed() < RestMs)
        return false;
    m_resting.invalidate();
    QElapsedTimer attempt;
    attempt.start();
    if (ensurePortOpen())
        return true;
    // A fast failure (under 250 ms) starts no rest, so the next text tries again.
    if (attempt.elapsed() >= SlowFailureMs)
        m_resting.start();
    return false;
}

void BaseVfd::start(const QString& port, bool hardwareFlow)
{
    const QString address = port.isEmpty() ? AppSettings::getString(SettingKey::vfdPort) : port;
    QElapsedTimer attempt;
    attempt.start();
    const bool opened = openPort(address, 3000, hardwareFlow);
    // A serial port only opens at its first use: the start commands need it open now.
    if (!opened || !reachable()) {
        // When openPort succeeded but reachable failed, reachable has already decided about the
        // rest; only a slow openPort failure is rested here.
        if (!opened && attempt.elapsed() >= SlowFailureMs)
            m_resting.start();
        QLOG_DEBUG() << "Couldnt configure port " << address;
        return;
    }
    // The port is closed after the start commands, as it is after each text.
    initialise(false);
    closePort();
}

bool BaseVfd::beginText()
{
    if (!m_enabled)
        return false;
    if (!reachable()) {
        // m_dropping makes the warning and the recovery note each appear once per outage.
        if (!m_dropping)
            QLOG_WARN() << "Customer display" << portAddress() << "not reachable; texts are dropped";
        m_dropping = true;
        return false;
    }
    if (m_dropping)
        QLOG_INFO() << "Customer display" << portAddress() << "reachable again";
    m_dropping = false;
    return true;
}

void BaseVfd::endText()
{
    closePort();
}

void BaseVfd::showText(QString line1, QString line2)
{
    if (!beginText())
        return;
    writeLines(line1, line2);
    endText();
}

void BaseVfd::showWelcome()
{
    showText(AppSettings::getString(SettingKey::panelWelcomeMessage1),
             AppSettings::getString(SettingKey::panelWelcomeMessage2));
}

void BaseVfd::showBye()
{
    showText(AppSettings::getString(SettingKey::panelByeMessage1),
             AppSettings::getString(SettingKey::panelByeMessage2));
}

void BaseVfd::showClosed()
{
    showText(AppSettings::getString(SettingKey::panelClosedMessage1),
             AppSettings::getString(SettingKey::panelClosedMessage2));
}

void BaseVfd::showItem(int first, QString name, QString quantity, QString unit, QString fifth, QString amount,
                       QString seventh)
{
    Q_UNUSED(first)
    Q_UNUSED(fifth)
    Q_UNUSED(seventh)
    const VfdLayout::Lines lines = VfdLayout::item(name, quantity, unit, amount);
    showText(lines.line1, lines.line2);
}

void BaseVfd::showTotal(int first, QString title, QString rate, QString label, QString amount, QString sixth,
                        QString seventh)
{
    Q_UNUSED(first)
    Q_UNUSED(sixth)
    Q_UNUSED(seventh)
    rememberDue(amount);
    const VfdLayout::Lines lines = VfdLayout::total(title, rate, label, amount);
    showText(lines.line1, lines.line2);
}

QString BaseVfd::paymentLine() const
{
    const QString caption = QCoreApplication::translate("BaseVfd", "Tutar:");
    return caption + m_due.trimmed().rightJustified(VfdLayout::Width - caption.size());
}

void BaseVfd::showSubtotalPrompt(int amount)
{
    Q_UNUSED(amount)
}

void BaseVfd::showPaymentInProgress() {}

void BaseVfd::showSubtotalAndBalance(int subtotal, int balance)
{
    Q_UNUSED(subtotal)
    Q_UNUSED(balance)
}

void BaseVfd::showPrompt(QString value, QString prompt)
{
    Q_UNUSED(value)
    Q_UNUSED(prompt)
}

void BaseVfd::setMode(int a, int b)
{
    Q_UNUSED(a)
    Q_UNUSED(b)
    if (ensurePortOpen())
        closePort();
}

void BaseVfd::switchPort(QString address, bool hardwareFlow)
{
    // A rest left over from the old port must not keep the new one from being tried at once.
    m_resting.invalidate();
    if (!openPort(address, 3000, hardwareFlow))
        throw VkException(QCoreApplication::translate("BaseVfd", "Port geçişi yapılamadı ") + address);
    if (!ensurePortOpen() || !initialise(true)) {
        closePort();
        throw VkException(QCoreApplication::translate("BaseVfd", "Port açılamadı %1").arg(address));
    }
    // The banner shows even on a display switched off for the sale screen: the device page asks.
    const bool enabled = m_enabled;
    m_enabled = true;
    showText(QStringLiteral(VK_PROGRAM_NAME), QStringLiteral(VK_VERSION));
    m_enabled = enabled;
    closePort();
}

void BaseVfd::readData(QByteArray& data)
{
    Q_UNUSED(data)
}
