#include "arrow.h"

#include <QColor>
#include <QPointF>

#include <cmath>
#include <vector>

namespace {

struct Stroke {
    std::vector<QPointF> points;
    qreal width;
    qreal phase;  // keeps the strokes' wobbles apart
};

QPointF Along(const std::vector<QPointF>& points, qreal t)
{
    const qreal scaled = t * (points.size() - 1);
    const std::size_t i = std::min<std::size_t>(static_cast<std::size_t>(scaled), points.size() - 2);
    const qreal f = scaled - i;
    return points[i] * (1 - f) + points[i + 1] * f;
}

// A brush is dabbed along the stroke: it swells and thins, wanders a
// little off the line and lifts at both ends, as a hand would paint it.
// The wet middle of the brush is brighter than its edges.
void Paint(QPainter& painter, const Stroke& stroke)
{
    constexpr int dabs = 160;
    constexpr qreal pi = 3.14159265358979;
    const struct { qreal share; QColor colour; } layers[] = {
        {1.0, QColor(170, 14, 10)},
        {0.62, QColor(226, 34, 24)},
        {0.25, QColor(246, 84, 64)},
    };
    for (const auto& layer : layers) {
        painter.setBrush(layer.colour);
        for (int i = 0; i <= dabs; ++i) {
            const qreal t = qreal(i) / dabs;
            const QPointF at = Along(stroke.points, t);
            const QPointF next = Along(stroke.points, std::min<qreal>(1, t + 0.01));
            QPointF normal(-(next - at).y(), (next - at).x());
            const qreal length = std::hypot(normal.x(), normal.y());
            if (length > 0) normal /= length;
            const qreal wander = 0.8 * std::sin(t * 7 + stroke.phase) + 0.3 * std::sin(t * 17 + 2 * stroke.phase);
            const qreal swell = 1 + 0.14 * std::sin(t * 6 + stroke.phase) + 0.06 * std::sin(t * 15);
            const qreal taper = 0.6 + 0.4 * std::sin(pi * std::min<qreal>(1, 0.12 + 0.88 * t));
            const qreal radius = stroke.width / 2 * swell * taper * layer.share;
            // The bright streak sits toward one side of the brush, as paint does.
            painter.drawEllipse(at + normal * (wander - 0.8 * (1 - layer.share)), radius, radius * 0.92);
        }
    }
}

} // namespace

void DrawArrowLeft(QPainter& painter)
{
    painter.setPen(Qt::NoPen);
    Paint(painter, {{{64, 37}, {46, 35.5}, {28, 36.5}, {10, 35}}, 13, 0.3});
    Paint(painter, {{{33, 11}, {22, 22}, {9.5, 35}}, 12, 1.7});
    Paint(painter, {{{9.5, 35}, {21, 47}, {34, 60}}, 12, 3.1});
}
