/*
 * Holds the defaults every model inherits, the generic request-and-reply model, the table from
 * names to models and the hex helpers for operator commands. GenericModel keeps the last bytes it
 * has seen, so a request split over bursts still matches.
 */
#include "devsim/simmodel.h"

#include "devsim/displaymodels.h"
#include "devsim/inputmodels.h"
#include "devsim/keyboardmodels.h"
#include "devsim/printermodels.h"

#include <QRegularExpression>

bool SimModel::onCommand(const QString& verb, const QStringList& args, QByteArray* out, QString* error)
{
    Q_UNUSED(verb)
    Q_UNUSED(args)
    Q_UNUSED(out)
    Q_UNUSED(error)
    return false;
}

bool SimModel::onCommandBursts(const QString& verb, const QStringList& args, QList<QByteArray>* bursts,
                               QString* error)
{
    QByteArray out;
    if (!onCommand(verb, args, &out, error))
        return false;
    // The burst is appended even when onCommand produced no bytes.
    bursts->append(out);
    return true;
}

QString SimModel::describe(const QByteArray& bytes) const
{
    QString printable;
    // Bytes below 0x20 and from 0x7f up show as dots, one character per byte.
    for (const char c : bytes)
        printable += (c >= 0x20 && c < 0x7f) ? QChar::fromLatin1(c) : QChar(QLatin1Char('.'));
    return toHexText(bytes) + QStringLiteral("  |") + printable + QLatin1Char('|');
}

QByteArray GenericModel::onReceived(const QByteArray& bytes)
{
    // Echoed bytes come before any replies.
    QByteArray answer = m_echo ? bytes : QByteArray();
    const QByteArray seen = m_tail + bytes;
    int longest = 0;
    for (const auto& r : m_replies) {
        // Only requests that end in the new bytes count, so an old one is not answered twice.
        for (int from = qMax(0, m_tail.size() - r.first.size() + 1); from <= seen.size() - r.first.size();
             ++from) {
            if (seen.mid(from, r.first.size()) == r.first)
                answer += r.second;
        }
        longest = qMax(longest, r.first.size());
    }
    // One byte fewer than the longest request can complete any split request but never holds a
    // whole one. With request 10 04 01, the tail is two bytes: bursts 10 04 then 01 are answered
    // once, and a further 01 is not answered again.
    m_tail = seen.right(qMax(0, longest - 1));
    return answer;
}

bool GenericModel::onCommand(const QString& verb, const QStringList& args, QByteArray* out, QString* error)
{
    Q_UNUSED(out)
    if (verb == QLatin1String("echo")) {
        // Any argument except "off", including none, turns echo on.
        m_echo = args.value(0) != QLatin1String("off");
        return true;
    }
    if (verb == QLatin1String("reply")) {
        QByteArray request, reply;
        // An empty request is refused because it would match at every position; an empty reply is
        // allowed.
        if (args.size() != 2 || !parseHex(args.at(0), &request) || request.isEmpty() ||
            !parseHex(args.at(1), &reply)) {
            *error = QStringLiteral("usage: reply REQUESTHEX REPLYHEX");
            // The verb is known, so this returns true and the usage goes out through error.
            return true;
        }
        addReply(request, reply);
        return true;
    }
    return false;
}

QStringList GenericModel::help() const
{
    return {QStringLiteral("echo on|off          send every received byte back"),
            QStringLiteral("reply REQHEX REPHEX  answer a request with fixed bytes")};
}

void GenericModel::addReply(const QByteArray& request, const QByteArray& reply)
{
    m_replies.append({request, reply});
}

QStringList simModelNames()
{
    QStringList names{QStringLiteral("generic"), QStringLiteral("thermal"), QStringLiteral("epson"),
                      QStringLiteral("ibm"), QStringLiteral("star")};
    names << displayModelNames();
    names << QStringLiteral("kbd-hengyu") << QStringLiteral("kbd-escort");
    names << inputModelNames();
    return names;
}

std::unique_ptr<SimModel> createSimModel(const QString& name)
{
    // "echo" is accepted here but not listed by simModelNames.
    if (name == QLatin1String("generic") || name == QLatin1String("echo"))
        return std::make_unique<GenericModel>();
    if (name == QLatin1String("thermal"))
        return std::make_unique<PrinterModel>(PrinterModel::Thermal);
    if (name == QLatin1String("epson"))
        return std::make_unique<PrinterModel>(PrinterModel::Epson);
    if (name == QLatin1String("ibm"))
        return std::make_unique<PrinterModel>(PrinterModel::Ibm);
    if (name == QLatin1String("star"))
        return std::make_unique<PrinterModel>(PrinterModel::Star);
    if (auto display = createDisplayModel(name))
        return display;
    // Every name with this prefix goes to the keyboard factory, so input models are tried only for
    // other names.
    if (name.startsWith(QLatin1String("kbd-")))
        return KeyboardSimModel::create(name);
    if (auto model = createInputModel(name))
        return model;
    return nullptr;
}

bool parseHex(const QString& text, QByteArray* bytes)
{
    QString digits = text;
    digits.remove(QRegularExpression(QStringLiteral("[\\s:]")));
    static const QRegularExpression hex(QStringLiteral("^([0-9A-Fa-f]{2})*$"));
    // Whitespace and colons are removed first, and only whole pairs of hex digits pass. Text with
    // no digits passes and gives an empty array. On failure, bytes is left untouched.
    if (!hex.match(digits).hasMatch())
        return false;
    *bytes = QByteArray::fromHex(digits.toLatin1());
    return true;
}

QString toHexText(const QByteArray& bytes)
{
    // Upper case with spaces between bytes, e.g. "1B 40".
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}
