#include "own_picture.h"

#include <cmath>

namespace {

QImage Embedded(const QString& file) { return QImage(QStringLiteral(":/pictures/") + file); }

QImage EmbeddedDoubled(const QString& file, PictureControl::White white)
{
    const qsizetype dot = file.lastIndexOf('.');
    QImage doubled = PictureControl::Prepared(Embedded(file.left(dot) + "@2x" + file.mid(dot)), white);
    doubled.setDevicePixelRatio(2);
    return doubled;
}

// The decoded picture, or the one being decoded once it is done.
void Collect(QImage& picture, std::future<QImage>& decoding)
{
    if (picture.isNull() && decoding.valid()) picture = decoding.get();
}

} // namespace

OwnPicture::OwnPicture(const QString& file, PictureControl::White white) : file_(file), white_(white) {}

void OwnPicture::DecodeAhead(qreal ratio)
{
    if (ratio > 1) {
        if (doubled_.isNull() && !decodingDoubled_.valid())
            decodingDoubled_ = std::async(std::launch::async, EmbeddedDoubled, file_, white_);
    } else if (single_.isNull() && !decodingSingle_.valid()) {
        decodingSingle_ = std::async(std::launch::async, Embedded, file_);
    }
}

const QImage& OwnPicture::Single()
{
    Collect(single_, decodingSingle_);
    if (single_.isNull()) single_ = Embedded(file_);
    return single_;
}

bool OwnPicture::Is(const QImage& picture) { return PictureControl::SameBytes(picture, Single()); }

const QImage& OwnPicture::Doubled()
{
    Collect(doubled_, decodingDoubled_);
    if (doubled_.isNull()) doubled_ = EmbeddedDoubled(file_, white_);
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
