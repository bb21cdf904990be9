#include "picture_control.h"

#include "color_key.h"
#include "keyboard_focus.h"
#include "own_picture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace {

// A rectangle of the control in the pixels of a picture at ratio.
QRectF InPixels(const QRect& logical, qreal ratio)
{
    return {QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio};
}

// Qt hands a blit of about 96 lines or more to its thread pool, which on two
// cores costs more than it saves; above 1× a cell is that tall, so
// pictures at a ratio above 1 are drawn in bands of 64 device lines.
void DrawInBands(QPainter& painter, const QRectF& target, const QImage& image, const QRectF& source)
{
    const qreal ratio = image.devicePixelRatio();
    if (ratio <= 1) {
        painter.drawImage(target, image, source);
        return;
    }
    constexpr qreal band = 64;
    for (qreal top = 0; top < source.height(); top += band) {
        const qreal lines = std::min(band, source.height() - top);
        painter.drawImage(QRectF(target.x(), target.y() + top / ratio, target.width(), lines / ratio), image,
                          QRectF(source.x(), source.y() + top, source.width(), lines));
    }
}

} // namespace

PictureControl::PictureControl(const QString& name, QRect geometry, Fit fit, WhiteKey white, QWidget* parent)
    : QWidget(parent), fit_(fit), white_(white)
{
    setObjectName(name);
    setGeometry(geometry);
    // An opaque picture covers its whole control, so nothing beneath it needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent, white == WhiteKey::Opaque && fit == Fit::Stretched);
}

void PictureControl::SetPicture(const QImage& picture, OwnPicture* own)
{
    // A redraw hands in the same pictures for most cells; they need no repaint.
    if (own == own_ && !source_.isNull() && SameBytes(picture, source_)) return;
    source_ = picture;
    own_ = own;
    picture_ = Prepared(picture, white_);
    shown_ = QImage();
    update();
}

// Pictures are made ready here, before the window first shows, for the
// screen's ratio now; a window moved to a screen of another ratio makes
// them anew when it paints there. Above 1× the scenery, by far the largest,
// is decoded on another thread while the window is built; a sprite decodes
// in about the time a thread takes to start, and at 1× the scenery too
// little to pay for the thread's memory.
void PictureControl::SetPicture(OwnPicture& own)
{
    source_ = QImage();
    own_ = &own;
    picture_ = QImage();
    const qreal ratio = devicePixelRatio();
    if (white_ == WhiteKey::Opaque && ratio > 1)
        own.DecodeDoubledAhead();
    else
        PictureAt(ratio);
    shown_ = QImage();
    update();
}

void PictureControl::SetBackdrop(std::vector<PictureControl*> scenery)
{
    scenery_ = std::move(scenery);
    backdrop_ = Backdrop(devicePixelRatio());
    setAttribute(Qt::WA_OpaquePaintEvent);
    shown_ = QImage();
    update();
}

void PictureControl::resizeEvent(QResizeEvent*)
{
    // A hidden control hears of its new size only when shown, perhaps after
    // it was already scaled to that size; scaling again would be wasted.
    if (fit_ == Fit::Stretched && shown_.size() != PixelSize(shown_.devicePixelRatio())) shown_ = QImage();
}

QSize PictureControl::PixelSize(qreal ratio) const
{
    return {int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio))};
}

const QImage& PictureControl::PictureAt(qreal ratio)
{
    // A picture from elsewhere, such as a replaced piece file, has no finer
    // drawing and is scaled.
    if (own_ && ratio > 1 && (source_.isNull() || own_->Is(source_)))
        return fit_ == Fit::Stretched ? own_->Doubled() : own_->AtRatio(ratio);
    if (picture_.isNull() && own_) picture_ = Prepared(own_->Single(), white_);
    return picture_;
}

// The cells stand on the board, which stands on the background.
QImage PictureControl::Backdrop(qreal ratio) const
{
    QImage beneath(PixelSize(ratio), QImage::Format_RGB32);
    beneath.setDevicePixelRatio(ratio);
    QPainter painter(&beneath);
    for (PictureControl* scenery : scenery_) {
        const QRect shared = geometry() & scenery->geometry();
        const QImage& painted = scenery->AsPainted();
        DrawInBands(painter, QRectF(shared.translated(-pos())), painted,
                    InPixels(shared.translated(-scenery->pos()), painted.devicePixelRatio()));
    }
    return beneath;
}

QImage PictureControl::Composed(qreal ratio)
{
    const QImage& picture = PictureAt(ratio);
    if (fit_ == Fit::Stretched) {
        QImage scaled = picture.scaled(PixelSize(ratio), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(ratio);
        return scaled;
    }
    if (scenery_.empty()) return picture;
    if (backdrop_.isNull() || backdrop_.devicePixelRatio() != ratio) backdrop_ = Backdrop(ratio);
    QImage composed = backdrop_.copy();
    composed.setDevicePixelRatio(ratio);
    QPainter painter(&composed);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    DrawInBands(painter, QRectF(QPointF(0, 0), picture.deviceIndependentSize()), picture, picture.rect());
    return composed;
}

const QImage& PictureControl::AsPainted()
{
    const qreal ratio = devicePixelRatio();
    if (shown_.isNull() || shown_.devicePixelRatio() != ratio) shown_ = Composed(ratio);
    return shown_;
}

void PictureControl::paintEvent(QPaintEvent* event)
{
    if (picture_.isNull() && !own_ && scenery_.empty()) return;
    const QImage& shown = AsPainted();
    // Only the dirty part: the scenery is large and is mostly not dirty.
    const QRect dirty = event->rect();
    QPainter painter(this);
    DrawInBands(painter, QRectF(dirty), shown, InPixels(dirty, shown.devicePixelRatio()));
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
