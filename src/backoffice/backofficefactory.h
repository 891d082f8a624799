#pragma once

class IBackOffice;

namespace BackOffice
{
// Replaces the current back office with one of `type` (-9999: the setting "backofficeType").
IBackOffice* openBackOffice(int type = -9999);
IBackOffice* current();
void closeBackOffice();
} // namespace BackOffice
