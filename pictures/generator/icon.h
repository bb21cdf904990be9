#pragma once

#include <QByteArray>
#include <QImage>

// Four board tiles carrying the cube, the ball and the pyramid: as a
// bitmap of size by size pixels, and as a scalable drawing (SVG) made of
// the same painter calls.
QImage Icon(int size);
QByteArray ScalableIcon();
