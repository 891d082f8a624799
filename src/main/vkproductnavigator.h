#pragma once

#include "data/rdtoproduct.h"

#include <QHash>
#include <QSet>
#include <QVector>
#include <QWidget>
#include <functional>

class RDtoProduct;
class RDtoProductCategory;
class RDtoProductGroup;
class VkNavCategoryListView;
class VkNavGroupListView;
class VkNavProductListView;

// The touch menu of the sale screen: categories, the groups of the chosen category and the products
// of the chosen group. A touched product is handed to item entry.
class VkProductNavigator : public QWidget
{
    Q_OBJECT
public:
    // Answers the pictures (file bytes or base64) of the image ids it is given, in one call.
    using PictureLoader = std::function<QHash<QString, QByteArray>(const QStringList& imageIds)>;

    explicit VkProductNavigator(QWidget* parent = nullptr);

    void setPictureLoader(PictureLoader loader) { m_pictureLoader = std::move(loader); }
    void setMenu(RDtoProductCategory* root, const QString& categoryCode);
    void clearMenu();
    bool isEmpty() const;
    void setBusy(bool busy);
    void clearProductSelection();

    // Shows the products whose name holds `text` (Turkish case rules) in place of the group's; an
    // empty text shows the group again. Answers the number of products found.
    int filter(const QString& text);
    bool isFiltering() const { return !m_filter.isEmpty(); }

    VkNavCategoryListView* categoryView() const { return m_categories; }
    VkNavGroupListView* groupView() const { return m_groups; }
    VkNavProductListView* productView() const { return m_products; }
    QString categoryCode() const { return m_categoryCode; }
    QString groupCode() const { return m_groupCode; }

signals:
    void onProductAdded(QString categoryId, QString groupId, RDtoProduct* product);
    // A category or group was touched while a search was shown: the menu is back.
    void filterLeft();

public slots:
    void onCategoryClick(RDtoProductCategory* selected);
    void onGroupClick(RDtoProductGroup* selected);
    void onProductClick(RDtoProduct* selected);
    void afterProductAdded();

private:
    QString m_categoryCode, m_groupCode;
    VkNavCategoryListView* m_categories;
    VkNavGroupListView* m_groups;
    VkNavProductListView* m_products;
    PictureLoader m_pictureLoader;
    void leaveFilter();
    void loadPictures(const QList<RDtoProduct*>& products);

    QSet<const RDtoProductGroup*> m_loadedGroups;
    RDtoProductCategory* m_root = nullptr;
    RDtoProductGroup* m_group = nullptr;
    // Every product of the menu once, beside its folded name; built on the first search of a menu.
    QVector<QPair<QString, RDtoProduct*>> m_index;
    QString m_filter;
    QVector<int> m_found; // positions in the index
};
