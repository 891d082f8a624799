#pragma once

#include <QString>

namespace Schema
{

// Creates every table and index that is missing and records the program version, in the order the
// references need. On the first failure it rolls the connection back and rethrows; with
// `commitAtEnd` the whole set-up is committed once at the end.
void create(const QString& connectionName, bool commitAtEnd);

} // namespace Schema
