/*
 * Reads and writes printers in POS_PRINTER. One column list serves both createTable() and the
 * select list of findPrinter(), so a column added there reaches both the table and the query.
 */
#include "data/printerdao.h"

#include "data/tablebuilder.h"

using namespace Column;

namespace
{
// POS_PRINTER, written once: its CREATE TABLE and the select list of its rows.
const ColumnList& printerTable()
{
    static const ColumnList columns = {
        {"id", Int, 0, primaryKey()},    {"code", Txt, 6, notNull()},
        {"name", Txt, 35, notNull()},    {"model_id", Txt, 50, notNull()},
        {"address", Txt, 30, notNull()}, {"active", Bool, 0, notNull().byDefault(one)},
    };
    return columns;
}
} // namespace

void PrinterDao::createTable()
{
    TableBuilder b(connectionName);
    b.createTable(QStringLiteral("POS_PRINTER"));
    b.addColumns(printerTable());
    b.execute();
    // Printer codes are unique, so findPrinter() finds at most one row by code.
    b.createIndex(QStringLiteral("UK_POS_PRINTER"), QStringLiteral("code"), true);
}

std::unique_ptr<PrinterEntity> PrinterDao::findPrinter(const QString& code)
{
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    // Selects the columns of printerTable() under the alias t, which the where clause also uses.
    q.prepare(QStringLiteral("select ") + selectList(printerTable(), QStringLiteral("t")) +
              QStringLiteral(" from POS_PRINTER t where t.code=:code"));
    q.bindValue(QStringLiteral(":code"), code);
    q.exec();
    // With no printer of that code, the caller gets a null pointer.
    if (!q.next())
        return nullptr;
    auto p = std::make_unique<PrinterEntity>();
    RowReader r(q);
    p->id = r.integer("id");
    p->code = r.text("code");
    p->name = r.text("name");
    p->model_id = r.text("model_id");
    p->address = r.text("address");
    p->active = r.flag("active");
    return p;
}

void PrinterDao::insert(const PrinterEntity& p)
{
    DaoQuery q(connectionName);
    // id is not listed, so its value is left to the table.
    q.prepare(QStringLiteral(
        "insert into POS_PRINTER (code,name,model_id,address,active) values (:code,:name,:model_id,:address,:active)"));
    q.bindValue(QStringLiteral(":code"), p.code);
    q.bindValue(QStringLiteral(":name"), p.name);
    q.bindValue(QStringLiteral(":model_id"), p.model_id);
    q.bindValue(QStringLiteral(":address"), p.address);
    // active is bound as 1 or 0 to match the Bool column.
    q.bindValue(QStringLiteral(":active"), p.active ? 1 : 0);
    q.exec();
}
