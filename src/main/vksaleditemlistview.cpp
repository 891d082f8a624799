/*
 * Shows the lines of a sale as a touch list. A thin model exposes a sale-owned list of sale items,
 * and a delegate measures and paints each row with six reused off-screen labels. sizeHint works
 * out a row layout for the viewport width and caches it by row number. paint draws only rows that
 * have a cached layout, so the cache must be emptied whenever the list or the width changes, which
 * replaceModel and resizeEvent do. Selection changes are turned into the chosen sale items and
 * emitted as one list.
 */
#include "main/vksaleditemlistview.h"

#include "component/vkiconpainter.h"
#include "component/vkoffscreenlabel.h"
#include "component/vkthemecolor.h"
#include "core/appsettings.h"
#include "core/qslog.h"
#include "core/theme.h"
#include "core/vkcodes.h"
#include "core/vkmoney.h"
#include "core/vkscreenmetrics.h"
#include "data/rdtosale.h"

#include <QLabel>
#include <QPainter>
#include <QResizeEvent>

namespace
{
// Pixel constants shared by layoutOf and paint: the column gap, the top inset of the first line,
// the minimum first-line height, the band kept for the old price and the padding added to every
// row.
constexpr int gap = 5;
constexpr int top = 9;
constexpr int lineHeight = 28;
constexpr int oldPriceHeight = 14;
constexpr int extraHeight = 20;

// Measures word-wrapped text in the label's font. The 100000-pixel-tall box lets the height grow
// freely, and qMax keeps a zero or negative width from giving an empty box.
int textHeight(const QLabel* label, const QString& text, int width)
{
    return QFontMetrics(label->font())
        .boundingRect(QRect(0, 0, qMax(1, width), 100000), Qt::TextWordWrap, text)
        .height();
}
} // namespace

// ---- model ----

VkSaledItemListModel::VkSaledItemListModel(QList<RDtoSaleItem*>* items, QObject* parent)
    : QAbstractListModel(parent), m_items(items)
{
}

// Answers null when there is no list or the row is out of range, so callers can pass any row and
// test the result.
RDtoSaleItem* VkSaledItemListModel::item(int row) const
{
    return m_items && row >= 0 && row < m_items->size() ? m_items->at(row) : nullptr;
}

int VkSaledItemListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: a valid parent has no children, and a missing list shows zero rows.
    return parent.isValid() || !m_items ? 0 : m_items->size();
}

QVariant VkSaledItemListModel::data(const QModelIndex& index, int role) const
{
    const RDtoSaleItem* i = item(index.row());
    // Only the display role answers, with the product name; the delegate reads every other field
    // from the item itself.
    return i && role == Qt::DisplayRole ? QVariant(i->product_name) : QVariant();
}

// ---- delegate ----

VkSaledItemListDelegate::VkSaledItemListDelegate(VkSaledItemListView* view)
    : QAbstractItemDelegate(view), m_view(view),
      m_quantity(offscreenLabel("saledItemList_quantity", Qt::AlignHCenter | Qt::AlignTop, true)),
      m_name(offscreenLabel("saledItemList_name", Qt::AlignLeft | Qt::AlignTop, true)),
      m_notes(offscreenLabel("saledItemList_notes", Qt::AlignLeft | Qt::AlignTop, true)),
      m_flags(offscreenLabel("saledItemList_flags", Qt::AlignRight | Qt::AlignTop, true)),
      m_oldPrice(offscreenLabel("saledItemList_oldPrice", Qt::AlignRight | Qt::AlignTop, false)),
      m_amount(offscreenLabel("saledItemList_amount", Qt::AlignRight | Qt::AlignTop, false)),
      m_separator(themeColor("saledItemSeparatorColor", "#24202B")),
      m_selected(themeColor("saledItemSelectedColor", "#3282B8"))
{
    // The flags label shows icon glyphs, so it takes the icon painter's font at the small size
    // rather than its styled font.
    m_flags->setFont(VkIconPainter::instance().font(VkPlatform::fontSize(QStringLiteral("fsSmall"))));
    // The quantity and amount columns get fixed widths from sample texts, so every row lines up
    // whatever its own figures are.
    m_quantitySize = QFontMetrics(m_quantity->font()).boundingRect(QStringLiteral(" 99,999 ")).size();
    m_amountSize = QFontMetrics(m_amount->font()).boundingRect(QStringLiteral("99999,99")).size();
}

// The delegate deletes its six labels itself.
VkSaledItemListDelegate::~VkSaledItemListDelegate()
{
    for (QLabel* l : {m_quantity, m_name, m_notes, m_flags, m_oldPrice, m_amount})
        delete l;
}

