#pragma once

#include "main/vkactionspage.h"

class RDtoSale;

// The actions on the whole sale document (content page 1).
class SlipActionsView : public VkActionsPage
{
    Q_OBJECT
public:
    // `sale` belongs to the caller and is read only while the page is built.
    explicit SlipActionsView(const RDtoSale* sale, QWidget* parent = nullptr);
};
