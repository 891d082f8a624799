/*
 * Draws printed lines onto a white image the width of the paper, and encodes and reads back QR
 * symbols with libqrencode. renderReceipt walks the lines once, moving a y cursor down by each
 * line's height, then crops the canvas to what was used. qrModules gives the grid renderReceipt
 * paints, and readQrModules samples a painted area back into a grid so the two can be compared.
 */
#include "devsim/receiptpreview.h"

#include <QFont>
#include <QPainter>

#include <qrencode.h>

namespace
{
constexpr int PaperWidth = 576;
// Each module is 6 by 6 dots, inside a margin 4 modules wide on every side.
constexpr int ModuleSize = 6;
constexpr int QuietModules = 4;
} // namespace

QVector<QVector<bool>> qrModules(const QString& payload)
{
    QVector<QVector<bool>> rows;
    const QByteArray data = payload.toUtf8();
    // Version 0 lets libqrencode pick the smallest symbol that fits. A null result, such as a
    // payload too long for any version, gives an empty grid.
    QRcode* code = QRcode_encodeData(data.size(), reinterpret_cast<const unsigned char*>(data.constData()), 0,
                                     QR_ECLEVEL_M);
    if (!code)
        return rows;
    for (int y = 0; y < code->width; ++y) {
        QVector<bool> row(code->width);
        for (int x = 0; x < code->width; ++x)
            row[x] = code->data[y * code->width + x] & 1;
        rows.append(row);
    }
    QRcode_free(code);
    return rows;
}

QVector<QVector<bool>> readQrModules(const QImage& image, const QRect& area, int modules)
{
    QVector<QVector<bool>> rows;
    // The pitch comes from the area and the quiet zone. A 25-module symbol at 198 dots gives 198 /
    // 33 = 6, and module (0, 0) is sampled at left + 27.
    const int step = area.width() / (modules + 2 * QuietModules);
    for (int y = 0; y < modules; ++y) {
        QVector<bool> row(modules);
        for (int x = 0; x < modules; ++x) {
            const QPoint centre(area.left() + (x + QuietModules) * step + step / 2,
                                area.top() + (y + QuietModules) * step + step / 2);
            row[x] = qGray(image.pixel(centre)) < 128;
        }
        rows.append(row);
    }
    return rows;
}

QImage renderReceipt(const QVector<PrintedLine>& lines, QVector<QRect>* qrAreas)
{
    // Drawing stops once the cursor is within 1000 dots of the canvas bottom, and the result is
    // cropped to the cursor plus 24 dots.
    QImage image(PaperWidth, 30000, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    int y = 12;
    for (const PrintedLine& l : lines) {
        if (y > image.height() - 1000)
            break;
        switch (l.kind) {
        case PrintedLine::Text: {
            // Width and height double independently (double height alone is common), so each
            // glyph is drawn at the font's own size and stretched.
            const int sx = l.wide ? 2 : 1, sy = l.tall ? 2 : 1;
            const int baseW = l.fontB ? 9 : 12, baseH = l.fontB ? 17 : 24;
            const int cw = baseW * sx, ch = baseH * sy;
            QFont font(QStringLiteral("DejaVu Sans Mono"));
            font.setStyleHint(QFont::Monospace);
            // Glyphs are three quarters of the cell height: 18 pixels for font A, 12 for font B.
            font.setPixelSize(baseH * 3 / 4);
            font.setBold(l.bold);
            p.setFont(font);
            const int width = qMin(PaperWidth, l.text.size() * cw);
            if (l.inverse)
                p.fillRect(0, y, width, ch, Qt::black);
            p.setPen(l.inverse ? Qt::white : Qt::black);
            // Characters that would cross the paper edge are dropped: 48 font A characters fit in
            // 576 dots, or 24 at double width.
            for (int i = 0; i < l.text.size() && (i + 1) * cw <= PaperWidth; ++i) {
                p.save();
                p.translate(i * cw, y);
                p.scale(sx, sy);
                p.drawText(QRect(0, 0, baseW, baseH), Qt::AlignCenter, QString(l.text.at(i)));
                p.restore();
            }
            y += ch;
            break;
        }
        case PrintedLine::Cut:
        // A cut and an ejected slip look alike: a dashed line with 8 dots above it and 16 below.
        case PrintedLine::SlipEject: {
            y += 8;
            p.setPen(QPen(Qt::gray, 2, Qt::DashLine));
            p.drawLine(0, y, PaperWidth, y);
            y += 16;
            break;
        }
        case PrintedLine::Logo: {
            const QRect box((PaperWidth - 240) / 2, y + 4, 240, 64);
            p.setPen(QPen(Qt::black, 3));
            p.drawRect(box);
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPixelSize(36);
            font.setBold(true);
            p.setFont(font);
            p.drawText(box, Qt::AlignCenter, QStringLiteral("VELKARO"));
            // 76 is the 4-dot gap, the 64-dot box and 8 dots below.
            y += 76;
            break;
        }
        case PrintedLine::Qr: {
            const QVector<QVector<bool>> m = qrModules(l.text);
            // An unencodable payload draws nothing and leaves the cursor where it is.
            if (m.isEmpty())
                break;
            const int side = (m.size() + 2 * QuietModules) * ModuleSize;
            const QRect area((PaperWidth - side) / 2, y, side, side);
            for (int r = 0; r < m.size(); ++r)
                for (int c = 0; c < m.size(); ++c)
                    if (m[r][c])
                        p.fillRect(area.left() + (c + QuietModules) * ModuleSize,
                                   area.top() + (r + QuietModules) * ModuleSize, ModuleSize, ModuleSize,
                                   Qt::black);
            // The reported area includes the quiet zone, as readQrModules expects.
            if (qrAreas)
                qrAreas->append(area);
            y += side;
            break;
        }
        case PrintedLine::DrawerKick:
            break;
        }
    }
    p.end();
    return image.copy(0, 0, PaperWidth, qMin(image.height(), y + 24));
}
