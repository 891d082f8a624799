/*
 * Implements the product menu's three lists. The models cover the categories of a root, the groups
 * of one category, and the products of one group or of a search. The views show them as touch
 * tiles, and the delegates paint those tiles. Each view builds its own model and delegate, and
 * when exactly one row is selected it emits the model's pointer for that row, which the caller
 * uses to fill the next list. Tile sizes are computed by the views (computeSizes, tileSize) from
 * widget widths and fonts and only read back by the delegates' sizeHint, while the group view sums
 * its delegate's per-tile sizes to find its own height.
 */
#include "main/vknavlists.h"

#include "component/vkimage.h"
#include "component/vkoffscreenlabel.h"
#include "component/vkscreen.h"
#include "component/vkthemecolor.h"
#include "core/appsettings.h"
#include "core/theme.h"
#include "core/vkmoney.h"
#include "data/rdtoproduct.h"

#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <cmath>

// ---- models ----

void VkNavCategoryListModel::setSource(RDtoProductCategory* root)
{
    // The reset brackets the pointer swap so attached views drop every index and selection into
    // the previous tree; a null root leaves an empty list.
    beginResetModel();
    m_root = root;
    endResetModel();
}
RDtoProductCategory* VkNavCategoryListModel::item(int row) const
{
    // Out-of-range rows and a missing root give null, which data() and the view's selection signal
    // pass on instead of reading past the list.
    return m_root && row >= 0 && row < m_root->categories.size() ? m_root->categories.at(row) : nullptr;
}
int VkNavCategoryListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: any valid parent has no children.
    return parent.isValid() || !m_root ? 0 : m_root->categories.size();
}
QVariant VkNavCategoryListModel::data(const QModelIndex& index, int role) const
{
    const auto* c = item(index.row());
    // Only the display role carries the name; the delegates read it through index.data().
    return c && role == Qt::DisplayRole ? QVariant(c->name) : QVariant();
}

void VkNavGroupListModel::setSource(RDtoProductCategory* category)
{
    beginResetModel();
    m_category = category;
    endResetModel();
}
RDtoProductGroup* VkNavGroupListModel::item(int row) const
{
    return m_category && row >= 0 && row < m_category->groups.size() ? m_category->groups.at(row) : nullptr;
}
int VkNavGroupListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_category ? 0 : m_category->groups.size();
}
QVariant VkNavGroupListModel::data(const QModelIndex& index, int role) const
{
    const auto* g = item(index.row());
    return g && role == Qt::DisplayRole ? QVariant(g->name) : QVariant();
}

void VkNavProductListModel::setSource(RDtoProductGroup* group)
{
    beginResetModel();
    m_group = group;
    // The rows are the group's product list as it stands at this call; the group pointer itself is
    // kept only for source().
    m_products = group ? group->products : QList<RDtoProduct*>();
    endResetModel();
}
void VkNavProductListModel::setProducts(const QList<RDtoProduct*>& products)
{
    beginResetModel();
    // A null source tells callers that the rows are a search result rather than one group.
    m_group = nullptr;
    m_products = products;
    endResetModel();
}
RDtoProduct* VkNavProductListModel::item(int row) const
{
    // No null check is needed here: m_products is a value list, empty when there is no group.
    return row >= 0 && row < m_products.size() ? m_products.at(row) : nullptr;
}
int VkNavProductListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_products.size();
}
QVariant VkNavProductListModel::data(const QModelIndex& index, int role) const
{
    const auto* p = item(index.row());
    return p && role == Qt::DisplayRole ? QVariant(p->name) : QVariant();
}

// ---- views ----

