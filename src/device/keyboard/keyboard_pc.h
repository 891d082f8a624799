#pragma once

#include "device/keyboard/wedgekeyboard.h"

#include <QStringList>

// A plain PC keyboard: it types into the widgets by itself, so it routes nothing. It answers every
// keyboard model code the factory does not know, the empty one too.
class KeyboardPC : public WedgeKeyboard
{
    Q_OBJECT
public:
    KeyboardPC();
    static QStringList modelCodes() { return {QString()}; }
    static QObject* create(const QString&, const QString&) { return new KeyboardPC; }
};
