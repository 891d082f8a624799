/*
 * Simulates scales, a barcode scanner and caller ID units. Each is a SimModel that turns operator
 * commands into the bytes the device would send, and some of them also answer bytes from the POS.
 * A scale's weight, tare and stability are set by commands; reading() turns them into the family's
 * format, both for requests and after commands. The scanner only follows wake and sleep bytes. The
 * modem echoes and acknowledges AT commands and remembers whether caller ID is on, which decides
 * what a ring sends.
 */
#include "devsim/inputmodels.h"

#include <QDateTime>

namespace
{
// Accepts exactly one whole number from 0 to 999999 and stores it. Otherwise it writes the usage
// text and returns false. Callers still return true then, so the error counts as handled and the
// scale's state is left unchanged.
bool grams(const QStringList& args, int* value, QString* error, const char* usage)
{
    bool ok = false;
    *value = args.value(0).toInt(&ok);
    if (args.size() != 1 || !ok || *value < 0 || *value > 999999) {
        *error = QString::fromLatin1(usage);
        return false;
    }
    return true;
}

QByteArray kilos(int grams, int width)
{
    // Grams become kilograms with three decimals, padded on the left with spaces; longer values
    // are not cut. For example, 1250 grams at width 7 gives "  1.250".
    return QByteArray::number(grams / 1000.0, 'f', 3).rightJustified(width, ' ');
}
} // namespace

// ---- scales ----

QString ScaleModel::name() const
{
    switch (m_family) {
    case EcoLcd:
        return QStringLiteral("scale-ecolcd");
    case Cas:
        return QStringLiteral("scale-cas");
    case Toledo:
        return QStringLiteral("scale-toledo");
    }
    return QString();
}

QByteArray ScaleModel::reading() const
{
    // With only a tare set, the scale shows the tare negated.
    const int shown = m_tareOnly ? -m_tare : m_grams;
    switch (m_family) {
    case EcoLcd: {
        // A stable plain weight is one 7-wide number. Anything else is two lines, NET and TAR,
        // ending in a NUL byte. For example, tare 200 alone gives "ST,NET: 0.000kg\nST,TAR:
        // 0.200kg".
        if (!m_tareOnly && m_tare == 0 && m_stable)
            return kilos(shown, 7);
        // Each line: state, label, ": " (8 characters), then the value.
        const QByteArray state = m_stable ? "ST" : "US";
        return state + ",NET: " + QByteArray::number((m_tareOnly ? 0 : m_grams) / 1000.0, 'f', 3) + "kg\n" +
               state + ",TAR: " + QByteArray::number(m_tare / 1000.0, 'f', 3) + "kg" + QByteArray(1, '\0');
    }
    case Cas:
        // For example, a stable 1250 grams gives "S   1.250kg\r\n".
        return (m_stable ? "S" : "U") + kilos(shown, 8) + "kg\r\n";
    case Toledo: {
        // While the pan moves the scale answers with a status, not a weight.
        QByteArray value = QByteArray::number(shown / 1000.0, 'f', 3);
        // Non-negative values are padded with zeros to six characters, so 1250 grams gives
        // "01.250". A tare-only reading is negative and keeps its sign unpadded, as in "-0.200". A
        // '?' after STX marks an unstable pan.
        if (shown >= 0)
            value = value.rightJustified(6, '0');
        return QByteArray("\x02") + (m_stable ? QByteArray() : QByteArray("?")) + value + "\r";
    }
    }
    return QByteArray();
}

QByteArray ScaleModel::onReceived(const QByteArray& bytes)
{
    QByteArray answer;
    // EcoLcd answers each '$' and Toledo each 'W', so two requests in one burst give two readings.
    // The Cas scale ignores all input.
    const char request = m_family == EcoLcd ? '$' : m_family == Toledo ? 'W' : 0;
    if (!request)
        return answer;
    for (const char c : bytes) {
        if (c == request)
            answer += reading();
    }
    return answer;
}

bool ScaleModel::onCommand(const QString& verb, const QStringList& args, QByteArray* out, QString* error)
{
    int value = 0;
    if (verb == QLatin1String("weight") || verb == QLatin1String("unstable")) {
        if (!grams(args, &value, error, "usage: weight|unstable GRAMS"))
            return true;
        // A new weight clears any tare.
        m_grams = value;
        m_tare = 0;
        m_tareOnly = false;
        m_stable = verb == QLatin1String("weight");
    } else if (verb == QLatin1String("tare")) {
        if (!grams(args, &value, error, "usage: tare GRAMS"))
            return true;
        // The tare keeps m_grams but switches the reading to the negated tare until the next
        // weight or unstable command.
        m_tare = value;
        m_tareOnly = true;
        m_stable = true;
    } else {
        return false;
    }
    // The streaming scales tell every change at once; the Toledo waits to be asked.
    if (m_family != Toledo)
        *out = reading();
    return true;
}

QString ScaleModel::describe(const QByteArray& bytes) const
{
    // Every burst is marked as a request, whatever its bytes.
    return SimModel::describe(bytes) + QStringLiteral("  (request)");
}

QStringList ScaleModel::help() const
{
    return {QStringLiteral("weight GRAMS         a stable weight on the pan"),
            QStringLiteral("unstable GRAMS       a weight still settling (never taken)"),
            QStringLiteral("tare GRAMS           only a tare, no net weight")};
}

// ---- scanner ----

QByteArray ScannerModel::onReceived(const QByteArray& bytes)
{
    // 0x14 wakes the scanner and 0x12 puts it to sleep; the last one in a burst wins. The scanner
    // never answers.
    for (const char c : bytes) {
        if (c == 0x14)
            m_awake = true;
        else if (c == 0x12)
            m_awake = false;
    }
    return QByteArray();
}

