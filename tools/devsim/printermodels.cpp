/*
 * Wraps one printer dialect as a bench model. Received bytes collect in a pending buffer, and the
 * dialect's commandLength splits them into text bytes and commands, which apply acts on the shared
 * paper. Operator verbs change the sensors, and while automatic status is on each change sends the
 * dialect's status burst. One mutex guards the paper and the pending bytes.
 */
#include "devsim/printermodels.h"

#include "devsim/receiptpreview.h"

PrinterModel::PrinterModel(Family family) : m_dialect(createPrinterDialect(PrinterFamily(family)))
{
    // Only the slip sensor starts from the dialect; receipt paper and the cover take
    // PrinterPaper's defaults.
    m_paper.slipPaper = m_dialect->slipPresentAtStart();
}

QString PrinterModel::name() const
{
    return m_dialect->name();
}

QByteArray PrinterModel::onReceived(const QByteArray& bytes)
{
    QMutexLocker lock(&m_mutex);
    m_pending += bytes;
    QByteArray answer;
    int at = 0;
    // A command may be split over bursts: an incomplete one waits for the rest.
    while (at < m_pending.size()) {
        const int n = m_dialect->commandLength(m_pending, at);
        // An incomplete command stops the loop, and it stays pending with everything after it. If
        // a three-byte burst holds two text bytes and then a command's first byte, the two text
        // bytes join the line and one byte waits.
        if (n < 0)
            break;
        if (n == 0) {
            m_paper.line += m_pending.at(at++);
            continue;
        }
        m_dialect->apply(m_pending.mid(at, n), m_paper, &answer);
        at += n;
    }
    // Only consumed bytes are dropped, so the next call starts at the unfinished command.
    m_pending.remove(0, at);
    return answer;
}

bool PrinterModel::onCommand(const QString& verb, const QStringList& args, QByteArray* out, QString* error)
{
    QMutexLocker lock(&m_mutex);
    // Any argument except "off" or "out", including none, means present; "cover" opens only on
    // "open".
    const bool on = args.value(0) != QLatin1String("off") && args.value(0) != QLatin1String("out");
    if (verb == QLatin1String("paper")) {
        m_paper.receiptPaper = on;
    } else if (verb == QLatin1String("slip")) {
        m_paper.slipPaper = on;
    } else if (verb == QLatin1String("cover")) {
        m_paper.coverOpen = args.value(0) == QLatin1String("open");
    } else if (verb == QLatin1String("png")) {
        // printed() takes the same mutex, and QMutex is not recursive, so the lock is released
        // first.
        lock.unlock();
        if (args.isEmpty() || !renderReceipt(printed()).save(args.first()))
            *error = QStringLiteral("png: cannot write ") + args.value(0);
        else
            *error = QStringLiteral("written ") + args.first();
        return true;
    } else if (verb == QLatin1String("preview")) {
        lock.unlock();
        *error = preview().join(QLatin1Char('\n'));
        return true;
    } else {
        return false;
    }
    // Only the sensor verbs reach this point, so the new state is reported at once.
    if (m_paper.asb)
        *out = m_dialect->statusBurst(m_paper);
    return true;
}

QStringList PrinterModel::help() const
{
    return {QStringLiteral("paper in|out         receipt paper present or ended"),
            QStringLiteral("slip in|out          a slip inserted or taken out"),
            QStringLiteral("cover open|closed"),
            QStringLiteral("preview              what has been printed so far, as text"),
            QStringLiteral("png FILE             ... and as a picture of the paper")};
}

QString PrinterModel::describe(const QByteArray& bytes) const
{
    return SimModel::describe(bytes);
}

QVector<PrintedLine> PrinterModel::printed() const
{
    QMutexLocker lock(&m_mutex);
    return m_paper.printed;
}

QStringList PrinterModel::preview() const
{
    QStringList out;
    // printed() copies the lines under the lock, so the list is built without holding it.
    for (const PrintedLine& l : printed()) {
        switch (l.kind) {
        case PrintedLine::Text:
            out << l.text;
            break;
        case PrintedLine::Cut:
            out << QStringLiteral("--- cut ---");
            break;
        case PrintedLine::SlipEject:
            out << QStringLiteral("--- slip out ---");
            break;
        case PrintedLine::DrawerKick:
            out << QStringLiteral("[drawer ") + l.text + QLatin1Char(']');
            break;
        case PrintedLine::Qr:
            out << QStringLiteral("[qr] ") + l.text;
            break;
        case PrintedLine::Logo:
            out << QStringLiteral("[logo]");
            break;
        }
    }
    return out;
}

void PrinterModel::setPaper(bool receiptPresent, bool slipPresent)
{
    QMutexLocker lock(&m_mutex);
    m_paper.receiptPaper = receiptPresent;
    m_paper.slipPaper = slipPresent;
}

void PrinterModel::setCoverOpen(bool open)
{
    QMutexLocker lock(&m_mutex);
    m_paper.coverOpen = open;
}
