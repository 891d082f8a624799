/*
 * Drives a serial barcode scanner. The constructor opens the given port, or the configured one
 * when none is given. wake and sleep each check that the port is open, then send a single byte.
 * readData gathers incoming bytes in m_buffer until BarcodeFormat::takeCodes finds complete codes,
 * and emits each as barcode_read. switchPort opens the new address, puts the scanner to sleep and
 * closes the port again.
 */
#include "device/scanner/barcode_perkon.h"

#include "core/appsettings.h"
#include "core/qslog.h"
#include "core/vkexception.h"
#include "device/scanner/barcodeformat.h"

#include <QCoreApplication>

BarcodePerkon::BarcodePerkon(const QString& port)
{
    const QString address = port.isEmpty() ? AppSettings::getString(SettingKey::barcodePort) : port;
    m_model = AppSettings::getString(SettingKey::barcodeModel);
    if (!openPort(address, 3000, false))
        QLOG_DEBUG() << "Couldnt configure port " << address;
}

bool BarcodePerkon::wake()
{
    return ensurePortOpen() && sendCode(0x14, QStringLiteral("WAKE"));
}

bool BarcodePerkon::sleep()
{
    return ensurePortOpen() && sendCode(0x12, QStringLiteral("SLEEP"));
}

void BarcodePerkon::switchPort(QString address)
{
    const bool opened = openPort(address, 3000, false);
    if (!port())
        throw VkException(QCoreApplication::translate("BarcodePerkon", "Port geçişi yapılamadı ") + address);
    if (!opened || !ensurePortOpen())
        throw VkException(QCoreApplication::translate("BarcodePerkon", "Port açılamadı ") + address);
    // After a successful switch the scanner is asleep and the port is closed.
    sendCode(0x12, QStringLiteral("SLEEP"));
    closePort();
}

void BarcodePerkon::readData(QByteArray& data)
{
    QLOG_DEBUG() << "Barkod Okutuldu. " << data.toHex();
    // A partly received code stays in m_buffer between calls, because takeCodes removes only the
    // records it completes.
    m_buffer += data;
    QLOG_DEBUG() << "Barkod Hafızaya alındı Son Hali . " << m_buffer;
    const QStringList codes = BarcodeFormat::takeCodes(m_buffer);
    if (m_buffer.isEmpty())
        QLOG_DEBUG() << "Barkod Hafızası temizlendi";
    for (const QString& code : codes) {
        QLOG_DEBUG() << "* * *Barcode isleniyor: " << code;
        emit barcode_read(code);
    }
}
