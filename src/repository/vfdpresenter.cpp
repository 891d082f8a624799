/*
 * Drives the customer display from the sale session. Both session signals lead to saleChanged,
 * which reduces the current sale to a key and sends something only when that key differs from the
 * last one the display accounted for. Item entry brackets the sale's redraws with beginItem and
 * endItem, so the line just rung up is shown instead of the total. closed() mutes every redraw
 * until idle(). paymentStarted records which sale is being paid, so that when that sale leaves the
 * screen the goodbye is shown rather than the welcome.
 */
#include "repository/vfdpresenter.h"

#include "core/vkmoney.h"
#include "device/devicefactory.h"
#include "device/display/ivfddevice.h"
#include "repository/salesession.h"

// The default source calls vfd() on every use rather than keeping its result; setDisplay replaces
// it.
VfdPresenter::VfdPresenter(SaleSession& session, QObject* parent)
    : QObject(parent), m_session(session), m_display([] { return vfd(); })
{
    // A replaced sale and a header redraw are handled alike; only the key comparison in
    // saleChanged decides whether anything is drawn.
    connect(&m_session, &SaleSession::saleReplaced, this, &VfdPresenter::saleChanged);
    connect(&m_session, &SaleSession::headerChanged, this, &VfdPresenter::saleChanged);
}

IVfdDevice* VfdPresenter::display() const
{
    // An empty source gives no display, and every caller then skips drawing.
    return m_display ? m_display() : nullptr;
}

QString VfdPresenter::saleKey() const
{
    // No sale, or one with a negative id, gives the empty key that means idle. For example, sale 7
    // with amount 1250, 500 paid and 2 lines gives "7:1250:500:2", and any change to these four
    // values gives a new key.
    const RDtoSale* sale = m_session.sale();
    if (!sale || sale->id < 0)
        return QString();
    return QStringLiteral("%1:%2:%3:%4")
        .arg(sale->id)
        .arg(sale->amount)
        .arg(sale->payment_total)
        .arg(sale->items.size());
}

void VfdPresenter::idle()
{
    // Cleared first so that saleChanged draws again; a sale still on screen then goes through the
    // usual key check.
    m_closed = false;
    if (!saleKey().isEmpty()) {
        saleChanged();
        return;
    }
    m_shownKey.clear();
    if (IVfdDevice* d = display())
        d->showWelcome();
}

void VfdPresenter::closed()
{
    m_closed = true;
    // Cleared so that after idle() the same sale counts as changed and its total is drawn again.
    m_shownKey.clear();
    if (IVfdDevice* d = display())
        d->showClosed();
}

void VfdPresenter::beginItem()
{
    // A counter rather than a flag, so nested begin/end pairs resume redraws only after the
    // outermost endItem.
    ++m_itemDepth;
}

void VfdPresenter::endItem(qint64 lineId)
{
    // Guarded so that an endItem without a matching beginItem cannot push the depth below zero.
    if (m_itemDepth > 0)
        --m_itemDepth;
    const RDtoSale* sale = m_session.sale();
    const RDtoSaleItem* line = nullptr;
    // A negative id means nothing was rung up; with duplicate ids, the last matching line wins.
    if (sale && lineId >= 0)
        for (const RDtoSaleItem* item : sale->items)
            if (item->id == lineId)
                line = item;
    // Refused entry: fall back to the ordinary redraw, which shows the total if the key moved.
    if (!line) {
        saleChanged();
        return;
    }
    // Taking the key here marks this sale state as shown, so a later header redraw with no further
    // change leaves the line on the display.
    m_shownKey = saleKey();
    if (IVfdDevice* d = display())
        d->showItem(0, line->product_name, VkPlatform::formatScaled(line->initial_quantity, 1000), line->unit,
                    QString(), VkPlatform::formatAmount(line->amount, false, 2), QString());
}

void VfdPresenter::paymentStarted(qint64 due)
{
    const RDtoSale* sale = m_session.sale();
    // Remembered so that saleChanged can tell a sale that left after payment (goodbye) from one
    // that was put aside (welcome).
    m_payingSaleId = sale ? sale->id : -1;
    // While the sale stays unchanged, this keeps header redraws from replacing the amount due with
    // the sale total.
    m_shownKey = saleKey();
    if (IVfdDevice* d = display())
        d->showTotal(0, tr("Ödenecek"), QString(), QString(), VkPlatform::formatAmount(due, false, 2),
                     QString(), QString());
}

void VfdPresenter::paymentEnded()
{
    m_payingSaleId = -1;
    if (!saleKey().isEmpty()) {
        // Cleared because the key has not changed since paymentStarted; without this, the total
        // would not come back.
        m_shownKey.clear();
        saleChanged();
    }
}

void VfdPresenter::showSale()
{
    const RDtoSale* sale = m_session.sale();
    // This is only reached with a non-empty key, so the sale is never null here. For example, an
    // amount of 1000 with 400 paid shows 600 under the Kalan label; with nothing paid, the whole
    // amount appears under Toplam.
    const qint64 due = sale->amount - sale->payment_total;
    if (IVfdDevice* d = display())
        d->showTotal(0, sale->payment_total > 0 ? tr("Kalan") : tr("Toplam"), QString(), QString(),
                     VkPlatform::formatAmount(due, false, 2), QString(), QString());
}

void VfdPresenter::saleChanged()
{
    // The shown key is left untouched here, so a change made meanwhile is still drawn on the first
    // call after the item or the closed text ends.
    if (m_itemDepth > 0 || m_closed)
        return;
    const QString key = saleKey();
    if (key == m_shownKey)
        return;
    // Read before m_shownKey is overwritten: it records whether a sale was on the display before
    // this change.
    const bool wasSale = !m_shownKey.isEmpty();
    m_shownKey = key;
    if (!key.isEmpty()) {
        showSale();
        return;
    }
    // The sale left the screen: paid and closed, or put aside (paused, cancelled, moved).
    const bool paid = m_payingSaleId >= 0;
    m_payingSaleId = -1;
    if (IVfdDevice* d = display()) {
        // Idle before and idle still sends nothing, so the welcome is not resent.
        if (paid)
            d->showBye();
        else if (wasSale)
            d->showWelcome();
    }
}
