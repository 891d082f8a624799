#pragma once

#include "component/vktouchtracker.h"

#include <QPushButton>

// A push button that tells a long press from a tap and ignores a touch that turned into a scroll.
class VkTouchablePushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit VkTouchablePushButton(QWidget* parent = nullptr);
    explicit VkTouchablePushButton(const QString& text, QWidget* parent = nullptr);

signals:
    void onButtonClick(QPushButton* button, bool longPress);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    VkTouchTracker m_touch;
};