static void touchListSettings(QListView* view)
{
    // Shared by the three views: tiles in icon mode flowing left to right, no frame or scroll
    // bars, per-pixel scrolling and no in-place editing.
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setAutoScroll(false);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setFlow(QListView::LeftToRight);
    view->setResizeMode(QListView::Adjust);
    view->setContentsMargins(0, 0, 0, 0);
    view->setViewMode(QListView::IconMode);
    // Must come after setViewMode, since icon mode switches movement to Free and items could then
    // be dragged out of place.
    view->setMovement(QListView::Static);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

static void roundedTile(QPainter* painter, const QRect& rect, const QColor& pen, const QColor& fill)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(pen, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(fill);
    // Insetting by half a pixel puts the 1-pixel antialiased pen on pixel centres, so the whole
    // outline stays inside the item rectangle.
    painter->drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
}

VkNavCategoryListView::VkNavCategoryListView(QWidget* parent)
    : VkTouchableListView(parent, QItemSelectionModel::ClearAndSelect, 0),
      m_model(new VkNavCategoryListModel(this))
{
    touchListSettings(this);
    // Every tile takes the one size the delegate reports, which comes from computeSizes.
    setUniformItemSizes(true);
    setSpacing(0);
    setModel(m_model);
    setItemDelegate(new VkNavCategoryListDelegate(this));
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &VkNavCategoryListView::onSelectionChanged);
}

void VkNavCategoryListView::setMenu(RDtoProductCategory* root, const QString& categoryCode)
{
    m_model->setSource(root);
    // Sizes are computed before selecting, so the tiles already have their size when the selection
    // repaints them.
    computeSizes();
    if (!root || root->categories.isEmpty())
        return;
    int row = 0;
    // The last category whose group_code matches wins; with no match row stays 0, the first
    // category.
    for (int i = 0; i < root->categories.size(); ++i)
        if (root->categories.at(i)->group_code == categoryCode)
            row = i;
    // After the model reset nothing is selected, so this emits onCategoryChanged, which the
    // navigator uses to fill the group list.
    selectionModel()->setCurrentIndex(m_model->index(row), QItemSelectionModel::ClearAndSelect);
}

void VkNavCategoryListView::clearMenu()
{
    m_model->setSource(nullptr);
    computeSizes();
}

void VkNavCategoryListView::computeSizes()
{
    // All four stay zero with no rows or with fewer than 50 pixels of height inside the spacing,
    // so sizeHint then asks for no width.
    m_columns = m_itemWidth = m_itemHeight = m_viewWidth = 0;
    const int n = m_model->rowCount();
    const int s = spacing();
    const int H = height() - 2 * s;
    if (n > 0 && H > 49) {
        QLabel probe;
        probe.setObjectName(QStringLiteral("categoryList_name"));
        probe.ensurePolished();
        // w is the advance of eleven 'q' characters in the name font, which the probe takes from
        // the style sheet through its object name.
        const int w = qMax(1, QFontMetrics(probe.font()).horizontalAdvance(QString(11, QLatin1Char('q'))));
        const int Q = int(std::floor((parentWidget() ? parentWidget()->width() : width()) * 0.25));
        // Example with spacing 0, a parent 1000 wide and w 110: Q is 250, columns is 2 and
        // itemWidth is 125.
        m_columns = qMax(1, (Q - 2 * s) / w);
        m_itemWidth = qMax(1, (Q - 2 * s - s * (m_columns - 1)) / m_columns);
        const int h = qMax(VkScreen::touchSize(), int(std::floor(m_itemWidth * 0.7)));
        // Continuing with H 400 and touchSize() 48: h is max(48, 87) = 87 and 400/87 = 4 rows fit.
        // With 4 categories each tile is 100 high in one 125-wide column; with 6 categories the
        // else branch runs.
        if (H / h >= n) {
            m_itemHeight = H / n;
            m_viewWidth = m_itemWidth;
        } else {
            // Continuing with 6 categories: c = min(ceil(6/4), 2) = 2 columns, tiles are max(48,
            // 400/3) = 133 high and the view is 126*2-1 = 251 wide; c never exceeds the columns
            // that fit in the quarter width.
            const int c = qMin(int(std::ceil(double(n) / (H / h))), m_columns);
            // Lower tiles rather than a last category below the fold, as long as a finger still fits.
            m_itemHeight = qMax(VkScreen::touchSize(), H / int(std::ceil(double(n) / c)));
            // c tiles with one pixel between each pair.
            m_viewWidth = (m_itemWidth + 1) * c - 1;
        }
    }
    // updateGeometry makes the layout ask sizeHint for the new width; doItemsLayout makes the view
    // fetch the new tile size from the delegate.
    updateGeometry();
    doItemsLayout();
}

QSize VkNavCategoryListView::sizeHint() const
{
    // Only the width is computed here; the height is whatever the layout gave, which computeSizes
    // already used.
    return QSize(m_viewWidth, height());
}

