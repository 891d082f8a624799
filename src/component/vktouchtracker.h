#pragma once

#include <QPoint>
#include <QtGlobal>

// Tells a tap from a long press and from a scroll: a finger that moves more than 15 pixels is
// scrolling, and one that rests more than 400 ms since it last moved is pressing long.
class VkTouchTracker
{
public:
    static constexpr int moveTolerance = 15;
    static constexpr qint64 longPressNs = 400'000'000;

    void press(const QPoint& pos);
    void move(const QPoint& pos);
    // True when the release ends a valid press; longPress tells which kind.
    bool release(bool* longPress);
    bool isValid() const { return m_valid; }

    static qint64 nowNs();

private:
    QPoint m_pos;
    qint64 m_pressNs = 0;
    qint64 m_lastMoveNs = 0;
    bool m_valid = false;
};
