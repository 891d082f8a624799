#include "component/vklabelwithbadge.h"

#include "component/vkthemecolor.h"
#include "core/vkscreenmetrics.h"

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
    p.translate(std::ceil(width() / 4.3), std::floor(height() / 3.6));
    const int d = int(2.3 * VkPlatform::fontSize(QStringLiteral("fsSmallest")));
    const QRect circle((width() - d) / 2, (height() - d) / 2, d, d);
    p.setPen(Qt::NoPen);
    p.setBrush(isEnabled() ? m_backgroundColor : QColor(Qt::gray));
    p.drawEllipse(circle);
    p.setPen(m_textColor);
    p.drawText(circle, Qt::AlignCenter, m_badge);
}
