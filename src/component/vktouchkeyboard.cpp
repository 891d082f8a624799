/*
 * Builds the key grid from a static table and runs the keyboard from an application-wide event
 * filter. Raw presses decide whether a touch brings the keyboard to the focused control or ends
 * typing. FocusIn reasons and Tab presses are remembered so that focusedControlChanged can tell a
 * finger from focus that moved by itself, and Hide or Close of the served window sends the
 * keyboard home. attach picks the page and placeAndShow docks the keyboard, asking makeRoom to
 * move or shrink the window; giveRoomBack undoes that whenever the keyboard hides or changes
 * window. Key clicks arrive in onKeyClicked and are posted to m_control as key presses.
 */
#include "component/vktouchkeyboard.h"

#include "component/vkscreen.h"
#include "component/vktouchkeyboardkey.h"
#include "core/qslog.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>

// Set only through setInstance; the destructor clears it only when it still points at this
// keyboard, so a newer instance stays registered.
static VkTouchKeyboard* g_keyboard = nullptr;

namespace
{
// Page masks for the key table: a key with both bits shows on the text page and the numeric page,
// while a key with only the text bit is hidden on the numeric page.
constexpr int both = VkTouchKeyboardKey::TextPage | VkTouchKeyboardKey::NumericPage;
constexpr int text = VkTouchKeyboardKey::TextPage;
// Example: a row of one 3-unit key and twelve 2-unit keys uses 27 columns, so addRow starts it at
// column (35 - 27) / 2 = 4.
constexpr int unitsPerRow = 35; // grid columns per row: two for an ordinary key
// A frameless tool window that accepts no focus, so tapping its keys leaves the keyboard focus on
// the control being typed into.
constexpr Qt::WindowFlags floating = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;

// code 0 marks a character key that types its caption; any other code is a named key that sends
// that code. units is the key's span in grid columns.
struct KeyDef {
    const char* lower; // a named key's caption is translated
    const char* upper;
    int code;
    int pages;
    int units;
};

// Each row is laid out from the left; a row narrower than the grid is centred.
// clang-format off
const QList<QList<KeyDef>> keyRows = {
    {{"\"", "!", 0, both, 2}, {"1", "'", 0, both, 2}, {"2", "^", 0, both, 2}, {"3", "|", 0, both, 2},
     {"4", "%", 0, both, 2}, {"5", "&", 0, both, 2}, {"6", "{", 0, both, 2}, {"7", "(", 0, both, 2},
     {"8", ")", 0, both, 2}, {"9", "}", 0, both, 2}, {"0", "\\", 0, both, 2}, {"?", "_", 0, text, 2},
     {"-", "=", 0, both, 2}, {"+", "<", 0, text, 2}, {"*", ">", 0, text, 2}, {"/", "/", 0, text, 2},
     {QT_TRANSLATE_NOOP("VkTouchKeyboard", "Sil"), nullptr, Qt::Key_Backspace, both, 3}},
    {{QT_TRANSLATE_NOOP("VkTouchKeyboard", "Sonraki"), nullptr, Qt::Key_PageDown, text, 3},
     {"q", "Q", 0, text, 2}, {"w", "W", 0, text, 2},
     {"e", "E", 0, text, 2}, {"r", "R", 0, text, 2}, {"t", "T", 0, text, 2}, {"y", "Y", 0, text, 2},
     {"u", "U", 0, text, 2}, {"ı", "I", 0, text, 2}, {"o", "O", 0, text, 2}, {"p", "P", 0, text, 2},
     {"ğ", "Ğ", 0, text, 2}, {"ü", "Ü", 0, text, 2}},
    {{QT_TRANSLATE_NOOP("VkTouchKeyboard", "Önceki"), nullptr, Qt::Key_PageUp, text, 3},
     {"a", "A", 0, text, 2}, {"s", "S", 0, text, 2},
     {"d", "D", 0, text, 2}, {"f", "F", 0, text, 2}, {"g", "G", 0, text, 2}, {"h", "H", 0, text, 2},
     {"j", "J", 0, text, 2}, {"k", "K", 0, text, 2}, {"l", "L", 0, text, 2}, {"ş", "Ş", 0, text, 2},
     {"i", "İ", 0, text, 2}, {",", ";", 0, both, 2}},
    {{QT_TRANSLATE_NOOP("VkTouchKeyboard", "Büyük harf"), nullptr, Qt::Key_Shift, text, 4},
     {"z", "Z", 0, text, 2}, {"x", "X", 0, text, 2},
     {"c", "C", 0, text, 2}, {"v", "V", 0, text, 2}, {"b", "B", 0, text, 2}, {"n", "N", 0, text, 2},
     {"m", "M", 0, text, 2}, {"ö", "Ö", 0, text, 2}, {"ç", "Ç", 0, text, 2}, {".", ":", 0, both, 2}},
    {{QT_TRANSLATE_NOOP("VkTouchKeyboard", "Kapat"), nullptr, Qt::Key_Escape, both, 3},
     {QT_TRANSLATE_NOOP("VkTouchKeyboard", "Sekme"), nullptr, Qt::Key_Tab, both, 3},
     {QT_TRANSLATE_NOOP("VkTouchKeyboard", "Boşluk"), nullptr, Qt::Key_Space, text, 9},
     {QT_TRANSLATE_NOOP("VkTouchKeyboard", "← Sol"), nullptr, Qt::Key_Left, both, 3},
     {QT_TRANSLATE_NOOP("VkTouchKeyboard", "Sağ →"), nullptr, Qt::Key_Right, both, 3},
     {QT_TRANSLATE_NOOP("VkTouchKeyboard", "↑ Yukarı"), nullptr, Qt::Key_Up, both, 3},
     {QT_TRANSLATE_NOOP("VkTouchKeyboard", "↓ Aşağı"), nullptr, Qt::Key_Down, both, 3},
     {QT_TRANSLATE_NOOP("VkTouchKeyboard", "Giriş"), nullptr, Qt::Key_Enter, both, 4}},
};
// clang-format on

const KeyDef* findDef(int code)
{
    // Linear scan that returns the first definition with the code; for code 0 it would return the
    // first character key, which is why retranslate skips those keys.
    for (const auto& row : keyRows)
        for (const KeyDef& d : row)
            if (d.code == code)
                return &d;
    return nullptr;
}

// Either an object name containing that text or both keyboardFreeHints set; one hint alone is not
// enough.
bool isKeyboardFree(const QWidget* w)
{
    const Qt::InputMethodHints own = VkTouchKeyboard::keyboardFreeHints;
    return w->objectName().contains(QLatin1String("touchKeyboard")) || (w->inputMethodHints() & own) == own;
}

// The touched widget is `control` or a part of it (the line edit inside a spin box, the arrow of an
// editable combo box whose focus goes to its line edit).
bool belongsTo(const QWidget* touched, const QWidget* control)
{
    // Walks from the touched widget up to its window and, at each level, also follows the
    // focus-proxy chain; a touch in another window never matches.
    for (const QWidget* w = touched; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (w == control)
            return true;
        for (const QWidget* proxy = w->focusProxy(); proxy; proxy = proxy->focusProxy())
            if (proxy == control)
                return true;
    }
    return false;
}
} // namespace

