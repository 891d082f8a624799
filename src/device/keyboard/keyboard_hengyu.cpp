/*
 * Holds the Hengyu layout and display bytes. The rule keys are the keycap characters the keyboard
 * sends, decoded by SerialKeys::parseHengyu. No legends or routes are set here.
 */
#include "device/keyboard/keyboard_hengyu.h"

namespace
{
KeyboardLayout hengyuLayout()
{
    using K = KeyRole;
    using S = ShiftState;
    // The keyboard sends the character codes of its keycaps; the digits arrive as text.
    KeyboardLayout l;
    // ShiftF7, Zero and TripleZero all use key '0'. KeyboardBase::is tests the key before the
    // text, so an event with key '0' answers all three. Escape is NotHeld, so Shift+s is not
    // Escape.
    l.rules = {
        {K::Minus, 'w'},
        {K::ShiftComma, 'r'},
        {K::F4, 't'},
        {K::Space, 'q'},
        {K::Up, 'v'},
        {K::Backspace, 0x1C},
        {K::Escape, 's', S::NotHeld},
        {K::ShiftI, 'D'},
        {K::Right, 'y'},
        {K::ShiftSix, '{'},
        {K::Delete, 'B'},
        {K::PageDown, 'O'},
        {K::SCedilla, 'P'},
        {K::Left, 'u'},
        {K::Plus, 'k'},
        {K::Enter, Qt::Key_Return},
        {K::R, '('},
        {K::ShiftR, 'R'},
        {K::S, 'S'},
        {K::ShiftF7, '0', S::Any, "0"},
        {K::ShiftF5, 'j'},
        {K::Zero, '0', S::Any, "0"},
        {K::TripleZero, '0', S::Any, "0"},
    };
    l.modelKeyCode = 'm';
    return l;
}
} // namespace

KeyboardHengyu::KeyboardHengyu(const QString& port) : SerialKeyboard(hengyuLayout(), port)
{
    start();
}

QByteArray KeyboardHengyu::initBytes() const
{
    // Select the display, clear it.
    return QByteArray::fromHex("1B3D020C");
}

QByteArray KeyboardHengyu::textBytes(const QByteArray& line1, const QByteArray& line2) const
{
    return QByteArray::fromHex("1B3D020B") + line1 + QByteArray::fromHex("0B0A18") + line2;
}
