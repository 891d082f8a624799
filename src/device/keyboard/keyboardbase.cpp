/*
 * Implements the keyboard interface from a KeyboardLayout. is() tests an event against a role's
 * rule, legends give characters and label numbers, and the routes flag with a Shift+F11 toggle
 * decides whether keys are redirected into widgets. Each route method passes through gate(), then
 * handles Esc, R and S, then falls back to translate(). Events with timestamp 0 are rejected by
 * is(), gate(), isModelKey(), labelKey() and functionKeyNumber().
 */
#include "device/keyboard/keyboardbase.h"

#include "core/appsettings.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>

KeyboardBase::KeyboardBase(KeyboardLayout layout) : m_layout(std::move(layout))
{
    // Rules are indexed by role, so a later rule for the same role replaces an earlier one. A rule
    // with role Count is left out.
    for (const KeyRule& rule : m_layout.rules)
        if (rule.role != KeyRole::Count)
            m_rules[size_t(rule.role)] = rule;
}

bool KeyboardBase::shifted(const QKeyEvent* event) const
{
    return event->modifiers() & Qt::ShiftModifier;
}

bool KeyboardBase::is(KeyRole role, const QKeyEvent* event) const
{
    // Events built by post() carry timestamp 0, so a key this class posts is never matched or
    // routed again.
    if (!event || event->timestamp() == 0 || role == KeyRole::Count)
        return false;
    const KeyRule& rule = m_rules[size_t(role)];
    // A rule with neither key nor text means the model has no key for that role.
    if (rule.key == 0 && !rule.text)
        return false;
    // Held needs Shift and NotHeld forbids it; Any accepts both.
    if (rule.shift == ShiftState::Held && !shifted(event))
        return false;
    if (rule.shift == ShiftState::NotHeld && shifted(event))
        return false;
    if (rule.key != 0 && event->key() == rule.key)
        return true;
    // Text rules match only events with key 0, such as serial keyboards post. For example, a Zero
    // rule with text "0" and no key does not match Qt::Key_0.
    return rule.text && event->key() == 0 && event->text() == QLatin1String(rule.text);
}

bool KeyboardBase::isModelKey(QKeyEvent* event)
{
    return event && event->timestamp() != 0 && isModelKeyCode(event->key());
}

void KeyboardBase::post(QObject* target, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    if (target)
        QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, modifiers, text));
}

KeyboardBase::Gate KeyboardBase::gate(QKeyEvent* event)
{
    if (!m_layout.routes || !event || event->timestamp() == 0)
        return Gate::Ignore;
    // Shift+F11 flips routing for this keyboard object and is consumed, so it never reaches the
    // widget.
    if (event->key() == Qt::Key_F11 && shifted(event)) {
        m_routing = !m_routing;
        return Gate::Consumed;
    }
    return m_routing ? Gate::Route : Gate::Ignore;
}

// Esc erases, R and S move: the same in both kinds of edit.
bool KeyboardBase::routeEditKeys(QObject* edit, QKeyEvent* event)
{
    // Shifted R and S are tested before plain ones because rules with ShiftState::Any also match
    // the shifted key. Plain R posts Tab, Shift+R Right, plain S Shift+Backtab and Shift+S Left.
    if (isEscapeKey(event))
        post(edit, Qt::Key_Backspace);
    else if (isShiftRKey(event) || (isRKey(event) && shifted(event)))
        post(edit, Qt::Key_Right);
    else if (isRKey(event))
        post(edit, Qt::Key_Tab);
    else if (isSKey(event) && shifted(event))
        post(edit, Qt::Key_Left);
    else if (isSKey(event))
        post(edit, Qt::Key_Backtab, Qt::ShiftModifier);
    else
        return false;
    return true;
}

bool KeyboardBase::routeToPlainTextEdit(QPlainTextEdit* edit, QKeyEvent* event)
{
    // A null edit gives Ignore and false. Consumed, the toggle, returns true without touching the
    // edit.
    const Gate g = edit ? gate(event) : Gate::Ignore;
    if (g != Gate::Route)
        return g == Gate::Consumed;
    if (routeEditKeys(edit, event))
        return true;
    // TripleZero is tested before Zero, and the first test that matches wins when both rules share
    // a key.
    if (isTripleZeroKey(event))
        edit->insertPlainText(QStringLiteral("000"));
    else if (isZeroKey(event))
        edit->insertPlainText(QStringLiteral("0"));
    else if (const int c = translate(event, false))
        edit->insertPlainText(QString(QChar(c)));
    else
        return false;
    return true;
}

bool KeyboardBase::routeToLineEdit(QLineEdit* edit, QKeyEvent* event, bool numeric)
{
    const Gate g = edit ? gate(event) : Gate::Ignore;
    if (g != Gate::Route)
        return g == Gate::Consumed;
    if (routeEditKeys(edit, event))
        return true;
    if (isTripleZeroKey(event))
        edit->insert(QStringLiteral("000"));
    else if (const int c = translate(event, numeric))
        edit->insert(QString(QChar(c)));
    else
        return false;
    return true;
}

