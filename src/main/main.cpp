/*
 * Program entry: startup runs with a dialog-based prompt as the way to show messages.
 */
#include "component/vkdialogprompt.h"
#include "main/startup.h"

int main(int argc, char** argv)
{
    return VkStartup::run(argc, argv, std::make_unique<VkDialogPrompt>());
}
