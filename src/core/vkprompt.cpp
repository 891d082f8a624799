/*
 * Holds the process-wide prompt, made on first use as the logging default unless one was
 * installed, and no-op progress hooks that subclasses may override.
 */
#include "core/vkprompt.h"

#include "core/qslog.h"

namespace
{
std::unique_ptr<VkPrompt> g_prompt;
}

void VkPrompt::progressStart(const QString&, const QString&, int) {}
void VkPrompt::progressSet(int) {}
void VkPrompt::progressEnd() {}

VkPrompt& VkPrompt::current()
{
    if (!g_prompt)
        g_prompt = std::make_unique<VkLoggingPrompt>();
    return *g_prompt;
}

// The previous prompt is destroyed here, so a reference taken from current() must not be kept
// across a call to install.
void VkPrompt::install(std::unique_ptr<VkPrompt> prompt)
{
    g_prompt = std::move(prompt);
}

bool VkLoggingPrompt::question(const QString& title, const QString& text, const QuestionOptions&)
{
    QLOG_WARN() << "Unanswered question (answered no):" << title << text;
    return false;
}

void VkLoggingPrompt::warning(const QString& title, const QString& text)
{
    QLOG_WARN() << title << text;
}

void VkLoggingPrompt::information(const QString& title, const QString& text)
{
    QLOG_INFO() << title << text;
}
