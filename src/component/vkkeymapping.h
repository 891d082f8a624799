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
