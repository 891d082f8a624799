#pragma once

#include "repository/importrecords.h"

// What the menu import does to a back office's records before it stores them: whatever back office
// delivered them, they are outside input.
namespace ImportCheck
{

// The unit of a product whose back office sends none.
QString defaultUnit();

// A copy with codes trimmed and texts cleaned for printers and displays (control characters gone,
// blanks trimmed) and a missing unit replaced by the default one. Widths are cut where the records
// are stored.
ImportSource cleaned(const ImportSource& source);

} // namespace ImportCheck
