/*
 * Configures the paused-sale lines view with its object name, its own delegate and an initially
 * empty list. It hands the base view a VkPausedSaleListModel whenever the list is replaced.
 */
#include "main/vkpausedsalelistview.h"

#include "core/qslog.h"

VkPausedSaleListView::VkPausedSaleListView(QWidget* parent) : VkSaledItemListView(parent)
{
    setObjectName(QStringLiteral("pauseds"));
    setDelegate(new VkPausedSaleListDelegate(this));
    replaceModel(nullptr);
}

VkSaledItemListModel* VkPausedSaleListView::createModel(QList<RDtoSaleItem*>* items)
{
    return new VkPausedSaleListModel(items, this);
}

void VkPausedSaleListView::setItems(QList<RDtoSaleItem*>* items)
{
    QLOG_TRACE() << "setting new list as " << items;
    QLOG_TRACE() << "updating list with " << (items ? items->size() : 0);
    replaceModel(items);
}
