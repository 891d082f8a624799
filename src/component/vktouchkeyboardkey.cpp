/*
 * A key is a widget holding a centred label; its colour is a property that setColor turns into the
 * label's background, so a property animation can fade it. A press sets the press colour. A
 * release starts a 300 ms fade back to the rest or latch colour and, if the press also landed
 * here, emits clicked with the current caption and key code. Shift swaps the label's caption.
 */
#include "component/vktouchkeyboardkey.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPropertyAnimation>

// Character keys rest in the first colour and named keys in the second; the other two mark a press
// and a latched Shift.
static const QColor restColour(0x32, 0x37, 0x3f);
static const QColor controlColour(0x24, 0x29, 0x30);
static const QColor pressColour(0x0e, 0x63, 0x9c);
static const QColor latchColour(0xcc, 0x84, 0x00);

VkTouchKeyboardKey::VkTouchKeyboardKey(const QString& text, const QString& shiftedText, int keyCode,
                                       int pageMask, int widthUnits, QWidget* parent)
    : QWidget(parent), m_text(text), m_shiftedText(shiftedText), m_keyCode(keyCode), m_pageMask(pageMask),
      m_widthUnits(widthUnits), m_label(new QLabel(this)),
      m_restColor(keyCode == 0 ? restColour : controlColour),
      m_animation(new QPropertyAnimation(this, "color", this))
{
    setAttribute(Qt::WA_StyledBackground);
    // Named keys other than the space bar get the named class for style-sheet rules.
    if (keyCode != 0 && keyCode != Qt::Key_Space)
        setProperty("cssclass", QStringLiteral("named"));
    m_label->setAlignment(Qt::AlignCenter);
    // Mouse events pass through the label, so presses land on the key itself.
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label);
    m_label->setText(currentText());
    m_animation->setDuration(300);
    setColor(m_restColor);
}

QString VkTouchKeyboardKey::currentText() const
{
    return m_shifted ? m_shiftedText : m_text;
}

void VkTouchKeyboardKey::setShifted(bool shifted)
{
    m_shifted = shifted;
    m_label->setText(currentText());
}

void VkTouchKeyboardKey::setCaptions(const QString& text, const QString& shiftedText)
{
    m_text = text;
    m_shiftedText = shiftedText;
    m_label->setText(currentText());
}

void VkTouchKeyboardKey::setLatched(bool latched)
{
    m_latched = latched;
    // A running fade is stopped so that its next frame cannot overwrite the latch colour.
    m_animation->stop();
    setColor(latched ? latchColour : m_restColor);
}

void VkTouchKeyboardKey::setColor(const QColor& color)
{
    m_color = color;
    m_label->setStyleSheet(QStringLiteral("background-color:rgb(%1,%2,%3);")
                               .arg(color.red())
                               .arg(color.green())
                               .arg(color.blue()));
}

void VkTouchKeyboardKey::mousePressEvent(QMouseEvent* event)
{
    m_animation->stop();
    setColor(pressColour);
    m_pressed = true;
    event->accept();
}

void VkTouchKeyboardKey::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // Fades back, so a quick tap is still seen.
    m_animation->stop();
    m_animation->setStartValue(pressColour);
    m_animation->setEndValue(m_latched ? latchColour : m_restColor);
    m_animation->start();
    // A release that arrives without its press (the finger came down on another widget that went
    // away under it) is not a key stroke.
    const bool pressedHere = m_pressed;
    m_pressed = false;
    // A finger that slides off the key before lifting types nothing.
    if (pressedHere && rect().contains(event->pos()))
        emit clicked(this, event, currentText(), m_keyCode, event->modifiers());
}

void VkTouchKeyboardKey::hideEvent(QHideEvent* event)
{
    // A press still pending when the keyboard hides cannot pair with a later release.
    m_pressed = false;
    QWidget::hideEvent(event);
}
