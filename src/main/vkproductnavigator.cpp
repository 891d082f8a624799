/*
 * Lays out the category column beside a group strip stacked over the product grid, and chains
 * them. Selecting a category fills the groups and selects the first group, which fills the
 * products. Selecting a product emits onProductAdded with the current codes. A text filter
 * replaces the group's products with matches from a name index over the whole menu, built on first
 * use, and hides the group strip until the filter is left. Pictures are fetched in batches through
 * m_pictureLoader into the VkImage cache, which the product delegate only reads.
 */
#include "main/vkproductnavigator.h"

#include "component/vkimage.h"
#include "component/vkscreen.h"
#include "core/vktext.h"
#include "data/rdtoproduct.h"
#include "main/vknavlists.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariant>

VkProductNavigator::VkProductNavigator(QWidget* parent)
    : QWidget(parent), m_categories(new VkNavCategoryListView(this)), m_groups(new VkNavGroupListView(this)),
      m_products(new VkNavProductListView(this))
{
    setObjectName(QStringLiteral("VkProductNavigator"));
    const int u = VkScreen::sizeUnit();
    auto* outer = new QHBoxLayout(this);
    // Half a size unit of margin, on the left and top only.
    outer->setContentsMargins(u / 2, u / 2, 0, 0);
    outer->setSpacing(0);
    m_categories->setObjectName(QStringLiteral("categories"));
    m_categories->setProperty("cssclass", QStringLiteral("categoriesContainer"));
    // AdjustToContents with a Preferred width lets the column take the width its sizeHint computes
    // from the categories.
    m_categories->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_categories->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    outer->addWidget(m_categories);
    auto* inner = new QVBoxLayout;
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(u / 4);
    m_groups->setObjectName(QStringLiteral("groups"));
    m_groups->setProperty("cssclass", QStringLiteral("groupsContainer"));
    QSizePolicy groupPolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Height for width lets the strip take just the rows its group tiles wrap into.
    groupPolicy.setHeightForWidth(true);
    m_groups->setSizePolicy(groupPolicy);
    m_groups->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_products->setObjectName(QStringLiteral("products"));
    m_products->setProperty("cssclass", QStringLiteral("productsContainer"));
    inner->addWidget(m_groups);
    // Stretch 1 gives the product grid all the height the strip leaves.
    inner->addWidget(m_products, 1);
    outer->addLayout(inner, 1);

    connect(m_categories, &VkNavCategoryListView::onCategoryChanged, this,
            &VkProductNavigator::onCategoryClick);
    connect(m_groups, &VkNavGroupListView::onGroupChanged, this, &VkProductNavigator::onGroupClick);
    connect(m_products, &VkNavProductListView::onProductClicked, this, &VkProductNavigator::onProductClick);
}

void VkProductNavigator::setMenu(RDtoProductCategory* root, const QString& categoryCode)
{
    m_categoryCode = categoryCode;
    // Everything derived from the previous root is dropped first, because m_categories->setMenu
    // selects a category and the signals it sets off run onCategoryClick and onGroupClick at once.
    m_loadedGroups.clear();
    m_index.clear();
    m_filter.clear();
    m_found.clear();
    m_root = root;
    m_group = nullptr;
    m_groups->show();
    m_categories->setMenu(root, categoryCode);
}

void VkProductNavigator::clearMenu()
{
    // The lists are emptied from the products up, so no view keeps rows from the tree being
    // cleared.
    m_products->setGroup(nullptr);
    m_groups->setCategory(nullptr);
    m_categories->clearMenu();
    m_loadedGroups.clear();
    m_index.clear();
    m_filter.clear();
    m_found.clear();
    m_root = nullptr;
    m_group = nullptr;
    m_groups->show();
}

bool VkProductNavigator::isEmpty() const
{
    // Empty means the category list has no rows.
    return m_categories->listModel()->rowCount() == 0;
}

void VkProductNavigator::setBusy(bool busy)
{
    for (QWidget* w : {static_cast<QWidget*>(m_categories), static_cast<QWidget*>(m_groups),
                       static_cast<QWidget*>(m_products)})
        w->setEnabled(!busy);
}

void VkProductNavigator::clearProductSelection()
{
    m_products->selectionModel()->clearSelection();
}

void VkProductNavigator::onCategoryClick(RDtoProductCategory* selected)
{
    if (!selected)
        return;
    // Choosing a category ends any filter, so the group strip shows again.
    leaveFilter();
    m_categoryCode = selected->group_code;
    m_groups->setCategory(selected);
    m_groups->updateGeometry();
}

