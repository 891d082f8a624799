// The real start-up sequence with a scripted prompt, so a test can answer the update questions.
#include "core/updatecheck.h"
#include "main/startup.h"
#include "support/scriptedprompt.h"

int main(int argc, char** argv)
{
    auto prompt = std::make_unique<ScriptedPrompt>();
    for (const QByteArray& a : qgetenv("VK_PROBE_ANSWERS").split(','))
        if (!a.isEmpty())
            prompt->answers << (a == "yes");
    // The test signs its update documents with a throw-away key.
    const QByteArray key = QByteArray::fromBase64(qgetenv("VK_PROBE_SIGNING_KEY"));
    if (!key.isEmpty())
        Update::setSigningKey(key);
    return VkStartup::run(argc, argv, std::move(prompt));
}
