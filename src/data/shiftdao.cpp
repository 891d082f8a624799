/*
 * Declares the POS_SHIFT table in the connection's dialect through TableBuilder, then adds a
 * unique index over the three fmu_ columns, so no two rows share that triple. Both statements use
 * IF NOT EXISTS, so a second run on an existing schema neither fails nor adds columns.
 */
#include "data/shiftdao.h"

#include "data/tablebuilder.h"

using namespace Column;

void ShiftDao::createTable()
{
    TableBuilder b(connectionName);
    b.createTable(QStringLiteral("POS_SHIFT"));
    // On a non-SQLite driver an integer primary key is declared SERIAL, so the server assigns the
    // id.
    b.addColumn(QStringLiteral("id"), Int, 0, primaryKey());
    b.addColumn(QStringLiteral("user_id"), Txt, userKeyLength, notNull());
    // TableBuilder turns the "now" marker into the dialect's current-timestamp expression.
    b.addColumn(QStringLiteral("issued_at"), Ts, 0, notNull().byDefault(now));
    b.addColumn(QStringLiteral("total_amount"), Amt, 0, notNull().byDefault(zero));
    b.addColumn(QStringLiteral("total_vat"), Amt, 0, notNull().byDefault(zero));
    b.addColumn(QStringLiteral("fmu_serial_no"), Txt, 15, notNull());
    b.addColumn(QStringLiteral("fmu_ej_no"), Int, 0, notNull());
    b.addColumn(QStringLiteral("fmu_shift_no"), Int, 0, notNull());
    b.addColumn(QStringLiteral("fmu_total_amount"), Amt, 0, notNull().byDefault(zero));
    b.addColumn(QStringLiteral("fmu_total_vat"), Amt, 0, notNull().byDefault(zero));
    b.addColumn(QStringLiteral("fmu_receipt_number"), Dec, 6, notNull().byDefault(zero));
    // LongText becomes clob on SQLite and text elsewhere.
    b.addColumn(QStringLiteral("x_report"), ColumnKind::LongText);
    b.addColumn(QStringLiteral("z_report"), ColumnKind::LongText);
    b.addColumn(QStringLiteral("cashier_report_at"), Ts);
    b.addColumn(QStringLiteral("finished_at"), Ts);
    b.addColumn(QStringLiteral("finished_by"), Txt, userKeyLength);
    b.addColumn(QStringLiteral("last_action_at"), Ts);
    b.addColumn(QStringLiteral("exported_at"), Ts);
    b.addColumn(QStringLiteral("export_line"), Dec, 5, notNull().byDefault(zero));
    // Bool columns are declared numeric(1), so flags are stored as 0 or 1.
    b.addColumn(QStringLiteral("copy_needed"), Bool, 0, notNull().byDefault(zero));
    b.execute();
    b.createIndex(QStringLiteral("UK_POSSHIFT"), QStringLiteral("fmu_serial_no,fmu_ej_no,fmu_shift_no"),
                  true);
}
