#pragma once

#include "core/vkcodes.h"

#include <QString>

class IRepository;

namespace Repository
{
// Opens the repository of the configured type on `connectionName` and makes it current; null when
// the type is unknown, the connection fails, or (without skipSchemaCheck) the schema is missing.
IRepository* openRepository(const QString& connectionName, bool skipSchemaCheck, int repositoryType = NotSet);
void closeRepository();
IRepository* current();
} // namespace Repository
