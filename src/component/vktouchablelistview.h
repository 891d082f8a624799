#pragma once

#include <QItemSelectionModel>
#include <QListView>
#include <memory>

class QMouseEvent;

// A list for fingers: a touch selects on release, or after the click threshold while the finger is
// still down; a second touch inside the threshold cancels the first, and a drag scrolls without
// selecting anything.
class VkTouchableListView : public QListView
{
    Q_OBJECT
public:
    VkTouchableListView(QWidget* parent, QItemSelectionModel::SelectionFlags flags, int clickThreshold);
    ~VkTouchableListView() override;

    int clickThreshold() const { return m_threshold; }
    void setClickThreshold(int ms) { m_threshold = ms; }
    QItemSelectionModel::SelectionFlags selectionFlags() const { return m_flags; }
    bool hasPendingPress() const { return m_pending != nullptr; }

public slots:
    void onMousePressCheck();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void selectPending();

    QItemSelectionModel::SelectionFlags m_flags;
    int m_threshold;
    std::unique_ptr<QMouseEvent> m_pending;
    class QTimer* m_timer;
};
