#include "component/vktouchkeyboard.h"

#include "component/vkscreen.h"
#include "component/vktouchkeyboardkey.h"
#include "core/qslog.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

static VkTouchKeyboard* g_keyboard = nullptr;

namespace
{
constexpr int both = VkTouchKeyboardKey::TextPage | VkTouchKeyboardKey::NumericPage;
constexpr int text = VkTouchKeyboardKey::TextPage;
constexpr int unitsPerRow = 35; // grid columns per row: two for an ordinary key

struct KeyDef {
    const char* lower;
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
     {"<-", "<-", Qt::Key_Backspace, both, 3}},
    {{"Next", "Next", Qt::Key_PageDown, text, 3}, {"q", "Q", 0, text, 2}, {"w", "W", 0, text, 2},
     {"e", "E", 0, text, 2}, {"r", "R", 0, text, 2}, {"t", "T", 0, text, 2}, {"y", "Y", 0, text, 2},
     {"u", "U", 0, text, 2}, {"ı", "I", 0, text, 2}, {"o", "O", 0, text, 2}, {"p", "P", 0, text, 2},
     {"ğ", "Ğ", 0, text, 2}, {"ü", "Ü", 0, text, 2}},
    {{"Prior", "Prior", Qt::Key_PageUp, text, 3}, {"a", "A", 0, text, 2}, {"s", "S", 0, text, 2},
     {"d", "D", 0, text, 2}, {"f", "F", 0, text, 2}, {"g", "G", 0, text, 2}, {"h", "H", 0, text, 2},
     {"j", "J", 0, text, 2}, {"k", "K", 0, text, 2}, {"l", "L", 0, text, 2}, {"ş", "Ş", 0, text, 2},
     {"i", "İ", 0, text, 2}, {",", ";", 0, both, 2}},
    {{"Shift", "Shift", Qt::Key_Shift, text, 4}, {"z", "Z", 0, text, 2}, {"x", "X", 0, text, 2},
     {"c", "C", 0, text, 2}, {"v", "V", 0, text, 2}, {"b", "B", 0, text, 2}, {"n", "N", 0, text, 2},
     {"m", "M", 0, text, 2}, {"ö", "Ö", 0, text, 2}, {"ç", "Ç", 0, text, 2}, {".", ":", 0, both, 2}},
    {{"Close", "Close", Qt::Key_Escape, both, 3}, {"Tab", "Tab", Qt::Key_Tab, both, 3},
     {"SPACE", "SPACE", Qt::Key_Space, text, 9}, {"Left", "Left", Qt::Key_Left, both, 3},
     {"Right", "Right", Qt::Key_Right, both, 3}, {"Up", "Up", Qt::Key_Up, both, 3},
     {"Down", "Down", Qt::Key_Down, both, 3}, {"Enter", "Enter", Qt::Key_Enter, both, 4}},
};
// clang-format on

bool isKeyboardFree(const QWidget* w)
{
    const Qt::InputMethodHints own = VkTouchKeyboard::keyboardFreeHints;
    return w->objectName().contains(QLatin1String("touchKeyboard")) || (w->inputMethodHints() & own) == own;
}
} // namespace

