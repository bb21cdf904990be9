#include "clickable_label.h"

#include "keyboard_focus.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

void ClickableLabel::keyPressEvent(QKeyEvent* event)
{
    if (!IsPressKey(*event)) return QLabel::keyPressEvent(event);
    if (IsPress(*event)) emit clicked();
}

void ClickableLabel::paintEvent(QPaintEvent* event)
{
    // Beneath the text: the label is only as large as its text, which stays legible.
    if (hasFocus()) {
        QPainter painter(this);
        PaintFocusMark(painter, rect());
    }
    QLabel::paintEvent(event);
}
