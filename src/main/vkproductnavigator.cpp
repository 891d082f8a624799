#include "main/vkproductnavigator.h"

#include "component/vkimage.h"
#include "component/vkscreen.h"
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
    outer->setContentsMargins(u / 2, u / 2, 0, 0);
    outer->setSpacing(0);
    m_categories->setObjectName(QStringLiteral("categories"));
    m_categories->setProperty("cssclass", QStringLiteral("categoriesContainer"));
    m_categories->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_categories->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    outer->addWidget(m_categories);
    auto* inner = new QVBoxLayout;
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(u / 4);
    m_groups->setObjectName(QStringLiteral("groups"));
    m_groups->setProperty("cssclass", QStringLiteral("groupsContainer"));
    QSizePolicy groupPolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    groupPolicy.setHeightForWidth(true);
    m_groups->setSizePolicy(groupPolicy);
    m_groups->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_products->setObjectName(QStringLiteral("products"));
    m_products->setProperty("cssclass", QStringLiteral("productsContainer"));
    inner->addWidget(m_groups);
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
    m_loadedGroups.clear();
    m_categories->setMenu(root, categoryCode);
}

void VkProductNavigator::clearMenu()
{
    m_products->setGroup(nullptr);
    m_groups->setCategory(nullptr);
    m_categories->clearMenu();
    m_loadedGroups.clear();
}

bool VkProductNavigator::isEmpty() const
{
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
    m_categoryCode = selected->group_code;
    m_groups->setCategory(selected);
    m_groups->updateGeometry();
}

void VkProductNavigator::onGroupClick(RDtoProductGroup* selected)
{
    if (!selected)
        return;
    if (!m_loadedGroups.contains(selected)) {
        // One request for the whole group, so a group opens without a wait per tile.
        if (m_pictureLoader) {
            QStringList ids;
            for (const RDtoProduct* p : selected->products)
                if (!p->image.isEmpty() && !VkImage::isCached(p->image))
                    ids << p->image;
            if (!ids.isEmpty()) {
                const auto pictures = m_pictureLoader(ids);
                for (auto it = pictures.begin(); it != pictures.end(); ++it)
                    VkImage::cachePicture(it.key(), it.value());
            }
        }
        m_loadedGroups.insert(selected);
    }
    m_groupCode = selected->group_code;
    m_products->setGroup(selected);
}

void VkProductNavigator::onProductClick(RDtoProduct* selected)
{
    if (!selected)
        return;
    emit onProductAdded(m_categoryCode, m_groupCode, selected);
    QApplication::processEvents();
    // Cleared shortly after, so the same product can be touched again.
    QTimer::singleShot(75, this, &VkProductNavigator::afterProductAdded);
}

void VkProductNavigator::afterProductAdded()
{
    clearProductSelection();
}
