/*
 * Keeps departments with their VAT rates in POS_DEPARTMENT. codeForTaxRate resolves a rate to a
 * department code. It first looks for an existing department with that rate. Otherwise it creates
 * one through insert under a random two-character code, drawing again whenever insert reports the
 * code taken.
 */
#include "data/departmentdao.h"

#include "core/vkexception.h"
#include "core/vktext.h"
#include "data/tablebuilder.h"

#include <QCoreApplication>

void DepartmentDao::createTable()
{
    TableBuilder b(connectionName);
    b.createTable(QStringLiteral("POS_DEPARTMENT"));
    b.addColumn(QStringLiteral("code"), ColumnKind::Text, 2, Column::primaryKey());
    b.addColumn(QStringLiteral("name"), ColumnKind::Text, 20, Column::notNull());
    b.addColumn(QStringLiteral("tax_rate"), ColumnKind::Decimal, 3,
                Column::notNull().byDefault(QStringLiteral("0")));
    b.addColumn(QStringLiteral("subtotal_for_food"), ColumnKind::Boolean, 0,
                Column::notNull().byDefault(QStringLiteral("0")));
    b.addColumn(QStringLiteral("subtotal_for_non_food"), ColumnKind::Boolean, 0,
                Column::notNull().byDefault(QStringLiteral("0")));
    b.addColumn(QStringLiteral("issued_at"), ColumnKind::Timestamp, 0,
                Column::notNull().byDefault(QStringLiteral("now")));
    b.execute();
}

void DepartmentDao::deleteAll()
{
    DaoQuery q(connectionName);
    q.exec(QStringLiteral("delete from POS_DEPARTMENT"));
}

QString DepartmentDao::codeForTaxRate(int taxRate, const QString& name)
{
    {
        DaoQuery q(connectionName);
        q.setForwardOnly(true);
        // Without an order by, when several departments share a rate, the first row returned is
        // used.
        q.prepare(QStringLiteral("select code from POS_DEPARTMENT where tax_rate=:tax_rate"));
        q.bindValue(QStringLiteral(":tax_rate"), taxRate);
        q.exec();
        if (q.next())
            return RowReader(q).text("code");
    }
    DepartmentEntity e;
    e.tax_rate = taxRate;
    // Cut to 20 characters, the width of the name column.
    e.name = name.left(20);
    // Random codes can collide with an existing department; draw again rather than fail.
    for (int attempt = 0; attempt < 50; ++attempt) {
        e.code = VkPlatform::randomCode(2);
        const InsertResult r = insert(e);
        // The key returned is the code just stored.
        if (!r.duplicate)
            return r.key;
    }
    throw VkException(
        QCoreApplication::translate("DepartmentDao", "No free department code for tax rate %1").arg(taxRate));
}

InsertResult DepartmentDao::insert(const DepartmentEntity& e)
{
    DaoQuery q(connectionName);
    q.prepare(QStringLiteral(
        "insert into POS_DEPARTMENT (code, name, tax_rate, subtotal_for_food,subtotal_for_non_food) values (:code,:name,:tax_rate,:subtotal_for_food,:subtotal_for_non_food)"));
    q.bindValue(QStringLiteral(":code"), e.code);
    q.bindValue(QStringLiteral(":name"), e.name);
    q.bindValue(QStringLiteral(":tax_rate"), e.tax_rate);
    q.bindValue(QStringLiteral(":subtotal_for_food"), e.subtotal_for_food ? 1 : 0);
    q.bindValue(QStringLiteral(":subtotal_for_non_food"), e.subtotal_for_non_food ? 1 : 0);
    // A false from execInsert counts as taken, so any failed insert makes codeForTaxRate draw
    // again.
    return q.execInsert() ? InsertResult::stored(e.code) : InsertResult::taken();
}
