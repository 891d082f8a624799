#pragma once

#include <QString>
#include <vector>

// Wider than the shared schema first had them: back offices deliver user codes such as "kasiyer"
// (so keys like "1.kasiyer") and menu group codes such as "éDEMO-12-3"; PostgreSQL enforces lengths.
inline constexpr int userCodeLength = 20;
inline constexpr int userKeyLength = 25;
inline constexpr int menuGroupCodeLength = 30;

enum class ColumnKind {
    Integer = 0,
    Numeric,
    Boolean,
    Short,
    Amount,
    Decimal,
    Text,
    Date,
    Timestamp,
    LongText,
    Blob
};

// How a column is declared besides its name, kind and size.
struct ColumnOptions {
    bool nullable = true;
    QString defaultValue; // "now" for the current timestamp of the dialect
    bool primaryKey = false;
    QString refTable, refColumn;

    ColumnOptions& notNull()
    {
        nullable = false;
        return *this;
    }
    ColumnOptions& byDefault(const QString& value)
    {
        defaultValue = value;
        return *this;
    }
    ColumnOptions& references(const QString& table, const QString& column = QStringLiteral("id"))
    {
        refTable = table;
        refColumn = column;
        return *this;
    }
};

// Short names for table declarations, and the defaults they use most.
namespace Column
{
inline ColumnOptions notNull()
{
    return ColumnOptions().notNull();
}
inline ColumnOptions primaryKey()
{
    ColumnOptions o;
    o.primaryKey = true;
    o.nullable = false;
    return o;
}
inline constexpr ColumnKind Int = ColumnKind::Integer, Num = ColumnKind::Numeric, Bool = ColumnKind::Boolean,
                            Amt = ColumnKind::Amount, Dec = ColumnKind::Decimal, Txt = ColumnKind::Text,
                            Ts = ColumnKind::Timestamp;
inline const QString now = QStringLiteral("now"), zero = QStringLiteral("0"), one = QStringLiteral("1");
} // namespace Column

// A table's column, declared once: the list of a table drives its CREATE TABLE and its select lists.
struct ColumnDef {
    const char* name;
    ColumnKind kind;
    int size = 0;
    ColumnOptions options = ColumnOptions();
};
using ColumnList = std::vector<ColumnDef>;

// Collects a table's columns with the call shape of TableBuilder::addColumn, for lists built in code.
struct ColumnCollector {
    ColumnList& list;
    void operator()(const char* name, ColumnKind kind, int size = 0,
                    const ColumnOptions& options = ColumnOptions()) const
    {
        list.push_back({name, kind, size, options});
    }
};

// "alias.a,alias.b,…" for every column of the list (no alias: bare names).
QString selectList(const ColumnList& columns, const QString& alias = QString());

// Writes CREATE TABLE / CREATE INDEX statements in the dialect of one connection.
class TableBuilder
{
public:
    explicit TableBuilder(const QString& connectionName);
    // For looking at the statements of a dialect without a connection of it.
    TableBuilder(const QString& connectionName, const QString& driverName);

    void createTable(const QString& tableName);
    void addColumn(const QString& name, ColumnKind kind, int size = 0,
                   const ColumnOptions& options = ColumnOptions());
    void addColumns(const ColumnList& columns);
    // The table statement as execute() would run it.
    QString statement() const;
    bool execute();
    QString indexStatement(const QString& indexName, const QString& columns, bool unique) const;
    void createIndex(const QString& indexName, const QString& columns, bool unique = false);

private:
    void run(const QString& sql);
    QString m_connectionName;
    QString m_sql;
    QString m_constraints;
    QString m_driverName;
    QString m_tableName;
    bool m_hasColumns = false;
};
