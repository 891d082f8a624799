#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QGridLayout;
class QMouseEvent;
class VkTouchKeyboardKey;

// The on-screen keyboard. It follows the focus: a text control gets the letter rows, a spin box the
// numeric page, and every key is posted to that control as a key press.
class VkTouchKeyboard : public QWidget
{
    Q_OBJECT
public:
    // `width` is the width of the floating keyboard; `flags` is reserved and passed as 0.
    VkTouchKeyboard(QWidget* parent, int width, int flags);
    ~VkTouchKeyboard() override;

    // The keyboard of the process; null when the on-screen keyboard is disabled.
    static VkTouchKeyboard* instance();
    // A control with both hints brings its own keypad: focusing it closes the keyboard.
    static constexpr Qt::InputMethodHints keyboardFreeHints{Qt::ImhNoEditMenu | Qt::ImhNoTextHandles};
    static void setInstance(VkTouchKeyboard* keyboard);

    QWidget* control() const { return m_control; }
    int page() const { return m_page; }
    bool isShiftOn() const { return m_shift; }
    bool closesOnFocusLoss() const { return m_closeOnFocusLoss; }
    void setClosesOnFocusLoss(bool on) { m_closeOnFocusLoss = on; }
    VkTouchKeyboardKey* key(const QString& text) const;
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

private:
    void addRow(int row, const QList<VkTouchKeyboardKey*>& keys);
    void showPage(int page);
    void setShift(bool on);
    void placeAndShow();
    void scheduleClose();
    void returnHome();

    QGridLayout* m_grid;
    QList<VkTouchKeyboardKey*> m_keys;
    QList<int> m_registeredCodes;
    VkTouchKeyboardKey* m_shiftKey = nullptr;
    QPointer<QWidget> m_control;
    QPointer<QWidget> m_home;   // the owner when floating
    QPointer<QWidget> m_host;   // the container when embedded
    QPointer<QWidget> m_window; // the window the keyboard currently serves
    int m_width;
    int m_page = 1;
    bool m_shift = false;
    bool m_closeOnFocusLoss = true;
};
