#include "scenery.h"

#include "window_geometry.h"

#include <QPainter>
#include <QRect>
#include <QSize>

#include <array>
#include <cmath>
#include <random>

namespace {

using WindowGeometry::As;

constexpr QSize BackgroundSize = As<QSize>(WindowGeometry::DesignedClient);
constexpr QSize BoardSize(304, 305);

// The window stretches the scenery to the size it shows it at. Above 1× it
// is drawn at scale times that size, so that a dense screen, which would
// otherwise scale a picture of some 2 million pixels at every start, shows
// it as it is.
QSize Pixels(QSize designed, QSize shown, int scale) { return scale == 1 ? designed : shown * scale; }

// Smooth value noise on a wrapped lattice. The lattice is filled from the
// raw engine, whose sequence the standard fixes, so the clouds come out the
// same on every machine.
class Clouds {
public:
    Clouds()
    {
        std::mt19937 engine(1047462);
        for (float& value : lattice_) value = float(engine() >> 8) / float(1 << 24);
    }

    float At(float x, float y) const
    {
        float sum = 0, amplitude = 0.5f, frequency = 1.0f / 96;
        for (int octave = 0; octave < 5; ++octave) {
            sum += amplitude * Smooth(x * frequency, y * frequency);
            amplitude *= 0.5f;
            frequency *= 2;
        }
        return sum / 0.97f;
    }

private:
    static constexpr int N = 64;

    float Lattice(int x, int y) const { return lattice_[(y & (N - 1)) * N + (x & (N - 1))]; }

    float Smooth(float x, float y) const
    {
        const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
        auto ease = [](float t) { return t * t * (3 - 2 * t); };
        const float fx = ease(x - x0), fy = ease(y - y0);
        const float top = Lattice(x0, y0) * (1 - fx) + Lattice(x0 + 1, y0) * fx;
        const float bottom = Lattice(x0, y0 + 1) * (1 - fx) + Lattice(x0 + 1, y0 + 1) * fx;
        return top * (1 - fy) + bottom * fy;
    }

    std::array<float, N * N> lattice_;
};

QColor Mix(QColor a, QColor b, float t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

QColor Sky(float t)
{
    const std::array<std::pair<float, QColor>, 4> stops{{
        {0.0f, QColor(214, 234, 251)},
        {0.42f, QColor(128, 178, 230)},
        {0.78f, QColor(44, 98, 180)},
        {1.0f, QColor(10, 34, 100)},
    }};
    for (std::size_t i = 1; i < stops.size(); ++i)
        if (t <= stops[i].first)
            return Mix(stops[i - 1].second, stops[i].second,
                       (t - stops[i - 1].first) / (stops[i].first - stops[i - 1].first));
    return stops.back().second;
}

} // namespace

QImage Background(int scale)
{
    const Clouds clouds;
    QImage sky(Pixels(BackgroundSize, As<QSize>(WindowGeometry::ShownClient), scale), QImage::Format_RGB32);
    const float across = float(sky.width()) / BackgroundSize.width(), down = float(sky.height()) / BackgroundSize.height();
    for (int y = 0; y < sky.height(); ++y)
        for (int x = 0; x < sky.width(); ++x) {
            // Where the pixel's centre lies in the designed size, so that every scale shows the same sky.
            const float u = (x + 0.5f) / across - 0.5f, v = (y + 0.5f) / down - 0.5f;
            const float leftToRight = std::clamp(u / (BackgroundSize.width() - 1), 0.0f, 1.0f);
            const float cloud = std::clamp((clouds.At(u, v * 1.6f) - 0.42f) * 2.2f, 0.0f, 1.0f);
            const float whiteness = cloud * cloud * (0.5f - 0.32f * leftToRight);
            sky.setPixelColor(x, y, Mix(Sky(leftToRight), QColor(255, 255, 255), whiteness));
        }
    return sky;
}

QImage BoardTiles(int scale)
{
    QImage board(Pixels(BoardSize, As<QRect>(WindowGeometry::Board).size(), scale), QImage::Format_RGB32);
    QPainter painter(&board);
    painter.scale(qreal(board.width()) / BoardSize.width(), qreal(board.height()) / BoardSize.height());
    for (int column = 0; column < 5; ++column)
        for (int row = 0; row < 5; ++row) {
            const int left = column * BoardSize.width() / 5, right = (column + 1) * BoardSize.width() / 5;
            const int top = row * BoardSize.height() / 5, bottom = (row + 1) * BoardSize.height() / 5;
            const QRect tile(left, top, right - left, bottom - top);
            const QColor shade = QColor::fromRgb((column + row) % 2 ? DarkTile : LightTile);
            painter.fillRect(tile, shade);
            // A faint bevel makes each tile read as a slab. Its edges are
            // strips one designed pixel wide, so they stay sharp when scaled.
            const QColor light = shade.lighter(122), dark = shade.darker(135);
            painter.fillRect(QRect(tile.left(), tile.top(), tile.width(), 1), light);
            painter.fillRect(QRect(tile.left(), tile.top(), 1, tile.height()), light);
            painter.fillRect(QRect(tile.left(), tile.bottom(), tile.width(), 1), dark);
            painter.fillRect(QRect(tile.right(), tile.top(), 1, tile.height()), dark);
        }
    return board;
}