// Linear search by object name; answers null when no label matches.
QLabel* VkSaledItemListDelegate::label(const QString& objectName) const
{
    for (QLabel* l : {m_quantity, m_name, m_notes, m_flags, m_oldPrice, m_amount})
        if (l->objectName() == objectName)
            return l;
    return nullptr;
}

// Adds one glyph per state in a fixed order: edited, treated, sent to the kitchen, then at most
// one of package or returned. When the text is empty, layoutOf keeps no flags column.
QString VkSaledItemListDelegate::flagsOf(const RDtoSaleItem& item)
{
    QString flags;
    if (item.edited_item)
        flags += VkIconPainter::glyph(0xf044);
    if (item.treated_item)
        flags += VkIconPainter::glyph(0xf06b);
    // A waiter must see at a glance what the kitchen already has, what leaves in a bag and what came
    // back.
    if (!item.kitchen_printed_at.isEmpty())
        flags += VkIconPainter::glyph(0xf2e7);
    if (item.delivery_type == DeliveryType::Package)
        flags += VkIconPainter::glyph(0xf290);
    else if (item.delivery_type == DeliveryType::Returned)
        flags += VkIconPainter::glyph(0xf1b8);
    return flags;
}

VkSaledItemListDelegate::RowLayout VkSaledItemListDelegate::layoutOf(const RDtoSaleItem& item,
                                                                     int width) const
{
    RowLayout l;
    l.width = width;
    const QString flags = flagsOf(item);
    // The flags column is the measured glyph width plus two pixels.
    if (!flags.isEmpty())
        l.flagsWidth = QFontMetrics(m_flags->font()).horizontalAdvance(flags) + 2;
    const int qW = m_quantitySize.width();
    const int aW = m_amountSize.width();
    // The name gets what the fixed columns leave, with a floor of 20. Example: width 400, quantity
    // 60, amount 70, no flags gives 400-60-5-5-70-5 = 255; flags 30 wide take 30+5 more, giving
    // 220.
    l.nameWidth = qMax(20, width - qW - gap - (l.flagsWidth ? l.flagsWidth + gap : 0) - gap - aW - gap);
    // Short names are one line; only long ones are measured for wrapping.
    const int oneLine = QFontMetrics(m_name->font()).height();
    // A name of up to 20 characters is taken as one line without measuring.
    const int nameHeight =
        item.product_name.size() > 20 ? textHeight(m_name, item.product_name, l.nameWidth) : oneLine;
    // The first line never drops below lineHeight, so a one-line row is 28+20 = 48 high, or 62
    // when the old price shows.
    l.nameHeight = qMax(lineHeight, nameHeight);
    if (!item.notes.isEmpty())
        l.notesHeight = textHeight(m_notes, item.notes, width - 10 - aW - gap);
    // The old price shows whenever total_price and amount differ.
    l.oldPrice = item.total_price != item.amount;
    l.height = l.nameHeight + l.notesHeight + (l.oldPrice ? oldPriceHeight : 0) + extraHeight;
    return l;
}

QSize VkSaledItemListDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    // With no model or no item for the row, the row gets zero height and no layout is cached.
    const RDtoSaleItem* item = m_view->listModel() ? m_view->listModel()->item(index.row()) : nullptr;
    if (!item)
        return QSize(0, 0);
    const RowLayout l = layoutOf(*item, m_view->viewport()->width());
    // paint depends on this entry: a row is drawn only after its size hint was asked for the
    // current width.
    m_cache.insert(index.row(), l);
    return QSize(0, l.height);
}

void VkSaledItemListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    // Rows without a cached layout or an item are left blank.
    const auto it = m_cache.constFind(index.row());
    const RDtoSaleItem* item = m_view->listModel() ? m_view->listModel()->item(index.row()) : nullptr;
    if (it == m_cache.constEnd() || !item)
        return;
    const RowLayout& l = *it;
    const QRect r = option.rect;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (option.state & QStyle::State_Selected)
        painter->fillRect(r, m_selected);

    const int qW = m_quantitySize.width();
    const int aW = m_amountSize.width();
    // The labels are shared by all rows, so each text is set just before that label is rendered.
    m_quantity->setText(VkPlatform::formatScaled(item->initial_quantity, 1000));
    renderLabel(painter, m_quantity, QRect(r.left(), r.top() + top, qW, lineHeight));

    const int nameX = r.left() + qW + gap;
    m_name->setText(item->product_name);
    renderLabel(painter, m_name, QRect(nameX, r.top() + top, l.nameWidth, l.nameHeight));

    if (l.flagsWidth) {
        m_flags->setText(flagsOf(*item));
        renderLabel(painter, m_flags,
                    QRect(nameX + l.nameWidth + gap, r.top() + top, l.flagsWidth, lineHeight));
    }

    // Without an old price the amount sits at top+7. With one, the old price takes top+4 to top+20
    // and the amount moves to top+4+14+9-4 = top+23.
    int amountY = r.top() + 7;
    if (l.oldPrice) {
        m_oldPrice->setText(VkPlatform::formatAmount(item->total_price, false, 2));
        renderLabel(painter, m_oldPrice, QRect(r.right() - gap - aW, r.top() + 4, aW, oldPriceHeight + 2));
        amountY = r.top() + 4 + oldPriceHeight + 9 - 4;
    }
    m_amount->setText(VkPlatform::formatAmount(item->amount, false, 2));
    renderLabel(painter, m_amount, QRect(r.right() - gap - aW, amountY, aW, lineHeight));

    if (l.notesHeight) {
        m_notes->setText(item->notes);
        renderLabel(painter, m_notes,
                    QRect(r.left() + 10, r.top() + top + l.nameHeight + (l.oldPrice ? oldPriceHeight : 0),
                          r.width() - 10 - aW - gap, l.notesHeight));
    }

    painter->setPen(QPen(m_separator, 1.0));
    // The separator is drawn four pixels above the row bottom, inset five pixels on the left.
    painter->drawLine(QPointF(r.left() + 5, r.bottom() - 4), QPointF(r.right(), r.bottom() - 4));
    painter->restore();
}

// ---- view ----

VkSaledItemListView::VkSaledItemListView(QWidget* parent)
    : VkTouchableListView(parent, QItemSelectionModel::Toggle,
                          AppSettings::getInt(SettingKey::saledItemsTouchClickThreshold))
{
    setObjectName(QStringLiteral("saledItems"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // With the Toggle command passed to the base, a touch adds or removes a single line, so
    // several lines can stay chosen.
    setSelectionMode(QAbstractItemView::MultiSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The delegate must exist before replaceModel, which clears its cache.
    setDelegate(new VkSaledItemListDelegate(this));
    replaceModel(nullptr);
}

void VkSaledItemListView::setDelegate(VkSaledItemListDelegate* delegate)
{
    // The new delegate is installed before the old one is deleted, so the view never holds a
    // deleted delegate.
    VkSaledItemListDelegate* old = m_delegate;
    m_delegate = delegate;
    setItemDelegate(delegate);
    delete old;
}

// Virtual so a subclass can supply its own model. The model is parented to the view, but
// replaceModel still deletes the old one itself.
VkSaledItemListModel* VkSaledItemListView::createModel(QList<RDtoSaleItem*>* items)
{
    return new VkSaledItemListModel(items, this);
}

void VkSaledItemListView::setItems(QList<RDtoSaleItem*>* items)
{
    QLOG_TRACE() << "setting new list as " << items;
    QLOG_TRACE() << "updating list with " << (items ? items->size() : 0);
    replaceModel(items);
}

void VkSaledItemListView::clear()
{
    replaceModel(nullptr);
}

void VkSaledItemListView::selectIds(const QList<qint64>& ids)
{
    // An empty id list or a missing model leaves the current selection untouched, and so does a
    // list that matches no shown line.
    if (ids.isEmpty() || !m_model)
        return;
    QItemSelection selection;
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (const RDtoSaleItem* item = m_model->item(row); item && ids.contains(item->id))
            selection.select(m_model->index(row, 0), m_model->index(row, 0));
    if (!selection.isEmpty())
        selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void VkSaledItemListView::replaceModel(QList<RDtoSaleItem*>* items)
{
    VkSaledItemListModel* old = m_model;
    // Cached layouts are keyed by row number, which means nothing for the new list.
    m_delegate->clearCache();
    m_model = createModel(items);
    setModel(m_model);
    // setModel replaces the selection model, so the slot is connected again for every new model.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &VkSaledItemListView::onSelectionChanged);
    // The old model is deleted only after the view has moved to the new one.
    delete old;
}

void VkSaledItemListView::onSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    QList<RDtoSaleItem*> selecteds;
    // Items come out in the order selectedIndexes gives them; rows with no item are skipped.
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        if (index.isValid())
            if (RDtoSaleItem* item = m_model->item(index.row()))
                selecteds << item;
    emit onSaledItemSelected(selecteds);
}

void VkSaledItemListView::resizeEvent(QResizeEvent* event)
{
    VkTouchableListView::resizeEvent(event);
    // Only a width change affects wrapping; a height-only resize keeps the cached layouts.
    if (event->oldSize().width() != event->size().width()) {
        // Wrapping depends on the width.
        m_delegate->clearCache();
        doItemsLayout();
    }
}
