#pragma once

#include <QImage>

// Four board tiles carrying the cube, the ball and the pyramid.
QImage Icon(int size);
