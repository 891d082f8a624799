/*
 * Starts a generic voice modem by sending three commands in turn and reads its calls with the
 * modem parser.
 */
#pragma once

#include "device/callerid/basecallerid.h"

#include <QStringList>

// A Hayes voice modem with caller ID switched on by AT+VCID=1.
class CallerIDModemGeneric : public BaseCallerId
{
    Q_OBJECT
public:
    explicit CallerIDModemGeneric(const QString& port = QString())
        : BaseCallerId(CallerIdFormat::takeModemCalls, port)
    {
    }
    static QStringList modelCodes() { return {QStringLiteral("CALLERID_MODEM_GENERIC")}; }
    static QObject* create(const QString&, const QString& port) { return new CallerIDModemGeneric(port); }

    bool initialize() override
    {
        if (!isEnabled() || !ensurePortOpen())
            return false;
        // The && chain stops at the first send that fails, so caller ID is switched on only after
        // the attention and reset commands went through. Each name is what a port failure reports.
        return send(QByteArrayLiteral("AT\r"), QStringLiteral("INIT")) &&
               send(QByteArrayLiteral("ATZ\r"), QStringLiteral("RESET")) &&
               send(QByteArrayLiteral("AT+VCID=1\r"), QStringLiteral("CIDINIT"));
    }
};
