#include "pieces.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

void DrawShadow(QPainter& painter, QRectF ellipse)
{
    QRadialGradient shade(ellipse.center(), ellipse.width() / 2);
    shade.setColorAt(0.0, QColor(8, 16, 32, 190));
    shade.setColorAt(0.7, QColor(8, 16, 32, 150));
    shade.setColorAt(1.0, QColor(8, 16, 32, 40));
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.translate(ellipse.center());
    painter.scale(1.0, ellipse.height() / ellipse.width());
    painter.drawEllipse(QPointF(0, 0), ellipse.width() / 2, ellipse.width() / 2);
    painter.restore();
}

void DrawFace(QPainter& painter, const QPolygonF& face, const QBrush& fill, QColor edge)
{
    painter.setPen(QPen(edge, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPolygon(face);
}

} // namespace

void DrawBall(QPainter& painter)
{
    DrawShadow(painter, QRectF(12, 44, 44, 13));
    const QPointF centre(28.5, 27.5);
    const qreal radius = 23;
    QRadialGradient shading(centre, radius, QPointF(20, 18));
    shading.setColorAt(0.0, QColor(255, 236, 200));
    shading.setColorAt(0.22, QColor(255, 178, 72));
    shading.setColorAt(0.65, QColor(236, 112, 8));
    shading.setColorAt(1.0, QColor(128, 52, 0));
    painter.setPen(QPen(QColor(96, 38, 0), 1.0));
    painter.setBrush(shading);
    painter.drawEllipse(centre, radius, radius);
}

void DrawPyramid(QPainter& painter)
{
    DrawShadow(painter, QRectF(14, 45, 44, 13));
    const QPointF apex(29, 4), left(4, 47), front(33, 55), right(56, 44);
    QLinearGradient lit(apex, QPointF(12, 52));
    lit.setColorAt(0.0, QColor(200, 255, 246));
    lit.setColorAt(1.0, QColor(64, 222, 204));
    QLinearGradient shade(apex, QPointF(50, 50));
    shade.setColorAt(0.0, QColor(96, 214, 200));
    shade.setColorAt(1.0, QColor(22, 148, 138));
    const QColor edge(10, 96, 90);
    DrawFace(painter, QPolygonF({apex, left, front}), lit, edge);
    DrawFace(painter, QPolygonF({apex, front, right}), shade, edge);
}

void DrawCube(QPainter& painter)
{
    DrawShadow(painter, QRectF(10, 46, 48, 12));
    const QPointF frontTopLeft(5, 20), frontTopRight(39, 20), frontBottomLeft(5, 54), frontBottomRight(39, 54);
    const QPointF backTopLeft(19, 6), backTopRight(53, 6), backBottomRight(53, 40);
    QLinearGradient front(frontTopLeft, frontBottomRight);
    front.setColorAt(0.0, QColor(150, 190, 40));
    front.setColorAt(1.0, QColor(84, 100, 16));
    QLinearGradient top(backTopLeft, frontTopRight);
    top.setColorAt(0.0, QColor(190, 222, 70));
    top.setColorAt(1.0, QColor(150, 186, 44));
    QLinearGradient side(frontTopRight, backBottomRight);
    side.setColorAt(0.0, QColor(82, 98, 14));
    side.setColorAt(1.0, QColor(52, 62, 8));
    const QColor edge(36, 44, 4);
    DrawFace(painter, QPolygonF({frontTopLeft, backTopLeft, backTopRight, frontTopRight}), top, edge);
    DrawFace(painter, QPolygonF({frontTopRight, backTopRight, backBottomRight, frontBottomRight}), side, edge);
    DrawFace(painter, QPolygonF({frontTopLeft, frontTopRight, frontBottomRight, frontBottomLeft}), front, edge);
}
