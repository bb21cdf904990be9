#include "icon.h"

#include "pieces.h"
#include "scenery.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int Tile = 64;  // the icon is drawn on two by two of these

} // namespace

QImage Icon(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(qreal(size) / (2 * Tile), qreal(size) / (2 * Tile));

    QPainterPath outline;
    outline.addRoundedRect(QRectF(1, 1, 2 * Tile - 2, 2 * Tile - 2), 14, 14);
    painter.setClipPath(outline);
    for (int column = 0; column < 2; ++column)
        for (int row = 0; row < 2; ++row)
            painter.fillRect(QRect(column * Tile, row * Tile, Tile, Tile),
                             QColor::fromRgb((column + row) % 2 ? DarkTile : LightTile));
    painter.setClipping(false);

    const auto place = [&painter](int column, int row, void (*draw)(QPainter&)) {
        painter.save();
        painter.translate(column * Tile + 2, row * Tile + 2);
        draw(painter);
        painter.restore();
    };
    place(0, 0, DrawCube);
    place(1, 0, DrawBall);
    place(0, 1, DrawPyramid);

    painter.setPen(QPen(QColor(16, 40, 80), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
    return icon;
}
