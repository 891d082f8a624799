#pragma once

#include <QString>
#include <memory>

struct VkQuestionOptions {
    // Shows which keys of a POS keyboard answer, for questions asked while a keyboard is in use.
    bool keyGuide = false;
};

// How GUI-free code asks or tells the user. The application installs a dialog-backed prompt at
// start-up, tests a scripted one; without either, the default logs and answers "no".
class VkPrompt
{
public:
    using QuestionOptions = VkQuestionOptions;

    virtual ~VkPrompt() = default;
    virtual bool question(const QString& title, const QString& text, const QuestionOptions& options = {}) = 0;
    virtual void warning(const QString& title, const QString& text) = 0;
    virtual void information(const QString& title, const QString& text) = 0;
    // A modal progress indicator for a blocking operation; the default ignores it.
    virtual void progressStart(const QString& label, const QString& cancelText, int maximum);
    virtual void progressSet(int value);
    virtual void progressEnd();

    static VkPrompt& current();
    // Takes ownership; null restores the logging default.
    static void install(std::unique_ptr<VkPrompt> prompt);
};

class VkLoggingPrompt : public VkPrompt
{
public:
    bool question(const QString& title, const QString& text, const QuestionOptions& options) override;
    void warning(const QString& title, const QString& text) override;
    void information(const QString& title, const QString& text) override;
};
