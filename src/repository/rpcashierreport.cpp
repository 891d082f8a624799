/*
 * Builds one cashier's summary for a single calendar day from a single read. cashierReport runs
 * inside readOperation, fills in the user's name when the key is found, and then sends one
 * five-part union statement. Each row carries a kind number, and the loop below uses that kind and
 * the row's code to decide which report fields the row fills. A part that returns no rows leaves
 * its fields as CashierReport starts them.
 */
#include "core/vkcodes.h"
#include "data/basedao.h"
#include "data/userdao.h"
#include "repository/rpbasesqlops.h"

#include <QDateTime>

namespace
{
// The kinds of row the report's one statement answers with.
enum ReportRow { ClosedSales = 1, Tenders = 2, ClosedLines = 3, Cancellations = 4, CanceledSales = 5 };
} // namespace

CashierReport RPBaseSql::cashierReport(const QString& userKey, const QDate& day)
{
    return readOperation([&] {
        CashierReport report;
        report.userKey = userKey;
        report.day = day;
        // A key with no matching user leaves the name unset, but the figures are still gathered.
        if (auto user = UserDao(m_connection).findUser(userKey))
            report.userName = user->name;
        // One statement, so that the sales, their tenders and the cancellations are counted from the
        // same state of the database even while other terminals close sales. Each part binds values
        // of its own: a name used twice is not bound twice by every driver.
        const QString closed = QStringLiteral(
            "s.finished_by=:user_%1 and s.finished_at>=:from_%1 and s.finished_at<:to_%1 and s.canceled_at is null");
        // Kinds 1 and 5 aggregate without grouping, so each always gives one row, with zeros on an
        // idle day. Kinds 2 to 4 give one row per group, or none at all. Kind 2's extra is cash
        // tendered minus cash owed, which is the change handed back. Kind 3 counts only top-level
        // lines and splits them by treated_item. Kind 4 takes the lines with a negative initial
        // quantity that this user issued that day, split by whether their sale was later
        // cancelled.
        const QString sql =
            QStringLiteral(
                "select 1 as kind,0 as code,'' as label,count(*) as n,coalesce(sum(s.amount),0) as amount,coalesce(sum(s.discount_total+s.promotion_total),0) as extra from POS_SALE s where ") +
            closed.arg(1) +
            QStringLiteral(
                " union all select 2,p.type,p.card_name,count(*),coalesce(sum(p.amount),0),coalesce(sum(case when p.type=:cash then p.payment-p.amount else 0 end),0) from POS_SALE_PAYMENT p join POS_SALE s on (p.sale_id=s.id) where p.canceled_at is null and ") +
            closed.arg(2) +
            QStringLiteral(
                " group by p.type,p.card_name union all select 3,i.treated_item,'',coalesce(sum(case when i.parent_id is null then 1 else 0 end),0),coalesce(sum(i.total_price),0),coalesce(sum(i.discount_total),0) from POS_SALE_ITEM i join POS_SALE s on (i.sale_id=s.id) where i.summarized_quantity>0 and ") +
            closed.arg(3) +
            QStringLiteral(
                " group by i.treated_item union all select 4,case when s.canceled_at is null then 0 else 1 end,'',coalesce(sum(case when i.parent_id is null then 1 else 0 end),0),coalesce(sum(-i.amount),0),0 from POS_SALE_ITEM i join POS_SALE s on (i.sale_id=s.id) where i.initial_quantity<0 and i.issued_by=:user_4 and i.issued_at>=:from_4 and i.issued_at<:to_4 group by case when s.canceled_at is null then 0 else 1 end union all select 5,0,'',count(*),0,0 from POS_SALE s where s.canceled_by=:user_5 and s.canceled_at>=:from_5 and s.canceled_at<:to_5 and s.canceled_reason=:deleted order by 1,2,3");
        DaoQuery q(m_connection);
        q.setForwardOnly(true);
        q.prepare(sql);
        // Stamps are "yyyy-MM-dd hh:mm:ss" text on SQLite and compare as text; the server reads the
        // same text as a timestamp.
        const QString from = QDateTime(day, QTime(0, 0)).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        // The range is half-open, from the day's midnight up to but not including the next
        // midnight. A stamp at 23:59:59 counts, and one at the next 00:00:00 belongs to the
        // following day.
        const QString to =
            QDateTime(day.addDays(1), QTime(0, 0)).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        // Five parts times three names gives the fifteen distinct placeholders in the statement;
        // :cash and :deleted each appear once.
        for (int part = 1; part <= 5; ++part) {
            q.bindValue(QStringLiteral(":user_%1").arg(part), userKey);
            q.bindValue(QStringLiteral(":from_%1").arg(part), from);
            q.bindValue(QStringLiteral(":to_%1").arg(part), to);
        }
        q.bindValue(QStringLiteral(":cash"), PaymentType::Cash);
        q.bindValue(QStringLiteral(":deleted"), CancelReason::Deleted);
        q.exec();
        while (q.next()) {
            RowReader r(q);
            const int kind = r.integer("kind");
            const int code = r.integer("code");
            const QString label = r.text("label");
            const int n = r.integer("n");
            const qint64 amount = r.number("amount");
            const qint64 extra = r.number("extra");
            switch (kind) {
            case ClosedSales:
                report.saleCount = n;
                report.salesTotal = amount;
                // Sale-level discounts and promotions are added to the line discounts that kind 3
                // rows add for untreated lines, so both rows use +=.
                report.discountTotal += extra;
                break;
            case Tenders:
                // Rows come ordered by type and then label, so the tenders keep that order; each
                // label is trimmed before it is stored.
                report.tenders.append({code, label.trimmed(), n, amount});
                report.paymentTotal += amount;
                report.change += extra;
                break;
            case ClosedLines:
                // The code is treated_item. Treated lines report their count and price total
                // separately, while other lines add only their discounts.
                if (code == 1) {
                    report.treatCount = n;
                    report.treatTotal = amount;
                } else {
                    report.discountTotal += extra;
                }
                break;
            case Cancellations:
                // Code 1 means the line's whole sale was later cancelled, so only its amount is
                // kept. Code 0 lines were cancelled from sales that still stand.
                if (code == 1)
                    report.canceledSaleTotal = amount;
                else {
                    report.canceledLineCount = n;
                    report.canceledLineTotal = amount;
                }
                break;
            case CanceledSales:
                report.canceledSaleCount = n;
                break;
            default:
                break;
            }
        }
        return report;
    });
}