// The third argument is ignored. Each key's object name is key_ plus its code in hex; a character
// key gets key_ plus row * 100 + its index in the row, so the third key of row 2 is key_202.
VkTouchKeyboard::VkTouchKeyboard(QWidget* parent, int width, int)
    : QWidget(parent, floating), m_grid(new QGridLayout(this)), m_home(parent), m_width(width)
{
    setObjectName(QStringLiteral("VkTouchKeyboard"));
    // Showing must not activate the keyboard, so the window holding the control stays active while
    // the keyboard appears.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_StyledBackground);
    setFocusPolicy(Qt::NoFocus);
    const int unit = VkScreen::sizeUnit();
    const int touch = VkScreen::touchSize();
    // Spacing never drops below 3 pixels, even for a small size unit.
    m_grid->setSpacing(qMax(3, unit / 3));
    m_grid->setContentsMargins(unit / 2, unit / 2, unit / 2, unit / 2);
    for (int row = 0; row < keyRows.size(); ++row) {
        QList<VkTouchKeyboardKey*> keys;
        for (const KeyDef& d : keyRows.at(row)) {
            const QString lower = QString::fromUtf8(d.lower);
            auto* key = new VkTouchKeyboardKey(lower, d.upper ? QString::fromUtf8(d.upper) : lower, d.code,
                                               d.pages, d.units, this);
            key->setObjectName(QStringLiteral("key_") + (d.code ? QString::number(d.code, 16)
                                                                : QString::number(row * 100 + keys.size())));
            // Two grid columns make an ordinary key: at least a fingertip each way.
            key->setMinimumSize(touch * d.units / 2, touch);
            connect(key, &VkTouchKeyboardKey::clicked, this, &VkTouchKeyboard::onKeyClicked);
            // The single Shift key is kept here because setShift uses this pointer to latch it.
            if (d.code == Qt::Key_Shift)
                m_shiftKey = key;
            // Each named code is recorded once, even if several keys carry it.
            if (d.code && !m_registeredCodes.contains(d.code))
                m_registeredCodes.append(d.code);
            keys.append(key);
        }
        addRow(row, keys);
    }
    // Named keys get their translated captions; character keys keep the text from the table.
    retranslate();
    // Touches, focus reasons and key presses of every window pass by here.
    qApp->installEventFilter(this);
    // Starts hidden; it appears only through attach or embed.
    hide();
}

