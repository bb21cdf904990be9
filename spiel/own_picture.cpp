#include "own_picture.h"

#include "embedded_picture.h"

#include <QResource>

#include <cmath>

namespace {

QString AtScale(const QString& file, int scale)
{
    if (scale == 1) return file;
    const qsizetype dot = file.lastIndexOf('.');
    return file.left(dot) + "@2x" + file.mid(dot);
}

} // namespace

OwnPicture::OwnPicture(const QString& file, WhiteKey white) : file_(file), white_(white) {}

OwnPicture::OwnPicture(const QString& file, QSize shown)
    : file_(file), white_(WhiteKey::Opaque), shown_(shown)
{
}

QImage OwnPicture::Embedded(const QString& file, int scale) const
{
    if (shown_.isEmpty()) return EmbeddedPicture(AtScale(file, scale));
    const QString name = QStringLiteral(":/pictures/") + AtScale(file, scale);
    const QSize pixels = shown_ * scale;
    const QResource pixelsInProgram(name);
    if (pixelsInProgram.size() != qint64(pixels.width()) * pixels.height() * 4) return {};
    // Wrapped, not copied; no one paints onto the scenery, whose pixels lie
    // in the program's read-only data.
    QImage wrapped(const_cast<uchar*>(pixelsInProgram.data()), pixels.width(), pixels.height(),
                   QImage::Format_RGB32);
    wrapped.setDevicePixelRatio(scale);
    return wrapped;
}

const QImage& OwnPicture::Single()
{
    if (single_.isNull()) single_ = Embedded(file_, 1);
    return single_;
}

bool OwnPicture::Is(const QImage& picture) { return SameBytes(picture, Single()); }

const QImage& OwnPicture::Doubled()
{
    if (doubled_.isNull()) {
        doubled_ = Prepared(Embedded(file_, 2), white_);
        doubled_.setDevicePixelRatio(2);
    }
    return doubled_;
}

const QImage& OwnPicture::AtRatio(qreal ratio)
{
    if (ratio == 2) return Doubled();
    if (atRatio_.isNull() || atRatio_.devicePixelRatio() != ratio) {
        const QSizeF designed = Doubled().deviceIndependentSize();
        const QSize pixels(int(std::ceil(designed.width() * ratio)), int(std::ceil(designed.height() * ratio)));
        atRatio_ = Doubled().scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        atRatio_.setDevicePixelRatio(ratio);
    }
    return atRatio_;
}
