#include "own_picture.h"

#include <cmath>

namespace {

QImage Embedded(const QString& file) { return QImage(QStringLiteral(":/pictures/") + file); }

QString DoubledFile(const QString& file)
{
    const qsizetype dot = file.lastIndexOf('.');
    return file.left(dot) + "@2x" + file.mid(dot);
}

} // namespace

OwnPicture::OwnPicture(const QString& file, PictureControl::White white) : file_(file), white_(white) {}

const QImage& OwnPicture::Single()
{
    if (single_.isNull()) single_ = Embedded(file_);
    return single_;
}

bool OwnPicture::Is(const QImage& picture) { return PictureControl::SameBytes(picture, Single()); }

const QImage& OwnPicture::Doubled()
{
    if (doubled_.isNull()) {
        doubled_ = PictureControl::Prepared(Embedded(DoubledFile(file_)), white_);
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
