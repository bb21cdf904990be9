#include "color_key.h"

QImage WithWhiteTransparent(const QImage& picture)
{
    // One conversion, to what painting wants, so drawing needs none; the
    // pictures are opaque, so premultiplying changes no pixel but white.
    QImage keyed = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    constexpr QRgb OpaqueWhite = 0xFFFFFFFF;
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x)
            if (line[x] == OpaqueWhite) line[x] = 0;
    }
    return keyed;
}
