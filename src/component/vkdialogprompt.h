#pragma once

#include "core/vkprompt.h"

#include <QPointer>

class QProgressDialog;

// The prompt of the running application: the touch question and message dialogs, and a progress
// dialog.
class VkDialogPrompt : public VkPrompt
{
public:
    ~VkDialogPrompt() override;
    bool question(const QString& title, const QString& text, const QuestionOptions& options) override;
    void warning(const QString& title, const QString& text) override;
    void information(const QString& title, const QString& text) override;
    void progressStart(const QString& label, const QString& cancelText, int maximum) override;
    void progressSet(int value) override;
    void progressEnd() override;

private:
    QPointer<QProgressDialog> m_progress;
};
