/*
 * Opens the drawer by writing one byte through the display's port. The port is reopened before
 * each opening and closed after it, and a failed open or write throws VkException with a
 * translated message.
 */
#include "device/drawer/cashdrawer_ibm_surepos500.h"

#include "core/appsettings.h"
#include "core/qslog.h"
#include "core/vkexception.h"

#include <QCoreApplication>

CashDrawerIbmSurePos500::CashDrawerIbmSurePos500(const QString& port)
{
    // An empty port falls back to the vfdPort setting, because the drawer shares the display's
    // line.
    const QString address = port.isEmpty() ? AppSettings::getString(SettingKey::vfdPort) : port;
    // A failed open here is only logged; open() later calls ensurePortOpen() again before sending.
    if (!openPort(address, 3000, false))
        QLOG_DEBUG() << "Couldnt configure port " << address;
}

bool CashDrawerIbmSurePos500::open()
{
    if (!ensurePortOpen())
        throw VkException(QCoreApplication::translate("CashDrawerIbmSurePos500", "Port açılamadı"));
    const bool sent = sendCode(0x07, QStringLiteral("DKA"));
    // The port is closed whether or not the write succeeded, and only then is a failure thrown.
    closePort();
    if (!sent)
        throw VkException(QCoreApplication::translate("CashDrawerIbmSurePos500", "Porta yazılamadı"));
    return true;
}

void CashDrawerIbmSurePos500::openWith(QString model, QString port)
{
    Q_UNUSED(model)
    Q_UNUSED(port)
    open();
}

void CashDrawerIbmSurePos500::readData(QByteArray& data)
{
    Q_UNUSED(data)
}
