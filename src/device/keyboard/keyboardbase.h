#pragma once

#include "device/keyboard/ikeyboarddevice.h"

#include <Qt>
#include <array>
#include <vector>

class QObject;

// The POS functions a key can stand for, one per predicate of IKeyboardDevice.
enum class KeyRole {
    Clear,
    Minus,
    ShiftComma,
    F4,
    Space,
    Up,
    Backspace,
    Escape,
    ShiftI,
    Right,
    ShiftSix,
    Delete,
    PageDown,
    SCedilla,
    Left,
    Plus,
    Enter,
    R,
    ShiftR,
    S,
    ShiftF7,
    ShiftF5,
    Zero,
    AltDelete,
    TripleZero,
    F5,
    Extra,
    Count
};

enum class ShiftState { Any, Held, NotHeld };

// Which key a model uses for a role. Serial keyboards post some keys as text with key code 0, so a
// rule may name the text instead of (or besides) the code.
struct KeyRule {
    KeyRole role = KeyRole::Count;
    int key = 0;
    ShiftState shift = ShiftState::Any;
    const char* text = nullptr;
};

// A letter key's two legends: without Shift the first, with Shift the second.
struct KeyLegend {
    int key;
    char16_t plain;
    char16_t shifted;
    bool letter = true; // numeric entry takes letters as 0; punctuation still types
};

// Everything that tells one keyboard model from another: written once per model as data.
struct KeyboardLayout {
    std::vector<KeyRule> rules;
    std::vector<KeyLegend> legends;
    // The keys of function numbers 1..n in order; the same keys with Shift give n+1..2n.
    std::vector<int> functionKeys;
    int modelKeyCode = 0;
    // Wedge POS keyboards route keys into the touch screen's widgets; the PC keyboard types there by
    // itself and the serial keyboards post finished keys, so they route nothing.
    bool routes = false;
    // The letter keys of the legends double as product shortcut keys (settings labelKey1..27).
    bool labelKeys = false;
    // A model whose every key answers one function number (0: none).
    int everyKeyFunction = 0;
};

// IKeyboardDevice answered from a KeyboardLayout, with the routing every wedge keyboard shares.
class KeyboardBase : public IKeyboardDevice
{
public:
    explicit KeyboardBase(KeyboardLayout layout);

    bool routeToPlainTextEdit(QPlainTextEdit* edit, QKeyEvent* event) override;
    bool routeToLineEdit(QLineEdit* edit, QKeyEvent* event, bool numeric) override;
    bool routeToComboBox(QComboBox* combo, QKeyEvent* event) override;
    bool routeToDialog(QDialog* dialog, QKeyEvent* event) override;
    bool routeToItemView(QAbstractItemView* view, QKeyEvent* event) override;
    int translate(QKeyEvent* event, bool numeric) override;
    int modelKeyCode() override { return m_layout.modelKeyCode; }
    bool isModelKey(QKeyEvent* event) override;
    bool isModelKeyCode(int code) override { return code != 0 && code == m_layout.modelKeyCode; }
    bool isClearKey(QKeyEvent* e) override { return is(KeyRole::Clear, e); }
    bool isMinusKey(QKeyEvent* e) override { return is(KeyRole::Minus, e); }
    bool isShiftCommaKey(QKeyEvent* e) override { return is(KeyRole::ShiftComma, e); }
    bool isF4Key(QKeyEvent* e) override { return is(KeyRole::F4, e); }
    bool isSpaceKey(QKeyEvent* e) override { return is(KeyRole::Space, e); }
    bool isUpKey(QKeyEvent* e) override { return is(KeyRole::Up, e); }
    bool isBackspaceKey(QKeyEvent* e) override { return is(KeyRole::Backspace, e); }
    bool isEscapeKey(QKeyEvent* e) override { return is(KeyRole::Escape, e); }
    bool isShiftIKey(QKeyEvent* e) override { return is(KeyRole::ShiftI, e); }
    bool isRightKey(QKeyEvent* e) override { return is(KeyRole::Right, e); }
    bool isShiftSixKey(QKeyEvent* e) override { return is(KeyRole::ShiftSix, e); }
    bool isDeleteKey(QKeyEvent* e) override { return is(KeyRole::Delete, e); }
    bool isPageDownKey(QKeyEvent* e) override { return is(KeyRole::PageDown, e); }
    bool isSCedillaKey(QKeyEvent* e) override { return is(KeyRole::SCedilla, e); }
    bool isLeftKey(QKeyEvent* e) override { return is(KeyRole::Left, e); }
    bool isPlusKey(QKeyEvent* e) override { return is(KeyRole::Plus, e); }
    bool isEnterKey(QKeyEvent* e) override { return is(KeyRole::Enter, e); }
    bool isRKey(QKeyEvent* e) override { return is(KeyRole::R, e); }
    bool isShiftRKey(QKeyEvent* e) override { return is(KeyRole::ShiftR, e); }
    bool isSKey(QKeyEvent* e) override { return is(KeyRole::S, e); }
    bool isShiftF7Key(QKeyEvent* e) override { return is(KeyRole::ShiftF7, e); }
    bool isShiftF5Key(QKeyEvent* e) override { return is(KeyRole::ShiftF5, e); }
    bool isZeroKey(QKeyEvent* e) override { return is(KeyRole::Zero, e); }
    bool isAltDeleteKey(QKeyEvent* e) override { return is(KeyRole::AltDelete, e); }
    bool isTripleZeroKey(QKeyEvent* e) override { return is(KeyRole::TripleZero, e); }
    bool isF5Key(QKeyEvent* e) override { return is(KeyRole::F5, e); }
    bool isExtraKey(QKeyEvent* e) override { return is(KeyRole::Extra, e); }
    bool acceptsText(QString, QString) override { return true; }
    bool isAvailable() override { return true; }
    QString labelKey(QKeyEvent* event) override;
    int functionKeyNumber(QKeyEvent* event) override;
    bool hasCustomerCardPrefix(QString text) override;
    QString stripCustomerCardPrefix(QString text) override;

    bool isRouting() const { return m_routing; }
    bool is(KeyRole role, const QKeyEvent* event) const;
    // Our own events carry time stamp 0, so no predicate takes them for POS keys again.
    static void post(QObject* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     const QString& text = QString());

private:
    enum class Gate { Ignore, Consumed, Route };
    Gate gate(QKeyEvent* event);
    bool routeEditKeys(QObject* edit, QKeyEvent* event);
    bool shifted(const QKeyEvent* event) const;

    KeyboardLayout m_layout;
    std::array<KeyRule, int(KeyRole::Count)> m_rules{};
    bool m_routing = true;
};
