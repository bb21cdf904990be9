#include "icon.h"

#include "pieces.h"
#include "scenery.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

namespace {

constexpr int Tile = 64;  // the icon is drawn on two by two of these
constexpr int Box = 2 * Tile;

void DrawIcon(QPainter& painter)
{
    QPainterPath outline;
    outline.addRoundedRect(QRectF(1, 1, 2 * Tile - 2, 2 * Tile - 2), 14, 14);
    // Each tile is cut to the rounded outline as a path of its own rather
    // than by clipping, which an SVG from Qt does not record.
    for (int column = 0; column < 2; ++column)
        for (int row = 0; row < 2; ++row) {
            QPainterPath tile;
            tile.addRect(QRect(column * Tile, row * Tile, Tile, Tile));
            painter.fillPath(tile.intersected(outline), QColor::fromRgb((column + row) % 2 ? DarkTile : LightTile));
        }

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
}

} // namespace

QImage Icon(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(qreal(size) / Box, qreal(size) / Box);
    DrawIcon(painter);
    return icon;
}

QByteArray ScalableIcon()
{
    QBuffer svg;
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize(QSize(Box, Box));
    generator.setViewBox(QRect(0, 0, Box, Box));
    generator.setTitle("Kubrin");
    QPainter painter(&generator);
    DrawIcon(painter);
    painter.end();
    return svg.data();
}
