#include "own_picture.h"

#include <cmath>

namespace {

QImage Embedded(const QString& file) { return QImage(QStringLiteral(":/pictures/") + file); }

QImage EmbeddedDoubled(const QString& file, WhiteKey white)
{
    const qsizetype dot = file.lastIndexOf('.');
    QImage doubled = Prepared(Embedded(file.left(dot) + "@2x" + file.mid(dot)), white);
    doubled.setDevicePixelRatio(2);
    return doubled;
}

} // namespace

OwnPicture::OwnPicture(const QString& file, WhiteKey white) : file_(file), white_(white) {}

void OwnPicture::DecodeDoubledAhead()
{
    if (doubled_.isNull() && !decoding_.valid())
        decoding_ = std::async(std::launch::async, EmbeddedDoubled, file_, white_);
}

const QImage& OwnPicture::Single()
{
    if (single_.isNull()) single_ = Embedded(file_);
    return single_;
}

bool OwnPicture::Is(const QImage& picture) { return SameBytes(picture, Single()); }

const QImage& OwnPicture::Doubled()
{
    if (doubled_.isNull()) doubled_ = decoding_.valid() ? decoding_.get() : EmbeddedDoubled(file_, white_);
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
