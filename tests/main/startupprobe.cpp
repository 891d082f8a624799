// The real start-up sequence with a scripted prompt, so a test can answer the update questions.
#include "scriptedprompt.h"
#include "startup.h"

int main(int argc, char** argv)
{
    auto prompt = std::make_unique<ScriptedPrompt>();
    for (const QByteArray& a : qgetenv("VK_PROBE_ANSWERS").split(','))
        if (!a.isEmpty())
            prompt->answers << (a == "yes");
    return VkStartup::run(argc, argv, std::move(prompt));
}
