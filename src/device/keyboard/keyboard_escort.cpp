/*
 * Builds the Escort layout and the byte sequences for its built-in display; parse hands key bursts
 * to SerialKeys::parseEscort.
 */
#include "device/keyboard/keyboard_escort.h"

namespace
{
KeyboardLayout escortLayout()
{
    using K = KeyRole;
    using SerialKeys::escortCode;
    // Function keys arrive as their raw byte taken as a negative code; digits, comma and Return are
    // posted as the keys they are.
    KeyboardLayout l;
    // Zero and TripleZero have no key code. As KeyboardBase::is checks, they match only events
    // with key 0 whose text is "0" or "000".
    l.rules = {
        {K::Clear, escortCode(0xC2)},       {K::Minus, escortCode(0xC5)},
        {K::ShiftComma, escortCode(0xC4)},  {K::F4, escortCode(0xC0)},
        {K::Space, escortCode(0xC1)},       {K::Up, escortCode(0xB2)},
        {K::Backspace, escortCode(0xBC)},   {K::Escape, escortCode(0xBD)},
        {K::ShiftI, escortCode(0xB5)},      {K::Right, escortCode(0xB3)},
        {K::Delete, escortCode(0xBE)},      {K::PageDown, escortCode(0xB4)},
        {K::SCedilla, escortCode(0xB6)},    {K::Left, escortCode(0xB1)},
        {K::Plus, escortCode(0xC6)},        {K::Enter, Qt::Key_Return},
        {K::R, escortCode(0xB7)},           {K::ShiftR, escortCode(0xB8)},
        {K::S, escortCode(0xB9)},           {K::ShiftF7, escortCode(0xBA)},
        {K::Zero, 0, ShiftState::Any, "0"}, {K::TripleZero, 0, ShiftState::Any, "000"},
        {K::F5, escortCode(0xBB)},          {K::Extra, escortCode(0xBF)},
    };
    l.modelKeyCode = escortCode(0xC9);
    // Being non-zero, this makes functionKeyNumber return 3 for every key event on this model
    // instead of looking up functionKeys.
    l.everyKeyFunction = 3;
    return l;
}
} // namespace

KeyboardEscort::KeyboardEscort(const QString& port) : SerialKeyboard(escortLayout(), port)
{
    start();
}

QByteArray KeyboardEscort::initBytes() const
{
    return QByteArray::fromHex("1B40");
}

QByteArray KeyboardEscort::textBytes(const QByteArray& line1, const QByteArray& line2) const
{
    // Each line is placed by its own ESC l sequence, with bytes 01 01 and 01 02, and followed by
    // 0x18. The leading 1B40 is the same reset that initBytes sends.
    return QByteArray::fromHex("1B40") + QByteArray::fromHex("1B6C0101") + line1 + '\x18' +
           QByteArray::fromHex("1B6C0102") + line2 + '\x18';
}
