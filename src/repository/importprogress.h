#pragma once

#include <functional>

// How far a menu import has got, for a window that must keep painting while thousands of products are
// stored on its thread. One handler for the process; none by default.
namespace ImportProgress
{
using Handler = std::function<void(int done, int total)>;
void setHandler(Handler handler);
void report(int done, int total);
} // namespace ImportProgress
