/*
 * Turns raw screen figures into density, size and layout classes without needing a screen: dpi
 * feeds sizeInDp, and the class functions bucket the results by fixed thresholds. fontSize maps a
 * style class name onto the fontBase setting.
 */
#include "core/vkscreenmetrics.h"

#include "core/appsettings.h"
#include "core/vkmoney.h"

#include <cmath>
#include <initializer_list>

namespace VkPlatform
{

double fontSize(const QString& className)
{
    return fontSize(className, AppSettings::fontBase());
}

// Offsets from the base, so with base 10 fsSmallest is 7.85 and fsHero 23.5; any name not listed
// gets the base itself.
double fontSize(const QString& c, double b)
{
    if (c == QLatin1String("fsSmallest"))
        return b - 2.15;
    if (c == QLatin1String("fsSmaller"))
        return b - 1.75;
    if (c == QLatin1String("fsSmall"))
        return b - 1;
    if (c == QLatin1String("fsButton"))
        return b + 1;
    if (c == QLatin1String("fsBig"))
        return b + 2;
    if (c == QLatin1String("fsBigger"))
        return b + 4;
    if (c == QLatin1String("fsBiggest"))
        return b + 6;
    if (c == QLatin1String("fsHero"))
        return b * 2.35;
    return b;
}

int dpi(const ScreenFigures& s, bool vertical)
{
    const double mm = vertical ? s.physicalHeightMm : s.physicalWidthMm;
    const int px = vertical ? s.pixelHeight : s.pixelWidth;
    const double inches = mm / 10 * 0.3937008;
    if (inches <= 0)
        return 96; // a screen that reports no size (virtual displays): assume the common desktop density
    // For 1920 px across 527 mm at ratio 1, the width is 20.748 in and 92.54 truncates to 92.
    return int(std::trunc(std::trunc(px * s.devicePixelRatio) / inches));
}

int densityClass(int d)
{
    if (d >= 630)
        return 6;
    if (d >= 470)
        return 5;
    if (d >= 310)
        return 4;
    if (d >= 213)
        return 3;
    if (d >= 150)
        return 1;
    return 0;
}

double diagonalInches(double w, double h)
{
    return std::sqrt(w * w + h * h) / 10 * 0.3937008;
}

int diagonalClass(double inches)
{
    if (inches > 16)
        return 4;
    if (inches > 11)
        return 3;
    if (inches >= 8.5)
        return 2;
    if (inches >= 6.75)
        return 1;
    return 0;
}

QPair<int, int> sizeInDp(const ScreenFigures& s)
{
    // Pixels divided by the density relative to 160 dpi, rounded half away from zero, the width
    // from the horizontal and the height from the vertical dpi.
    return {int(roundHalfAway(s.pixelWidth / (dpi(s, false) / 160.0))),
            int(roundHalfAway(s.pixelHeight / (dpi(s, true) / 160.0)))};
}

int widthClass(int w)
{
    if (w >= 1280)
        return 6;
    if (w >= 960)
        return 5;
    if (w >= 800)
        return 4;
    if (w >= 700)
        return 3;
    if (w >= 570)
        return 2;
    if (w >= 460)
        return 1;
    return 0;
}

static int byThresholds(int w, std::initializer_list<int> steps)
{
    // steps are the thresholds for classes 4, 3, 2, 1 in that order; 0 skips a class
    int cls = 4;
    for (int t : steps) {
        if (t > 0 && w >= t)
            return cls;
        --cls;
    }
    return 0;
}

int layoutClass(int w, bool landscape, int c)
{
    if (c == 0)
        return landscape ? byThresholds(w, {960, 720, 600, 480}) : byThresholds(w, {600, 400, 360, 280});
    if (c == 2)
        return landscape ? byThresholds(w, {1280, 1024, 840, 600}) : byThresholds(w, {840, 720, 0, 600});
    return byThresholds(w, {1920, 1280, 960, 600});
}

int dpToPx(double dp, int dpiValue)
{
    // 160 dpi is the density where one dp is one pixel; at 240 dpi, 10 dp gives 15 px.
    return int(roundHalfAway(dpiValue / 160.0 * dp));
}

} // namespace VkPlatform
