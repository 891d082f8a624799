/*
 * Declares the paused-sale view with a model and delegate that inherit every constructor and all
 * behaviour from the saled-item ones, so only their types differ.
 */
#pragma once

#include "main/vksaleditemlistview.h"

class VkPausedSaleListModel : public VkSaledItemListModel
{
    Q_OBJECT
public:
    using VkSaledItemListModel::VkSaledItemListModel;
};

class VkPausedSaleListDelegate : public VkSaledItemListDelegate
{
    Q_OBJECT
public:
    using VkSaledItemListDelegate::VkSaledItemListDelegate;
};

// The lines of a paused sale in the table and sale selection.
class VkPausedSaleListView : public VkSaledItemListView
{
    Q_OBJECT
public:
    explicit VkPausedSaleListView(QWidget* parent = nullptr);
    void setItems(QList<RDtoSaleItem*>* items) override;

protected:
    VkSaledItemListModel* createModel(QList<RDtoSaleItem*>* items) override;
};
