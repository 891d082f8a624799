/*
 * Keeps page 0 for good and stacks pages above it: push shows a new page, while pop and clear take
 * pages off and delete them, so the stack owns every pushed page.
 */
#include "main/vkcontent.h"

VkContent::VkContent(QWidget* parent) : QStackedWidget(parent)
{
    setObjectName(QStringLiteral("VkContent"));
    resize(400, 300);
}

void VkContent::clear()
{
    if (count() > 0)
        setCurrentIndex(0);
    while (count() > 1) {
        QWidget* page = widget(count() - 1);
        removeWidget(page);
        delete page;
    }
}

void VkContent::pop(QWidget* page)
{
    const int index = indexOf(page);
    // An index of 1 or below, or -1 for a page not in the stack, falls through to clear(), which
    // goes back to page 0.
    if (index > 1) {
        setCurrentIndex(index - 1);
        removeWidget(page);
        delete page;
        return;
    }
    clear();
}

void VkContent::push(QWidget* page)
{
    addWidget(page);
    setCurrentWidget(page);
}
