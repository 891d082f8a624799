#pragma once

#include <QColor>
#include <QWidget>

class QLabel;
class QPropertyAnimation;

// One key of the on-screen keyboard: a caption for each Shift state, the key code it sends (0 for a
// character) and the pages it belongs to.
class VkTouchKeyboardKey : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
public:
    enum Page { TextPage = 1, NumericPage = 2 };

    VkTouchKeyboardKey(const QString& text, const QString& shiftedText, int keyCode, int pageMask,
                       int widthUnits, QWidget* parent = nullptr);

    QString text() const { return m_text; }
    QString shiftedText() const { return m_shiftedText; }
    QString currentText() const;
    int keyCode() const { return m_keyCode; }
    int pageMask() const { return m_pageMask; }
    int widthUnits() const { return m_widthUnits; }
    QLabel* label() const { return m_label; }
    void setShifted(bool shifted);
    // New captions for a named key after a language change.
    void setCaptions(const QString& text, const QString& shiftedText);
    // Shown while a one-shot Shift waits for its character.
    void setLatched(bool latched);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);

signals:
    void clicked(VkTouchKeyboardKey* button, QMouseEvent* clickEvent, QString text, int sendKey,
                 Qt::KeyboardModifiers modifiers);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QString m_text, m_shiftedText;
    int m_keyCode, m_pageMask, m_widthUnits;
    bool m_shifted = false;
    bool m_latched = false;
    bool m_pressed = false; // a release only types when the press landed here too
    QLabel* m_label;
    QColor m_color;
    QColor m_restColor;
    QPropertyAnimation* m_animation;
};
