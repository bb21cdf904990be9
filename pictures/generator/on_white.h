#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>

#include <functional>

using Drawing = std::function<void(QPainter&)>;

// Draws a sprite on pure white, its transparent colour. Anti-aliased edges
// are blended against fringe, a colour like the one the sprite will stand
// on, so that no pale halo shows once white is made transparent; inside
// the sprite pure white is never used.
QImage OnWhite(QSize size, QColor fringe, const Drawing& draw);
