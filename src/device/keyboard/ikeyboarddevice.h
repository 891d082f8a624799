/*
 * Declares what every POS keyboard driver answers. It routes a key event into a given kind of
 * widget and translates a key to a character. It also offers one predicate per POS function,
 * telling whether an event is that function's key on this model. Callers ask the predicates
 * instead of comparing key codes, so one screen serves every model.
 */
#pragma once

#include <QString>

// Only pointers cross this interface, so the device library needs no widget module; drivers that
// route keys into widgets live with the user interface and register themselves with the factory.
class QAbstractItemView;
class QComboBox;
class QDialog;
class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;

// A POS keyboard: which key of the model means which POS function.
class IKeyboardDevice
{
public:
    virtual ~IKeyboardDevice() = default;
    // In KeyboardBase each route method returns true when it used the event, that is when it
    // posted or inserted something or toggled routing with Shift+F11. It returns false when the
    // caller should handle the event itself.
    virtual bool routeToPlainTextEdit(QPlainTextEdit* edit, QKeyEvent* event) = 0;
    virtual bool routeToLineEdit(QLineEdit* edit, QKeyEvent* event, bool numeric) = 0;
    virtual bool routeToComboBox(QComboBox* combo, QKeyEvent* event) = 0;
    virtual bool routeToDialog(QDialog* dialog, QKeyEvent* event) = 0;
    virtual bool routeToItemView(QAbstractItemView* view, QKeyEvent* event) = 0;
    // In KeyboardBase this returns the legend character for the key, or 0. With numeric set,
    // letter legends give 0.
    virtual int translate(QKeyEvent* event, bool numeric) = 0;
    virtual int modelKeyCode() = 0;
    virtual bool isModelKey(QKeyEvent* event) = 0;
    virtual bool isModelKeyCode(int code) = 0;
    virtual bool isClearKey(QKeyEvent* event) = 0;
    virtual bool isMinusKey(QKeyEvent* event) = 0;
    virtual bool isShiftCommaKey(QKeyEvent* event) = 0;
    virtual bool isF4Key(QKeyEvent* event) = 0;
    virtual bool isSpaceKey(QKeyEvent* event) = 0;
    virtual bool isUpKey(QKeyEvent* event) = 0;
    virtual bool isBackspaceKey(QKeyEvent* event) = 0;
    virtual bool isEscapeKey(QKeyEvent* event) = 0;
    virtual bool isShiftIKey(QKeyEvent* event) = 0;
    virtual bool isRightKey(QKeyEvent* event) = 0;
    virtual bool isShiftSixKey(QKeyEvent* event) = 0;
    virtual bool isDeleteKey(QKeyEvent* event) = 0;
    virtual bool isPageDownKey(QKeyEvent* event) = 0;
    virtual bool isSCedillaKey(QKeyEvent* event) = 0;
    virtual bool isLeftKey(QKeyEvent* event) = 0;
    virtual bool isPlusKey(QKeyEvent* event) = 0;
    virtual bool isEnterKey(QKeyEvent* event) = 0;
    virtual bool isRKey(QKeyEvent* event) = 0;
    virtual bool isShiftRKey(QKeyEvent* event) = 0;
    virtual bool isSKey(QKeyEvent* event) = 0;
    virtual bool isShiftF7Key(QKeyEvent* event) = 0;
    virtual bool isShiftF5Key(QKeyEvent* event) = 0;
    virtual bool isZeroKey(QKeyEvent* event) = 0;
    virtual bool isAltDeleteKey(QKeyEvent* event) = 0;
    virtual bool isTripleZeroKey(QKeyEvent* event) = 0;
    virtual bool isF5Key(QKeyEvent* event) = 0;
    virtual bool acceptsText(QString a, QString b) = 0;
    virtual bool isAvailable() = 0;
    // In KeyboardBase this returns the setting text configured for a letter key's shortcut number,
    // or an empty string.
    virtual QString labelKey(QKeyEvent* event) = 0;
    // Numbers count from 1. In KeyboardBase, Shift adds the number of function keys in the layout.
    virtual int functionKeyNumber(QKeyEvent* event) = 0;
    // The prefix is the character whose code is stored in the customerCardNoPrefix setting.
    virtual bool hasCustomerCardPrefix(QString text) = 0;
    virtual QString stripCustomerCardPrefix(QString text) = 0;
    virtual bool isExtraKey(QKeyEvent* event) = 0;
};
