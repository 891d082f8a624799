#include "component/vkoffscreenlabel.h"

#include <QLabel>
#include <QPainter>

QLabel* offscreenLabel(const char* objectName, Qt::Alignment alignment, bool wrap)
{
    auto* label = new QLabel;
    label->setObjectName(QLatin1String(objectName));
    label->setAlignment(alignment);
    label->setWordWrap(wrap);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->ensurePolished();
    return label;
}

void renderLabel(QPainter* painter, QLabel* label, const QRect& area)
{
    if (area.width() <= 0 || area.height() <= 0)
        return;
    label->resize(area.size());
    // Through a pixmap: rendering a widget straight into the painter of another widget's paint event
    // loses the painter's offset.
    const qreal dpr = painter->device()->devicePixelRatioF();
    QPixmap pm(area.size() * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    label->render(&pm, QPoint(), QRegion(), QWidget::DrawChildren);
    painter->drawPixmap(area.topLeft(), pm);
}
