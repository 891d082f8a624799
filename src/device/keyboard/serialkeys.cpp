/*
 * Turns one raw burst from an Escort or Hengyu keyboard into at most one SerialKey. textKey builds
 * keys posted as text with code 0, codeKey keys posted as a code. describe renders a key for logs,
 * adding the time stamp only when it is not the default 1.
 */
#include "device/keyboard/serialkeys.h"

#include <QList>

QString SerialKey::describe() const
{
    if (!valid)
        return QStringLiteral("none");
    QString s = text.isEmpty() ? QStringLiteral("key %1").arg(key) : QStringLiteral("text \"%1\"").arg(text);
    if (modifiers & Qt::AltModifier)
        s += QStringLiteral(" +alt");
    if (modifiers & Qt::GroupSwitchModifier)
        s += QStringLiteral(" +group");
    if (timestamp != 1)
        s += QStringLiteral(" @%1").arg(timestamp);
    return s;
}

namespace
{
SerialKey textKey(const char* text)
{
    SerialKey k;
    k.valid = true;
    k.text = QString::fromLatin1(text);
    return k;
}

SerialKey codeKey(int code, qint64 timestamp = 1)
{
    SerialKey k;
    k.valid = true;
    k.key = code;
    k.timestamp = timestamp;
    return k;
}
} // namespace

namespace SerialKeys
{

SerialKey parseEscort(const QByteArray& burst)
{
    // A NUL is line noise, not a key: it would become an event with neither key nor text.
    if (burst.isEmpty() || burst.back() == '\0')
        return SerialKey();
    // Only the last byte counts: a burst 0x41 0xC7 gives Return.
    const auto last = static_cast<unsigned char>(burst.back());
    switch (last) {
    case 0xCB:
        return textKey(",");
    case 0xC7:
        return codeKey(Qt::Key_Return);
    case 0xCC:
        return textKey("0");
    case 0xCA:
        return textKey("00");
    case 0xC8:
        return textKey("000");
    case 0xC3:
        return codeKey(Qt::Key_Backspace, -61);
    default:
        break;
    }
    // Bytes 0xCD to 0xD5 type the digits 1 to 9: 0xD0 gives '1' + 3, the text "4".
    if (last >= 0xCD && last <= 0xD5) {
        SerialKey k = textKey("1");
        k.text = QString(QChar('1' + (last - 0xCD)));
        return k;
    }
    // Any other byte becomes its signed value, 0xE0 giving -32.
    return codeKey(escortCode(last));
}

SerialKey parseHengyu(const QByteArray& burst)
{
    // A key is at most a few numbers; a longer burst is noise and is not worth splitting.
    if (burst.size() > 64)
        return SerialKey();
    QList<int> numbers;
    // simplified folds any run of blanks or line ends into one space, so " 67  48\r\n" splits into
    // 67 and 48.
    for (const QByteArray& word : burst.simplified().split(' ')) {
        if (word.isEmpty())
            continue;
        bool ok = false;
        const int n = word.toInt(&ok);
        // Key codes are bytes; anything else did not come from the keyboard.
        if (!ok || n < 0 || n > 255)
            return SerialKey();
        numbers.append(n);
    }
    if (numbers.isEmpty() || numbers.back() == 0)
        return SerialKey();
    const int last = numbers.back();
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    if (numbers.front() == 135)
        modifiers |= Qt::AltModifier;
    SerialKey k;
    // With several numbers the last is a raw code, so "135 13" gives code 13 with Alt, not Return;
    // only after 67 is 48 read as "00".
    if (numbers.size() > 1) {
        if (numbers.front() == 67) {
            modifiers |= Qt::GroupSwitchModifier;
            k = last == 48 ? textKey("00") : codeKey(last);
        } else {
            k = codeKey(last);
        }
    } else if (last == 110) {
        k = textKey(",");
    } else if (last == 13) {
        k = codeKey(Qt::Key_Return);
    } else if (last >= 48 && last <= 57) {
        k = textKey("0");
        k.text = QString(QChar(last));
    } else if (last == 115) {
        k = codeKey(Qt::Key_Backspace, 115);
    } else {
        k = codeKey(last);
    }
    k.modifiers = modifiers;
    return k;
}

} // namespace SerialKeys
