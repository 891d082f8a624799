#pragma once

#include "core/vkcodes.h"

class IBackOffice;

namespace BackOffice
{
// Replaces the current back office with one of `type` (-9999: the setting "backofficeType").
IBackOffice* openBackOffice(int type = NotSet);
IBackOffice* current();
void closeBackOffice();

// Held while a synchronisation runs. Its progress lets the window's events run, and a start-up or a
// log-off among them would otherwise replace the back office (and the repository) the import is using.
class InUse
{
public:
    InUse();
    ~InUse();
    InUse(const InUse&) = delete;
    InUse& operator=(const InUse&) = delete;
};
bool inUse();
} // namespace BackOffice
