#pragma once

#include <QRect>

class QKeyEvent;
class QPainter;

// What our own controls that take the keyboard focus share.

// The focus mark: a yellow ring edged in navy, so that it shows on the light
// and on the dark blue of the background alike.
void PaintFocusMark(QPainter& painter, QRect control);

// Return, Enter and Space press a focused control as a click does; a key
// held down is one press, as a mouse button is.
bool IsPress(const QKeyEvent& event);
bool IsPressKey(const QKeyEvent& event);
