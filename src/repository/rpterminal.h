#pragma once

#include "repository/rpbasesql.h"

// A terminal on a database that the main terminal owns: the same operations, but the tables are never
// created or changed from here (another version's terminal would otherwise alter them under the rest).
class RPTerminal : public RPBaseSql
{
    Q_OBJECT
public:
    using RPBaseSql::RPBaseSql;
    // Refuses with a VkException that names the main terminal.
    void createSchema() override;
};
