/*
 * Shows the tables of one section as a grid of touch tiles. The model keeps its own vector of
 * table statuses. On a refresh it resets only when the ids or their order change; otherwise it
 * signals just the rows whose shown figures differ. The view sizes every tile from the viewport
 * width and the delegate's name font, and emits a table when exactly one tile is selected. The
 * delegate paints each tile with off-screen labels and remembers which name and info labels it
 * used last, so their text can be read back.
 */
#include "main/vksectiontablelistview.h"

#include "component/vkoffscreenlabel.h"
#include "component/vkscreen.h"
#include "component/vkthemecolor.h"
#include "core/appsettings.h"
#include "core/vkmoney.h"

#include <QDateTime>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <cmath>

// ---- model ----

void VkSectionTableListModel::setTables(std::vector<TableStatus> tables)
{
    // Ids are compared position by position. Example: going from [A,B] to [B,A], or from two
    // tables to three, resets the whole model.
    const bool sameTables =
        tables.size() == m_tables.size() &&
        std::equal(tables.begin(), tables.end(), m_tables.begin(),
                   [](const TableStatus& a, const TableStatus& b) { return a.id == b.id; });
    if (!sameTables) {
        beginResetModel();
        m_tables = std::move(tables);
        endResetModel();
        return;
    }
    for (size_t i = 0; i < tables.size(); ++i) {
        const TableStatus& a = m_tables[i];
        const TableStatus& b = tables[i];
        // Only these fields decide whether a row repaints; the whole status is copied over either
        // way.
        const bool same = a.name == b.name && a.displayLabel == b.displayLabel &&
                          a.numOfSlips == b.numOfSlips && a.amount == b.amount &&
                          a.firstStartedAt == b.firstStartedAt && a.firstStartedBy == b.firstStartedBy &&
                          a.numOfBills == b.numOfBills && a.active == b.active &&
                          a.billPersonCount == b.billPersonCount;
        // The move comes after the comparison, because `b` is read above.
        m_tables[i] = std::move(tables[i]);
        if (!same)
            emit dataChanged(index(int(i)), index(int(i)));
    }
}

const TableStatus* VkSectionTableListModel::item(int row) const
{
    // Answers null for a row out of range.
    return row >= 0 && size_t(row) < m_tables.size() ? &m_tables[size_t(row)] : nullptr;
}

int VkSectionTableListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_tables.size());
}

QVariant VkSectionTableListModel::data(const QModelIndex& index, int role) const
{
    const TableStatus* t = item(index.row());
    if (!t || role != Qt::DisplayRole)
        return QVariant();
    // A display label, when set, is shown instead of the table's name.
    return t->displayLabel.isEmpty() ? t->name : t->displayLabel;
}

// ---- view ----

