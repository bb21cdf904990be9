#pragma once

#include "piece_kind.h"
#include "window_geometry.h"

#include <string>

// What the page's markup, made at build time, and its module at run time
// both say of the window's controls.
namespace PageControls {

namespace Geometry = WindowGeometry;

// A colour as a style sheet writes it.
std::string Css(Geometry::Colour colour);

// The picture file's name without its ending.
const char* PictureOf(PieceKind kind);
std::string PictureName(const char* file);

// What a screen reader says of a cell and its piece.
std::string CellName(int column, int row, PieceKind kind);

} // namespace PageControls
