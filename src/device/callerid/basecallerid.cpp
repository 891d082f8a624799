/*
 * Opens the caller-ID port when a unit is built, starts the unit on request, and turns each burst
 * of received bytes into incoming_call signals through the model's parser.
 */
#include "device/callerid/basecallerid.h"

#include "core/appsettings.h"
#include "core/qslog.h"
#include "core/vkexception.h"

#include <QCoreApplication>

BaseCallerId::BaseCallerId(Parser parser, const QString& port) : m_parser(std::move(parser))
{
    const QString address = port.isEmpty() ? AppSettings::getString(SettingKey::callerIDPort) : port;
    // A failed open is only logged. start reports it later as an exception if ensurePortOpen also
    // fails.
    if (!openPort(address, 3000, false))
        QLOG_DEBUG() << "Couldnt configure port " << address;
}

bool BaseCallerId::start()
{
    if (!ensurePortOpen())
        throw VkException(QCoreApplication::translate("CallerId", "Port açılamadı ") + portAddress());
    if (!initialize())
        throw VkException(QCoreApplication::translate("CallerId", "Cihaz başlatılamadı"));
    return true;
}

void BaseCallerId::readData(QByteArray& data)
{
    m_buffer += data;
    // The parser runs even while the unit is disabled. This takes complete records out of the
    // buffer, so they are dropped rather than reported after the unit is enabled again.
    const QList<CallerIdFormat::Call> calls = m_parser(m_buffer);
    if (!m_enabled)
        return;
    for (const CallerIdFormat::Call& call : calls) {
        QLOG_INFO() << "Incoming call on line" << call.line << call.phone;
        emit incoming_call(QDateTime::currentDateTime(), call.line, call.phone);
    }
}
