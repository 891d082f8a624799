/*
 * Holds the one installed key mapping in a function-local static, the PC mapping until another is
 * installed. The device mapping asks the configured keyboard on every key and falls back to its
 * own PC mapping member when keyboard() gives none.
 */
#include "component/vkkeymapping.h"

#include "device/devicefactory.h"
#include "device/keyboard/ikeyboarddevice.h"

#include <QKeyEvent>

static std::unique_ptr<VkKeyMapping>& installed()
{
    // Built on first use, and install puts back a PC mapping for null, so current() always has an
    // object to refer to.
    static std::unique_ptr<VkKeyMapping> mapping = std::make_unique<VkPcKeyMapping>();
    return mapping;
}

const VkKeyMapping& VkKeyMapping::current()
{
    return *installed();
}

void VkKeyMapping::install(std::unique_ptr<VkKeyMapping> mapping)
{
    // Assigning destroys the previous mapping, so a reference taken from current() before install
    // must not be used afterwards.
    installed() = mapping ? std::move(mapping) : std::make_unique<VkPcKeyMapping>();
}

bool VkPcKeyMapping::isEnter(const QKeyEvent& event) const
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

bool VkPcKeyMapping::isCancel(const QKeyEvent& event) const
{
    // Backspace declines a question, while Escape is kept apart as the key that closes a message.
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

// The predicates take a mutable event but only read it.
static QKeyEvent* asked(const QKeyEvent& event)
{
    return const_cast<QKeyEvent*>(&event);
}

bool VkDeviceKeyMapping::isEnter(const QKeyEvent& event) const
{
    IKeyboardDevice* k = keyboard();
    // The keyboard is looked up on each call, so one built after the settings change answers
    // without reinstalling the mapping.
    return k ? k->isEnterKey(asked(event)) : m_pc.isEnter(event);
}

bool VkDeviceKeyMapping::isCancel(const QKeyEvent& event) const
{
    IKeyboardDevice* k = keyboard();
    return k ? k->isBackspaceKey(asked(event)) : m_pc.isCancel(event);
}

bool VkDeviceKeyMapping::isClose(const QKeyEvent& event) const
{
    IKeyboardDevice* k = keyboard();
    return k ? k->isEscapeKey(asked(event)) : m_pc.isClose(event);
}

bool VkDeviceKeyMapping::isDelete(const QKeyEvent& event) const
{
    IKeyboardDevice* k = keyboard();
    return k ? k->isDeleteKey(asked(event)) : m_pc.isDelete(event);
}
