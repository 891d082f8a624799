/*
 * A serial port over QSerialPort, with a process-wide table that stops two SerialPort objects from
 * holding one device at the same time. open only parses the address and stores the line settings;
 * ensureOpen claims the device in the table and then opens it, and close releases the claim.
 * writeAndWait and read block through Ports::waitUntil, and m_waiting keeps bytes that arrive
 * during those waits out of port_read so the waiting call gets them.
 */
#include "device/port/serialport.h"

#include "core/qslog.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QHash>
#include <QTimer>

namespace
{
// The device each open SerialPort holds, by the file it opens, so "ttyS3" and "/dev/ttyS3" meet.
QHash<QString, const SerialPort*>& owners()
{
    // A function-local static: one table shared by every SerialPort in the process, holding plain
    // pointers that release removes.
    static QHash<QString, const SerialPort*> held;
    return held;
}

// QSerialPort's own rule for a name without a path; QSerialPortInfo only knows listed ports, and
// pseudo-terminals are never listed.
QString ownerKey(const QString& portName)
{
    // Example: "ttyS3" becomes /dev/ttyS3, and a symlink resolves to its target, so two names for
    // one device share a key; a path that does not exist keeps its unresolved form.
    const QString location =
        portName.startsWith(QLatin1Char('/')) ? portName : QStringLiteral("/dev/") + portName;
    const QString canonical = QFileInfo(location).canonicalFilePath();
    return canonical.isEmpty() ? location : canonical;
}

bool parseFrame(const QString& text, SerialPort::Settings* s)
{
    const QString frame = text.trimmed().toUpper();
    // An empty frame keeps the Settings defaults, so "ttyS3|9600|" reads as 8N1.
    if (frame.isEmpty())
        return true;
    if (frame.size() != 3)
        return false;
    // digitValue is -1 for a letter, so "X8N" fails here. Example: "7e2" becomes 7 data bits, even
    // parity and two stop bits.
    const int data = frame.at(0).digitValue();
    if (data < 5 || data > 8)
        return false;
    static const QHash<QChar, QSerialPort::Parity> parities = {{QLatin1Char('N'), QSerialPort::NoParity},
                                                               {QLatin1Char('E'), QSerialPort::EvenParity},
                                                               {QLatin1Char('O'), QSerialPort::OddParity},
                                                               {QLatin1Char('M'), QSerialPort::MarkParity},
                                                               {QLatin1Char('S'), QSerialPort::SpaceParity}};
    const auto parity = parities.constFind(frame.at(1));
    if (parity == parities.constEnd())
        return false;
    const QChar stop = frame.at(2);
    if (stop != QLatin1Char('1') && stop != QLatin1Char('2'))
        return false;
    s->dataBits = QSerialPort::DataBits(data);
    s->parity = parity.value();
    s->stopBits = stop == QLatin1Char('2') ? QSerialPort::TwoStop : QSerialPort::OneStop;
    return true;
}
} // namespace

SerialPort::SerialPort(QObject* parent) : QObject(parent)
{
    connect(&m_port, &QSerialPort::readyRead, this, &SerialPort::onRead);
}

SerialPort::~SerialPort()
{
    close();
}

bool SerialPort::parseAddress(const QString& address, Settings* settings)
{
    const QStringList parts = address.split(QLatin1Char('|'));
    // More parts than name, baud and frame are refused, as is an empty name such as "|9600".
    if (parts.isEmpty() || parts.first().isEmpty() || parts.size() > 3)
        return false;
    Settings s;
    s.name = parts.first();
    if (parts.size() > 1) {
        bool ok = false;
        // An empty rate, as in "ttyS3||8N1", fails toInt and is refused, not defaulted.
        s.baud = parts.at(1).trimmed().toInt(&ok);
        // A rate of 0 or text would open a port that can never talk; refuse it here instead.
        if (!ok || s.baud <= 0)
            return false;
    }
    if (parts.size() > 2 && !parseFrame(parts.at(2), &s))
        return false;
    *settings = s;
    return true;
}

bool SerialPort::parseAddress(const QString& address, QString* name, qint32* baud)
{
    Settings s;
    if (!parseAddress(address, &s))
        return false;
    *name = s.name;
    *baud = s.baud;
    return true;
}

QString SerialPort::frameText(QSerialPort::DataBits dataBits, QSerialPort::Parity parity,
                              QSerialPort::StopBits stopBits)
{
    // Indexed by the enum's values NoParity 0, EvenParity 2, OddParity 3, SpaceParity 4 and
    // MarkParity 5; Data7, EvenParity and TwoStop give "7E2".
    const char* parities = "N?EOSM"; // by QSerialPort::Parity's values
    const int p = int(parity);
    return QStringLiteral("%1%2%3")
        .arg(int(dataBits))
        .arg(QLatin1Char(p >= 0 && p < 6 ? parities[p] : 'N'))
        .arg(stopBits == QSerialPort::TwoStop ? 2 : 1);
}

