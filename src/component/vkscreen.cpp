#include "component/vkscreen.h"

#include "core/vklocale.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QScroller>
#include <QWidget>

namespace VkScreen
{

static const QScreen* orPrimary(const QScreen* s)
{
    return s ? s : QGuiApplication::primaryScreen();
}

VkPlatform::ScreenFigures figures(const QScreen* screen)
{
    VkPlatform::ScreenFigures f;
    screen = orPrimary(screen);
    if (!screen)
        return f;
    const QRect g = screen->geometry();
    f.pixelWidth = g.width();
    f.pixelHeight = g.height();
    f.devicePixelRatio = screen->devicePixelRatio();
    f.physicalWidthMm = screen->physicalSize().width();
    f.physicalHeightMm = screen->physicalSize().height();
    f.landscape = screen->isLandscape(screen->orientation());
    return f;
}

int dpi(const QScreen* s, bool vertical)
{
    return VkPlatform::dpi(figures(s), vertical);
}
int densityClass(const QScreen* s)
{
    return VkPlatform::densityClass(dpi(s, false));
}
double diagonalInches(const QScreen* s)
{
    const auto f = figures(s);
    return VkPlatform::diagonalInches(f.physicalWidthMm, f.physicalHeightMm);
}
int diagonalClass(const QScreen* s)
{
    return VkPlatform::diagonalClass(diagonalInches(s));
}
QPair<int, int> sizeInDp(const QScreen* s)
{
    return VkPlatform::sizeInDp(figures(s));
}
int widthClass(const QScreen* s)
{
    return VkPlatform::widthClass(sizeInDp(s).first);
}
int layoutClass(const QScreen* s)
{
    return VkPlatform::layoutClass(sizeInDp(s).first, figures(s).landscape, diagonalClass(s));
}
int dpToPx(double dp, const QScreen* s)
{
    return VkPlatform::dpToPx(dp, dpi(s, false));
}
int dpToPxVertical(double dp, const QScreen* s)
{
    return VkPlatform::dpToPx(dp, dpi(s, true));
}

int sizeUnit()
{
    return qMax(8, dpToPx(16));
}

int touchTarget()
{
    // The unit is about 10 px on a common 96 dpi till: three units is too small for a fingertip.
    return qMax(40, int(2.5 * sizeUnit()));
}

void enableKineticScrolling(QWidget* viewport)
{
    if (!viewport)
        return;
    QScroller::grabGesture(viewport, QScroller::LeftMouseButtonGesture);
    QScrollerProperties props = QScroller::scroller(viewport)->scrollerProperties();
    // Overshoot looks broken on a POS list; a tap must stay a tap.
    props.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy,
                          QScrollerProperties::OvershootAlwaysOff);
    props.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                          QScrollerProperties::OvershootAlwaysOff);
    props.setScrollMetric(QScrollerProperties::DragStartDistance, 0.004);
    QScroller::scroller(viewport)->setScrollerProperties(props);
}

void fillLanguages(QComboBox* comboBox)
{
    for (const auto& lang : VkPlatform::languages())
        comboBox->addItem(lang.second, lang.first);
}

void beep()
{
    QApplication::beep();
}

} // namespace VkScreen
