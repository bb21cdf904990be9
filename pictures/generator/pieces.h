#pragma once

#include <QPainter>

// The three pieces, each drawn in a 60 by 60 box with its shadow. They
// differ in outline and in brightness, not only in hue: the cube is dark,
// the ball middling, the pyramid light.
void DrawBall(QPainter& painter);
void DrawPyramid(QPainter& painter);
void DrawCube(QPainter& painter);

constexpr int PieceSize = 60;
