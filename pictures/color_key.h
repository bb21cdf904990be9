#pragma once

#include <QImage>

// The pictures use pure white (255,255,255) as their transparent colour.
// Turning it into alpha before any scaling keeps the edges free of a white
// seam when the picture is stretched smoothly.
QImage WithWhiteTransparent(const QImage& picture);

// Whether a picture's pure white shows what lies beneath (sprites) or is
// painted as it is (scenery).
enum class WhiteKey { Transparent, Opaque };

// The picture in the format it is painted from.
QImage Prepared(const QImage& picture, WhiteKey white);

// Byte for byte, which is much cheaper than QImage's pixel-wise comparison.
bool SameBytes(const QImage& a, const QImage& b);
