#pragma once

#include "core/vkprompt.h"

#include <QMutex>
#include <QQueue>
#include <QStringList>
#include <functional>

// Answers questions from a queue (then "no") and records everything it was shown. Safe to call from
// several threads (tests that race terminals open their connections in threads); read the records
// once those threads are joined.
class ScriptedPrompt : public VkPrompt
{
public:
    // Installs a fresh scripted prompt as the process-wide one and answers it.
    static ScriptedPrompt* install();

    QQueue<bool> answers;
    // Answers once the queue is empty (a storm answers at random); without it the answer is "no".
    std::function<bool(const QString& text)> fallback;
    QStringList asked; // "question|title|text", "warning|...", "information|..."
    QList<int> progress;

    bool question(const QString& title, const QString& text, const QuestionOptions& options) override;
    void warning(const QString& title, const QString& text) override;
    void information(const QString& title, const QString& text) override;
    void progressStart(const QString& label, const QString& cancelText, int maximum) override;
    void progressSet(int value) override;
    int count(const QString& kind) const;

private:
    QMutex m_mutex;
};
