/*
 * Builds the text of the printed forms: kitchen orders, bills, tailor slips, information slips and
 * the cashier report. Each form lays cells into a FormTemplate through PrinterMarkup, by section,
 * row, column and width, with tag cells such as "@HR" or "@BIGSTART" on rows of their own, then
 * renders them into fixed-width lines. Rows are numbered from 1 and worked out as the form goes;
 * wrapped text answers how many rows it took, so everything after it moves down by that much.
 * Sections A to D hold the head, the lines, the totals and the foot, and renderTemplate ignores
 * the section when placing a cell.
 */
#include "repository/printedforms.h"

#include "core/vkcodes.h"
#include "core/vkmoney.h"
#include "device/printer/printermarkup.h"
#include "vkversion.h"

#include <QCoreApplication>
#include <QDateTime>

namespace PrintedForms
{

namespace
{
// The labels of the forms, one translation context for all of them.
class FormText
{
    // A class only for the tr() context, so every form's labels are translated under PrintedForms.
    Q_DECLARE_TR_FUNCTIONS(PrintedForms)
};

// Line breaks of a stored text become separate paragraphs; each is wrapped on its own.
QStringList paragraphs(const QString& text)
{
    QStringList out;
    // simplified() trims and folds inner whitespace, and blank lines are dropped: "  a   b\n\n c"
    // gives "a b" and "c".
    for (const QString& p : text.split(QLatin1Char('\n'))) {
        const QString t = p.simplified();
        if (!t.isEmpty())
            out << t;
    }
    return out;
}

QString oneLine(const QString& text)
{
    return paragraphs(text).join(QLatin1Char(' '));
}

void footerRow(FormTemplate& f, int row, const char* formCode, const FormContext& c)
{
    // Form code in columns 1 to 15, terminal id right-aligned in 16 to 30, program name
    // right-aligned in the rest of the small font's width.
    f.text("D", row, 1, 15, QLatin1String(formCode));
    f.text("D", row, 16, 15, c.terminalId, true);
    f.text("D", row, 31, c.lineWidthSmall - 30, programName(), true);
}

qint64 inForce(const RDtoSaleItem& line, const QHash<qint64, qint64>* quantities)
{
    // An entry in quantities, keyed by line id, overrides what the line stores.
    if (quantities && quantities->contains(line.id))
        return quantities->value(line.id);
    // A cancelled line has nothing in force; the kitchen is told what it had ordered.
    return line.summarized_quantity > 0 ? line.summarized_quantity : line.initial_quantity;
}

QDateTime parseStamp(const QString& text)
{
    // The first 19 characters match stamps that carry fractions of a second or a zone after the
    // seconds; anything else is tried as ISO. An unreadable stamp stays invalid, and its
    // toString() prints nothing.
    QDateTime dt = QDateTime::fromString(text.left(19), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    if (!dt.isValid())
        dt = QDateTime::fromString(text, Qt::ISODate);
    return dt;
}
} // namespace

void FormTemplate::text(const char* section, int row, int column, int width, const QString& text,
                        bool alignRight)
{
    m_cells << PrinterMarkup::layoutCell(QLatin1String(section), row, column, width, text, false, alignRight,
                                         0);
}

int FormTemplate::wrapped(const char* section, int row, int column, int width, const QString& text)
{
    const QStringList cells =
        PrinterMarkup::layoutCell(QLatin1String(section), row, column, width, text, true, false, 0);
    m_cells << cells;
    // At least 1, so a caller adding the answer to its row always moves on.
    return qMax(1, int(cells.size()));
}

void FormTemplate::tag(const char* section, int row, const char* tag)
{
    m_cells << PrinterMarkup::tagCell(QLatin1String(section), row, QLatin1String(tag));
}

QStringList FormTemplate::render(int lineWidth) const
{
    return renderTemplate(m_cells, lineWidth);
}

QStringList renderTemplate(const QStringList& cells, int lineWidth)
{
    QStringList out;
    const QChar sep = PrinterMarkup::FieldSeparator;
    for (const QString& cell : cells) {
        // Key, row and column come first; the text is the rest, which may hold the separator itself
        // ("Crème brûlée").
        const int a = cell.indexOf(sep);
        // Only the first three separators are looked for; a cell without all three is skipped, as
        // is one with a row or column below 1.
        const int b = a < 0 ? -1 : cell.indexOf(sep, a + 1);
        const int c = b < 0 ? -1 : cell.indexOf(sep, b + 1);
        if (c < 0)
            continue;
        const int row = cell.mid(a + 1, b - a - 1).toInt();
        const int column = cell.mid(b + 1, c - b - 1).toInt();
        const QString text = cell.mid(c + 1);
        if (row < 1 || column < 1)
            continue;
        // Rows a cell skips over are padded as blank lines of the full width.
        while (out.size() < row)
            out << QString(lineWidth, QLatin1Char(' '));
        QString& line = out[row - 1];
        // The text overwrites the line from its column and leaves what follows it. Width 10 of
        // spaces, column 3, "ab": two spaces, "ab", then the line from its fifth character, ten
        // characters in all. A later cell overwrites an earlier one in the same place.
        const QString head = line.left(column - 1).leftJustified(column - 1);
        line = head + text + line.mid(column - 1 + text.size());
    }
    return out;
}

QString programName()
{
    // VK_VERSION is joined to the literal at compile time, so it has to be a string literal.
    return QStringLiteral("Velkaro " VK_VERSION);
}

QString quantityText(qint64 thousandths)
{
    // The amount is in thousandths, so 1500 prints as one and a half.
    return VkPlatform::formatScaled(thousandths, 1000);
}

QString moneyText(qint64 kurus)
{
    return QLatin1Char('*') + VkPlatform::formatAmount(kurus);
}

QStringList kitchenOrder(const FormContext& c, const FormLines& lines, bool reprint, bool cancellation,
                         const QHash<qint64, qint64>* quantities, const QString* movedFrom)
{
    // Nothing to print without a sale or with no top-level line.
    if (!c.sale || lines.topLevel.empty())
        return {};
    const RDtoSale& sale = *c.sale;
    const int w = c.lineWidth;
    const QString number = QString::number(sale.document_number);
    FormTemplate f;
    int n = 2;
    // With no table, the head shows customer, number and, when there is one, the courier, so n is
    // the last head row, 2 or 3.
    if (c.tableLabel.isEmpty()) {
        f.text("A", 1, 1, 11, FormText::tr("Müşteri   :"));
        f.text("A", 1, 12, w - 12, oneLine(c.customerText));
        f.text("A", 2, 1, 11, FormText::tr("Adisyon No:"));
        f.text("A", 2, 12, w - 12, number, true);
        if (!c.courierName.isEmpty()) {
            f.text("A", 3, 1, 11, FormText::tr("Paketçi   :"));
            f.text("A", 3, 12, w - 12, c.courierName);
            n = 3;
        }
    } else {
        f.text("A", 1, 1, 33, FormText::tr("Bölüm / Masa"));
        f.text("A", 1, 34, w - 33, FormText::tr("Adisyon No"));
        f.text("A", 2, 1, 33, c.tableLabel);
        f.text("A", 2, 34, w - 33, number, true);
    }
    f.tag("A", n + 1, "@HR");
    f.text("A", n + 2, 1, 25, c.userName);
    f.text("A", n + 2, w - 19, 19, c.now, true);
    f.tag("A", n + 3, "@HR");

    // Dishes already cooked for another table: the runner must carry them to the table above.
    const bool moved = movedFrom && !cancellation;
    QString banner;
    // Cancellation wins over a move, and a move over a reprint.
    if (!sale.canceled_at.isEmpty() || cancellation)
        banner = FormText::tr("! ! ! İ P T A L ! ! !");
    else if (moved)
        banner = FormText::tr("! ! ! T A Ş I N D I ! ! !");
    else if (reprint)
        banner = FormText::tr("! ! ! T E K R A R ! ! !");
    // The banner takes rows n+4 to n+10; row n+11 stays blank and the lines start at n+12.
    int row = n + 4;
    if (!banner.isEmpty()) {
        f.tag("A", n + 4, "@BIGSTART");
        f.tag("A", n + 5, "@BOLDSTART");
        f.tag("A", n + 6, "@INVERSESTART");
        f.text("A", n + 7, 13, w - 13, banner);
        f.tag("A", n + 8, "@INVERSEEND");
        f.tag("A", n + 9, "@BOLDEND");
        f.tag("A", n + 10, "@BIGEND");
        row = n + 12;
    }
    if (moved) {
        f.text("A", row, 1, w, FormText::tr("Önceki masa :") + QLatin1Char(' ') + oneLine(*movedFrom));
        row += 2;
    }

    f.tag("B", row++, "@BIGSTART");
    f.tag("B", row++, "@BOLDSTART");
    QDateTime firstOrder;
    for (const RDtoSaleItem* line : lines.topLevel) {
        const QDateTime issued = parseStamp(line->issued_at);
        // The earliest valid issue time of the top-level lines; with none valid the time prints
        // empty.
        if (issued.isValid() && (!firstOrder.isValid() || issued < firstOrder))
            firstOrder = issued;
        f.text("B", row, 1, 6, quantityText(inForce(*line, quantities)), true);
        QString name = line->product_name;
        if (line->delivery_type == DeliveryType::Package)
            name += QStringLiteral(" (PK.)");
        f.text("B", row, 8, 26, name.left(26));
        // A multiplier is shown only when one is set and it is not 1000, i.e. not one.
        if (line->quantity_multiplier >= 0 && line->quantity_multiplier != 1000)
            f.text("B", row, 34, 6, QLatin1Char('x') + quantityText(line->quantity_multiplier));
        ++row;
        for (const SaleItemVariant& v : lines.variants.value(line->id)) {
            f.text("B", row, 9, 26, v.variation_name);
            // A variant's quantity is shown only above one.
            if (v.quantity > 1000)
                f.text("B", row, 35, 5, QLatin1Char('x') + quantityText(v.quantity));
            ++row;
        }
        // The whole note reaches the cook: wrapped, not cut at the column's edge.
        const QString notes = oneLine(line->notes);
        if (!notes.isEmpty())
            row += f.wrapped("B", row, 10, 30, notes);
        for (const RDtoSaleItem* sub : lines.subLines.value(line->id)) {
            f.text("B", row, 9, 26, sub->product_name);
            const qint64 q = inForce(*sub, quantities);
            if (q > 1000)
                f.text("B", row, 35, 5, quantityText(q));
            ++row;
        }
    }
    // b is the row after the last line, so the tags close the big bold block right there.
    const int b = row;
    f.tag("B", b, "@BOLDEND");
    f.tag("B", b + 1, "@BIGEND");
    f.tag("D", b + 2, "@HR");
    f.tag("D", b + 3, "@INVERSESTART");
    f.text("D", b + 4, 5, w - 5,
           FormText::tr("İlk Sipariş Zamanı :") + QLatin1Char(' ') +
               firstOrder.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    f.tag("D", b + 5, "@INVERSEEND");
    // Rows b+6 and b+7 stay blank before the footer.
    f.tag("D", b + 8, "@FONTB");
    footerRow(f, b + 9, "FRM-KTCHN-01", c);
    return f.render(w);
}

namespace
{
// The sale's lines as the bill prints them, from `row` on (left after the last): each before its
// discount, with its priced variants and its sub-lines. Answers the discounts the rows leave out.
qint64 lineRows(FormTemplate& f, const FormLines& lines, int& row, int w)
{
    const QString treat = FormText::tr("TREAT");
    qint64 lineDiscounts = 0;
    for (const RDtoSaleItem* line : lines.topLevel) {
        const qint64 m = line->quantity_multiplier;
        // With no multiplier, or one of 1000, the name gets 22 columns; otherwise 16, with the
        // multiplier beside it.
        if (m < 0 || m == 1000) {
            f.text("B", row, 1, 22, line->product_name);
        } else {
            f.text("B", row, 1, 16, line->product_name);
            f.text("B", row, 17, 5, QLatin1Char('x') + quantityText(m), true);
        }
        f.text("B", row, 24, 6, quantityText(line->summarized_quantity), true);
        f.text("B", row, 32, 5, line->unit);
        // Before its discount, so the rows add up to the DISCOUNT (or SURCHARGE) row below them.
        f.text("B", row, 38, w - 38,
               line->treated_item ? treat : moneyText(line->amount + line->discount_total), true);
        if (!line->treated_item)
            lineDiscounts += line->discount_total;
        ++row;
        for (const SaleItemVariant& v : lines.variants.value(line->id)) {
            // Only variants that carry a price are listed on the bill; the value is price times
            // quantity in thousandths.
            if (v.price <= 0)
                continue;
            f.text("B", row, 4, 27, v.variation_name);
            f.text("B", row, 33, 6, line->treated_item ? treat : moneyText(v.price * v.quantity / 1000),
                   true);
            ++row;
        }
        for (const RDtoSaleItem* sub : lines.subLines.value(line->id)) {
            f.text("B", row, 4, 22, sub->product_name);
            // A sub-line's quantity is shown when it is not exactly one.
            if (sub->summarized_quantity != 1000)
                f.text("B", row, 27, 5, QLatin1Char('x') + quantityText(sub->summarized_quantity), true);
            f.text("B", row, 38, w - 38,
                   line->treated_item ? treat
                                      : moneyText(sub->initial_unit_price * sub->summarized_quantity / 1000),
                   true);
            if (!line->treated_item)
                lineDiscounts += sub->discount_total;
            ++row;
        }
    }
    return lineDiscounts;
}
} // namespace

QStringList bill(const FormContext& c, const FormLines& lines)
{
    if (!c.sale)
        return {};
    const RDtoSale& sale = *c.sale;
    const int w = c.lineWidth;
    const QString number = QString::number(sale.document_number);
    FormTemplate f;
    f.tag("A", 1, "@BIGSTART");
    f.text("A", 2, 15, 30, FormText::tr("  B  I  L  L  - ") + number);
    // With a table the head ends at row 5 and n is 6; otherwise n follows the customer block.
    int n = 6;
    if (!c.tableLabel.isEmpty()) {
        f.text("A", 4, 1, 18, FormText::tr("Divison / Table :"));
        f.text("A", 4, 19, 25, c.tableLabel.left(25));
        f.tag("A", 5, "@BIGEND");
    } else {
        // The customer's title and address (the customer record's, else the copy on the sale), each
        // stored line wrapped beside the label; the rows below move down by the extra rows it takes.
        f.text("A", 4, 1, 10, FormText::tr("Müşteri :"));
        int r = 4;
        const QStringList parts = paragraphs(c.customerText);
        // An empty customer still takes a row, so the number comes no higher than row 5.
        if (parts.isEmpty())
            ++r;
        for (const QString& p : parts)
            r += f.wrapped("A", r, 11, w - 11, p);
        f.text("A", r, 1, 11, FormText::tr("Adisyon No:"));
        f.text("A", r, 12, 6, number, true);
        n = r + 1;
        if (!c.courierName.isEmpty()) {
            f.text("A", r + 1, 1, 11, FormText::tr("Paketçi   :"));
            f.text("A", r + 1, 12, w - 12, c.courierName.left(w - 12));
            n = r + 2;
        }
        // The title is big; the block below it in the usual size.
        f.tag("A", n, "@BIGEND");
    }
    f.tag("A", n + 1, "@HR");
    f.text("A", n + 2, 1, 25, c.userName);
    f.text("A", n + 2, w - 19, 19, c.now, true);
    f.tag("A", n + 3, "@HR");

    int row = n + 4;
    const qint64 lineDiscounts = lineRows(f, lines, row, w);
    f.tag("C", row++, "@HR");
    f.tag("C", row++, "@BIGSTART");
    f.tag("C", row++, "@BOLDSTART");
    // A surcharge is a negative discount; when surcharges outweigh discounts the row says so.
    const qint64 discount = sale.promotion_total + sale.discount_total + lineDiscounts;
    if (discount != 0) {
        f.text("C", row, 20, 10, discount > 0 ? FormText::tr("DISCOUNT") : FormText::tr("SURCHARGE"));
        f.text("C", row, 31, w - 31, VkPlatform::formatAmount(qAbs(discount)), true);
        ++row;
    }
    f.text("C", row, 20, 10, FormText::tr("AMOUNT"));
    f.text("C", row, 31, w - 31, moneyText(sale.amount), true);
    ++row;
    f.tag("C", row++, "@BOLDEND");
    f.tag("C", row++, "@BIGEND");

    f.tag("D", row, "@HR");
    row += 2;
    // The preferred tender is shown only while the sale is open, followed by one blank row.
    if (sale.finished_at.isEmpty() && !sale.preferred_payment_name.isEmpty())
        row += f.wrapped("D", row, 1, w, FormText::tr("PAYMENT TYPE:") + sale.preferred_payment_name) + 1;
    // The description is one paragraph, followed by two blank rows.
    if (!sale.document_description.isEmpty())
        row += f.wrapped("D", row, 1, w, oneLine(sale.document_description)) + 2;
    f.tag("D", row, "@FONTB");
    footerRow(f, row + 1, "FRM-BILL-01", c);
    return f.render(w);
}

QStringList tailorSlips(const FormContext& c, const FormLines& lines)
{
    if (!c.sale || lines.topLevel.empty())
        return {};
    const RDtoSale& sale = *c.sale;
    const int w = c.lineWidth, ws = c.lineWidthSmall;
    const QString number = QString::number(sale.document_number);
    const QDateTime started = parseStamp(sale.started_at);
    FormTemplate f;
    int r = 1;
    // One slip per top-level line, all in one list, each ending in "@CUT"; r is moved to the row
    // after the last slip's cut.
    for (const RDtoSaleItem* line : lines.topLevel) {
        f.text("A", r, 15, 30, FormText::tr("TAILOR SLIP - ") + number);
        f.text("A", r + 2, 1, 15, FormText::tr("Tarih / No    :"));
        // Date and number together: ten columns would hold the date alone.
        f.text("A", r + 2, 16, w - 16,
               started.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" / ") + number);
        f.text("A", r + 3, 1, 15, FormText::tr("Mağaza        :"));
        f.text("A", r + 3, 16, 6, c.store);
        f.text("A", r + 4, 1, 15, FormText::tr("Terminal      :"));
        f.text("A", r + 4, 16, 6, c.terminalId);
        f.text("A", r + 5, 1, 15, FormText::tr("Satış Asistanı:"));
        f.text("A", r + 5, 16, 25, line->salesclerkname);
        f.text("A", r + 6, 1, 15, FormText::tr("Teslim Tarihi :"));
        f.text("A", r + 6, 16, 20, c.now);
        f.text("A", r + 8, 1, 15, FormText::tr("Müşteri   :"));
        int cr = r + 9;
        for (const QString& p : paragraphs(c.customerText)) {
            // No paragraph starts at or below row r+13, where the line block begins.
            if (cr >= r + 13)
                break;
            cr += f.wrapped("A", cr, 1, w, p);
        }
        f.tag("B", r + 13, "@HR");
        f.text("B", r + 14, 1, 23, line->product_barcode);
        f.text("B", r + 14, 24, 6, quantityText(line->summarized_quantity));
        f.text("B", r + 14, 32, 5, line->unit);
        f.text("B", r + 15, 1, w, line->product_name);
        f.text("B", r + 17, 1, 22, FormText::tr("YAPILACAK TADİLATLAR :") + QLatin1Char(' '));
        int row = r + 18;
        for (const SaleItemVariant& v : lines.variants.value(line->id))
            f.text("B", row++, 4, 27, v.variation_name);
        // The alterations written as notes are what the tailor works from.
        for (const QString& p : paragraphs(line->notes))
            row += f.wrapped("B", row, 4, w - 4, p);
        f.tag("D", row++, "@HR");
        f.tag("D", row++, "@FONTB");
        f.text("D", row++, 1, ws, FormText::tr("* TADİLATLARINIZI TADİLAT BELGESİNİN İBRAZ EDİLMESİ"));
        f.text("D", row++, 1, ws, QStringLiteral("  ") + FormText::tr("HALİNDE TESLİM ALABİLİRSİNİZ."));
        f.text("D", row++, 1, ws, FormText::tr("* TESLİM TARİHİ İTİBARİ İLE BİR AY İÇERİSİNDE TESLİM"));
        f.text("D", row++, 1, ws,
               QStringLiteral("  ") + FormText::tr("ALINMAYAN ÜRÜNLERDEN FİRMAMIZ SORUMLU DEĞİLDİR."));
        f.text("D", row++, 1, ws, FormText::tr("* TADİLAT YAPILMIŞ ÜRÜNLERDE DEĞİŞİM İADE YAPILMAZ."));
        footerRow(f, row++, "FRM-TAILOR-01", c);
        f.tag("D", row++, "@FONTA");
        f.tag("D", row++, "@CUT");
        r = row;
    }
    return f.render(w);
}

QString tenderName(int paymentType, const QString& cardName)
{
    // A card name, once trimmed of spaces, wins over the type's own name.
    const QString name = cardName.trimmed();
    if (!name.isEmpty())
        return name;
    // Types not listed print the general word.
    switch (paymentType) {
    case PaymentType::Cash:
        return FormText::tr("Nakit");
    case PaymentType::Card:
        return FormText::tr("Kredi Kartı");
    case PaymentType::FoodCard:
        return FormText::tr("Yemek Kartı");
    case PaymentType::ForeignCurrency:
        return FormText::tr("Döviz");
    case PaymentType::OpenAccount:
        return FormText::tr("Açık Hesap");
    default:
        return FormText::tr("Ödeme");
    }
}

namespace
{
QString centered(const QString& text, int width)
{
    // Padded on the left by half the spare width; text as wide as the line or wider gets no
    // padding.
    return QString(qMax(0, (width - int(text.size())) / 2), QLatin1Char(' ')) + text;
}

// A form's big, bold title on rows 1 to 5; the form goes on at row 7.
void formTitle(FormTemplate& f, const QString& title, int w)
{
    f.tag("A", 1, "@BIGSTART");
    f.tag("A", 2, "@BOLDSTART");
    f.text("A", 3, 1, w, centered(title, w));
    f.tag("A", 4, "@BOLDEND");
    f.tag("A", 5, "@BIGEND");
}

// "Label     : value" on one row.
void field(FormTemplate& f, int row, const QString& label, const QString& value, int w)
{
    // Label in columns 1 to 10, ": " in 11 and 12, the value from 13.
    f.text("A", row, 1, 10, label);
    f.text("A", row, 11, 2, QStringLiteral(": "));
    f.text("A", row, 13, w - 12, value);
}

// A summary row: its label on the left, an amount on the right edge.
void amountRow(FormTemplate& f, const char* section, int row, const QString& label, const QString& amount,
               int w)
{
    f.text(section, row, 1, 29, label);
    f.text(section, row, 30, w - 29, amount, true);
}
} // namespace

QStringList informationSlip(const FormContext& c, const FormLines& lines,
                            const QList<RDtoSalePayment>& payments)
{
    if (!c.sale)
        return {};
    const RDtoSale& sale = *c.sale;
    const int w = c.lineWidth;
    const QString number = QString::number(sale.document_number);
    FormTemplate f;
    formTitle(f, FormText::tr("BİLGİ FİŞİ"), w);
    int row = 7;
    // A table label wins; the customer is shown only when there is one and there is no table.
    if (!c.tableLabel.isEmpty())
        field(f, row++, FormText::tr("Masa"), c.tableLabel, w);
    else if (!oneLine(c.customerText).isEmpty())
        field(f, row++, FormText::tr("Müşteri"), oneLine(c.customerText), w);
    field(f, row++, FormText::tr("Belge No"), number, w);
    // An unreadable or empty finish stamp leaves the date blank.
    field(f, row++, FormText::tr("Tarih"),
          parseStamp(sale.finished_at).toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")), w);
    field(f, row++, FormText::tr("Kasiyer"), c.userName, w);
    f.tag("A", row++, "@HR");

    const qint64 lineDiscounts = lineRows(f, lines, row, w);
    f.tag("C", row++, "@HR");
    const qint64 discount = sale.promotion_total + sale.discount_total + lineDiscounts;
    if (discount != 0)
        amountRow(f, "C", row++, discount > 0 ? FormText::tr("DISCOUNT") : FormText::tr("SURCHARGE"),
                  VkPlatform::formatAmount(qAbs(discount)), w);
    f.tag("C", row++, "@BIGSTART");
    f.tag("C", row++, "@BOLDSTART");
    amountRow(f, "C", row++, FormText::tr("AMOUNT"), moneyText(sale.amount), w);
    f.tag("C", row++, "@BOLDEND");
    f.tag("C", row++, "@BIGEND");

    // What the guest handed over per tender; cash above what was due comes back as change.
    f.tag("C", row++, "@HR");
    qint64 change = 0;
    for (const RDtoSalePayment& p : payments) {
        amountRow(f, "C", row++, tenderName(p.type, p.card_name), moneyText(p.payment), w);
        if (p.type == PaymentType::Cash)
            change += p.payment - p.amount;
    }
    // No change row unless the cash handed over came to more than it paid.
    if (change > 0)
        amountRow(f, "C", row++, FormText::tr("PARA ÜSTÜ"), moneyText(change), w);

    f.tag("D", row++, "@HR");
    ++row;
    f.tag("D", row++, "@BOLDSTART");
    f.text("D", row++, 1, w, centered(FormText::tr("Bilgi fişidir, mali değeri yoktur"), w));
    f.tag("D", row++, "@BOLDEND");
    ++row;
    // Printers that cannot draw a symbol skip the line; the number is printed above anyway.
    f.text("D", row++, 1, w, QStringLiteral("@QR:") + number);
    ++row;
    f.tag("D", row, "@FONTB");
    footerRow(f, row + 1, "FRM-INFO-01", c);
    return f.render(w);
}

QList<ReportRow> cashierReportRows(const CashierReport& r)
{
    using Row = ReportRow;
    QList<ReportRow> rows;
    // A count of -1 means the row has no count column; headings carry no amount.
    rows << Row{Row::Heading, FormText::tr("Satışlar"), -1, 0};
    rows << Row{Row::Figure, FormText::tr("Kapanan satış"), r.saleCount, r.salesTotal};
    rows << Row{Row::Heading, FormText::tr("Ödemeler"), -1, 0};
    for (const CashierTender& t : r.tenders)
        rows << Row{Row::Figure, tenderName(t.type, t.name), t.count, t.amount};
    rows << Row{Row::Total, FormText::tr("Ödemeler toplamı"), -1, r.paymentTotal};
    rows << Row{Row::Figure, FormText::tr("Para üstü"), -1, r.change};
    rows << Row{Row::Heading, FormText::tr("İkram, indirim ve iptal"), -1, 0};
    rows << Row{Row::Figure, FormText::tr("İkram"), r.treatCount, r.treatTotal};
    // Surcharges outweighing discounts are shown as what they are.
    rows << Row{Row::Figure, r.discountTotal < 0 ? FormText::tr("Ek ücret") : FormText::tr("İndirim"), -1,
                qAbs(r.discountTotal)};
    rows << Row{Row::Figure, FormText::tr("İptal edilen fiş"), r.canceledSaleCount, r.canceledSaleTotal};
    rows << Row{Row::Figure, FormText::tr("İptal edilen satır"), r.canceledLineCount, r.canceledLineTotal};
    return rows;
}

QStringList cashierReport(const FormContext& c, const CashierReport& report)
{
    const int w = c.lineWidth;
    FormTemplate f;
    formTitle(f, FormText::tr("KASİYER RAPORU"), w);
    int row = 7;
    // The user's key alone when there is no name, otherwise "name (key)".
    field(f, row++, FormText::tr("Kasiyer"),
          report.userName.isEmpty()
              ? report.userKey
              : report.userName + QStringLiteral(" (") + report.userKey + QLatin1Char(')'),
          w);
    field(f, row++, FormText::tr("Gün"), report.day.toString(QStringLiteral("dd/MM/yyyy")), w);
    field(f, row++, FormText::tr("Basım"), c.now, w);
    for (const ReportRow& r : cashierReportRows(report)) {
        // A heading takes four rows: a rule, bold on, its label, bold off.
        if (r.kind == ReportRow::Heading) {
            f.tag("B", row++, "@HR");
            f.tag("B", row++, "@BOLDSTART");
            f.text("B", row++, 1, w, r.label);
            f.tag("B", row++, "@BOLDEND");
            continue;
        }
        f.text("B", row, 1, 24, r.label);
        // Counts are right-aligned in columns 25 to 30, amounts from column 31 to the edge.
        if (r.count >= 0)
            f.text("B", row, 25, 6, QString::number(r.count), true);
        f.text("B", row, 31, w - 30, moneyText(r.amount), true);
        ++row;
    }
    f.tag("D", row++, "@HR");
    ++row;
    f.tag("D", row, "@FONTB");
    footerRow(f, row + 1, "FRM-CASHIER-01", c);
    return f.render(w);
}

} // namespace PrintedForms
