#pragma once

#include <QString>
#include <memory>

class QWidget;
class VkPrompt;
class VkTouchKeyboard;
class VkMainWindow;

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

// The whole start-up sequence and the event loop; answers the process exit code. "--check" runs the
// self-check instead and "--verify-update DOC SIG PACKAGE" the updater's package check, both
// without a display.
int run(int& argc, char** argv, std::unique_ptr<VkPrompt> prompt);
// Prints one line per check (settings, database, each device's port, back office); 0 when all pass.
int runCheck(int& argc, char** argv);
// Prints the version the signed document gives the package; 1 and the reason when it gives none.
int runVerifyUpdate(int& argc, char** argv);

// The on-screen keyboard of the process, owned by `window`, when the settings enable it; it follows
// the focus from then on.
VkTouchKeyboard* createKeyboard(QWidget* window);

// First-run defaults for trying the program: a local SQLite file with its schema, the demo back office
// with its built-in content and a preset terminal id. Settings that exist are kept.
void prepareDemo();

// The demo cashier, as the demo back office creates it.
inline constexpr char demoCashier[] = "kasiyer";

// Runs the start-up sequence of `window` unattended (logging in as the demo cashier when `demo` is
// set), rings up a few menu products and saves a picture of the window. False when the picture could
// not be written.
bool takeScreenshot(VkMainWindow& window, const QString& fileName, bool demo);

// The family of the text font shipped as ":/fonts/Lato-Regular", after loading it.
QString loadApplicationFont();

} // namespace VkStartup