void VkNavCategoryListView::resizeEvent(QResizeEvent* event)
{
    VkTouchableListView::resizeEvent(event);
    // Only a new height recomputes sizes; a change of width alone keeps the current tiles.
    if (event->oldSize().height() != event->size().height())
        computeSizes();
}

void VkNavCategoryListView::onSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    const QModelIndexList rows = selectionModel()->selectedIndexes();
    // Emits only for exactly one selected row, so clearing the selection emits nothing.
    if (rows.size() == 1)
        emit onCategoryChanged(m_model->item(rows.first().row()));
}

VkNavGroupListView::VkNavGroupListView(QWidget* parent)
    : QListView(parent), m_model(new VkNavGroupListModel(this))
{
    touchListSettings(this);
    // Wrapping lets the group tiles run onto further rows, which heightForWidth measures.
    setWrapping(true);
    // Sizes vary because each tile is as wide as its name.
    setUniformItemSizes(false);
    setSpacing(2);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setModel(m_model);
    setItemDelegate(new VkNavGroupListDelegate(this));
    VkScreen::enableKineticScrolling(viewport());
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &VkNavGroupListView::onSelectionChanged);
}

void VkNavGroupListView::setCategory(RDtoProductCategory* category)
{
    m_model->setSource(category);
    updateGeometry();
    // Selecting the first group emits onGroupChanged; a category with no groups emits nothing, so
    // the product list keeps what it shows.
    if (m_model->rowCount() > 0)
        selectionModel()->setCurrentIndex(m_model->index(0), QItemSelectionModel::ClearAndSelect);
}

int VkNavGroupListView::heightForWidth(int width) const
{
    // The wrapped strip: tiles laid out left to right within the width.
    int x = spacing(), y = spacing(), rowHeight = 0;
    // Example with spacing 2, width 100 and three 40x30 tiles: the first two end at x 46 and 90.
    // The third would reach 132, so it starts a second row at y 36, and the height is 36 + 30 + 2
    // = 68.
    for (int r = 0; r < m_model->rowCount(); ++r) {
        // The delegate ignores the style option, so a default one is enough.
        const QSize sz = itemDelegate()->sizeHint(QStyleOptionViewItem(), m_model->index(r));
        // Testing x > spacing() puts a tile wider than the whole width on a row of its own instead
        // of opening an empty row first.
        if (x + sz.width() + spacing() > width && x > spacing()) {
            x = spacing();
            y += rowHeight + 2 * spacing();
            rowHeight = 0;
        }
        x += sz.width() + 2 * spacing();
        rowHeight = qMax(rowHeight, sz.height());
    }
    // No groups gives height 0, so the strip takes no room.
    return m_model->rowCount() ? y + rowHeight + spacing() : 0;
}

QSize VkNavGroupListView::sizeHint() const
{
    // The height follows the current width, so the hint grows as the tiles wrap onto more rows.
    return QSize(QListView::sizeHint().width(), heightForWidth(width()));
}

void VkNavGroupListView::onSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    const QModelIndexList rows = selectionModel()->selectedIndexes();
    if (rows.size() == 1)
        emit onGroupChanged(m_model->item(rows.first().row()));
}

VkNavProductListView::VkNavProductListView(QWidget* parent)
    : VkTouchableListView(parent, QItemSelectionModel::ClearAndSelect,
                          AppSettings::getInt(SettingKey::productMenuTouchClickThreshold)),
      m_model(new VkNavProductListModel(this))
{
    touchListSettings(this);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setSpacing(8);
    setModel(m_model);
    setItemDelegate(new VkNavProductListDelegate(this));
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &VkNavProductListView::onSelectionChanged);
}

void VkNavProductListView::setGroup(RDtoProductGroup* group)
{
    m_model->setSource(group);
}

void VkNavProductListView::setProducts(const QList<RDtoProduct*>& products)
{
    m_model->setProducts(products);
    scrollToTop();
}

