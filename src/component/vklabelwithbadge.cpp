#include "component/vklabelwithbadge.h"

#include "component/vkthemecolor.h"
#include "core/vkscreenmetrics.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QVariant>
#include <cmath>

VkLabelWithBadge::VkLabelWithBadge(QWidget* parent)
    : QLabel(parent), m_textColor(themeColor("badgeTextColor", "white")),
      m_backgroundColor(themeColor("badgeBackgroundColor", "#9C3D54"))
{
}

void VkLabelWithBadge::setBadge(const QString& text)
{
    const QString badge = text == QLatin1String("0") ? QString() : text;
    if (badge == m_badge)
        return;
    m_badge = badge;
    m_badgeSize = fontMetrics().size(Qt::TextSingleLine, m_badge);
    setProperty("cssclass", QString(m_badge.isEmpty() ? QString() : QStringLiteral("active")));
    style()->unpolish(this);
    style()->polish(this);
    update();
}

void VkLabelWithBadge::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (m_badge.isEmpty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect circle = badgeRect();
    p.setPen(Qt::NoPen);
    p.setBrush(isEnabled() ? m_backgroundColor : QColor(Qt::gray));
    p.drawEllipse(circle);
    // The label's own font is the icon font, which has no digits: the number takes the text font.
    p.setFont(badgeFont());
    p.setPen(m_textColor);
    p.drawText(circle, Qt::AlignCenter, m_badge);
}

QFont VkLabelWithBadge::badgeFont() const
{
    QFont f = QApplication::font();
    f.setBold(true);
    f.setPixelSize(qMax(8, int(badgeDiameter() * 0.6)));
    return f;
}

int VkLabelWithBadge::badgeDiameter() const
{
    return qMax(16, int(2.3 * VkPlatform::fontSize(QStringLiteral("fsSmallest"))));
}

QRect VkLabelWithBadge::badgeRect() const
{
    int d = badgeDiameter();
    // Two or more digits widen the circle into a pill.
    const int textWidth = QFontMetrics(badgeFont()).horizontalAdvance(m_badge) + 6;
    const int w = qMax(d, textWidth);
    QRect r(0, 0, w, d);
    r.moveCenter(
        QPoint(width() / 2 + int(std::ceil(width() / 4.3)), height() / 2 + int(std::floor(height() / 3.6))));
    // Kept inside the label, or its lower right part would be cut off.
    r.moveRight(qMin(r.right(), width() - 1));
    r.moveBottom(qMin(r.bottom(), height() - 1));
    return r;
}
