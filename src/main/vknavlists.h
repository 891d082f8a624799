/*
 * Declares the product menu's lists: three models that each expose one level of the menu tree,
 * three views, and three delegates that paint the tiles. Each view owns a model and a delegate and
 * turns a single selected row into a signal carrying that row's pointer. The delegates hold their
 * view so they can read tile sizes from it. The models point straight into the tree, so a source
 * has to be replaced or cleared before that tree is freed.
 */
#pragma once

#include "component/vktouchablelistview.h"
#include "data/rdtoproduct.h"

#include <QAbstractItemDelegate>
#include <QAbstractListModel>
#include <QColor>
#include <QItemSelection>
#include <QListView>

class QLabel;
class RDtoProduct;
class RDtoProductCategory;
class RDtoProductGroup;
class VkImage;

// The models hold pointers into the menu tree, which the main window owns.
class VkNavCategoryListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    void setSource(RDtoProductCategory* root);
    RDtoProductCategory* source() const { return m_root; }
    RDtoProductCategory* item(int row) const;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    // Null until setSource; the model then reports no rows.
    RDtoProductCategory* m_root = nullptr;
};

class VkNavGroupListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    void setSource(RDtoProductCategory* category);
    RDtoProductCategory* source() const { return m_category; }
    RDtoProductGroup* item(int row) const;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    // The category whose groups are listed, not a group.
    RDtoProductCategory* m_category = nullptr;
};

class VkNavProductListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    void setSource(RDtoProductGroup* group);
    // Products from anywhere in the menu (a search); the source is then null.
    void setProducts(const QList<RDtoProduct*>& products);
    RDtoProductGroup* source() const { return m_group; }
    RDtoProduct* item(int row) const;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    // Null after setProducts, which is how source() marks a search.
    RDtoProductGroup* m_group = nullptr;
    // The rows themselves; in group mode, the group's list as it was at setSource.
    QList<RDtoProduct*> m_products;
};

class VkNavCategoryListView : public VkTouchableListView
{
    Q_OBJECT
public:
    explicit VkNavCategoryListView(QWidget* parent = nullptr);
    // The view created this model and is its parent.
    VkNavCategoryListModel* listModel() const { return m_model; }
    // Shows the categories of `root` and selects the one with `categoryCode` (or the first).
    void setMenu(RDtoProductCategory* root, const QString& categoryCode);
    void clearMenu();
    // The tile size and the width of the column for the current categories and view height.
    void computeSizes();
    // Results of the last computeSizes, all zero with no categories or too little height; the
    // delegate sizes every tile from itemWidth and itemHeight.
    int columns() const { return m_columns; }
    int itemWidth() const { return m_itemWidth; }
    int itemHeight() const { return m_itemHeight; }
    int viewWidth() const { return m_viewWidth; }
    QSize sizeHint() const override;

signals:
    void onCategoryChanged(RDtoProductCategory* selected);

public slots:
    void onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    VkNavCategoryListModel* m_model;
    int m_columns = 0, m_itemWidth = 0, m_itemHeight = 0, m_viewWidth = 0;
};

class VkNavGroupListView : public QListView
{
    Q_OBJECT
public:
    explicit VkNavGroupListView(QWidget* parent = nullptr);
    VkNavGroupListModel* listModel() const { return m_model; }
    // Shows the groups of `category` and selects the first.
    void setCategory(RDtoProductCategory* category);
    // With this, the layout gives the strip just the rows its tiles wrap into; the navigator also
    // sets a height-for-width size policy.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

signals:
    void onGroupChanged(RDtoProductGroup* selected);

public slots:
    void onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);

private:
    VkNavGroupListModel* m_model;
};

class VkNavProductListView : public VkTouchableListView
{
    Q_OBJECT
public:
    explicit VkNavProductListView(QWidget* parent = nullptr);
    VkNavProductListModel* listModel() const { return m_model; }
    void setGroup(RDtoProductGroup* group);
    void setProducts(const QList<RDtoProduct*>& products);
    // Columns of tiles for the current width: the setting, or as many as the name font allows (1 to 6).
    int columnCount() const;
    // One size for every product tile: the viewport width shared by columnCount() columns, with
    // the height a fixed ratio of the width.
    QSize tileSize() const;

signals:
    void onProductClicked(RDtoProduct* selected);

public slots:
    void onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    VkNavProductListModel* m_model;
};

class VkNavCategoryListDelegate : public QAbstractItemDelegate
{
    Q_OBJECT
public:
    explicit VkNavCategoryListDelegate(VkNavCategoryListView* view);
    ~VkNavCategoryListDelegate() override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // Not owned: the view is the delegate's parent.
    VkNavCategoryListView* m_view;
    // Theme colours, read once at construction.
    QColor m_background, m_selected, m_border;
    // Labels for unselected and selected names, created offscreen and deleted by the destructor.
    QLabel* m_name;
    QLabel* m_nameActive;
};

class VkNavGroupListDelegate : public QAbstractItemDelegate
{
    Q_OBJECT
public:
    explicit VkNavGroupListDelegate(VkNavGroupListView* view);
    ~VkNavGroupListDelegate() override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    VkNavGroupListView* m_view;
    QColor m_background, m_selected, m_border;
    QLabel* m_name;
    QLabel* m_nameActive;
};

class VkNavProductListDelegate : public QAbstractItemDelegate
{
    Q_OBJECT
public:
    explicit VkNavProductListDelegate(VkNavProductListView* view);
    ~VkNavProductListDelegate() override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The font of the name label, which sizes the automatic columns.
    QFont nameFont() const;

private:
    VkNavProductListView* m_view;
    QColor m_border, m_background;
    // Read once at construction; only 0 creates the labels.
    int m_displayMode;
    // All three stay null unless the display mode is 0.
    QLabel* m_name = nullptr;
    QLabel* m_price = nullptr;
    VkImage* m_picture = nullptr;
};
