/*
 * Feeds each press, move and release into a touch tracker. A touch that drifts into a scroll loses
 * its pressed look and gives no click. Any other release clicks normally and then emits
 * onButtonClick with the long-press flag.
 */
#include "component/vktouchablepushbutton.h"

#include <QMouseEvent>

VkTouchablePushButton::VkTouchablePushButton(QWidget* parent) : QPushButton(parent) {}

VkTouchablePushButton::VkTouchablePushButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
}

void VkTouchablePushButton::mousePressEvent(QMouseEvent* event)
{
    m_touch.press(event->pos());
    QPushButton::mousePressEvent(event);
}

void VkTouchablePushButton::mouseMoveEvent(QMouseEvent* event)
{
    m_touch.move(event->pos());
    // Once the touch has become a scroll, the button stops looking pressed even though the finger
    // is still down.
    if (!m_touch.isValid())
        setDown(false);
    QPushButton::mouseMoveEvent(event);
}

void VkTouchablePushButton::mouseReleaseEvent(QMouseEvent* event)
{
    bool longPress = false;
    if (!m_touch.release(&longPress)) {
        // A scroll: no click.
        setDown(false);
        event->accept();
        return;
    }
    QPushButton::mouseReleaseEvent(event);
    emit onButtonClick(this, longPress);
}
