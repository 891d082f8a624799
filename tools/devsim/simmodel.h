#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

// One simulated device model. The bench owns the port and records every byte; a model only says
// what the device answers and what it sends on an operator's command. Calls arrive on the bench's
// own thread, one at a time.
class SimModel
{
public:
    virtual ~SimModel() = default;
    virtual QString name() const = 0;
    // Bytes from the POS, exactly as they arrived: a command may be split over calls or several
    // commands may share one. Returns what the device sends back at once.
    virtual QByteArray onReceived(const QByteArray& bytes) = 0;
    // An operator command such as "weight 1250"; false when the model does not know the verb.
    // `out` receives the bytes the device sends to the POS.
    virtual bool onCommand(const QString& verb, const QStringList& args, QByteArray* out, QString* error);
    // The same for a command whose bytes leave as separate bursts with a pause between them, as a
    // keyboard sends one key at a time; by default onCommand's bytes in one burst.
    virtual bool onCommandBursts(const QString& verb, const QStringList& args, QList<QByteArray>* bursts,
                                 QString* error);
    // A readable account of received bytes, for the operator's screen.
    virtual QString describe(const QByteArray& bytes) const;
    // One line per command the model adds to the bench's own.
    virtual QStringList help() const { return {}; }
};

// Records everything; optionally echoes it and answers fixed requests with fixed replies, which
// is how most status queries work ("reply 100401 12").
class GenericModel : public SimModel
{
public:
    QString name() const override { return QStringLiteral("generic"); }
    QByteArray onReceived(const QByteArray& bytes) override;
    bool onCommand(const QString& verb, const QStringList& args, QByteArray* out, QString* error) override;
    QStringList help() const override;

    void setEcho(bool on) { m_echo = on; }
    void addReply(const QByteArray& request, const QByteArray& reply);

private:
    bool m_echo = false;
    QList<QPair<QByteArray, QByteArray>> m_replies;
    // The end of what arrived before, so a request split across bursts is still recognised.
    QByteArray m_tail;
};

QStringList simModelNames();
std::unique_ptr<SimModel> createSimModel(const QString& name);
// "1B 40", "1b40" and "1B:40" all read as the same two bytes; false on anything else.
bool parseHex(const QString& text, QByteArray* bytes);
QString toHexText(const QByteArray& bytes);
