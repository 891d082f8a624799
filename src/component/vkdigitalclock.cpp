/*
 * Shows the current time as hh:mm on a five-digit LCD display, refreshed by a one-second timer
 * owned by the widget.
 */
#include "component/vkdigitalclock.h"

#include <QTime>
#include <QTimer>

VkDigitalClock::VkDigitalClock(QWidget* parent) : QLCDNumber(parent)
{
    setSegmentStyle(Filled);
    setDigitCount(5);
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &VkDigitalClock::showTime);
    timer->start(1000);
    // Drawn now so the display is not empty during the first second.
    showTime();
}

void VkDigitalClock::showTime()
{
    display(QTime::currentTime().toString(QStringLiteral("hh:mm")));
}
