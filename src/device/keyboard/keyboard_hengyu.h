#pragma once

#include "device/keyboard/serialkeyboard.h"

#include <QStringList>

// The Hengyu S60D: keys as decimal numbers in text, the display behind an ESC = n selection.
class KeyboardHengyu : public SerialKeyboard
{
    Q_OBJECT
public:
    explicit KeyboardHengyu(const QString& port = QString());
    static QStringList modelCodes() { return {QStringLiteral("KEYBOARD_HENGYU_S60D")}; }
    static QObject* create(const QString&, const QString& port) { return new KeyboardHengyu(port); }

    QByteArray textBytes(const QByteArray& line1, const QByteArray& line2) const override;
    QByteArray initBytes() const override;
    SerialKey parse(const QByteArray& burst) const override { return SerialKeys::parseHengyu(burst); }
};