bool KeyboardBase::routeToComboBox(QComboBox* combo, QKeyEvent* event)
{
    const Gate g = combo ? gate(event) : Gate::Ignore;
    if (g != Gate::Route)
        return g == Gate::Consumed;
    // Esc clears the selection instead of erasing, and R and S move between items.
    if (isEscapeKey(event))
        combo->setCurrentIndex(-1);
    else if (isShiftRKey(event) || (isRKey(event) && shifted(event)))
        post(combo, Qt::Key_Down);
    else if (isRKey(event))
        post(combo, Qt::Key_Tab);
    else if (isSKey(event) && shifted(event))
        post(combo, Qt::Key_Up);
    else if (isSKey(event))
        post(combo, Qt::Key_Backtab, Qt::ShiftModifier);
    else if (const int c = translate(event, false)) {
        // An editable combo takes the character into its line edit; otherwise the combo receives a
        // key event with key 0 and the text.
        if (combo->lineEdit())
            combo->lineEdit()->insert(QString(QChar(c)));
        else // the combo's own search by typed text
            post(combo, 0, Qt::NoModifier, QString(QChar(c)));
    } else
        return false;
    return true;
}

bool KeyboardBase::routeToDialog(QDialog* dialog, QKeyEvent* event)
{
    const Gate g = dialog ? gate(event) : Gate::Ignore;
    if (g != Gate::Route)
        return g == Gate::Consumed;
    // Keys go to the focused child when there is one. Esc accepts the dialog, and F3 is posted as
    // a comma.
    QWidget* target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
    if (isEscapeKey(event))
        dialog->accept();
    else if (isShiftRKey(event) || (isRKey(event) && shifted(event)))
        post(target, Qt::Key_Down);
    else if (isRKey(event))
        post(target, Qt::Key_Tab);
    else if (isSKey(event) && shifted(event))
        post(target, Qt::Key_Up);
    else if (isSKey(event))
        post(target, Qt::Key_Backtab, Qt::ShiftModifier);
    else if (event->key() == Qt::Key_F3)
        post(target, Qt::Key_Comma, Qt::NoModifier, QStringLiteral(","));
    else if (const int c = translate(event, false))
        post(target, 0, Qt::NoModifier, QString(QChar(c)));
    else
        return false;
    return true;
}

bool KeyboardBase::routeToItemView(QAbstractItemView* view, QKeyEvent* event)
{
    const Gate g = view ? gate(event) : Gate::Ignore;
    if (g != Gate::Route)
        return g == Gate::Consumed;
    // Shift+R counts as R here, and whether Shift is held chooses a page step or a single step.
    const bool r = isRKey(event) || isShiftRKey(event);
    const bool s = isSKey(event);
    if (!r && !s)
        return false;
    // An empty list has nowhere to move to; the key is still the list's.
    if (!view->model() || view->model()->rowCount(view->rootIndex()) == 0)
        return true;
    if (r)
        post(view, shifted(event) ? Qt::Key_PageDown : Qt::Key_Down);
    else
        post(view, shifted(event) ? Qt::Key_PageUp : Qt::Key_Up);
    return true;
}

int KeyboardBase::translate(QKeyEvent* event, bool numeric)
{
    if (!event)
        return 0;
    // The first legend with the event's key wins. Numeric fields refuse letter legends but keep
    // punctuation. Example on iPos: Key_B gives 'C', or 'Ç' with Shift.
    for (const KeyLegend& legend : m_layout.legends) {
        if (legend.key != event->key())
            continue;
        if (numeric && legend.letter)
            return 0;
        return shifted(event) ? legend.shifted : legend.plain;
    }
    return 0;
}

QString KeyboardBase::labelKey(QKeyEvent* event)
{
    if (!m_layout.labelKeys || !event || event->timestamp() == 0)
        return QString();
    // letters counts every letter legend, and number is the pressed key's 1-based position among
    // them.
    int letters = 0;
    int number = 0;
    for (const KeyLegend& legend : m_layout.legends) {
        if (!legend.letter)
            continue;
        ++letters;
        if (legend.key == event->key())
            number = letters;
    }
    if (number == 0)
        return QString();
    if (shifted(event))
        number += letters;
    // Only 27 shortcut keys are configurable; the rest of the shifted letters are plain letters.
    QSettings* settings = AppSettings::store();
    // Example on iPos: Key_M is 13, shifted 13 + 16 = 29, which is over 27, so the result is
    // empty.
    if (number > 27 || !settings)
        return QString();
    return settings->value(QStringLiteral("labelKey%1").arg(number)).toString();
}

int KeyboardBase::functionKeyNumber(QKeyEvent* event)
{
    if (!event || event->timestamp() == 0)
        return 0;
    // A non-zero everyKeyFunction answers every event with that number, as Escort's 3 does.
    if (m_layout.everyKeyFunction)
        return m_layout.everyKeyFunction;
    const auto& keys = m_layout.functionKeys;
    // Position i gives i + 1, and Shift adds the list size.
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == event->key())
            return int(i) + 1 + (shifted(event) ? int(keys.size()) : 0);
    return 0;
}

static QChar cardPrefix()
{
    const int code = AppSettings::getInt(SettingKey::customerCardNoPrefix);
    // Codes outside 1 to 0xFFFF give a null QChar, which hasCustomerCardPrefix treats as no
    // prefix.
    return code > 0 && code <= 0xFFFF ? QChar(code) : QChar();
}

bool KeyboardBase::hasCustomerCardPrefix(QString text)
{
    const QChar prefix = cardPrefix();
    return !prefix.isNull() && text.startsWith(prefix);
}

QString KeyboardBase::stripCustomerCardPrefix(QString text)
{
    // Only the first character is removed before the blanks around the rest are trimmed; text
    // without the prefix comes back unchanged.
    return hasCustomerCardPrefix(text) ? text.mid(1).trimmed() : text;
}
