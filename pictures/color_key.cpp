#include "color_key.h"

#include <cstring>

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

QImage Prepared(const QImage& picture, WhiteKey white)
{
    return white == WhiteKey::Transparent ? WithWhiteTransparent(picture) : picture.convertToFormat(QImage::Format_RGB32);
}

bool SameBytes(const QImage& a, const QImage& b)
{
    return a.format() == b.format() && a.size() == b.size() && a.bytesPerLine() == b.bytesPerLine() &&
           std::memcmp(a.constBits(), b.constBits(), static_cast<std::size_t>(a.sizeInBytes())) == 0;
}
