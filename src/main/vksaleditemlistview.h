#pragma once

#include "component/vktouchablelistview.h"

#include <QAbstractItemDelegate>
#include <QAbstractListModel>
#include <QColor>
#include <QHash>
#include <QItemSelection>

class QLabel;
class RDtoSaleItem;

// The lines of a sale; the list belongs to the sale object.
class VkSaledItemListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit VkSaledItemListModel(QList<RDtoSaleItem*>* items, QObject* parent = nullptr);
    RDtoSaleItem* item(int row) const;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<RDtoSaleItem*>* m_items;
};

// Lays a line out as styled labels: quantity, name, flags and amount on the first line, the old price
// above a discounted amount, notes below.
class VkSaledItemListDelegate : public QAbstractItemDelegate
{
    Q_OBJECT
public:
    explicit VkSaledItemListDelegate(class VkSaledItemListView* view);
    ~VkSaledItemListDelegate() override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void clearCache() { m_cache.clear(); }
    // One of the six labels; after painting it holds what was painted last.
    QLabel* label(const QString& objectName) const;

    struct RowLayout {
        int width = 0;
        int nameWidth = 0, nameHeight = 0;
        int flagsWidth = 0;
        int notesHeight = 0;
        bool oldPrice = false;
        int height = 0;
    };
    RowLayout layoutOf(const RDtoSaleItem& item, int width) const;

private:
    static QString flagsOf(const RDtoSaleItem& item);

    VkSaledItemListView* m_view;
    QLabel *m_quantity, *m_name, *m_notes, *m_flags, *m_oldPrice, *m_amount;
    mutable QHash<int, RowLayout> m_cache;
    QSize m_quantitySize, m_amountSize;
    QColor m_separator, m_selected;
};

// The lines of the current sale. A touch toggles a line, so several can be chosen for an action.
class VkSaledItemListView : public VkTouchableListView
{
    Q_OBJECT
public:
    explicit VkSaledItemListView(QWidget* parent = nullptr);
    virtual void setItems(QList<RDtoSaleItem*>* items);
    void clear();
    // Selects the lines with these ids (those still shown), as one selection change.
    void selectIds(const QList<qint64>& ids);
    VkSaledItemListModel* listModel() const { return m_model; }
    VkSaledItemListDelegate* delegate() const { return m_delegate; }

signals:
    void onSaledItemSelected(QList<RDtoSaleItem*>& selecteds);

public slots:
    void onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);

protected:
    void replaceModel(QList<RDtoSaleItem*>* items);
    virtual VkSaledItemListModel* createModel(QList<RDtoSaleItem*>* items);
    void setDelegate(VkSaledItemListDelegate* delegate);
    void resizeEvent(QResizeEvent* event) override;

private:
    VkSaledItemListModel* m_model = nullptr;
    VkSaledItemListDelegate* m_delegate = nullptr;
};
