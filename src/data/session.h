#pragma once

#include "data/userdao.h"

#include <memory>

// The logged-in user: a row of POS_USER or the built-in service account.
class ActiveUser : public UserEntity
{
public:
    int builtIn = 0;
};

// The logged-in user of the process: set by the repository's login, read wherever a row records who did it.
namespace Session
{
const ActiveUser* activeUser();
void setActiveUser(std::unique_ptr<ActiveUser> user);
// "type.code" of the active user; empty when nobody is logged in.
QString activeUserKey();
} // namespace Session
