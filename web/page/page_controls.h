#pragma once

#include "piece_kind.h"
#include "window_geometry.h"

#include <array>
#include <initializer_list>
#include <string>

// What the page's markup, made at build time, and its module at run time
// both say of the window's controls.
namespace PageControls {

namespace Geometry = WindowGeometry;

// What a screen reader says of an arrow and how a hint words it, by the
// line its border cell rotates; %1 is spokenLine, counted from 1.
struct ArrowWords {
    const char* spokenName;
    const char* hintName;
    int spokenLine;  // 0 for a diagonal
};
ArrowWords WordsFor(int column, int row);

struct Label {
    const char* name;
    Geometry::Point place;
    const char* text;
    const char* colour;
    int pixelSize;
    bool shown;
};
extern const std::array<Label, 8> Labels;

// The picture file's name without its ending.
const char* PictureOf(PieceKind kind);
std::string PictureName(const char* file);

// A catalog text, translated, with its %1, %2, ... filled in, as the desktop's arg() does.
std::string Filled(const char* text, std::initializer_list<std::string> values);

// What a screen reader says of a cell and its piece.
std::string CellName(int column, int row, PieceKind kind);

} // namespace PageControls
