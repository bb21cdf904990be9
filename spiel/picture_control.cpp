#include "picture_control.h"

#include "color_key.h"

#include <QMouseEvent>
#include <QPainter>

PictureControl::PictureControl(const QString& name, QRect geometry, Fit fit, QWidget* parent)
    : QWidget(parent), fit_(fit)
{
    setObjectName(name);
    setGeometry(geometry);
}

void PictureControl::SetPicture(const QImage& picture)
{
    picture_ = WithWhiteTransparent(picture);
    update();
}

void PictureControl::paintEvent(QPaintEvent*)
{
    if (picture_.isNull()) return;
    QPainter painter(this);
    if (fit_ == Fit::Natural) {
        painter.drawImage(0, 0, picture_);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), picture_);
}

void PictureControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}
