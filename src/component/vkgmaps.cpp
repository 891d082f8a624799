/*
 * Builds a static map request from the service URL in the settings and the widget's zoom, center,
 * markers, path and key. It fetches the picture synchronously and shows it in a label, or shows an
 * error text there. Two icon buttons change the zoom and fetch again; they reach their slots
 * through name-based connection.
 */
#include "component/vkgmaps.h"

#include "component/vkiconpainter.h"
#include "component/vkscreen.h"
#include "core/appsettings.h"
#include "core/rest.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkReply>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

static QString encoded(const QString& value)
{
    // Keeps the separators of the query syntax readable; everything else is encoded.
    return QString::fromLatin1(QUrl::toPercentEncoding(value, QByteArrayLiteral(":|,")));
}

VkGMaps::VkGMaps(QWidget* parent) : QWidget(parent), m_label(new QLabel(this))
{
    m_label->setObjectName(QStringLiteral("lbMap"));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    auto* zoomIn = new QPushButton(VkIconPainter::glyph(0xf00e), this); // magnifier with plus
    zoomIn->setObjectName(QStringLiteral("btZoomIn"));
    auto* zoomOut = new QPushButton(VkIconPainter::glyph(0xf010), this); // magnifier with minus
    zoomOut->setObjectName(QStringLiteral("btZoomOut"));
    for (auto* bt : {zoomIn, zoomOut}) {
        bt->setFont(VkIconPainter::instance().font(16));
        bt->setMinimumSize(VkScreen::sizeUnit() * 3, VkScreen::sizeUnit() * 3);
    }
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(zoomIn);
    buttons->addWidget(zoomOut);
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_label, 1);
    layout->addLayout(buttons);
    // Connects btZoomIn and btZoomOut to the on_..._clicked slots by object name, so renaming a
    // button or a slot silently disconnects it.
    QMetaObject::connectSlotsByName(this);
}

QString VkGMaps::requestUrl(const QSize& size) const
{
    QString url = AppSettings::getString(SettingKey::mapsStaticUrl).trimmed();
    if (url.isEmpty())
        return QString();
    // Adds the right joiner: "…/staticmap" gets "?", "…/staticmap?lang=tr" gets "&", and a URL
    // already ending in "?" or "&" gets nothing.
    if (!url.contains(QLatin1Char('?')))
        url += QLatin1Char('?');
    else if (!url.endsWith(QLatin1Char('?')) && !url.endsWith(QLatin1Char('&')))
        url += QLatin1Char('&');
    url += QStringLiteral("size=%1x%2").arg(size.width()).arg(size.height());
    url += QStringLiteral("&maptype=") + encoded(m_mapType.isEmpty() ? QStringLiteral("roadmap") : m_mapType);
    for (const QString& marker : m_markers)
        url += QStringLiteral("&markers=") + encoded(marker);
    // A path replaces the center. The zoom is still sent, and the path parameter carries the
    // colour, weight 5 and then every point, each after a "|".
    if (!m_path.isEmpty()) {
        url += QStringLiteral("&zoom=%1").arg(m_zoom);
        url += QStringLiteral("&path=color:") +
               encoded(m_pathColor.isEmpty() ? QStringLiteral("0xff0000ff") : m_pathColor) +
               QStringLiteral("|weight:5");
        for (const QString& point : m_path)
            url += QLatin1Char('|') + encoded(point);
    } else {
        url += QStringLiteral("&center=") + encoded(m_center);
        url += QStringLiteral("&zoom=%1").arg(m_zoom);
        // Double scale is asked for only in the center branch, not with a path.
        if (m_highDensity)
            url += QStringLiteral("&scale=2");
    }
    // The key is always appended, even when it is empty.
    url += QStringLiteral("&key=") + encoded(m_key);
    return url;
}

bool VkGMaps::reload()
{
    const QString url = requestUrl(m_label->size());
    if (url.isEmpty()) {
        m_label->setText(tr("Harita servisi ayarlanmamış"));
        return false;
    }
    m_label->setText(tr("Loading..."));
    // Lets the label paint "Loading..." before the blocking request, which waits up to 5000 ms.
    QApplication::processEvents();
    const Rest::Answer answer = Rest::get(url, QString(), nullptr, 5000);
    // A false answer is shown as a timeout; a network error shows the reply's own error text
    // instead.
    if (!answer) {
        m_label->setText(tr("Harita alınamadı: zaman aşımı"));
        return false;
    }
    if (answer.error != QNetworkReply::NoError) {
        m_label->setText(answer.errorString);
        return false;
    }
    QPixmap map;
    if (!map.loadFromData(answer.body)) {
        m_label->setText(tr("Harita alınamadı: resim okunamadı"));
        return false;
    }
    m_label->setPixmap(map);
    return true;
}

void VkGMaps::on_btZoomIn_clicked()
{
    ++m_zoom;
    reload();
}

void VkGMaps::on_btZoomOut_clicked()
{
    // Zooming out stops at 0. Each click fetches a new picture, whether or not the zoom changed.
    if (m_zoom > 0)
        --m_zoom;
    reload();
}
