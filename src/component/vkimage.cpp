#include "vkimage.h"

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
    if (QPixmap* hit = cache().object(imageId)) {
        setPixmap(*hit);
        return true;
    }
    QPixmap pm;
    if (!pm.loadFromData(data) && !pm.loadFromData(QByteArray::fromBase64(data))) {
        clear();
        return false;
    }
    setPixmap(pm);
    cache().insert(imageId, new QPixmap(pm), qMax(1, pm.width() * pm.height() * pm.depth() / 8 / 1024));
    return true;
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
