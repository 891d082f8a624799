#pragma once

#include "main/vkactionspage.h"

#include <QList>

class RDtoSale;
class RDtoSaleItem;

// The actions on the sale lines selected in the item list (content page 10).
class ItemSelectedActionsView : public VkActionsPage
{
    Q_OBJECT
public:
    // `sale` and the lines belong to the caller and are read only while the page is built.
    ItemSelectedActionsView(const RDtoSale* sale, const QList<RDtoSaleItem*>& selected,
                            QWidget* parent = nullptr);
};
