#pragma once

#include "color_key.h"

#include <QImage>
#include <QString>

#include <future>

// One of the game's own pictures, embedded at its designed size and, as
// name@2x, drawn for screens of twice the density. Each is decoded once for
// every control showing it, and only at the density a screen needs, so a
// screen at 1× never decodes the 2× drawing.
class OwnPicture {
public:
    // file: the embedded picture's name, such as "circle.bmp".
    OwnPicture(const QString& file, WhiteKey white);

    // Starts decoding the 2× drawing on another thread while the window is
    // built; its first use waits for it.
    void DecodeDoubledAhead();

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
    QString file_;
    WhiteKey white_;
    std::future<QImage> decoding_;  // the 2× drawing, decoded ahead
    QImage single_;
    QImage doubled_;
    QImage atRatio_;
};
