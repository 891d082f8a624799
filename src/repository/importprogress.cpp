/*
 * Forwards each import progress report to the one stored handler; when none is set, reports are
 * dropped.
 */
#include "repository/importprogress.h"

namespace ImportProgress
{

static Handler g_handler;

void setHandler(Handler handler)
{
    g_handler = std::move(handler);
}

void report(int done, int total)
{
    if (g_handler)
        g_handler(done, total);
}

} // namespace ImportProgress
