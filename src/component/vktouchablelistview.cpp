/*
 * Selects a list item by touch: a press is copied into m_pending and selected later, at the
 * timer's timeout when the threshold is above 0, or at release otherwise. A move beyond the
 * tolerance or a second press drops it, so scrolls and hesitant touches select nothing. Selection
 * goes through setCurrentIndex with the view's flags.
 */
#include "component/vktouchablelistview.h"

#include "component/vkscreen.h"
#include "core/qslog.h"

#include <QMouseEvent>
#include <QScroller>
#include <QTimer>
#include <cstdlib>

// Per axis in pixels: a move of (10, 16) cancels the press, (15, 15) keeps it.
static constexpr int moveTolerance = 15;

VkTouchableListView::VkTouchableListView(QWidget* parent, QItemSelectionModel::SelectionFlags flags,
                                         int clickThreshold)
    : QListView(parent), m_flags(flags), m_threshold(clickThreshold), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    // A precise timer keeps the delay close to the threshold in milliseconds.
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &VkTouchableListView::onMousePressCheck);
    VkScreen::enableKineticScrolling(viewport());
    // The press must reach the view at once, or the threshold would start late.
    QScrollerProperties props = QScroller::scroller(viewport())->scrollerProperties();
    props.setScrollMetric(QScrollerProperties::MousePressEventDelay, 0);
    QScroller::scroller(viewport())->setScrollerProperties(props);
}

VkTouchableListView::~VkTouchableListView() = default;

void VkTouchableListView::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    QLOG_TRACE() << "mousePress " << event->pos();
    if (m_pending) {
        // A second touch inside the threshold: the cashier changed their mind.
        m_pending.reset();
        m_timer->stop();
        return;
    }
    // The event object lives only during this handler, so a copy is kept for the timer or the
    // release.
    m_pending = std::make_unique<QMouseEvent>(event->type(), event->localPos(), event->windowPos(),
                                              event->screenPos(), event->button(), event->buttons(),
                                              event->modifiers());
    QLOG_TRACE() << "mousePress set " << event->pos();
    // With a threshold of 0 or less no timer starts, and the release selects instead.
    if (m_threshold > 0)
        m_timer->start(m_threshold);
}

void VkTouchableListView::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (!m_pending)
        return;
    QLOG_TRACE() << "mouseMove " << event->pos();
    const QPoint d = event->pos() - m_pending->pos();
    if (std::abs(d.x()) > moveTolerance || std::abs(d.y()) > moveTolerance) {
        m_pending.reset();
        m_timer->stop();
        QLOG_TRACE() << "mouseMove cleared ";
    }
}

void VkTouchableListView::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    QLOG_TRACE() << "mouseRelease " << event->pos();
    if (m_threshold <= 0 && m_pending)
        selectPending();
    // With a threshold the timer selects, or a second touch has cancelled.
    if (m_threshold <= 0)
        m_pending.reset();
}

void VkTouchableListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Two quick touches are two presses to this view, never an edit.
    mousePressEvent(event);
}

void VkTouchableListView::onMousePressCheck()
{
    // A move or a second press may have cleared the press before the timeout.
    if (!m_pending)
        return;
    selectPending();
    m_pending.reset();
}

void VkTouchableListView::selectPending()
{
    // The item under the press position is chosen, not the one under the release.
    const QModelIndex index = indexAt(m_pending->pos());
    // A press on empty space below the items selects nothing.
    if (!index.isValid()) {
        QLOG_TRACE() << "ind is invalid " << index;
        return;
    }
    selectionModel()->setCurrentIndex(index, m_flags);
}
