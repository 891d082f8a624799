#pragma once

#include "devsim/simmodel.h"

#include <QMutex>

// The serial POS keyboards with a built-in two-line display: "kbd-hengyu" sends each key as decimal
// numbers in text, "kbd-escort" as one byte. Operator commands press keys ("key ENTER",
// "keys 1 2 3"); the display bytes the POS sends are decoded into the two lines ("show").
class KeyboardSimModel : public SimModel
{
public:
    enum Family { Hengyu, Escort };
    explicit KeyboardSimModel(Family family);
    static std::unique_ptr<SimModel> create(const QString& name);

    QString name() const override;
    QByteArray onReceived(const QByteArray& bytes) override;
    bool onCommand(const QString& verb, const QStringList& args, QByteArray* out, QString* error) override;
    bool onCommandBursts(const QString& verb, const QStringList& args, QList<QByteArray>* bursts,
                         QString* error) override;
    QString describe(const QByteArray& bytes) const override;
    QStringList help() const override;

    // The bytes one key sends; empty for a key this keyboard does not have.
    QByteArray keyBytes(const QString& key) const;
    // The two display lines as they stand, each 20 characters. Thread-safe.
    QStringList lines() const;

private:
    // The display as the bytes so far left it.
    struct Screen {
        Family family = Hengyu;
        QByteArray pending; // an escape sequence cut off at the end of a burst
        QByteArray rows[2];
        int row = 0;
        int column = 0;
        int target = 0; // Hengyu: the device that ESC = n selected; text counts only for the display
        void apply(const QByteArray& bytes);
        void put(char c);
        void clear();
        bool forDisplay() const { return family == Escort || target == 2; }
    };

    Family m_family;
    mutable QMutex m_mutex;
    Screen m_screen;
};
