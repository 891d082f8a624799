/*
 * Checks the sale tables with plain SQL on a connection that is already open. problems() joins
 * each sale to its lines and compares the stored totals with the sums of the lines, then looks for
 * document numbers that are used twice. count() counts the rows of a table. A query error is
 * returned as a text in the list, so a broken check cannot pass silently.
 */
#include "support/salechecks.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace SaleChecks
{

QStringList problems(const QString& c)
{
    QStringList out;
    // The false argument means the connection is not opened here; it must already be open.
    QSqlQuery q(QSqlDatabase::database(c, false));
    // The left join keeps sales that have no lines, with a count of 0 and sums coalesced to 0.
    if (!q.exec(QStringLiteral(
            "select s.id,s.amount,s.items_amount,s.discount_total,s.vat_total,coalesce(sum(i.amount),0),coalesce(sum(i.vat_total),0),count(i.id),s.merged_to_id from POS_SALE s left join POS_SALE_ITEM i on i.sale_id=s.id group by s.id,s.amount,s.items_amount,s.discount_total,s.vat_total,s.merged_to_id")))
        return {q.lastError().text()};
    while (q.next()) {
        // Example: items 1000 and discount 100 require amount 900; items must also equal the sum
        // of the lines, and the VAT total the sum of the lines' VAT.
        const qint64 id = q.value(0).toLongLong(), amount = q.value(1).toLongLong(),
                     items = q.value(2).toLongLong(), discount = q.value(3).toLongLong(),
                     vat = q.value(4).toLongLong(), lineSum = q.value(5).toLongLong(),
                     lineVat = q.value(6).toLongLong();
        // A sale whose lines all moved into another one keeps no line, only where they went.
        if (q.value(7).toInt() == 0) {
            if (q.value(8).isNull())
                out << QStringLiteral("sale %1 has no lines").arg(id);
        } else if (items != lineSum || amount != items - discount || vat != lineVat)
            out << QStringLiteral("sale %1: amount %2, items %3, vat %4; lines %5, vat %6")
                       .arg(id)
                       .arg(amount)
                       .arg(items)
                       .arg(vat)
                       .arg(lineSum)
                       .arg(lineVat);
    }
    // Groups by the first character of the type, the first ten characters of the start time (the
    // year-month-day part) and the number; both columns are cast to varchar so the same text works
    // in SQLite and PostgreSQL.
    if (!q.exec(QStringLiteral(
            "select substr(cast(type as varchar),1,1),substr(cast(started_at as varchar),1,10),document_number from POS_SALE group by substr(cast(type as varchar),1,1),substr(cast(started_at as varchar),1,10),document_number having count(*)>1")))
        return out << q.lastError().text();
    while (q.next())
        out << QStringLiteral("document number %1 given twice").arg(q.value(2).toInt());
    return out;
}

int count(const QString& c, const QString& table)
{
    QSqlQuery q(QSqlDatabase::database(c, false));
    if (!q.exec(QStringLiteral("select count(*) from ") + table) || !q.next())
        return -1;
    return q.value(0).toInt();
}

} // namespace SaleChecks
