#pragma once

#include "component/vktouchablelistview.h"
#include "data/sectiontabledao.h"

#include <QAbstractItemDelegate>
#include <QAbstractListModel>
#include <QColor>
#include <QItemSelection>
#include <vector>

class QLabel;

// The tables of one section with the figures of their open sales; the model owns its copy.
class VkSectionTableListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    // Same tables in the same order: only the rows whose figures moved repaint, so a refresh
    // neither scrolls the grid back nor drops a touch in progress.
    void setTables(std::vector<TableStatus> tables);
    const TableStatus* item(int row) const;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<TableStatus> m_tables;
};

class VkSectionTableListView : public VkTouchableListView
{
    Q_OBJECT
public:
    explicit VkSectionTableListView(QWidget* parent = nullptr);
    VkSectionTableListModel* listModel() const { return m_model; }
    void setTables(std::vector<TableStatus> tables);
    QSize tileSize() const;

signals:
    void onProductClicked(const TableStatus* selected);

public slots:
    void onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    VkSectionTableListModel* m_model;
};

// A table tile drawn like a product tile: the table's name, what is open on it and since when and by
// whom; a free table is drawn hollow.
class VkSectionTableListDelegate : public QAbstractItemDelegate
{
    Q_OBJECT
public:
    explicit VkSectionTableListDelegate(VkSectionTableListView* view);
    ~VkSectionTableListDelegate() override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QFont nameFont() const;
    // After painting: what the labels of the last tile showed (tests read them).
    QString lastName() const;
    QString lastAmount() const;
    QString lastInfo() const;
    // The checks open on the table when more than one, and its guests when known; lines apart.
    QString lastExtra() const;

    // "hh:mm" of a timestamp as either dialect returns it; empty when it cannot be read.
    static QString timeOf(const QString& timestamp);

private:
    VkSectionTableListView* m_view;
    QColor m_border, m_background, m_freeBorder, m_freeBackground;
    QLabel* m_name;
    QLabel* m_nameFree;
    QLabel* m_price;
    QLabel* m_info;
    QLabel* m_infoFree;
    QLabel* m_extra;
    mutable QLabel* m_lastName = nullptr;
    mutable QLabel* m_lastInfo = nullptr;
};