bool ScannerModel::onCommand(const QString& verb, const QStringList& args, QByteArray* out, QString* error)
{
    if (verb != QLatin1String("scan") && verb != QLatin1String("scans") && verb != QLatin1String("half"))
        return false;
    // scan and half take exactly one code, and scans takes one or more.
    if (args.isEmpty() || (verb != QLatin1String("scans") && args.size() != 1)) {
        *error = QStringLiteral("usage: scan CODE | scans CODE CODE... | half CODE");
        return true;
    }
    // Codes go out as UTF-8. Each ends in CR except with half, so "scans 12 34" sends "12\r34\r"
    // in one burst.
    for (const QString& code : args) {
        out->append(code.toUtf8());
        if (verb != QLatin1String("half"))
            out->append('\r');
    }
    return true;
}

QString ScannerModel::describe(const QByteArray& bytes) const
{
    QString words;
    // Every byte gets a word; any byte other than wake or sleep shows as "?".
    for (const char c : bytes)
        words += c == 0x14   ? QStringLiteral(" WAKE")
                 : c == 0x12 ? QStringLiteral(" SLEEP")
                             : QStringLiteral(" ?");
    return SimModel::describe(bytes) + words;
}

QStringList ScannerModel::help() const
{
    return {QStringLiteral("scan CODE            one code and CR"),
            QStringLiteral("scans CODE CODE...   several codes in one burst"),
            QStringLiteral("half CODE            a code without its line end")};
}

// ---- caller ID ----

QString CallerIdModel::name() const
{
    return m_family == Modem ? QStringLiteral("callerid-modem") : QStringLiteral("callerid-hugin");
}

QByteArray CallerIdModel::onReceived(const QByteArray& bytes)
{
    // Only the modem reacts to input. Hugin units ignore it.
    if (m_family != Modem)
        return QByteArray();
    // The modem echoes what it is sent and answers each finished command.
    QByteArray answer = bytes;
    // Bytes build up in m_command across bursts until a CR. The echo comes first, then one answer
    // per finished line, so "atz\r" returns "atz\r\r\nOK\r\n".
    for (const char c : bytes) {
        if (c != '\r') {
            m_command += c;
            continue;
        }
        // Trimming drops whitespace such as an LF left from the previous line. An empty line fails
        // the AT check and gets ERROR.
        const QByteArray command = m_command.trimmed().toUpper();
        m_command.clear();
        if (!command.startsWith("AT")) {
            answer += "\r\nERROR\r\n";
            continue;
        }
        if (command == "ATZ")
            m_cidOn = false;
        else if (command == "AT+VCID=1")
            m_cidOn = true;
        answer += "\r\nOK\r\n";
    }
    return answer;
}

bool CallerIdModel::onCommand(const QString& verb, const QStringList& args, QByteArray* out, QString* error)
{
    if (verb != QLatin1String("ring"))
        return false;
    // Date and time are the local clock when the command runs.
    const QDateTime now = QDateTime::currentDateTime();
    if (m_family == Modem) {
        if (args.size() != 1) {
            *error = QStringLiteral("usage: ring NUMBER");
            return true;
        }
        *out = "\r\nRING\r\n";
        // Without AT+VCID=1 the modem rings but keeps the number to itself.
        if (m_cidOn)
            *out += "\r\nDATE = " + now.toString(QStringLiteral("MMdd")).toLatin1() +
                    "\r\nTIME = " + now.toString(QStringLiteral("hhmm")).toLatin1() +
                    "\r\nNMBR = " + args.at(0).toLatin1() + "\r\n\r\nRING\r\n";
        return true;
    }
    bool ok = false;
    const int line = args.value(0).toInt(&ok);
    // Hugin needs exactly two arguments, a line from 1 to 9 and the number. It sends "L", the
    // line, the day and time, and the number, ending in CR.
    if (args.size() != 2 || !ok || line < 1 || line > 9) {
        *error = QStringLiteral("usage: ring LINE NUMBER");
        return true;
    }
    *out = "L" + QByteArray::number(line) + " " + now.toString(QStringLiteral("dd/MM hh:mm")).toLatin1() +
           " " + args.at(1).toLatin1() + "\r";
    return true;
}

QStringList CallerIdModel::help() const
{
    if (m_family == Modem)
        return {QStringLiteral("ring NUMBER          a call (the number only after AT+VCID=1)")};
    return {QStringLiteral("ring LINE NUMBER     a call on line 1-9")};
}

QStringList inputModelNames()
{
    // These are the names createInputModel accepts, spelled the same way.
    return {QStringLiteral("scale-ecolcd"),   QStringLiteral("scale-cas"),
            QStringLiteral("scale-toledo"),   QStringLiteral("scanner-perkon"),
            QStringLiteral("callerid-modem"), QStringLiteral("callerid-hugin")};
}

std::unique_ptr<SimModel> createInputModel(const QString& name)
{
    // Names match exactly; any other name gives null.
    if (name == QLatin1String("scale-ecolcd"))
        return std::make_unique<ScaleModel>(ScaleModel::EcoLcd);
    if (name == QLatin1String("scale-cas"))
        return std::make_unique<ScaleModel>(ScaleModel::Cas);
    if (name == QLatin1String("scale-toledo"))
        return std::make_unique<ScaleModel>(ScaleModel::Toledo);
    if (name == QLatin1String("scanner-perkon"))
        return std::make_unique<ScannerModel>();
    if (name == QLatin1String("callerid-modem"))
        return std::make_unique<CallerIdModel>(CallerIdModel::Modem);
    if (name == QLatin1String("callerid-hugin"))
        return std::make_unique<CallerIdModel>(CallerIdModel::Hugin);
    return nullptr;
}
