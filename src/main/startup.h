#pragma once

#include <QString>
#include <memory>

class QWidget;
class VkPrompt;
class VkTouchKeyboard;

namespace VkStartup
{

inline constexpr int updateExitCode = 999;

// What the highDpiAndScale setting asks for; decided before the application object exists.
struct HighDpiPlan {
    bool autoScreenScale = false; // QT_AUTO_SCREEN_SCALE_FACTOR=1
    bool attributes = false;      // AA_EnableHighDpiScaling and AA_UseHighDpiPixmaps
    QString scaleFactor;          // QT_SCALE_FACTOR, empty for none
};
HighDpiPlan highDpiPlan(double value);
void applyHighDpi(const HighDpiPlan& plan);

// The whole start-up sequence and the event loop; answers the process exit code.
int run(int& argc, char** argv, std::unique_ptr<VkPrompt> prompt);

// The on-screen keyboard of the process, owned by `window`, when the settings enable it; it follows
// the focus from then on.
VkTouchKeyboard* createKeyboard(QWidget* window);

// The family of the text font shipped as ":/fonts/Lato-Regular", after loading it.
QString loadApplicationFont();

} // namespace VkStartup
