/*
 * The iPos keyboard arrives as ordinary Qt key events. Its layout maps Qt keys to POS functions,
 * puts two letters on each letter key and switches on routing and label shortcuts.
 */
#include "device/keyboard/keyboard_ipos.h"

namespace
{
KeyboardLayout iposLayout()
{
    using K = KeyRole;
    using S = ShiftState;
    KeyboardLayout l;
    // F11, F12 and F10 count only without Shift. Shift+F11 is the routing toggle in
    // KeyboardBase::gate, and ShiftR needs Shift+R.
    l.rules = {
        {K::Minus, Qt::Key_Minus},
        {K::ShiftComma, Qt::Key_F3},
        {K::F4, Qt::Key_F4},
        {K::Space, Qt::Key_Space},
        {K::Up, Qt::Key_Up},
        {K::Backspace, Qt::Key_Backspace},
        {K::Escape, Qt::Key_Escape},
        {K::ShiftI, Qt::Key_Home},
        {K::Right, Qt::Key_Tab},
        {K::ShiftSix, Qt::Key_Right},
        {K::Delete, Qt::Key_Delete},
        {K::PageDown, Qt::Key_PageDown},
        {K::SCedilla, Qt::Key_PageUp},
        {K::Left, Qt::Key_Left},
        {K::Plus, Qt::Key_Plus},
        {K::Enter, Qt::Key_Return},
        {K::R, Qt::Key_F1},
        {K::ShiftR, Qt::Key_R, S::Held},
        {K::S, Qt::Key_F2},
        {K::ShiftF7, Qt::Key_F11, S::NotHeld},
        {K::ShiftF5, Qt::Key_F12, S::NotHeld},
        {K::Zero, Qt::Key_0},
        {K::TripleZero, Qt::Key_Ccedilla},
        {K::F5, Qt::Key_F10, S::NotHeld},
    };
    // The letters in alphabetical order, two to a key, as the keycaps are printed.
    l.legends = {
        {Qt::Key_A, u'A', u'B'},
        {Qt::Key_B, u'C', u'Ç'},
        {Qt::Key_C, u'D', u'E'},
        {Qt::Key_D, u'F', u'G'},
        {Qt::Key_E, u'Ğ', u'H'},
        {Qt::Key_F, u'I', u'İ'},
        {Qt::Key_G, u'J', u'K'},
        {Qt::Key_H, u'L', u'M'},
        {Qt::Key_I, u'N', u'O'},
        {Qt::Key_J, u'Ö', u'P'},
        {Qt::Key_K, u'R', u'S'},
        {Qt::Key_L, u'Ş', u'T'},
        {Qt::Key_M, u'U', u'Ü'},
        {Qt::Key_N, u'V', u'Y'},
        {Qt::Key_O, u'Z', u'W'},
        {Qt::Key_P, u'Q', u'X'},
        {Qt::Key_Period, u'.', u':', false},
        {Qt::Key_Asterisk, u'*', u'/', false},
        {Qt::Key_Comma, u',', u',', false},
    };
    // F5 to F9 are function keys 1 to 5 and, with Shift, 6 to 10.
    l.functionKeys = {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9};
    l.modelKeyCode = Qt::Key_End;
    // With routes set, KeyboardBase redirects keys into widgets once Shift+F11 has switched
    // routing on.
    l.routes = true;
    // There are 16 letter legends, so labelKey numbers run 1 to 16 plain and 17 to 32 shifted.
    // Example: Key_K is 11 and, shifted, 27, the last one configurable.
    l.labelKeys = true;
    return l;
}
} // namespace

KeyboardIPos::KeyboardIPos() : WedgeKeyboard(iposLayout()) {}
