/*
 * Builds the layout of the Toshiba 67-key keyboard, whose keys arrive as ordinary Qt key events.
 * Most of its letter keys stand for POS functions, and the keys left over carry the alphabet as
 * two-letter legends used by translate and labelKey.
 */
#include "device/keyboard/keyboard_toshiba67.h"

namespace
{
KeyboardLayout toshibaLayout()
{
    using K = KeyRole;
    using S = ShiftState;
    KeyboardLayout l;
    // Plus and Enter share Key_Enter, so Enter answers both predicates while Return matches
    // neither. Alt and Control stand for PageDown and SCedilla.
    l.rules = {
        {K::Clear, Qt::Key_Backspace},
        {K::Minus, Qt::Key_U},
        {K::ShiftComma, Qt::Key_H},
        {K::F4, Qt::Key_C},
        {K::Space, Qt::Key_Z},
        {K::Up, Qt::Key_Y},
        {K::Backspace, Qt::Key_G},
        {K::Escape, Qt::Key_QuoteDbl},
        {K::ShiftI, 0x15E}, // Ş
        {K::ShiftSix, Qt::Key_I},
        {K::Delete, Qt::Key_B},
        {K::PageDown, Qt::Key_Alt},
        {K::SCedilla, Qt::Key_Control},
        {K::Left, Qt::Key_Tab},
        {K::Plus, Qt::Key_Enter},
        {K::Enter, Qt::Key_Enter},
        {K::R, Qt::Key_O},
        {K::ShiftR, Qt::Key_A},
        {K::S, Qt::Key_N},
        {K::ShiftF7, Qt::Key_Minus, S::Held},
        {K::ShiftF5, Qt::Key_T},
        {K::Zero, Qt::Key_Insert},
        {K::AltDelete, Qt::Key_Delete},
        {K::TripleZero, Qt::Key_Pause},
        {K::F5, Qt::Key_Asterisk},
    };
    // The keys left free by the functions carry the alphabet, two letters each.
    l.legends = {
        {Qt::Key_D, u'A', u'B'},
        {Qt::Key_E, u'C', u'Ç'},
        {Qt::Key_F, u'D', u'E'},
        {Qt::Key_J, u'F', u'G'},
        {Qt::Key_K, u'Ğ', u'H'},
        {Qt::Key_L, u'I', u'İ'},
        {Qt::Key_M, u'J', u'K'},
        {Qt::Key_P, u'L', u'M'},
        {Qt::Key_Q, u'N', u'O'},
        {Qt::Key_R, u'Ö', u'P'},
        {Qt::Key_S, u'R', u'S'},
        {Qt::Key_V, u'Ş', u'T'},
        {Qt::Key_W, u'U', u'Ü'},
        {Qt::Key_X, u'V', u'Y'},
        {Qt::Key_Ccedilla, u'Z', u'Q'},
        {0x11E, u'W', u'X'}, // Ğ
        {Qt::Key_Comma, u',', u';', false},
        {Qt::Key_Slash, u'/', u'?', false},
    };
    // Comma and Slash are legends without the letter flag, so translate still gives them in
    // numeric line edits.
    l.modelKeyCode = Qt::Key_Period;
    // Routing still waits for Shift+F11, and labelKey counts the 16 letter legends.
    l.routes = true;
    l.labelKeys = true;
    return l;
}
} // namespace

KeyboardToshiba67Keys::KeyboardToshiba67Keys() : WedgeKeyboard(toshibaLayout()) {}
