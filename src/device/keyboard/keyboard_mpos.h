#pragma once

#include "device/keyboard/wedgekeyboard.h"

#include <QStringList>

// The mPos programmable keyboards; the 16A swaps the 0 and 000 keys of the 15A.
class KeyboardMPos : public WedgeKeyboard
{
    Q_OBJECT
public:
    explicit KeyboardMPos(bool variant16A);
    static QStringList modelCodes()
    {
        return {QStringLiteral("KEYBOARD_MPOS_15A"), QStringLiteral("KEYBOARD_MPOS_16A")};
    }
    static QObject* create(const QString& model, const QString&)
    {
        return new KeyboardMPos(model == QLatin1String("KEYBOARD_MPOS_16A"));
    }
    bool isVariant16A() const { return m_variant; }

private:
    bool m_variant;
};
