#pragma once

#include <QPair>
#include <QString>

namespace VkPlatform
{

// Point size of a font-size class ("fsBigger"), derived from the fontBase setting.
double fontSize(const QString& className);
double fontSize(const QString& className, double base);

// Screen metrics from raw figures, so they can be computed (and tested) without a screen.
struct ScreenFigures {
    int pixelWidth = 0, pixelHeight = 0;
    double devicePixelRatio = 1.0;
    double physicalWidthMm = 0, physicalHeightMm = 0;
    bool landscape = true;
};
int dpi(const ScreenFigures& s, bool vertical);
int densityClass(int horizontalDpi);
double diagonalInches(double widthMm, double heightMm);
int diagonalClass(double inches);
QPair<int, int> sizeInDp(const ScreenFigures& s);
int widthClass(int widthDp);
int layoutClass(int widthDp, bool landscape, int diagonalClass);
int dpToPx(double dp, int dpi);

} // namespace VkPlatform
