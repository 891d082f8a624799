/*
 * Base for caller-ID drivers. The parser passed at construction decides the wire format, and this
 * class holds the port, the enabled flag and the bytes still waiting for a record end. Subclasses
 * supply initialize, which start calls once the port is open.
 */
#pragma once

#include "device/basedevice.h"
#include "device/callerid/calleridformat.h"
#include "device/callerid/icalleriddevice.h"

#include <functional>

// What the caller-ID units share: the start sequence and cutting calls out of the received bytes.
class BaseCallerId : public BaseDevice, public ICallerIDDevice
{
    Q_OBJECT
public:
    using Parser = std::function<QList<CallerIdFormat::Call>(QByteArray&)>;
    // The parser is called on every read. It takes complete records out of the buffer it is given
    // and leaves unfinished ones in place.
    BaseCallerId(Parser parser, const QString& port);

    bool start() override;
    // While disabled, calls are still parsed out of the buffer but no signal is emitted.
    void setEnabled(bool enabled) override { m_enabled = enabled; }
    bool close() override { return closePort(); }

signals:
    void incoming_call(QDateTime when, int lineNo, QString phone) override;
    void serial_status(int status) override;
    void serial_error(QString s) override;
    void serial_message(QString s) override;
    void serial_timeout(QString s) override;
    void serial_read(QByteArray& read) override;

public slots:
    void readData(QByteArray& data) override;

protected:
    bool isEnabled() const { return m_enabled; }
    void clearBuffer() { m_buffer.clear(); }

private:
    Parser m_parser;
    bool m_enabled = true;
    // Holds the bytes of a record whose end has not arrived yet; the parser trims it on each read.
    QByteArray m_buffer;
};
