/*
 * Hands presses and moves to VkTouchTracker; on release the tracker decides whether it was a tap
 * and whether it was long. A tap flashes the frame's colour, then emits onFrameClick with the
 * frame's data.
 */
#include "component/vktouchableframe.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

VkTouchableFrame::VkTouchableFrame(QWidget* parent) : QFrame(parent) {}

void VkTouchableFrame::resetHighlight()
{
    setStyleSheet(QString());
}

void VkTouchableFrame::mousePressEvent(QMouseEvent* event)
{
    m_touch.press(event->pos());
    event->accept();
}

void VkTouchableFrame::mouseMoveEvent(QMouseEvent* event)
{
    m_touch.move(event->pos());
    event->accept();
}

void VkTouchableFrame::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    bool longPress = false;
    // When the tracker rejects the release, nothing is painted or emitted.
    if (!m_touch.release(&longPress))
        return;
    // The finger covers the frame: the colour tells the cashier the touch was taken.
    setStyleSheet(QStringLiteral("background-color:#f2929f"));
    // Processing events paints the colour before onFrameClick's handlers run.
    QApplication::processEvents();
    // Clearing the stylesheet after 100 ms also drops any stylesheet set directly on this frame.
    QTimer::singleShot(100, this, &VkTouchableFrame::resetHighlight);
    emit onFrameClick(event, m_data, longPress);
}