void VkProductNavigator::onGroupClick(RDtoProductGroup* selected)
{
    if (!selected)
        return;
    // A group's pictures are requested only the first time it opens after setMenu or clearMenu,
    // which empty m_loadedGroups.
    if (!m_loadedGroups.contains(selected)) {
        loadPictures(selected->products);
        m_loadedGroups.insert(selected);
    }
    m_groupCode = selected->group_code;
    m_group = selected;
    // leaveFilter runs before setGroup, so filterLeft is emitted before the group's products
    // replace the results.
    leaveFilter();
    m_products->setGroup(selected);
}

void VkProductNavigator::leaveFilter()
{
    if (m_filter.isEmpty())
        return;
    m_filter.clear();
    m_found.clear();
    m_groups->show();
    emit filterLeft();
}

void VkProductNavigator::loadPictures(const QList<RDtoProduct*>& products)
{
    // One request for the whole list, so a group opens without a wait per tile.
    if (!m_pictureLoader)
        return;
    // Only pictures not yet cached are requested; if all are cached, no request is made.
    QStringList ids;
    for (const RDtoProduct* p : products)
        if (!p->image.isEmpty() && !VkImage::isCached(p->image))
            ids << p->image;
    if (ids.isEmpty())
        return;
    // The loader returns pictures keyed by image id, and each one goes into the cache the product
    // delegate reads.
    const auto pictures = m_pictureLoader(ids);
    for (auto it = pictures.begin(); it != pictures.end(); ++it)
        VkImage::cachePicture(it.key(), it.value());
}

int VkProductNavigator::filter(const QString& text)
{
    const QString folded = VkPlatform::foldTurkish(text.simplified());
    // Blank or whitespace-only text ends the filter and brings back the current group, returning
    // its product count (0 with no group), without emitting filterLeft.
    if (folded.isEmpty()) {
        m_filter.clear();
        m_found.clear();
        m_groups->show();
        m_products->setGroup(m_group);
        return m_group ? m_group->products.size() : 0;
    }
    // The index is built on the first non-empty filter after each setMenu and reused until the
    // next one.
    if (m_index.isEmpty() && m_root) {
        QSet<QString> seen;
        seen.reserve(m_root->productCount());
        m_index.reserve(m_root->productCount());
        for (const RDtoProductCategory* category : qAsConst(m_root->categories))
            for (const RDtoProductGroup* group : category->groups)
                for (RDtoProduct* p : group->products) {
                    // One hash per product: a product listed in two groups is found once.
                    const int before = seen.size();
                    // seen is keyed by barcode, so only the first product met with a given barcode
                    // is indexed.
                    seen.insert(p->barcode);
                    if (seen.size() != before)
                        m_index.append({VkPlatform::foldTurkish(p->name), p});
                }
    }
    // A longer text only narrows what the shorter one found: typing scans less with every letter.
    const bool narrows = !m_filter.isEmpty() && folded.startsWith(m_filter);
    QVector<int> hits;
    if (narrows) {
        for (int i : qAsConst(m_found))
            if (m_index.at(i).first.contains(folded))
                hits << i;
    } else {
        for (int i = 0; i < m_index.size(); ++i)
            if (m_index.at(i).first.contains(folded))
                hits << i;
    }
    m_filter = folded;
    // m_found keeps positions in m_index, not products, for the next narrowing.
    m_found = hits;
    QList<RDtoProduct*> found;
    found.reserve(hits.size());
    for (int i : qAsConst(hits))
        found << m_index.at(i).second;
    // The pictures of the first screenfuls; the rest come with their groups.
    loadPictures(found.mid(0, 60));
    // The group strip would claim the results belong to its group.
    m_groups->hide();
    m_products->setProducts(found);
    // The count of matches goes back to the caller.
    return found.size();
}

void VkProductNavigator::onProductClick(RDtoProduct* selected)
{
    if (!selected)
        return;
    emit onProductAdded(m_categoryCode, m_groupCode, selected);
    // Pending events, paints among them, are handled before the delayed clear is scheduled.
    QApplication::processEvents();
    // Cleared shortly after, so the same product can be touched again.
    QTimer::singleShot(75, this, &VkProductNavigator::afterProductAdded);
}

void VkProductNavigator::afterProductAdded()
{
    // Clearing emits no product signal, as the view only emits for a single selected row.
    clearProductSelection();
}
