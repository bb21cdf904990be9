#pragma once

#include <QImage>

// The pictures use pure white (255,255,255) as their transparent colour.
// Turning it into alpha before any scaling keeps the edges free of a white
// seam when the picture is stretched smoothly.
QImage WithWhiteTransparent(const QImage& picture);
