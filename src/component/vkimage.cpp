/*
 * Decodes pictures into one shared cache keyed by image id, costed by their decoded size, and
 * shows them in a scaled label. A picture loaded by file path goes straight to the label and is
 * never cached.
 */
#include "component/vkimage.h"

#include <QCache>
#include <QPixmap>

static QCache<QString, QPixmap>& cache()
{
    // Counted in kilobytes: about 64 MB of decoded menu pictures.
    static QCache<QString, QPixmap> c(64 * 1024);
    return c;
}

VkImage::VkImage(QWidget* parent) : QLabel(parent)
{
    setScaledContents(true);
}

bool VkImage::setImage(const QString& imageId, const QByteArray& data)
{
    // Decodes only on a miss; a picture that cannot be decoded clears the label.
    if (!isCached(imageId) && !cachePicture(imageId, data)) {
        clear();
        return false;
    }
    setPixmap(*cache().object(imageId));
    return true;
}

bool VkImage::cachePicture(const QString& imageId, const QByteArray& data)
{
    QPixmap pm;
    // Tries the bytes as a picture file first, then as base64 text.
    if (!pm.loadFromData(data) && !pm.loadFromData(QByteArray::fromBase64(data)))
        return false;
    // Example: 800×600 at 32 bits is 800·600·32/8/1024 = 1875 KB. The minimum of 1 keeps tiny
    // pictures from costing nothing.
    const int kb = qMax(1, pm.width() * pm.height() * pm.depth() / 8 / 1024);
    // The cache refuses and deletes a picture costing more than its whole capacity; this call then
    // returns false.
    return cache().insert(imageId, new QPixmap(pm), kb);
}

bool VkImage::isCached(const QString& imageId)
{
    return cache().contains(imageId);
}

bool VkImage::setImageFile(const QString& path)
{
    QPixmap pm(path);
    setPixmap(pm);
    return !pm.isNull();
}

int VkImage::cacheSize()
{
    return cache().count();
}

void VkImage::clearCache()
{
    cache().clear();
}
