/*
 * Builds the layout of both mPos keyboards, which send ordinary Qt key events. Only the Zero and
 * TripleZero rules depend on the variant.
 */
#include "device/keyboard/keyboard_mpos.h"

namespace
{
KeyboardLayout mposLayout(bool variant16A)
{
    using K = KeyRole;
    using S = ShiftState;
    KeyboardLayout l;
    // R and S have no shift state, so they also match the shifted key. The route methods therefore
    // test ShiftR and Shift before plain R and S. F5 alone is F5, and Shift+F5 is ShiftF5.
    l.rules = {
        {K::Minus, Qt::Key_Minus},
        {K::ShiftComma, Qt::Key_Comma, S::Held},
        {K::F4, Qt::Key_F4},
        {K::Space, Qt::Key_Space},
        {K::Up, Qt::Key_Up},
        {K::Backspace, Qt::Key_Backspace},
        {K::Escape, Qt::Key_Escape, S::NotHeld},
        {K::ShiftI, 0x130, S::Held}, // İ
        {K::Right, Qt::Key_Right, S::NotHeld},
        {K::ShiftSix, Qt::Key_6, S::Held},
        {K::Delete, Qt::Key_Delete},
        {K::PageDown, Qt::Key_PageDown},
        {K::SCedilla, 0x15E}, // Ş
        {K::Left, Qt::Key_Left},
        {K::Plus, Qt::Key_Plus},
        {K::Enter, Qt::Key_Return},
        {K::R, Qt::Key_R},
        {K::ShiftR, Qt::Key_R, S::Held},
        {K::S, Qt::Key_S},
        {K::ShiftF7, Qt::Key_F7, S::Held},
        {K::ShiftF5, Qt::Key_F5, S::Held},
        {K::Zero, variant16A ? Qt::Key_Ccedilla : Qt::Key_0},
        {K::TripleZero, variant16A ? Qt::Key_0 : Qt::Key_Ccedilla},
        {K::F5, Qt::Key_F5, S::NotHeld},
    };
    // H is followed by J, and there are 16 letter legends. Example: Key_D is the fourth, so plain
    // gives labelKey4 and Shift gives 4 + 16 = labelKey20.
    l.legends = {
        {Qt::Key_A, u'A', u'D'},
        {Qt::Key_B, u'B', u'E'},
        {Qt::Key_C, u'C', u'F'},
        {Qt::Key_D, u'Ç', u'G'},
        {Qt::Key_E, u'Ğ', u'J'},
        {Qt::Key_F, u'H', u'K'},
        {Qt::Key_G, u'I', u'L'},
        {Qt::Key_H, u'İ', u'M'},
        {Qt::Key_J, u'N', u'Q'},
        {Qt::Key_K, u'O', u'R'},
        {Qt::Key_L, u'Ö', u'S'},
        {Qt::Key_M, u'P', u'Ş'},
        {Qt::Key_N, u'T', u'W'},
        {Qt::Key_O, u'U', u'X'},
        {Qt::Key_P, u'Ü', u'Y'},
        {Qt::Key_Q, u'V', u'Z'},
        {Qt::Key_Period, u'.', u':', false},
        {Qt::Key_Asterisk, u'*', u'/', false},
        {Qt::Key_Comma, u',', u',', false},
    };
    // The list order gives the numbers: F9 is 1, F10 is 2, F5 is 6, and with Shift F9 is 7.
    l.functionKeys = {Qt::Key_F9, Qt::Key_F10, Qt::Key_F8, Qt::Key_F7, Qt::Key_F6, Qt::Key_F5};
    l.modelKeyCode = Qt::Key_Odiaeresis; // Ö
    l.routes = true;
    l.labelKeys = true;
    return l;
}
} // namespace

// m_variant keeps the choice only for isVariant16A; the layout already holds its effect.
KeyboardMPos::KeyboardMPos(bool variant16A) : WedgeKeyboard(mposLayout(variant16A)), m_variant(variant16A) {}
