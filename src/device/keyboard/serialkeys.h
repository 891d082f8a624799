#pragma once

#include <QByteArray>
#include <QString>
#include <Qt>

// One key press read from a serial keyboard: either a text (key code 0) or a key code (no text).
// The time stamp is what makes the screens take it for a POS key; the drivers' own synthetic
// events carry 0 instead.
struct SerialKey {
    bool valid = false;
    int key = 0;
    QString text;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    qint64 timestamp = 1;

    bool operator==(const SerialKey& o) const
    {
        return valid == o.valid && key == o.key && text == o.text && modifiers == o.modifiers &&
               timestamp == o.timestamp;
    }
    // "key 0x1000004", "text \"00\" +group", "none": for logs, tests and the fuzzer.
    QString describe() const;
};

// The bursts are outside input: anything may arrive, cut anywhere. Both parsers take one burst and
// give at most one key; a burst they cannot read gives an invalid key.
namespace SerialKeys
{
// The Escort sends one byte per key; only the last byte of a burst counts.
SerialKey parseEscort(const QByteArray& burst);
// The Hengyu sends decimal numbers separated by blanks; the last one is the key, the first may be a
// modifier (135 Alt, 67 group switch).
SerialKey parseHengyu(const QByteArray& burst);
// The key code the Escort's byte becomes when it stands for a function key: the byte read as a
// signed number, so these codes never collide with Qt's.
constexpr int escortCode(unsigned char byte)
{
    return byte >= 0x80 ? int(byte) - 256 : int(byte);
}
} // namespace SerialKeys