VkTouchKeyboard::~VkTouchKeyboard()
{
    // qApp can be null when the keyboard is destroyed late in shutdown.
    if (qApp)
        qApp->removeEventFilter(this);
    // Any window that was moved or shrunk for the keyboard is restored before the keyboard goes.
    giveRoomBack();
    if (g_keyboard == this)
        g_keyboard = nullptr;
}

VkTouchKeyboard* VkTouchKeyboard::instance()
{
    return g_keyboard;
}

void VkTouchKeyboard::setInstance(VkTouchKeyboard* keyboard)
{
    g_keyboard = keyboard;
}

bool VkTouchKeyboard::takesTyping(const QWidget* w)
{
    // Types are checked in this order; a combo box counts only when it is editable.
    if (!w || !w->isEnabled())
        return false;
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return !e->isReadOnly();
    if (auto* s = qobject_cast<const QAbstractSpinBox*>(w))
        return !s->isReadOnly();
    if (auto* t = qobject_cast<const QTextEdit*>(w))
        return !t->isReadOnly();
    if (auto* t = qobject_cast<const QPlainTextEdit*>(w))
        return !t->isReadOnly();
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->isEditable();
    return false;
}

void VkTouchKeyboard::addRow(int row, const QList<VkTouchKeyboardKey*>& keys)
{
    int used = 0;
    for (auto* k : keys)
        used += k->widthUnits();
    // Rows narrower than unitsPerRow are centred, and qMax keeps a row wider than the grid at
    // column 0. The last row spans 31 columns, so it starts at (35 - 31) / 2 = 2.
    int column = qMax(0, (unitsPerRow - used) / 2);
    for (auto* k : keys) {
        m_grid->addWidget(k, row, column, 1, k->widthUnits());
        column += k->widthUnits();
    }
    m_keys.append(keys);
}

void VkTouchKeyboard::retranslate()
{
    for (auto* k : m_keys) {
        if (k->keyCode() == 0)
            continue;
        if (const KeyDef* d = findDef(k->keyCode())) {
            const QString caption = tr(d->lower);
            // Both captions get the same translated text, so Shift never changes a named key's
            // caption.
            k->setCaptions(caption, caption);
        }
    }
}

void VkTouchKeyboard::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

VkTouchKeyboardKey* VkTouchKeyboard::key(const QString& text) const
{
    // Only character keys are searched, and only by their unshifted caption; a shifted caption
    // never matches.
    for (auto* k : m_keys)
        if (k->keyCode() == 0 && k->text() == text)
            return k;
    return nullptr;
}

VkTouchKeyboardKey* VkTouchKeyboard::keyFor(int keyCode) const
{
    // The first key with the code wins; a code of 0 returns the first character key.
    for (auto* k : m_keys)
        if (k->keyCode() == keyCode)
            return k;
    return nullptr;
}

void VkTouchKeyboard::showPage(int page)
{
    m_page = page;
    // A key is shown when its mask shares a bit with the page. With page 2, only keys marked for
    // both pages stay visible.
    for (auto* k : m_keys)
        k->setVisible(k->pageMask() & page);
}

