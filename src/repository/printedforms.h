#pragma once

#include "data/rdtosale.h"
#include "data/saleitemvariantdao.h"
#include "repository/cashierreport.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

// The printed forms (kitchen order, bill, tailor slip) built from what the repository read. GUI-free
// and without database access, so the layout can be checked on its own.
namespace PrintedForms
{

// A form as template cells ("section é row é column é text"), rendered into lines of the printer
// markup. A later cell overwrites an earlier one where they overlap.
class FormTemplate
{
public:
    void text(const char* section, int row, int column, int width, const QString& text,
              bool alignRight = false);
    // Word-wrapped over consecutive rows from `row`; answers the number of rows used.
    int wrapped(const char* section, int row, int column, int width, const QString& text);
    // A tag alone on its row, e.g. "@HR".
    void tag(const char* section, int row, const char* tag);
    const QStringList& cells() const { return m_cells; }
    QStringList render(int lineWidth) const;

private:
    QStringList m_cells;
};

QStringList renderTemplate(const QStringList& cells, int lineWidth);

// Everything a form prints besides the lines themselves.
struct FormContext {
    const RDtoSale* sale = nullptr;
    QString tableLabel;   // empty: a sale without a table
    QString customerText; // title and address, possibly several lines
    QString courierName;  // the courier of a package order, if any
    QString userName;     // who prints
    QString now;          // "dd/MM/yyyy hh:mm:ss"
    QString terminalId;
    QString store; // the tailor slip's store; no setting holds one
    int lineWidth = 48;
    int lineWidthSmall = 64;
};

// The lines to print in template order: top-level lines, each followed by its sub-lines.
struct FormLines {
    std::vector<const RDtoSaleItem*> topLevel;
    QHash<qint64, QList<const RDtoSaleItem*>> subLines; // by parent id
    QHash<qint64, QList<SaleItemVariant>> variants;     // by line id
};

QStringList kitchenOrder(const FormContext& context, const FormLines& lines, bool reprint, bool cancellation,
                         const QHash<qint64, qint64>* quantities, const QString* movedFrom = nullptr);
QStringList bill(const FormContext& context, const FormLines& lines);
QStringList tailorSlips(const FormContext& context, const FormLines& lines);
// What the guest takes home from a closed sale: its lines, discounts, tenders and change, the notice
// that it is no fiscal receipt, and the document number as a QR symbol where the printer draws one.
QStringList informationSlip(const FormContext& context, const FormLines& lines,
                            const QList<RDtoSalePayment>& payments);
// A cashier's day on paper; `context` gives the printing terminal, the clock and the widths.
QStringList cashierReport(const FormContext& context, const CashierReport& report);

// The name a tender goes by: its account's, else its payment type's.
QString tenderName(int paymentType, const QString& cardName);

// A cashier report as rows, the same on paper and on screen.
struct ReportRow {
    enum Kind { Heading, Figure, Total };
    Kind kind = Figure;
    QString label;
    int count = -1; // -1: no count for this row
    qint64 amount = 0;
};
QList<ReportRow> cashierReportRows(const CashierReport& report);

// "Velkaro" and the program's version, as the footers print it.
QString programName();
// value / 1000 without trailing zeros ("1.5", "2").
QString quantityText(qint64 thousandths);
// "*" and kuruş as money.
QString moneyText(qint64 kurus);

} // namespace PrintedForms
