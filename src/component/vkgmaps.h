#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;

// A static map picture from the map service of the settings; without one it asks for nothing.
class VkGMaps : public QWidget
{
    Q_OBJECT
public:
    explicit VkGMaps(QWidget* parent = nullptr);

    void setZoom(int zoom) { m_zoom = zoom; }
    int zoom() const { return m_zoom; }
    void setCenter(const QString& center) { m_center = center; }
    void setMarkers(const QStringList& markers) { m_markers = markers; }
    void setPath(const QStringList& points) { m_path = points; }
    void setPathColor(const QString& color) { m_pathColor = color; }
    void setMapType(const QString& type) { m_mapType = type; }
    void setHighDensity(bool on) { m_highDensity = on; }
    // The map service key of the active user.
    void setKey(const QString& key) { m_key = key; }

    // The request for a picture of `size`; empty when no map service is configured.
    QString requestUrl(const QSize& size) const;
    QLabel* label() const { return m_label; }

public slots:
    // Fetches and shows the picture; false when nothing could be shown.
    bool reload();
    void on_btZoomIn_clicked();
    void on_btZoomOut_clicked();

private:
    QLabel* m_label;
    int m_zoom = 15;
    QString m_center, m_pathColor, m_mapType, m_key;
    QStringList m_markers, m_path;
    bool m_highDensity = false;
};
