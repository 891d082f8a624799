#pragma once

#include <QString>

class ICashDrawerDevice
{
public:
    virtual ~ICashDrawerDevice() = default;
    // Both throw VkException when the drawer cannot be reached.
    virtual bool open() = 0;
    virtual void openWith(QString model, QString port) = 0;

    virtual void cashdrawer_status(int status) = 0;
};
