#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class QGridLayout;
class QMouseEvent;
class VkTouchKeyboardKey;

// The on-screen keyboard of every window of the application. It comes when a finger (or a click)
// puts the focus into a control that takes typing, or touches the control that has it; it never
// follows focus that moves by itself (a page opening or closing, a window coming back). A touch
// anywhere else, the close key and a physical Escape put it away. A text control gets the letter
// rows, a spin box the numeric page, and every key is posted to that control as a key press.
//
// Where it goes: along the bottom edge of the screen, the width of the screen. The window being typed
// into makes room for it: a window that fits above the keyboard moves up, a taller one (full screen)
// shrinks its contents to the space above, so the control and the window's finishing buttons stay in
// sight. Only when the window cannot shrink that far does the keyboard move to the top edge instead.
class VkTouchKeyboard : public QWidget
{
    Q_OBJECT
public:
    // `width` is the widest the floating keyboard grows, 0 for the width of the screen it serves;
    // `flags` is reserved and passed as 0.
    VkTouchKeyboard(QWidget* parent, int width, int flags);
    ~VkTouchKeyboard() override;

    // The keyboard of the process; null when the on-screen keyboard is disabled.
    static VkTouchKeyboard* instance();
    // A control with both hints brings its own keypad: focusing it closes the keyboard.
    static constexpr Qt::InputMethodHints keyboardFreeHints{Qt::ImhNoEditMenu | Qt::ImhNoTextHandles};
    static void setInstance(VkTouchKeyboard* keyboard);
    // A line edit, text edit, spin box or editable combo box that is enabled and not read-only.
    static bool takesTyping(const QWidget* widget);

    QWidget* control() const { return m_control; }
    int page() const { return m_page; }
    bool isShiftOn() const { return m_shift; }
    bool closesOnFocusLoss() const { return m_closeOnFocusLoss; }
    void setClosesOnFocusLoss(bool on) { m_closeOnFocusLoss = on; }
    // The key with this lower-case caption (character keys) ...
    VkTouchKeyboardKey* key(const QString& text) const;
    // ... or with this key code (Qt::Key_Escape is the close key, Qt::Key_Space the space bar).
    VkTouchKeyboardKey* keyFor(int keyCode) const;
    QList<VkTouchKeyboardKey*> keys() const { return m_keys; }

    // Puts the keyboard into `host` (a login form) until the host's window hides.
    void embed(QWidget* host);
    bool isEmbedded() const { return m_host != nullptr; }

signals:
    void editingFinished(QWidget* control, bool shouldCommit);

public slots:
    void onKeyClicked(VkTouchKeyboardKey* button, QMouseEvent* clickEvent, QString text, int sendKey,
                      Qt::KeyboardModifiers modifiers);
    void focusedControlChanged(QWidget* from, QWidget* to);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void addRow(int row, const QList<VkTouchKeyboardKey*>& keys);
    void retranslate();
    void showPage(int page);
    void setShift(bool on);
    void attach(QWidget* control);
    void dismiss(bool commit);
    void placeAndShow();
    void makeRoom(QWidget* window, int keyboardTop, const QRect& area);
    void giveRoomBack();
    void scheduleClose();
    void returnHome();
    void touched(QWidget* target);

    // What the window being typed into gave up for the keyboard, to be given back when it goes.
    struct Room {
        QPointer<QWidget> window;
        int keyboardTop = 0;
        bool moved = false; // else shrunk
        QPoint pos;
        QMargins margins;
    };

    QGridLayout* m_grid;
    QList<VkTouchKeyboardKey*> m_keys;
    QList<int> m_registeredCodes;
    VkTouchKeyboardKey* m_shiftKey = nullptr;
    QPointer<QWidget> m_control;
    QPointer<QWidget> m_home;   // the owner when floating
    QPointer<QWidget> m_host;   // the container when embedded
    QPointer<QWidget> m_window; // the window the keyboard currently serves
    Room m_room;
    int m_width;
    int m_page = 1;
    bool m_shift = false;
    bool m_closeOnFocusLoss = true;
    Qt::FocusReason m_focusReason = Qt::OtherFocusReason; // of the latest focus change
    bool m_tabbing = false; // a Tab typed into the control is moving the focus on
};
