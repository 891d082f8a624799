#pragma once

#include "device/keyboard/serialkeyboard.h"

#include <QStringList>

// The Escort keyboard: one byte per key, the display addressed by column and row.
class KeyboardEscort : public SerialKeyboard
{
    Q_OBJECT
public:
    explicit KeyboardEscort(const QString& port = QString());
    static QStringList modelCodes() { return {QStringLiteral("KEYBOARD_ESCORT")}; }
    static QObject* create(const QString&, const QString& port) { return new KeyboardEscort(port); }

    QByteArray textBytes(const QByteArray& line1, const QByteArray& line2) const override;
    QByteArray initBytes() const override;
    SerialKey parse(const QByteArray& burst) const override { return SerialKeys::parseEscort(burst); }
};
