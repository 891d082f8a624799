#pragma once

#include <QLCDNumber>

// The time of day as "hh:mm".
class VkDigitalClock : public QLCDNumber
{
    Q_OBJECT
public:
    explicit VkDigitalClock(QWidget* parent = nullptr);

public slots:
    void showTime();
};
