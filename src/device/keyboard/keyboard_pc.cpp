/*
 * Builds the layout of a plain PC keyboard. POS functions sit on function, arrow and punctuation
 * keys, and every letter key is a legend typing its own letter. routes and labelKeys are not set
 * here.
 */
#include "device/keyboard/keyboard_pc.h"

namespace
{
KeyboardLayout pcLayout()
{
    using K = KeyRole;
    using S = ShiftState;
    KeyboardLayout l;
    // Up is F2, R is Down and S is Up. The F5 rule has no shift state, so Shift+F12 answers both
    // F5 and ShiftF5.
    l.rules = {
        {K::Minus, Qt::Key_Question},
        {K::ShiftComma, 0x130, S::Held}, // İ
        {K::F4, Qt::Key_Asterisk},
        {K::Space, Qt::Key_Space},
        {K::Up, Qt::Key_F2},
        {K::Backspace, Qt::Key_Backspace},
        {K::Escape, Qt::Key_Escape},
        {K::ShiftI, 0x130},
        {K::Right, Qt::Key_Right, S::NotHeld},
        {K::ShiftSix, Qt::Key_Right, S::Held},
        {K::Delete, Qt::Key_F1},
        {K::PageDown, Qt::Key_F3},
        {K::SCedilla, Qt::Key_F4},
        {K::Left, Qt::Key_Left},
        {K::Plus, Qt::Key_F5},
        {K::Enter, Qt::Key_Return},
        {K::R, Qt::Key_Down},
        {K::ShiftR, Qt::Key_R, S::Held},
        {K::S, Qt::Key_Up},
        {K::ShiftF7, Qt::Key_F11, S::Held},
        {K::ShiftF5, Qt::Key_F12, S::Held},
        {K::Zero, Qt::Key_0},
        {K::TripleZero, Qt::Key_Ccedilla},
        {K::F5, Qt::Key_F12},
    };
    // A Turkish Q keyboard: the letter keys type their own (upper-case) letter with or without Shift.
    const char16_t letters[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Qt key codes for A to Z equal the upper-case letters' codes, so each character also serves
    // as its key. The Turkish letters below are handled the same way.
    for (const char16_t* c = letters; *c; ++c)
        l.legends.push_back({int(*c), *c, *c});
    for (const char16_t c : {u'Ç', u'Ğ', u'İ', u'Ö', u'Ş', u'Ü'})
        l.legends.push_back({int(c), c, c});
    l.legends.push_back({Qt::Key_Period, u'.', u':', false});
    l.legends.push_back({Qt::Key_Comma, u',', u';', false});
    l.legends.push_back({Qt::Key_Asterisk, u'*', u'*', false});
    l.legends.push_back({Qt::Key_Slash, u'/', u'/', false});
    l.legends.push_back({Qt::Key_Minus, u'-', u'_', false});
    // F1 to F12 give function numbers 1 to 12, and with Shift 13 to 24.
    for (int f = 0; f < 12; ++f)
        l.functionKeys.push_back(Qt::Key_F1 + f);
    // F6 is also function key 6 in the list above.
    l.modelKeyCode = Qt::Key_F6;
    return l;
}
} // namespace

KeyboardPC::KeyboardPC() : WedgeKeyboard(pcLayout()) {}
