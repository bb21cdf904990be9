#pragma once

#include <QPainter>

// A red arrow pointing left, painted with an uneven brush across a box of
// ArrowBox by ArrowBox; other directions turn the painter.
void DrawArrowLeft(QPainter& painter);

constexpr int ArrowBox = 71;
