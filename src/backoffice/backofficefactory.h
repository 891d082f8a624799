#pragma once

#include "core/vkcodes.h"

class IBackOffice;

namespace BackOffice
{
// Replaces the current back office with one of `type` (-9999: the setting "backofficeType").
IBackOffice* openBackOffice(int type = NotSet);
IBackOffice* current();
void closeBackOffice();
} // namespace BackOffice
