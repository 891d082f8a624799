#include "component/vkkeymapping.h"

#include <QKeyEvent>

static std::unique_ptr<VkKeyMapping>& installed()
{
    static std::unique_ptr<VkKeyMapping> mapping = std::make_unique<VkPcKeyMapping>();
    return mapping;
}

const VkKeyMapping& VkKeyMapping::current()
{
    return *installed();
}

void VkKeyMapping::install(std::unique_ptr<VkKeyMapping> mapping)
{
    installed() = mapping ? std::move(mapping) : std::make_unique<VkPcKeyMapping>();
}

bool VkPcKeyMapping::isEnter(const QKeyEvent& event) const
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

bool VkPcKeyMapping::isCancel(const QKeyEvent& event) const
{
    return event.key() == Qt::Key_Backspace;
}

bool VkPcKeyMapping::isClose(const QKeyEvent& event) const
{
    return event.key() == Qt::Key_Escape;
}

bool VkPcKeyMapping::isDelete(const QKeyEvent& event) const
{
    return event.key() == Qt::Key_Delete;
}
