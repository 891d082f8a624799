/*
 * Follows one touch: press arms the tracker, a move past the tolerance on either axis disarms it
 * as a scroll, and release reports a tap or a long press.
 */
#include "component/vktouchtracker.h"

#include <chrono>
#include <cstdlib>

qint64 VkTouchTracker::nowNs()
{
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

void VkTouchTracker::press(const QPoint& pos)
{
    m_pos = pos;
    m_pressNs = m_lastMoveNs = nowNs();
    m_valid = true;
}

void VkTouchTracker::move(const QPoint& pos)
{
    if (!m_valid)
        return;
    // Each move restarts the clock, so a long press counts only from the last movement.
    m_pressNs = m_lastMoveNs = nowNs();
    if (std::abs(pos.x() - m_pos.x()) > moveTolerance || std::abs(pos.y() - m_pos.y()) > moveTolerance)
        m_valid = false;
}

bool VkTouchTracker::release(bool* longPress)
{
    if (!m_valid)
        return false;
    m_valid = false;
    *longPress = nowNs() - qMax(m_pressNs, m_lastMoveNs) > longPressNs;
    return true;
}