bool SerialPort::open(const QString& address, int timeoutMs, bool hardwareFlow)
{
    // Closing first gives up any claim on the previous device before the name changes, since the
    // owners' key is derived from the name.
    close();
    Settings s;
    if (!parseAddress(address, &s))
        return false;
    // The settings are stored on a closed port and take effect when ensureOpen opens it.
    m_port.setPortName(s.name);
    m_port.setBaudRate(s.baud, QSerialPort::AllDirections);
    m_port.setDataBits(s.dataBits);
    m_port.setParity(s.parity);
    m_port.setStopBits(s.stopBits);
    m_port.setFlowControl(hardwareFlow ? QSerialPort::HardwareControl : QSerialPort::NoFlowControl);
    m_timeout = timeoutMs;
    // m_address is stored only after the address parsed, so a refused address leaves the previous
    // one in place.
    m_address = address;
    return true;
}

bool SerialPort::isConfigured() const
{
    return !m_port.portName().isEmpty();
}

bool SerialPort::ensureOpen()
{
    if (m_port.portName().isEmpty())
        return false;
    // A device that vanished (cable pulled, adapter unplugged) leaves the port open but dead.
    if (m_port.isOpen() && m_port.error() == QSerialPort::ResourceError)
        close();
    if (m_port.isOpen())
        return true;
    // The device is claimed before it is opened; a failed open releases the claim so another port
    // may try.
    if (!claim())
        return false;
    m_port.clearError();
    if (m_port.open(QIODevice::ReadWrite))
        return true;
    release();
    const QString text = Ports::cantOpenText(m_port.portName(), m_port.errorString());
    QLOG_ERROR() << text;
    emit port_error(text);
    return false;
}

bool SerialPort::close()
{
    if (m_port.isOpen())
        m_port.close();
    release();
    return true;
}

bool SerialPort::claim()
{
    const QString key = ownerKey(m_port.portName());
    const SerialPort* owner = owners().value(key);
    // A second claim from the same instance succeeds, so only another SerialPort is refused.
    if (owner && owner != this) {
        // The message is translated under the SerialPort context and names the port as it was
        // configured.
        const QString text =
            QCoreApplication::translate("SerialPort", "%1 başka bir aygıt tarafından kullanılıyor")
                .arg(m_port.portName());
        QLOG_ERROR() << text;
        emit port_error(text);
        return false;
    }
    owners().insert(key, this);
    m_ownerKey = key;
    return true;
}

void SerialPort::release()
{
    if (m_ownerKey.isEmpty())
        return;
    // Only the entry that points to this instance is removed.
    if (owners().value(m_ownerKey) == this)
        owners().remove(m_ownerKey);
    m_ownerKey.clear();
}

bool SerialPort::writeBytes(const QByteArray& data, const QString& errorText)
{
    // A closed port gives -1, and a short count is a failure too.
    const qint64 n = m_port.isOpen() ? m_port.write(data) : -1;
    if (n == data.size())
        return true;
    emit port_error(errorText);
    return false;
}

bool SerialPort::write(const QByteArray& data, const QString& errorText)
{
    return writeBytes(data, errorText);
}

bool SerialPort::writeAndWait(const QByteArray& data, const QString& errorText)
{
    if (!writeBytes(data, errorText))
        return false;
    // Events keep flowing while the bytes leave, so the screen answers during a slow write.
    const auto gone = [this] {
        // The wait also ends on a write or resource error, since the buffer would then never
        // drain.
        return m_port.bytesToWrite() == 0 || !m_port.isOpen() || m_port.error() == QSerialPort::WriteError ||
               m_port.error() == QSerialPort::ResourceError;
    };
    const auto wake = [this](QEventLoop* loop) {
        connect(&m_port, &QSerialPort::bytesWritten, loop, &QEventLoop::quit);
        connect(&m_port, &QSerialPort::errorOccurred, loop, &QEventLoop::quit);
    };
    // An answer arriving meanwhile is kept for the read that usually follows a query; if none
    // follows, it is delivered as a burst once the events run again.
    m_waiting = true;
    const bool written = Ports::waitUntil(gone, m_timeout, m_interrupted, wake);
    m_waiting = false;
    if (m_port.bytesAvailable() > 0)
        QTimer::singleShot(0, this, &SerialPort::onRead);
    if (written && m_port.isOpen() && m_port.bytesToWrite() == 0)
        return true;
    // Bytes still queued would reach the device later, in the middle of the next command.
    m_port.clear(QSerialPort::Output);
    QLOG_ERROR() << "Serial write timed out on" << m_port.portName() << errorText << m_port.errorString();
    emit port_error(errorText);
    return false;
}

QByteArray SerialPort::read()
{
    if (!m_port.isOpen())
        return QByteArray();
    m_waiting = true;
    const bool ready = Ports::waitUntil(
        [this] { return m_port.bytesAvailable() > 0 || !m_port.isOpen(); }, m_timeout, m_interrupted,
        [this](QEventLoop* loop) { connect(&m_port, &QSerialPort::readyRead, loop, &QEventLoop::quit); });
    m_waiting = false;
    // A port that closed during the wait returns nothing, even if bytes had arrived.
    return ready && m_port.isOpen() ? m_port.readAll() : QByteArray();
}

void SerialPort::onRead()
{
    if (m_waiting)
        return;
    QByteArray data = m_port.readAll();
    if (!data.isEmpty())
        emit port_read(data);
}

void SerialPort::onDSRChanged(bool status)
{
    Q_UNUSED(status)
}