VkSectionTableListView::VkSectionTableListView(QWidget* parent)
    : VkTouchableListView(parent, QItemSelectionModel::ClearAndSelect,
                          AppSettings::getInt(SettingKey::productMenuTouchClickThreshold)),
      m_model(new VkSectionTableListModel(this))
{
    setObjectName(QStringLiteral("sectionTables"));
    setProperty("cssclass", QStringLiteral("productsContainer"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAutoScroll(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Tiles fill each line from left to right and wrap, stay in place, and are laid out again when
    // the view resizes.
    setFlow(QListView::LeftToRight);
    setResizeMode(QListView::Adjust);
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Uniform sizes let the view use one size hint for every tile, which matches tileSize.
    setUniformItemSizes(true);
    setSpacing(8);
    setModel(m_model);
    setItemDelegate(new VkSectionTableListDelegate(this));
    // setModel creates the selection model, so the slot can be connected only after it.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &VkSectionTableListView::onSelectionChanged);
}

void VkSectionTableListView::setTables(std::vector<TableStatus> tables)
{
    m_model->setTables(std::move(tables));
}

QSize VkSectionTableListView::tileSize() const
{
    const int s = spacing();
    const int avail = viewport()->width() - s;
    const auto* delegate = static_cast<VkSectionTableListDelegate*>(itemDelegate());
    // Room for a name of about twelve letters and an amount of six digits.
    const int q = QFontMetrics(delegate->nameFont()).horizontalAdvance(QString(12, QLatin1Char('q')));
    // Example: viewport 800 and spacing 8 give avail 792. A name width of 120 gives 792/136 = 5
    // columns, tile width floor(158.4-8)-1 = 149, and height ceil(149*0.72) = 108 unless two touch
    // sizes are more. Columns stay between 1 and 8.
    const int columns = qBound(1, avail / qMax(1, q + 2 * s), 8);
    const int w = qMax(1, int(std::floor(double(avail) / columns - s)) - 1);
    return QSize(w, qMax(2 * VkScreen::touchSize(), int(std::ceil(w * 0.72))));
}

void VkSectionTableListView::resizeEvent(QResizeEvent* event)
{
    VkTouchableListView::resizeEvent(event);
    // The tile size follows the viewport width, so every resize lays the grid out again.
    doItemsLayout();
}

void VkSectionTableListView::onSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    const QModelIndexList rows = selectionModel()->selectedIndexes();
    // Emits only when exactly one tile is selected; a cleared selection emits nothing.
    if (rows.size() == 1)
        emit onProductClicked(m_model->item(rows.first().row()));
}

// ---- delegate ----

VkSectionTableListDelegate::VkSectionTableListDelegate(VkSectionTableListView* view)
    : QAbstractItemDelegate(view), m_view(view), m_border(themeColor("navProductBorderColor", "#ecedee")),
      m_background(themeColor("navProductBackgroundColor", "#ecedee")),
      m_freeBorder(QStringLiteral("#56616c")),
      m_freeBackground(themeColor("navCategoryBackgroundColor", "#1b2027")),
      m_name(offscreenLabel("productList_name", Qt::AlignLeft | Qt::AlignTop, true)),
      m_nameFree(offscreenLabel("tableList_nameFree", Qt::AlignLeft | Qt::AlignTop, true)),
      m_price(offscreenLabel("productList_price", Qt::AlignRight | Qt::AlignBottom, false)),
      m_info(offscreenLabel("tableList_info", Qt::AlignLeft | Qt::AlignBottom, false)),
      m_infoFree(offscreenLabel("tableList_infoFree", Qt::AlignLeft | Qt::AlignBottom, false)),
      m_extra(offscreenLabel("tableList_info", Qt::AlignRight | Qt::AlignTop, false))
{
    // The free-table info text is set once here and never changes.
    m_infoFree->setText(tr("Boş"));
}

VkSectionTableListDelegate::~VkSectionTableListDelegate()
{
    delete m_name;
    delete m_nameFree;
    delete m_price;
    delete m_info;
    delete m_infoFree;
    delete m_extra;
}

QFont VkSectionTableListDelegate::nameFont() const
{
    return m_name->font();
}

QString VkSectionTableListDelegate::lastName() const
{
    return m_lastName ? m_lastName->text() : QString();
}

QString VkSectionTableListDelegate::lastAmount() const
{
    // The amount and the extra lines count only when the last tile used the occupied name label;
    // otherwise the answer is empty.
    return m_lastName == m_name ? m_price->text() : QString();
}

QString VkSectionTableListDelegate::lastInfo() const
{
    return m_lastInfo ? m_lastInfo->text() : QString();
}

QString VkSectionTableListDelegate::lastExtra() const
{
    return m_lastName == m_name ? m_extra->text() : QString();
}

QString VkSectionTableListDelegate::timeOf(const QString& timestamp)
{
    // The first 19 characters keep the date and time and drop any fraction or zone. A space
    // separator becomes T so both forms parse as ISO; an unreadable value gives an empty string.
    QString iso = timestamp.left(19);
    iso.replace(QLatin1Char(' '), QLatin1Char('T'));
    const QDateTime at = QDateTime::fromString(iso, Qt::ISODate);
    return at.isValid() ? at.toString(QStringLiteral("HH:mm")) : QString();
}

QSize VkSectionTableListDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return m_view->tileSize();
}

void VkSectionTableListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    const TableStatus* table = m_view->listModel()->item(index.row());
    if (!table)
        return;
    const bool selected = option.state & QStyle::State_Selected;
    // A table counts as open when it has at least one slip. Selection overrides both colours with
    // the same pink.
    const bool open = table->numOfSlips > 0;
    const QColor pink(QStringLiteral("#f2929f"));
    QColor pen = open ? m_border : m_freeBorder, fill = open ? m_background : m_freeBackground;
    if (selected)
        pen = fill = pink;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // A free table is only outlined, so the occupied ones stand out at a glance.
    painter->setPen(QPen(pen, open || selected ? 1.0 : 2.0, open || selected ? Qt::SolidLine : Qt::DashLine,
                         Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(fill);
    // Inset by one pixel so the pen stays inside the tile rectangle.
    painter->drawRoundedRect(QRectF(option.rect).adjusted(1, 1, -1, -1), 6, 6);

    const QRect R = option.rect;
    // A split table holds several checks; the waiter sees how many, and how many guests sit there.
    QStringList extra;
    // Example: three slips and four guests make two lines at the top right. extraWidth becomes the
    // wider line plus 2, and then 6 more is taken from the name's box. One slip and no guest count
    // leave the extra text empty and take no room.
    if (open && table->numOfSlips > 1)
        extra << tr("%1 hesap").arg(table->numOfSlips);
    if (open && table->billPersonCount > 0)
        extra << tr("%1 kişi").arg(table->billPersonCount);
    m_extra->setText(extra.join(QLatin1Char('\n')));
    int extraWidth = 0;
    if (!extra.isEmpty()) {
        const QFontMetrics metrics(m_extra->font());
        for (const QString& line : extra)
            extraWidth = qMax(extraWidth, metrics.horizontalAdvance(line) + 2);
        renderLabel(painter, m_extra,
                    QRect(R.right() - 10 - extraWidth, R.top() + 8, extraWidth, R.height() / 2 - 8));
        extraWidth += 6;
    }
    QLabel* name = open || selected ? m_name : m_nameFree;
    name->setText(index.data().toString());
    // The name takes the upper half of the tile, less the extra lines' width.
    renderLabel(painter, name, R.adjusted(10, 8, -10 - extraWidth, -R.height() / 2));
    m_lastName = name;
    if (open) {
        const QString who = table->firstStartedBy;
        const QString at = timeOf(table->firstStartedAt);
        // One line: a long name gives way to the time, which a waiter reads to see who waits longest.
        const QString tail = at.isEmpty() ? QString() : (who.isEmpty() ? at : QStringLiteral(" · ") + at);
        const QFontMetrics metrics(m_info->font());
        // Who opened the table is cut to the room the time leaves, so the time always shows in
        // full.
        const QString shortWho = metrics.elidedText(
            who, Qt::ElideRight, qMax(0, R.width() - 20 - metrics.horizontalAdvance(tail)));
        m_info->setText(shortWho + tail);
        m_price->setText(VkPlatform::formatAmount(table->amount, false, 2));
        const int half = R.height() / 2;
        // Example: a tile 108 high has half = 54. The price band starts at top+50 and is 27 high,
        // and the info band starts at top+77 and is 108-54-27-4 = 23 high.
        renderLabel(painter, m_price, QRect(R.left() + 10, R.top() + half - 4, R.width() - 20, half / 2));
        renderLabel(painter, m_info,
                    QRect(R.left() + 10, R.top() + half + half / 2 - 4, R.width() - 20,
                          R.height() - half - half / 2 - 4));
        m_lastInfo = m_info;
    } else {
        renderLabel(painter, m_infoFree, R.adjusted(10, R.height() / 2, -10, -8));
        m_lastInfo = m_infoFree;
        // The price is cleared so it keeps no amount from an earlier tile.
        m_price->clear();
    }
    painter->restore();
}
