#pragma once

#include "core/vkscreenmetrics.h"

class QComboBox;
class QPushButton;
class QRect;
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
// The smallest target a finger hits reliably: 40 px on an ordinary screen, 40 dp on a dense one.
int touchSize();

// The free area of the screen that holds `widget` (the primary screen when it has none yet).
QRect availableArea(const QWidget* widget);
// Tests stand in a screen of another size with this; an empty rectangle gives the real screens back.
void setAreaOverride(const QRect& area);
// Full screen with or without a window manager: the window takes the free area of its screen now and
// again whenever that area or the window's screen changes.
void showFullScreen(QWidget* window);

// A dialog's button a finger hits: touch-size high, three wide, styled by its `cssclass`, never taking
// the focus from the field being typed into.
QPushButton* dialogButton(QWidget* parent, const char* name, const QString& text, const char* cssclass);

// Lets a finger drag the widget's contents with momentum.
void enableKineticScrolling(QWidget* viewport);

void fillLanguages(QComboBox* comboBox);
void beep();

} // namespace VkScreen
