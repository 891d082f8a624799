#pragma once

#include "core/vkscreenmetrics.h"

class QComboBox;
class QScreen;
class QWidget;

// Screen metrics of a real screen, and the size unit and touch scrolling every view shares.
namespace VkScreen
{

VkPlatform::ScreenFigures figures(const QScreen* screen);
int dpi(const QScreen* screen, bool vertical);
int densityClass(const QScreen* screen);
double diagonalInches(const QScreen* screen);
int diagonalClass(const QScreen* screen);
QPair<int, int> sizeInDp(const QScreen* screen);
int widthClass(const QScreen* screen);
int layoutClass(const QScreen* screen);
int dpToPx(double dp, const QScreen* screen = nullptr);
int dpToPxVertical(double dp, const QScreen* screen = nullptr);

// The platform size unit: 16 dp on the primary screen, about one line of base-size text.
int sizeUnit();
// The least height (and width) of anything a finger must hit: 40 px, more on dense screens.
int touchTarget();
// Lets a finger drag the widget's contents with momentum.
void enableKineticScrolling(QWidget* viewport);

void fillLanguages(QComboBox* comboBox);
void beep();

} // namespace VkScreen
