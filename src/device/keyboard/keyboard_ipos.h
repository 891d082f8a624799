#pragma once

#include "device/keyboard/wedgekeyboard.h"

#include <QStringList>

// The iPos S78B keyboard (its display is VFDIPosWithKeyboard, a driver of its own).
class KeyboardIPos : public WedgeKeyboard
{
    Q_OBJECT
public:
    KeyboardIPos();
    static QStringList modelCodes() { return {QStringLiteral("KEYBOARD_IPOS_S78B")}; }
    static QObject* create(const QString&, const QString&) { return new KeyboardIPos; }
};
