#pragma once

#include <QColor>
#include <QImage>

// The window's background: a soft cloudy sky, light at the left and dark
// blue at the right edge; its designed size at scale 1, and scale times
// the size the window shows it at above.
QImage Background(int scale);

// The board: 5 by 5 tiles in two shades of blue, like a chessboard; sized
// as the background is.
QImage BoardTiles(int scale);

// The two tile shades, for whatever is drawn on the board.
constexpr QRgb LightTile = 0xFF4F88C8;
constexpr QRgb DarkTile = 0xFF2A5C9C;
