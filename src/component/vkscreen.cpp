/*
 * Wraps screen queries for the rest of the UI. figures reads a QScreen, or the primary screen when
 * given null, into a VkPlatform::ScreenFigures, and each metric function hands those figures or
 * values derived from them to VkPlatform. availableArea and showFullScreen share g_areaOverride:
 * while it is non-empty it replaces the free area of every screen. showFullScreen gives each
 * window one FullScreenKeeper child, found again by its object name, which refits the window when
 * its screen or that screen's free area changes.
 */
#include "component/vkscreen.h"

#include "core/vklocale.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScroller>
#include <QWidget>
#include <QWindow>

namespace VkScreen
{

static const QScreen* orPrimary(const QScreen* s)
{
    return s ? s : QGuiApplication::primaryScreen();
}

VkPlatform::ScreenFigures figures(const QScreen* screen)
{
    // When there is neither a given nor a primary screen, the default-constructed figures are
    // returned unchanged.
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
    // Landscape is judged from the screen's current orientation, not from the pixel width and
    // height.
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
    // Combines the width in dp, the landscape flag and the diagonal class, so the figures are read
    // several times for one answer.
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
    // Floored at 8 px: a conversion that yields 6 px gives 8, one that yields 16 gives 16.
    return qMax(8, dpToPx(16));
}

int touchSize()
{
    // Floored at 40 px: if 40 dp converts to 30 px, 40 is used; if it converts to 60, 60 is used.
    return qMax(40, dpToPx(40));
}

// Empty by default, so the real screens answer; any non-empty area is returned for every widget.
static QRect g_areaOverride;

QRect availableArea(const QWidget* widget)
{
    if (!g_areaOverride.isEmpty())
        return g_areaOverride;
    // A null widget, or one with no screen yet, falls back to the primary screen; with no screen
    // at all the empty QRect makes fit() leave the window alone.
    const QScreen* screen = widget ? widget->screen() : nullptr;
    screen = orPrimary(screen);
    return screen ? screen->availableGeometry() : QRect();
}

void setAreaOverride(const QRect& area)
{
    g_areaOverride = area;
}

namespace
{
// Keeps a full-screen window on the free area of its screen. Without a window manager nobody else
// does: the full-screen request is only a hint to one.
class FullScreenKeeper : public QObject
{
public:
    // Parented to the window, so the keeper is deleted with it and findChild in showFullScreen can
    // find it again.
    explicit FullScreenKeeper(QWidget* window) : QObject(window), m_window(window)
    {
        setObjectName(QStringLiteral("vkFullScreenKeeper"));
    }

    void fit()
    {
        const QRect area = availableArea(m_window);
        // Comparing first avoids a setGeometry call each time a signal repeats an area the window
        // already has.
        if (!area.isEmpty() && m_window->geometry() != area)
            m_window->setGeometry(area);
    }

    void follow(QScreen* screen)
    {
        // Only the previous screen's connections to this keeper are dropped; the QPointer is null
        // if that screen was destroyed, so the disconnect is skipped.
        if (m_screen)
            disconnect(m_screen, nullptr, this, nullptr);
        m_screen = screen;
        if (screen) {
            connect(screen, &QScreen::availableGeometryChanged, this, &FullScreenKeeper::fit);
            connect(screen, &QScreen::geometryChanged, this, &FullScreenKeeper::fit);
        }
        // Fits at once, because the new screen's free area may differ from the old one.
        fit();
    }

private:
    QWidget* m_window;
    QPointer<QScreen> m_screen;
};
} // namespace

void showFullScreen(QWidget* window)
{
    // Looking up the keeper by name among direct children makes repeated calls reuse one keeper
    // instead of stacking several.
    auto* keeper = dynamic_cast<FullScreenKeeper*>(
        window->findChild<QObject*>(QStringLiteral("vkFullScreenKeeper"), Qt::FindDirectChildrenOnly));
    if (!keeper)
        keeper = new FullScreenKeeper(window);
    // With an override area, the window is made frameless, sized to the override and shown
    // normally; it follows no screen signals.
    if (!g_areaOverride.isEmpty()) {
        // A stand-in screen is none of the platform's: asking the platform for full screen would
        // give the window its real screen. Full screen has no frame.
        window->setWindowFlag(Qt::FramelessWindowHint);
        keeper->fit();
        window->show();
        return;
    }
    keeper->fit();
    window->showFullScreen();
    // The window handle is read after showFullScreen, when the window has been shown.
    if (QWindow* handle = window->windowHandle()) {
        // Disconnecting before connecting keeps a single screenChanged connection across repeated
        // calls.
        QObject::disconnect(handle, &QWindow::screenChanged, keeper, nullptr);
        QObject::connect(handle, &QWindow::screenChanged, keeper, &FullScreenKeeper::follow);
        keeper->follow(handle->screen());
    }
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
    // Each pair's second member is the shown text and its first member is stored as the item's
    // data.
    for (const auto& lang : VkPlatform::languages())
        comboBox->addItem(lang.second, lang.first);
}

void beep()
{
    QApplication::beep();
}

} // namespace VkScreen

QPushButton* VkScreen::dialogButton(QWidget* parent, const char* name, const QString& text,
                                    const char* cssclass)
{
    auto* bt = new QPushButton(text, parent);
    bt->setObjectName(QLatin1String(name));
    // The cssclass property lets the stylesheet pick the button's style.
    bt->setProperty("cssclass", QLatin1String(cssclass));
    bt->setMinimumHeight(touchSize());
    // Three touch sizes wide, e.g. 120 px when touchSize() is 40.
    bt->setMinimumWidth(3 * touchSize());
    bt->setFocusPolicy(Qt::NoFocus);
    return bt;
}
