#pragma once

#include <QLabel>

// A picture scaled to the label. Decoded pictures are shared through one cache keyed by image id,
// which an import of new content must clear.
class VkImage : public QLabel
{
    Q_OBJECT
public:
    explicit VkImage(QWidget* parent = nullptr);
    // `data` is the picture file as base64 text (as the repository keeps it), or raw bytes.
    bool setImage(const QString& imageId, const QByteArray& data);
    bool setImageFile(const QString& path);

    // Decodes a picture into the shared cache without showing it; false when it is no picture.
    static bool cachePicture(const QString& imageId, const QByteArray& data);
    static bool isCached(const QString& imageId);
    static int cacheSize();
public slots:
    static void clearCache();
};
