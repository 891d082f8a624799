#pragma once

#include "component/vktouchtracker.h"

#include <QFrame>

class QMouseEvent;

// A frame that acts as a touch button: a tap or a long press, never a scroll.
class VkTouchableFrame : public QFrame
{
    Q_OBJECT
public:
    explicit VkTouchableFrame(QWidget* parent = nullptr);
    QString data() const { return m_data; }
    void setData(const QString& data) { m_data = data; }

signals:
    void onFrameClick(QMouseEvent* event, QString data, bool longPress);

public slots:
    void resetHighlight();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_data;
    VkTouchTracker m_touch;
};
