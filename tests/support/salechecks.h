#pragma once

#include <QString>
#include <QStringList>

// What must hold in the sale tables after any sequence of writes, whatever failed in between.
namespace SaleChecks
{
// One text per fault: a sale whose stored amount, items amount or VAT total differs from the sums of
// its lines, a sale without lines (unless they all moved into another), a document number given twice in a
// series on one day.
QStringList problems(const QString& connectionName);
int count(const QString& connectionName, const QString& table);
} // namespace SaleChecks
