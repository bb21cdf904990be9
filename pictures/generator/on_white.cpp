#include "on_white.h"

namespace {

// Coverage below this is left transparent rather than smeared with fringe.
constexpr int CoverageThreshold = 10;

QImage Rendered(QSize size, QColor ground, const Drawing& draw)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(ground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return image;
}

} // namespace

QImage OnWhite(QSize size, QColor fringe, const Drawing& draw)
{
    const QImage colour = Rendered(size, fringe, draw);
    const QImage coverage = Rendered(size, Qt::transparent, draw);
    QImage sprite(size, QImage::Format_RGB888);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const bool covered = qAlpha(coverage.pixel(x, y)) >= CoverageThreshold;
            QRgb pixel = covered ? colour.pixel(x, y) : qRgb(255, 255, 255);
            if (covered && (pixel & 0xFFFFFF) == 0xFFFFFF) pixel = qRgb(254, 254, 254);
            sprite.setPixel(x, y, pixel);
        }
    return sprite;
}
