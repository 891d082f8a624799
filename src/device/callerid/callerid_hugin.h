#pragma once

#include "device/callerid/basecallerid.h"

#include <QStringList>

// Hugin caller-ID box: reports every call unasked, one record per line of the exchange.
class CallerIDHugin : public BaseCallerId
{
    Q_OBJECT
public:
    explicit CallerIDHugin(const QString& port = QString())
        : BaseCallerId(CallerIdFormat::takeHuginCalls, port)
    {
    }
    static QStringList modelCodes() { return {QStringLiteral("CALLERID_HUGIN")}; }
    static QObject* create(const QString&, const QString& port) { return new CallerIDHugin(port); }

    bool initialize() override
    {
        if (!isEnabled() || !ensurePortOpen())
            return false;
        clearBuffer();
        return true;
    }
};