void VkTouchKeyboard::setShift(bool on)
{
    m_shift = on;
    // Only character keys swap captions. Named keys keep theirs, and the Shift key shows the state
    // through its latch colour.
    for (auto* k : m_keys)
        if (k->keyCode() == 0)
            k->setShifted(on);
    m_shiftKey->setLatched(on);
}

void VkTouchKeyboard::onKeyClicked(VkTouchKeyboardKey* button, QMouseEvent*, QString keyText, int sendKey,
                                   Qt::KeyboardModifiers modifiers)
{
    QLOG_TRACE() << "touch keypressed" << keyText;
    // Escape and Shift work even when no control is attached; every other key needs one.
    if (sendKey == Qt::Key_Escape) {
        if (m_control)
            m_control->clearFocus();
        dismiss(false);
        return;
    }
    if (sendKey == Qt::Key_Shift) {
        setShift(!m_shift);
        return;
    }
    if (!m_control)
        return;
    // Character keys and the space bar become key presses with code 0 and their text; named keys
    // send their code with empty text. Example: tapping q while Shift is on sends code 0 with text
    // Q.
    const bool character = button->keyCode() == 0 || sendKey == Qt::Key_Space;
    const int code = character ? 0 : sendKey;
    const QString eventText =
        sendKey == Qt::Key_Space ? QStringLiteral(" ") : (character ? keyText : QString());
    // The event is posted, not sent, so the control gets it on a later turn of the event loop. The
    // application filter sees it on the way, and a Tab press there sets m_tabbing, so the focus
    // change that Tab causes counts as the user's.
    QCoreApplication::postEvent(m_control, new QKeyEvent(QEvent::KeyPress, code, modifiers, eventText));
    // Tab and Enter finish the edit with commit right away, before the posted key press arrives.
    if (sendKey == Qt::Key_Tab || sendKey == Qt::Key_Enter)
        emit editingFinished(m_control, true);
    // Shift is one-shot: the first character or space typed with it turns it off.
    if (character && m_shift)
        setShift(false);
}

void VkTouchKeyboard::dismiss(bool commit)
{
    // Emits even when no control is attached, passing null.
    QWidget* control = m_control;
    emit editingFinished(control, commit);
    m_control = nullptr;
    // With closesOnFocusLoss off and a home owner, the keyboard stays up with no control until a
    // touch or a focus change puts it away.
    if (m_closeOnFocusLoss || !m_home)
        scheduleClose();
}

void VkTouchKeyboard::focusedControlChanged(QWidget*, QWidget* to)
{
    // The remembered focus reason and Tab flag are read and reset first, so they count only for
    // this change and never for a later one that moved by itself.
    const Qt::FocusReason reason = m_focusReason;
    const bool tabbing = m_tabbing;
    m_focusReason = Qt::OtherFocusReason;
    m_tabbing = false;
    // Focus that moves into the keyboard, or back to the control it already serves, changes
    // nothing.
    if (!to || to == this || isAncestorOf(to) || to == m_control)
        return;
    // A control with its own keypad ends typing with commit; scheduleClose then hides a floating
    // keyboard but leaves an embedded one in place.
    if (isKeyboardFree(to)) {
        if (m_control)
            emit editingFinished(m_control, true);
        m_control = nullptr;
        scheduleClose();
        return;
    }
    // An embedded keyboard is part of its form and serves whatever the form focuses; a floating one
    // comes only for a finger, or for a Tab typed into the control it serves.
    const bool byUser = reason == Qt::MouseFocusReason ||
                        ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && tabbing);
    // Example: a finger taps a line edit, giving MouseFocusReason, and the keyboard attaches. The
    // same line edit focused when a page opens, with OtherFocusReason, attaches only an embedded
    // keyboard.
    if (takesTyping(to) && (m_host || byUser)) {
        attach(to);
        return;
    }
    if (m_host)
        return;
    // Focus went elsewhere: to a button, or by itself when a page closed or the control went away.
    if (!m_control || m_closeOnFocusLoss) {
        m_control = nullptr;
        scheduleClose();
    }
}

