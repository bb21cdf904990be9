#include "picture_control.h"

#include "color_key.h"
#include "keyboard_focus.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cstring>

namespace {

// Byte for byte, which is much cheaper than QImage's pixel-wise comparison.
bool SameBytes(const QImage& a, const QImage& b)
{
    return a.format() == b.format() && a.size() == b.size() && a.bytesPerLine() == b.bytesPerLine() &&
           std::memcmp(a.constBits(), b.constBits(), static_cast<std::size_t>(a.sizeInBytes())) == 0;
}

} // namespace

PictureControl::PictureControl(const QString& name, QRect geometry, Fit fit, White white, QWidget* parent)
    : QWidget(parent), fit_(fit), white_(white)
{
    setObjectName(name);
    setGeometry(geometry);
    // An opaque picture covers its whole control, so nothing beneath it needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent, white == White::Opaque && fit == Fit::Stretched);
}

void PictureControl::SetPicture(const QImage& picture)
{
    // A redraw hands in the same pictures for most cells; they need no repaint.
    if (!source_.isNull() && SameBytes(picture, source_)) return;
    source_ = picture;
    picture_ = white_ == White::Transparent ? WithWhiteTransparent(picture)
                                            : picture.convertToFormat(QImage::Format_RGB32);
    shown_ = QImage();
    update();
}

void PictureControl::SetBackdrop(const QImage& backdrop)
{
    backdrop_ = backdrop.convertToFormat(QImage::Format_RGB32);
    setAttribute(Qt::WA_OpaquePaintEvent);
    shown_ = QImage();
    update();
}

void PictureControl::resizeEvent(QResizeEvent*)
{
    // A hidden control hears of its new size only when shown, perhaps after
    // it was already scaled to that size; scaling again would be wasted.
    if (fit_ == Fit::Stretched && shown_.size() != size()) shown_ = QImage();
}

QImage PictureControl::Composed() const
{
    if (fit_ == Fit::Stretched) return picture_.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (backdrop_.isNull()) return picture_;
    QImage composed = backdrop_.copy();
    QPainter(&composed).drawImage(0, 0, picture_);
    return composed;
}

const QImage& PictureControl::AsPainted()
{
    if (shown_.isNull()) shown_ = Composed();
    return shown_;
}

void PictureControl::paintEvent(QPaintEvent* event)
{
    if (picture_.isNull() && backdrop_.isNull()) return;
    AsPainted();
    // Only the dirty part: the scenery is large and is mostly not dirty.
    const QRect dirty = event->rect();
    QPainter painter(this);
    painter.drawImage(dirty, shown_, dirty);
    if (hasFocus()) PaintFocusMark(painter, rect());
}

void PictureControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

void PictureControl::keyPressEvent(QKeyEvent* event)
{
    if (!IsPressKey(*event)) return QWidget::keyPressEvent(event);
    if (IsPress(*event)) emit clicked();
}