VkTouchKeyboard::VkTouchKeyboard(QWidget* parent, int width, int)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      m_grid(new QGridLayout(this)), m_home(parent), m_width(width)
{
    setObjectName(QStringLiteral("VkTouchKeyboard"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_StyledBackground);
    setFocusPolicy(Qt::NoFocus);
    const int unit = VkScreen::sizeUnit();
    m_grid->setSpacing(unit / 3);
    m_grid->setContentsMargins(unit / 2, unit / 2, unit / 2, unit / 2);
    for (int row = 0; row < keyRows.size(); ++row) {
        QList<VkTouchKeyboardKey*> keys;
        for (const KeyDef& d : keyRows.at(row)) {
            const QString lower = QString::fromUtf8(d.lower);
            auto* key =
                new VkTouchKeyboardKey(lower, QString::fromUtf8(d.upper), d.code, d.pages, d.units, this);
            key->setObjectName(QStringLiteral("key_") +
                               (d.code ? lower : QString::number(row * 100 + keys.size())));
            key->setMinimumSize(unit * d.units * 3 / 2, unit * 3);
            connect(key, &VkTouchKeyboardKey::clicked, this, &VkTouchKeyboard::onKeyClicked);
            if (d.code == Qt::Key_Shift)
                m_shiftKey = key;
            if (d.code && !m_registeredCodes.contains(d.code))
                m_registeredCodes.append(d.code);
            keys.append(key);
        }
        addRow(row, keys);
    }
    hide();
}

VkTouchKeyboard::~VkTouchKeyboard()
{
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

void VkTouchKeyboard::addRow(int row, const QList<VkTouchKeyboardKey*>& keys)
{
    int used = 0;
    for (auto* k : keys)
        used += k->widthUnits();
    int column = qMax(0, (unitsPerRow - used) / 2);
    for (auto* k : keys) {
        m_grid->addWidget(k, row, column, 1, k->widthUnits());
        column += k->widthUnits();
    }
    m_keys.append(keys);
}

VkTouchKeyboardKey* VkTouchKeyboard::key(const QString& text) const
{
    for (auto* k : m_keys)
        if (k->text() == text)
            return k;
    return nullptr;
}

void VkTouchKeyboard::showPage(int page)
{
    m_page = page;
    for (auto* k : m_keys)
        k->setVisible(k->pageMask() & page);
}

void VkTouchKeyboard::setShift(bool on)
{
    m_shift = on;
    for (auto* k : m_keys)
        k->setShifted(on);
    m_shiftKey->setLatched(on);
}

void VkTouchKeyboard::onKeyClicked(VkTouchKeyboardKey* button, QMouseEvent*, QString keyText, int sendKey,
                                   Qt::KeyboardModifiers modifiers)
{
    QLOG_TRACE() << "touch keypressed" << keyText;
    if (sendKey == Qt::Key_Escape) {
        QWidget* control = m_control;
        if (control)
            control->clearFocus();
        emit editingFinished(control, false);
        m_control = nullptr;
        if (m_closeOnFocusLoss || !m_home)
            scheduleClose();
        return;
    }
    if (sendKey == Qt::Key_Shift) {
        setShift(!m_shift);
        return;
    }
    if (!m_control)
        return;
    const bool character = button->keyCode() == 0 || sendKey == Qt::Key_Space;
    const int code = character ? 0 : sendKey;
    const QString eventText =
        sendKey == Qt::Key_Space ? QStringLiteral(" ") : (character ? keyText : QString());
    QCoreApplication::postEvent(m_control, new QKeyEvent(QEvent::KeyPress, code, modifiers, eventText));
    if (sendKey == Qt::Key_Tab || sendKey == Qt::Key_Enter)
        emit editingFinished(m_control, true);
    if (character && m_shift)
        setShift(false);
}

void VkTouchKeyboard::focusedControlChanged(QWidget*, QWidget* to)
{
    if (!to || to == this || isAncestorOf(to))
        return;
    if (isKeyboardFree(to)) {
        if (m_control)
            emit editingFinished(m_control, true);
        m_control = nullptr;
        scheduleClose();
        return;
    }
    // Buttons and other controls that take no text leave the keyboard as it is.
    if (!to->testAttribute(Qt::WA_InputMethodEnabled) && !qobject_cast<QAbstractSpinBox*>(to))
        return;
    m_control = to;
    const QByteArray cls = to->metaObject()->className();
    showPage(cls == "QDoubleSpinBox" || cls == "QSpinBox" ? VkTouchKeyboardKey::NumericPage
                                                          : VkTouchKeyboardKey::TextPage);
    placeAndShow();
}

void VkTouchKeyboard::embed(QWidget* host)
{
    if (m_window)
        m_window->removeEventFilter(this);
    m_host = host;
    setParent(host, Qt::Widget);
    if (host->layout())
        host->layout()->addWidget(this);
    m_window = host->window();
    m_window->installEventFilter(this);
    showPage(VkTouchKeyboardKey::TextPage);
    show();
}

void VkTouchKeyboard::placeAndShow()
{
    if (m_host) {
        show();
        return;
    }
    // A modal dialog blocks every window but its own, so the keyboard joins the control's window.
    QWidget* window = m_control->window();
    if (window != m_window) {
        if (m_window)
            m_window->removeEventFilter(this);
        m_window = window;
        if (window != parentWidget())
            setParent(window, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        window->installEventFilter(this);
    }
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, m_width, 800);
    const int w = qMin(m_width > 0 ? m_width : area.width(), area.width());
    resize(w, sizeHint().height());
    move(area.left() + (area.width() - w) / 2, area.bottom() - height() + 1);
    show();
    raise();
}

void VkTouchKeyboard::scheduleClose()
{
    if (m_host)
        return;
    QTimer::singleShot(100, this, [this] {
        if (!m_control)
            hide();
    });
}

void VkTouchKeyboard::returnHome()
{
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = nullptr;
    m_host = nullptr;
    m_control = nullptr;
    hide();
    // The window that borrowed the keyboard may be destroyed next; the keyboard must not go with it.
    if (parentWidget() != m_home)
        setParent(m_home, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
}

bool VkTouchKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && (event->type() == QEvent::Hide || event->type() == QEvent::Close) &&
        m_window != m_home)
        returnHome();
    return QWidget::eventFilter(watched, event);
}