void VkTouchKeyboard::attach(QWidget* control)
{
    m_control = control;
    // Only QSpinBox and QDoubleSpinBox get the numeric page; other spin boxes that take typing get
    // the letter rows.
    const bool numeric = qobject_cast<QSpinBox*>(control) || qobject_cast<QDoubleSpinBox*>(control);
    showPage(numeric ? VkTouchKeyboardKey::NumericPage : VkTouchKeyboardKey::TextPage);
    placeAndShow();
}

void VkTouchKeyboard::touched(QWidget* target)
{
    // An embedded keyboard ignores touches, and touches on the keyboard's own keys never end
    // typing.
    if (m_host || target == this || isAncestorOf(target))
        return;
    // A touch on the control that has the focus brings the keyboard back (after Escape, or when the
    // focus got there by itself).
    QWidget* focus = QApplication::focusWidget();
    if (focus && takesTyping(focus) && !isKeyboardFree(focus) && belongsTo(target, focus)) {
        // The keyboard is reattached only when the control changed or the keyboard was hidden, so
        // a touch inside the served control does not place it and make room again.
        if (focus != m_control || !isVisible())
            attach(focus);
        return;
    }
    // Anywhere else a touch ends the typing, and that touch is for what lies under the finger.
    if (m_control)
        emit editingFinished(m_control, true);
    m_control = nullptr;
    // Hides at once rather than through scheduleClose. The filter still returns false, so the
    // touch reaches its target.
    hide();
}

void VkTouchKeyboard::embed(QWidget* host)
{
    // Any window moved or shrunk for the floating keyboard is restored before the keyboard becomes
    // a child of host.
    giveRoomBack();
    m_host = host;
    setParent(host, Qt::Widget);
    if (host->layout())
        host->layout()->addWidget(this);
    // Recording the host's window lets the filter's Hide and Close case call returnHome when that
    // window goes, unless it is the home widget.
    m_window = host->window();
    showPage(VkTouchKeyboardKey::TextPage);
    show();
}

void VkTouchKeyboard::placeAndShow()
{
    if (m_host) {
        // Embedded, the host's layout places the keyboard, so no docking or room-making happens.
        show();
        return;
    }
    // A modal dialog blocks every window but its own, so the keyboard joins the control's window.
    QWidget* window = m_control->window();
    // Moving to another window restores the old one first. The floating flags are passed again,
    // because reparenting takes the flags it is given.
    if (window != m_window) {
        giveRoomBack();
        m_window = window;
        if (window != parentWidget())
            setParent(window, floating);
    }
    const QRect area = VkScreen::availableArea(window);
    // Example: area 1920×1080 at (0,0), m_width 1200 and a size hint 400 high give w = 1200, h =
    // min(400, 540) = 400 and a dock at x 360, y 680, 1200×400.
    const int w = m_width > 0 ? qMin(m_width, area.width()) : area.width();
    // Polishing applies the style first, so sizeHint reflects the styled keys.
    ensurePolished();
    const int h = qMin(sizeHint().height(), area.height() / 2);
    QRect dock(area.left() + (area.width() - w) / 2, area.bottom() - h + 1, w, h);
    makeRoom(window, dock.top(), area);
    // Laid out now, so the control is where it will be seen.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Only the nearest QScrollArea below the window scrolls the control into view.
    for (QWidget* p = m_control->parentWidget(); p && p != window; p = p->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(p)) {
            scroll->ensureWidgetVisible(m_control);
            break;
        }
    const QRect field(m_control->mapToGlobal(QPoint(0, 0)), m_control->size());
    // Both rectangles are in global coordinates, so a control still under the dock means
    // room-making was not enough.
    if (field.intersects(dock)) {
        // The window could not shrink far enough: the top edge leaves the control free.
        giveRoomBack();
        // Room is given back first, so the window is restored before the keyboard docks along the
        // top instead.
        dock.moveTop(area.top());
    }
    setGeometry(dock);
    show();
    raise();
}

