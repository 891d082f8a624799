#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// Icons are glyphs of the solid Font Awesome 5 Free font compiled into the resources.
class VkIconPainter
{
public:
    static VkIconPainter& instance();
    // Registers the icon font; safe to call more than once.
    void init();
    bool isLoaded() const { return !m_family.isEmpty(); }
    QString family() const { return m_family; }
    QFont font(qreal pointSize) const;
    // The glyph of a code point as text (0xf0c7 = floppy disk).
    static QString glyph(uint codePoint);
    QColor defaultColor() const { return m_color; }
    void setDefaultColor(const QColor& c) { m_color = c; }

private:
    VkIconPainter() = default;
    QString m_family;
    QColor m_color{190, 192, 193, 255};
    bool m_initDone = false;
};