int VkNavProductListView::columnCount() const
{
    const int configured = AppSettings::getInt(SettingKey::navProductColumns);
    if (configured > 0)
        return configured;
    const int s = spacing();
    const int avail = viewport()->width() - s;
    // The cast holds because the constructor installs a VkNavProductListDelegate.
    const auto* delegate = static_cast<VkNavProductListDelegate*>(itemDelegate());
    const int q = QFontMetrics(delegate->nameFont()).horizontalAdvance(QString(17, QLatin1Char('q')));
    // Example: a viewport 808 wide, spacing 8 and 17 'q's 150 wide give avail 800 and 800/158 = 5
    // columns. A configured count above 0 is returned as is, outside the 1-to-6 bound.
    return qBound(1, avail / qMax(1, q + s), 6);
}

QSize VkNavProductListView::tileSize() const
{
    const int s = spacing();
    const int avail = viewport()->width() - s;
    // Spacing surrounds every tile in icon mode, so each tile gives up one spacing.
    const int w = qMax(1, int(std::floor(double(avail) / columnCount() - s)) - 1);
    // Continuing with 5 columns: w = floor(800/5 - 8) - 1 = 151, and the height is ceil(151*0.72)
    // = 109.
    return QSize(w, int(std::ceil(w * 0.72)));
}

void VkNavProductListView::resizeEvent(QResizeEvent* event)
{
    VkTouchableListView::resizeEvent(event);
    // The tile size follows the width; the uniform size must be measured again.
    doItemsLayout();
}

void VkNavProductListView::onSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    const QModelIndexList rows = selectionModel()->selectedIndexes();
    // As in the other views, only a single selected row emits; the navigator clears the selection
    // after each add.
    if (rows.size() == 1)
        emit onProductClicked(m_model->item(rows.first().row()));
}

// ---- delegates ----

VkNavCategoryListDelegate::VkNavCategoryListDelegate(VkNavCategoryListView* view)
    : QAbstractItemDelegate(view), m_view(view),
      m_background(themeColor("navCategoryBackgroundColor", "#1b2027")),
      m_selected(themeColor("navCategorySelectedBackgroundColor", "#ecedee")),
      m_border(themeColor("navCategoryBorderColor", "#272b20")),
      m_name(offscreenLabel("categoryList_name", Qt::AlignCenter, true)),
      m_nameActive(offscreenLabel("categoryList_nameActive", Qt::AlignCenter, true))
{
}

VkNavCategoryListDelegate::~VkNavCategoryListDelegate()
{
    // The offscreen labels belong to the delegate and are freed with it.
    delete m_name;
    delete m_nameActive;
}

QSize VkNavCategoryListDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    // Both are zero until the view's computeSizes has run with rows and enough height.
    return QSize(m_view->itemWidth(), m_view->itemHeight());
}

void VkNavCategoryListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    roundedTile(painter, option.rect, m_border, selected ? m_selected : m_background);
    QLabel* label = selected ? m_nameActive : m_name;
    label->setText(index.data().toString());
    // One label per state is reused, with its text set for each paint; the text is inset 2 px at
    // the sides and 4 px at top and bottom.
    renderLabel(painter, label, option.rect.adjusted(2, 4, -2, -4));
    painter->restore();
}

VkNavGroupListDelegate::VkNavGroupListDelegate(VkNavGroupListView* view)
    : QAbstractItemDelegate(view), m_view(view),
      m_background(themeColor("navCategoryBackgroundColor", "#1b2027")),
      m_selected(themeColor("navGroupSelectedBackgroundColor", "#cc8400")),
      m_border(themeColor("navCategoryBorderColor", "#272b20")),
      m_name(offscreenLabel("groupList_name", Qt::AlignCenter, true)),
      m_nameActive(offscreenLabel("groupList_nameActive", Qt::AlignCenter, true))
{
}

VkNavGroupListDelegate::~VkNavGroupListDelegate()
{
    delete m_name;
    delete m_nameActive;
}

QSize VkNavGroupListDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    // Measured in the wider of the two fonts, so a selected (bold) name still fits its tile.
    int width = 0;
    for (const QLabel* label : {m_name, m_nameActive})
        width = qMax(width, QFontMetrics(label->font())
                                .boundingRect(QRect(0, 0, 200, 50), Qt::TextWordWrap | Qt::AlignCenter,
                                              index.data().toString())
                                .width());
    // A fingertip's height, and room beside the name so a short name is not a sliver.
    const int target = VkScreen::touchSize();
    // Example with touchSize() 48 and sizeUnit() 8: a name 60 wide gives 76x48, and one 20 wide
    // gives 48x48. Names wrap within 200 px, so long ones add lines more than width.
    return QSize(qMax(target, width + VkScreen::sizeUnit() * 2), target);
}

void VkNavGroupListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    roundedTile(painter, option.rect, m_border, selected ? m_selected : m_background);
    QLabel* label = selected ? m_nameActive : m_name;
    label->setText(index.data().toString());
    renderLabel(painter, label, option.rect.adjusted(2, 4, -2, -4));
    painter->restore();
}

VkNavProductListDelegate::VkNavProductListDelegate(VkNavProductListView* view)
    : QAbstractItemDelegate(view), m_view(view), m_border(themeColor("navProductBorderColor", "#ecedee")),
      m_background(themeColor("navProductBackgroundColor", "#ecedee")),
      m_displayMode(AppSettings::getInt(SettingKey::navProductItemDisplayMode))
{
    // Only display mode 0 creates the labels and the picture; in other modes they stay null and
    // paint draws the bare tile.
    if (m_displayMode == 0) {
        m_name = offscreenLabel("productList_name", Qt::AlignLeft | Qt::AlignTop, true);
        m_price = offscreenLabel("productList_price", Qt::AlignLeft | Qt::AlignBottom, true);
        m_picture = new VkImage;
        m_picture->setObjectName(QStringLiteral("productList_picture"));
        m_picture->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_picture->setAttribute(Qt::WA_TranslucentBackground);
    }
}

VkNavProductListDelegate::~VkNavProductListDelegate()
{
    // Deleting a null pointer does nothing, so the other display modes need no check.
    delete m_name;
    delete m_price;
    delete m_picture;
}

QFont VkNavProductListDelegate::nameFont() const
{
    // Without a name label, a probe with the same object name supplies the styled font, so
    // columnCount still has a font to measure.
    if (m_name)
        return m_name->font();
    QLabel probe;
    probe.setObjectName(QStringLiteral("productList_name"));
    probe.ensurePolished();
    return probe.font();
}

QSize VkNavProductListDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    // Every tile takes the size the view computes, matching setUniformItemSizes.
    return m_view->tileSize();
}

void VkNavProductListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    const auto* product = m_view->listModel()->item(index.row());
    // The row is looked up in the view's model directly, and a row with no product paints nothing.
    if (!product)
        return;
    const bool selected = option.state & QStyle::State_Selected;
    const QColor pink(QStringLiteral("#f2929f"));
    painter->save();
    // A selected tile uses pink for both outline and fill.
    roundedTile(painter, option.rect, selected ? pink : m_border, selected ? pink : m_background);
    const QRect R = option.rect;
    if (m_name) {
        m_name->setText(product->name);
        // The name fills the upper half, inset 10 px on the left, top and right.
        renderLabel(painter, m_name, R.adjusted(10, 10, -10, -R.height() / 2));
    }
    int pictureWidth = 10;
    // Pictures are only drawn from the cache, which the navigator's loadPictures fills; an
    // uncached picture leaves the price its full width.
    if (m_picture && !product->image.isEmpty() && VkImage::isCached(product->image)) {
        m_picture->setImage(product->image, QByteArray());
        // Example with a 151x109 tile: left = 151 - 65 = 86, so the picture gets 55x44 at (86, 54)
        // in the lower right, and pictureWidth becomes 65.
        const int left = R.width() - int(std::ceil(R.width() * 0.43));
        const QRect area(R.left() + left, R.top() + R.height() / 2, R.width() - left - 10,
                         R.height() / 2 - 10);
        pictureWidth = area.width() + 10;
        painter->setOpacity(0.8);
        renderLabel(painter, m_picture, area);
        painter->setOpacity(1.0);
    }
    if (m_price) {
        m_price->setText(VkPlatform::formatAmount(product->price, false, 2));
        // Continuing the example: the price sits below the middle at (10, 54), 151 - 10 - 65 = 76
        // wide and 45 high.
        const int top = m_name ? R.height() / 2 : 10;
        renderLabel(
            painter, m_price,
            QRect(R.left() + 10, R.top() + top, R.width() - 10 - pictureWidth, R.height() - top - 10));
    }
    painter->restore();
}
