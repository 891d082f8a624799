/*
 * Registers the icon font from the resources once, in a process-wide instance, and hands out fonts
 * of its family and glyph strings for drawing icons.
 */
#include "component/vkiconpainter.h"

#include <QDebug>
#include <QFile>
#include <QFontDatabase>

VkIconPainter& VkIconPainter::instance()
{
    static VkIconPainter painter;
    return painter;
}

void VkIconPainter::init()
{
    if (m_initDone)
        return;
    // Set before loading, so a failed load is not retried. The family then stays empty and
    // isLoaded stays false.
    m_initDone = true;
    QFile res(QStringLiteral(":/fonts/FontAwesome5Free"));
    const int id =
        res.open(QIODevice::ReadOnly) ? QFontDatabase::addApplicationFontFromData(res.readAll()) : -1;
    if (id < 0) {
        qDebug() << "Font awesome font could not be loaded!";
        return;
    }
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        qDebug() << "Font awesome font is empty?!";
        return;
    }
    m_family = families.first();
}

QFont VkIconPainter::font(qreal pointSize) const
{
    QFont f(m_family);
    f.setPointSizeF(pointSize);
    // The solid style lives in the heavy weight of the family.
    f.setWeight(QFont::Black);
    // Turns off fallback to other fonts, so a code point the icon font lacks is not drawn from
    // some other font.
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

QString VkIconPainter::glyph(uint codePoint)
{
    // Exactly one code point. A code point above 0xFFFF becomes two UTF-16 units.
    return QString::fromUcs4(&codePoint, 1);
}
