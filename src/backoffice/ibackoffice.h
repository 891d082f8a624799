#pragma once

// A source of menus, products, users and rights.
class IBackOffice
{
public:
    virtual ~IBackOffice() = default;
    virtual bool isConnected() = 0;
    // Both throw VkException with a user-readable text on failure.
    virtual void importMenu() = 0;
    virtual void importUsers() = 0;
};
