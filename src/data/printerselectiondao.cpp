/*
 * Stores printer rerouting rules per section table in POS_PRINTER_SELECTION. resolvePrinter()
 * weighs those rules against each node's own printer in POS_SECTION_TABLE to choose the printer
 * for a node of the section tree.
 */
#include "data/printerselectiondao.h"

#include "data/tablebuilder.h"

using namespace Column;

void PrinterSelectionDao::createTable()
{
    TableBuilder b(connectionName);
    b.createTable(QStringLiteral("POS_PRINTER_SELECTION"));
    b.addColumn(QStringLiteral("id"), Int, 0, primaryKey());
    // Nullable: a null table stands for sales without a table and is matched through the id -1 in
    // resolvePrinter().
    b.addColumn(QStringLiteral("section_table_id"), Int, 0,
                ColumnOptions().references(QStringLiteral("POS_SECTION_TABLE")));
    b.addColumn(QStringLiteral("when_printer_code"), Txt, 6, notNull());
    b.addColumn(QStringLiteral("use_printer_code"), Txt, 6, notNull());
    b.addColumn(QStringLiteral("active"), Bool, 0, notNull().byDefault(one));
    b.execute();
    // At most one rule per table and original printer code.
    b.createIndex(QStringLiteral("UK_POS_PRINTER_SELECTION"),
                  QStringLiteral("section_table_id,when_printer_code"), true);
}

QString PrinterSelectionDao::resolvePrinter(const QString& whenPrinterCode, const QString& treePath)
{
    // The leading dot lets the first id on the path match '%.id.%' as well. An empty path becomes
    // ".-1.", which the rules stored with a null table match.
    const QString path = QLatin1Char('.') + (treePath.isEmpty() ? QStringLiteral("-1.") : treePath);
    // SQLite has no strpos; instr gives the same 1-based position (0 when absent).
    const QString pos = isSqlite() ? QStringLiteral("instr") : QStringLiteral("strpos");
    DaoQuery q(connectionName);
    q.setForwardOnly(true);
    // Each candidate is ranked by where its ".id." sits in the path, and deeper ids sit further
    // right. For example, path ".3.7." ranks a rule for table 3 at 1 and node 7's own printer at
    // 3, so node 7's printer is returned.
    q.prepare(
        QStringLiteral(
            "select l.printer_code from (select s.use_printer_code as printer_code,%1(:path_1,'.'||coalesce(s.section_table_id,'-1')||'.') as rank from POS_PRINTER_SELECTION s where :path_2 like '%.'||coalesce(s.section_table_id,'-1')||'.%' and s.when_printer_code=:when_printer_code union all select '\u00e9'||printer_code,%1(:path_3,'.'||id||'.') from POS_SECTION_TABLE where printer_code is not null and :path_4 like '%.'||id||'.%') l order by l.rank desc limit 1")
            .arg(pos));
    // The path is bound under four names, one for each place it appears in the query.
    for (const char* p : {":path_1", ":path_2", ":path_3", ":path_4"})
        q.bindValue(QLatin1String(p), path);
    q.bindValue(QStringLiteral(":when_printer_code"), whenPrinterCode);
    q.exec();
    // With no matching rule or node printer, the original code is kept.
    return q.next() ? RowReader(q).text("printer_code") : whenPrinterCode;
}

void PrinterSelectionDao::insert(int sectionTableId, const QString& whenPrinterCode,
                                 const QString& usePrinterCode)
{
    DaoQuery q(connectionName);
    q.prepare(QStringLiteral(
        "insert into POS_PRINTER_SELECTION (section_table_id,when_printer_code,use_printer_code) values (:section_table_id,:when_printer_code,:use_printer_code)"));
    // A negative id binds a null integer, which resolvePrinter() reads back as -1.
    q.bindValue(QStringLiteral(":section_table_id"),
                sectionTableId < 0 ? QVariant(QVariant::Int) : QVariant(sectionTableId));
    q.bindValue(QStringLiteral(":when_printer_code"), whenPrinterCode);
    q.bindValue(QStringLiteral(":use_printer_code"), usePrinterCode);
    q.exec();
}
