#include "keyboard_focus.h"

#include <QKeyEvent>
#include <QPainter>

void PaintFocusMark(QPainter& painter, QRect control)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const QRectF ring = QRectF(control).adjusted(2, 2, -2, -2);
    painter.setPen(QPen(QColor(0, 0, 128), 4));
    painter.drawRoundedRect(ring, 6, 6);
    painter.setPen(QPen(QColor(255, 255, 0), 2));
    painter.drawRoundedRect(ring, 6, 6);
    painter.restore();
}

bool IsPressKey(const QKeyEvent& event)
{
    const int key = event.key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

bool IsPress(const QKeyEvent& event) { return IsPressKey(event) && !event.isAutoRepeat(); }
