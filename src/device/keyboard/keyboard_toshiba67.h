#pragma once

#include "device/keyboard/wedgekeyboard.h"

#include <QStringList>

// The Toshiba 67-key keyboard: its letter keys carry the POS functions.
class KeyboardToshiba67Keys : public WedgeKeyboard
{
    Q_OBJECT
public:
    KeyboardToshiba67Keys();
    static QStringList modelCodes() { return {QStringLiteral("KEYBOARD_TOSHIBA_67")}; }
    static QObject* create(const QString&, const QString&) { return new KeyboardToshiba67Keys; }
};
