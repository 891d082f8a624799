#pragma once

#include "device/keyboard/keyboardbase.h"

#include <QObject>

// A keyboard that types into the computer like a PC keyboard: no port, no start-up.
class WedgeKeyboard : public QObject, public KeyboardBase
{
    Q_OBJECT
public:
    explicit WedgeKeyboard(KeyboardLayout layout) : KeyboardBase(std::move(layout)) {}
};
