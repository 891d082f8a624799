#pragma once

#include <memory>

class QKeyEvent;

// What a key means to a dialog. The PC keyboard answers here until a POS keyboard installs the
// mapping of its own key codes.
class VkKeyMapping
{
public:
    virtual ~VkKeyMapping() = default;
    // Confirms a question.
    virtual bool isEnter(const QKeyEvent& event) const = 0;
    // Declines a question.
    virtual bool isCancel(const QKeyEvent& event) const = 0;
    // Closes a message that asks nothing.
    virtual bool isClose(const QKeyEvent& event) const = 0;
    // The one key that closes a dialog in delete mode.
    virtual bool isDelete(const QKeyEvent& event) const = 0;

    static const VkKeyMapping& current();
    // Takes ownership; null restores the PC keyboard.
    static void install(std::unique_ptr<VkKeyMapping> mapping);
};

class VkPcKeyMapping : public VkKeyMapping
{
public:
    bool isEnter(const QKeyEvent& event) const override;
    bool isCancel(const QKeyEvent& event) const override;
    bool isClose(const QKeyEvent& event) const override;
    bool isDelete(const QKeyEvent& event) const override;
};

// The configured POS keyboard answers: its Enter key confirms, its Backspace key declines, its Escape
// key closes a message and its Delete key confirms a deletion. Asked on every key, so a keyboard
// rebuilt after the device settings change is the one that answers; the PC keyboard stands in
// while no keyboard can be built.
class VkDeviceKeyMapping : public VkKeyMapping
{
public:
    bool isEnter(const QKeyEvent& event) const override;
    bool isCancel(const QKeyEvent& event) const override;
    bool isClose(const QKeyEvent& event) const override;
    bool isDelete(const QKeyEvent& event) const override;

private:
    VkPcKeyMapping m_pc;
};
