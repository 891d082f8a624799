/*
 * Creates the reservation tables: the reservation row, the section tables it holds and the
 * products ordered ahead. POS_RESERVATION is built first because the other two reference it, and
 * each builder runs its CREATE TABLE on execute() before the next one starts.
 */
#include "data/reservationdao.h"

#include "data/tablebuilder.h"

using namespace Column;

void ReservationDao::createTable()
{
    {
        // Each table gets its own builder in its own block, so the name b can be reused for the
        // next one.
        TableBuilder b(connectionName);
        b.createTable(QStringLiteral("POS_RESERVATION"));
        b.addColumn(QStringLiteral("id"), Int, 0, primaryKey());
        b.addColumn(QStringLiteral("customer_code"), Txt, 15, notNull());
        b.addColumn(QStringLiteral("terminal_id"), Txt, 3, notNull());
        b.addColumn(QStringLiteral("user_key"), Txt, userKeyLength, notNull());
        // Nullable link to a POS_PHONE_CALL row, so that table must exist before this one.
        b.addColumn(QStringLiteral("phone_call_id"), Int, 0,
                    ColumnOptions().references(QStringLiteral("POS_PHONE_CALL")));
        b.addColumn(QStringLiteral("person_count"), Num, 3, notNull().byDefault(one));
        b.addColumn(QStringLiteral("starts_at"), Ts, 0, notNull());
        b.addColumn(QStringLiteral("canceled_at"), Ts);
        b.addColumn(QStringLiteral("canceled_by"), Txt, userKeyLength);
        b.addColumn(QStringLiteral("discount_rate"), Num, 2, notNull().byDefault(zero));
        b.addColumn(QStringLiteral("issued_at"), Ts, 0, notNull().byDefault(now));
        b.execute();
    }
    {
        TableBuilder b(connectionName);
        b.createTable(QStringLiteral("POS_RESERVATION_TABLE"));
        b.addColumn(QStringLiteral("id"), Int, 0, primaryKey());
        b.addColumn(QStringLiteral("reservation_id"), Int, 0,
                    notNull().references(QStringLiteral("POS_RESERVATION")));
        b.addColumn(QStringLiteral("section_table_id"), Int, 0,
                    notNull().references(QStringLiteral("POS_SECTION_TABLE")));
        b.execute();
    }
    TableBuilder b(connectionName);
    b.createTable(QStringLiteral("POS_RESERVATION_ITEM"));
    b.addColumn(QStringLiteral("id"), Int, 0, primaryKey());
    b.addColumn(QStringLiteral("reservation_id"), Int, 0,
                notNull().references(QStringLiteral("POS_RESERVATION")));
    b.addColumn(QStringLiteral("barcode"), Txt, 20, notNull());
    // The quantity is required, while its multiplier may stay NULL.
    b.addColumn(QStringLiteral("quantity"), Dec, 6, notNull());
    b.addColumn(QStringLiteral("quantity_multiplier"), Dec, 6);
    // The unit price defaults to zero when an insert leaves it out.
    b.addColumn(QStringLiteral("unit_price"), Amt, 0, notNull().byDefault(zero));
    b.execute();
}
