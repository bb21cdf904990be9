#pragma once

#include "color_key.h"

#include <QImage>
#include <QSize>
#include <QString>

// One of the game's own pictures at its designed size and, as name@2x,
// drawn for screens of twice the density. A sprite is embedded as a bitmap
// and decoded once for every control showing it, and only at the density a
// screen needs, so a screen at 1× never decodes the 2× drawing. The
// scenery is embedded ready to paint and is shown from the program file
// as it lies there.
class OwnPicture {
public:
    // file: the embedded bitmap's name, such as "circle.bmp".
    OwnPicture(const QString& file, WhiteKey white);
    // file: the embedded pixels' name, such as "background.rgb32", in
    // Qt's RGB32 at the size the window shows them at.
    OwnPicture(const QString& file, QSize shown);

    // At its designed size, as decoded.
    const QImage& Single();

    // Whether picture is this one at its designed size, byte for byte.
    bool Is(const QImage& picture);

    // The 2× drawing ready to paint, its device pixel ratio 2.
    const QImage& Doubled();

    // The 2× drawing brought to a device pixel ratio above 1, smoothly
    // where the ratio is not 2; its logical size stays the designed one.
    const QImage& AtRatio(qreal ratio);

private:
    QImage Embedded(const QString& file, int scale) const;

    QString file_;
    WhiteKey white_;
    QSize shown_;  // scenery only
    QImage single_;
    QImage doubled_;
    QImage atRatio_;
};
