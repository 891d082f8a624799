/*
 * Keeps the process's logged-in user in one static owner; setting another user destroys the
 * previous one.
 */
#include "data/session.h"

namespace Session
{
static std::unique_ptr<ActiveUser> g_user;
const ActiveUser* activeUser()
{
    return g_user.get();
}
void setActiveUser(std::unique_ptr<ActiveUser> user)
{
    g_user = std::move(user);
}
QString activeUserKey()
{
    return g_user ? UserDao::userKey(*g_user) : QString();
}
} // namespace Session