void VkTouchKeyboard::makeRoom(QWidget* window, int keyboardTop, const QRect& area)
{
    // Showing again for the same window and dock top keeps the room already made instead of moving
    // the window a second time.
    if (m_room.window == window && m_room.keyboardTop == keyboardTop)
        return;
    giveRoomBack();
    const QRect frame = window->frameGeometry();
    // Example: a frame from y 100 to 699 (600 tall) with keyboardTop 680 gives overlap = 699 - 680
    // + 1 = 20.
    const int overlap = frame.bottom() - keyboardTop + 1;
    // A window already clear of the keyboard is left alone, and nothing is recorded to give back.
    if (overlap <= 0)
        return;
    m_room.window = window;
    m_room.keyboardTop = keyboardTop;
    // Position and margins are saved before either change, so giveRoomBack restores exactly what
    // this replaced.
    m_room.pos = window->pos();
    m_room.margins = window->contentsMargins();
    // In the example, 600 <= 680 - 0, so the window moves from y 100 to y 80. A taller window
    // keeps its place and grows its bottom contents margin instead.
    if (frame.height() <= keyboardTop - area.top()) {
        m_room.moved = true;
        window->move(window->x(), window->y() - overlap);
    } else {
        m_room.moved = false;
        const QMargins m = m_room.margins;
        // The cut is measured on the client geometry: a full-screen client from 0 to 1079 with
        // keyboardTop 680 gets 1079 - 680 + 1 = 400 pixels of extra bottom margin.
        const int cut = qMax(0, window->geometry().bottom() - keyboardTop + 1);
        window->setContentsMargins(m.left(), m.top(), m.right(), m.bottom() + cut);
    }
}

void VkTouchKeyboard::giveRoomBack()
{
    // A window destroyed in the meantime leaves the QPointer null, and then nothing is restored.
    if (QWidget* window = m_room.window) {
        if (m_room.moved)
            window->move(m_room.pos);
        else
            window->setContentsMargins(m_room.margins);
    }
    // Resetting the record makes a second call do nothing, so the several paths that call this can
    // overlap.
    m_room = Room();
}

void VkTouchKeyboard::hideEvent(QHideEvent* event)
{
    // Every hide, whatever its cause, gives the window its room back.
    giveRoomBack();
    QWidget::hideEvent(event);
}

void VkTouchKeyboard::scheduleClose()
{
    // An embedded keyboard is never closed this way.
    if (m_host)
        return;
    // The 100 ms delay lets a focus change that attaches a new control in the meantime keep the
    // keyboard up, because the check runs when the timer fires; the timer is bound to this object.
    QTimer::singleShot(100, this, [this] {
        if (!m_control)
            hide();
    });
}

void VkTouchKeyboard::returnHome()
{
    m_window = nullptr;
    m_host = nullptr;
    m_control = nullptr;
    // hideEvent gives the room back when the keyboard was visible; the explicit call afterwards
    // covers the case where it was already hidden.
    hide();
    giveRoomBack();
    // The window that borrowed the keyboard may be destroyed next; the keyboard must not go with it.
    if (parentWidget() != m_home)
        setParent(m_home, floating);
}

bool VkTouchKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        // Sent just before the application reports the focus change; only its reason tells a finger
        // from focus that moved by itself.
        m_focusReason = static_cast<QFocusEvent*>(event)->reason();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
        // Only spontaneous events, those from the window system, count as touches; presses the
        // application sends itself are ignored. None of these events is consumed.
        if (watched->isWidgetType() && event->spontaneous())
            touched(static_cast<QWidget*>(watched));
        break;
    case QEvent::KeyPress:
        // Physical keys are watched only for a visible floating keyboard, and only on the control
        // it serves.
        if (watched == m_control && !m_host && isVisible()) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Escape) {
                // The first Escape puts the keyboard away; the next one reaches the window.
                dismiss(false);
                return true;
            }
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
                m_tabbing = true;
                // The flag lasts until the next turn of the event loop: the focus change this Tab
                // causes happens while the key is handled, and any later change must not count as
                // tabbing.
                QTimer::singleShot(0, this, [this] { m_tabbing = false; });
            }
        }
        break;
    case QEvent::Hide:
    case QEvent::Close:
        // When the served window hides or closes, a borrowed or embedded keyboard goes back to its
        // home owner; if the served window is the home widget itself, nothing happens.
        if (watched == m_window && m_window != m_home) {
            returnHome();
        } else if (watched == m_control && !m_host) {
            // Its page closed; the focus may stay behind on it, with nothing else to go to.
            m_control = nullptr;
            scheduleClose();
        }
        break;
    default:
        break;
    }
    // Everything except the consumed Escape continues on to its target.
    return QWidget::eventFilter(watched, event);
}
