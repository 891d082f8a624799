/*
 * A VkPrompt that answers questions from a queue and logs each call as a "kind|…" text under a
 * mutex, so prompts raised from several threads interleave without harm. count() reads the log
 * back by kind.
 */
#include "support/scriptedprompt.h"

ScriptedPrompt* ScriptedPrompt::install()
{
    auto prompt = std::make_unique<ScriptedPrompt>();
    ScriptedPrompt* raw = prompt.get();
    // The prompt's owner becomes VkPrompt; the raw pointer stays usable while this prompt is the
    // installed one.
    VkPrompt::install(std::move(prompt));
    return raw;
}

bool ScriptedPrompt::question(const QString& title, const QString& text, const QuestionOptions&)
{
    {
        QMutexLocker lock(&m_mutex);
        asked << QStringLiteral("question|") + title + QLatin1Char('|') + text;
        // Answers are used in queue order; once the queue is empty, the fallback decides.
        if (!answers.isEmpty())
            return answers.dequeue();
    }
    // The fallback runs outside the lock, so it may take its time without holding up other
    // threads' prompts.
    return fallback ? fallback(text) : false;
}

void ScriptedPrompt::warning(const QString& title, const QString& text)
{
    QMutexLocker lock(&m_mutex);
    asked << QStringLiteral("warning|") + title + QLatin1Char('|') + text;
}

void ScriptedPrompt::information(const QString& title, const QString& text)
{
    QMutexLocker lock(&m_mutex);
    asked << QStringLiteral("information|") + title + QLatin1Char('|') + text;
}

void ScriptedPrompt::progressStart(const QString& label, const QString&, int maximum)
{
    QMutexLocker lock(&m_mutex);
    asked << QStringLiteral("progress|") + label + QLatin1Char('|') + QString::number(maximum);
}

void ScriptedPrompt::progressSet(int value)
{
    QMutexLocker lock(&m_mutex);
    progress << value;
}

int ScriptedPrompt::count(const QString& kind) const
{
    int n = 0;
    for (const QString& a : asked)
        n += a.startsWith(kind + QLatin1Char('|'));
    return n;
}
