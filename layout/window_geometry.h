#pragma once

#include <array>
#include <optional>

// Where the window's pieces stand, in client pixels: the one account of its
// geometry that the window, the pictures drawn for it and their tests read.
// Plain C++ that needs nothing, not even Qt, so any front end can read it.
namespace WindowGeometry {

struct Point {
    int x;
    int y;
};

struct Size {
    int width;
    int height;
};

struct Rect {
    int x;
    int y;
    int width;
    int height;
};

// The same as a toolkit's own type, such as As<QRect>(Board).
template <class To> constexpr To As(Point point) { return To(point.x, point.y); }
template <class To> constexpr To As(Size size) { return To(size.width, size.height); }
template <class To> constexpr To As(Rect rect) { return To(rect.x, rect.y, rect.width, rect.height); }

inline constexpr Size DesignedClient{1047, 462};
inline constexpr Size ShownClient{772, 462};  // 780 outside less a 4-pixel frame each side

inline constexpr int BoardSide = 5;  // cells across and down
inline constexpr Rect Board{64, 64, 313, 313};

// The cell pictures' columns and rows; the widths differ as the designed
// board's tiles do.
inline constexpr std::array<int, BoardSide> CellX{64, 126, 190, 252, 314};
inline constexpr std::array<int, BoardSide> CellWidth{63, 65, 62, 64, 63};
inline constexpr std::array<int, BoardSide> CellY{64, 126, 188, 250, 314};
inline constexpr int CellHeight = 64;

struct Arrow {
    const char* name;
    Rect place;
    const char* picture;
    int column;  // the border cell it points to; both make that cell's move
    int row;
};

inline constexpr std::array<Arrow, 4 * (BoardSide - 1)> Arrows{{
    {"ImageL1", {16, 136, 41, 41}, "arrow-left.bmp", 0, 1},
    {"ImageL2", {16, 200, 41, 41}, "arrow-left.bmp", 0, 2},
    {"ImageL3", {16, 264, 41, 41}, "arrow-left.bmp", 0, 3},
    {"ImageR1", {384, 136, 41, 41}, "arrow-right.bmp", 4, 1},
    {"ImageR2", {384, 200, 41, 41}, "arrow-right.bmp", 4, 2},
    {"ImageR3", {384, 264, 41, 41}, "arrow-right.bmp", 4, 3},
    {"ImageO1", {144, 16, 33, 41}, "arrow-up.bmp", 1, 0},
    {"ImageO2", {200, 16, 33, 41}, "arrow-up.bmp", 2, 0},
    {"ImageO3", {264, 16, 33, 41}, "arrow-up.bmp", 3, 0},
    {"ImageU1", {144, 384, 33, 41}, "arrow-down.bmp", 1, 4},
    {"ImageU2", {208, 384, 33, 41}, "arrow-down.bmp", 2, 4},
    {"ImageU3", {264, 382, 33, 41}, "arrow-down.bmp", 3, 4},
    {"ImageLO", {16, 16, 41, 41}, "arrow-up-left.bmp", 0, 0},
    {"ImageRO", {384, 16, 41, 41}, "arrow-up-right.bmp", 4, 0},
    {"ImageLU", {16, 384, 41, 41}, "arrow-down-left.bmp", 0, 4},
    {"ImageRU", {384, 384, 41, 41}, "arrow-down-right.bmp", 4, 4},
}};

// The arrow, by its index in Arrows, that points to a cell; none for the inner cells.
constexpr std::optional<int> ArrowAt(int column, int row)
{
    for (int arrow = 0; arrow < int(Arrows.size()); ++arrow)
        if (Arrows[arrow].column == column && Arrows[arrow].row == row) return arrow;
    return std::nullopt;
}

struct Colour {
    int red;
    int green;
    int blue;
};

inline constexpr Colour Yellow{255, 255, 0}, Red{255, 0, 0};

// The labels, in the stacking order; their words are in texts/, by name.
struct Label {
    const char* name;
    Point place;
    Colour colour;
    int pixelSize;
    bool shown;
};

inline constexpr std::array<Label, 8> Labels{{
    {"Labelfuenf", {464, 224}, Yellow, 19, false},
    {"Labelvier", {464, 256}, Yellow, 19, false},
    {"LabelGewonnen", {472, 16}, Yellow, 19, false},
    {"Labelvie4", {464, 288}, Yellow, 19, false},
    {"LabelTime", {464, 160}, Red, 32, true},
    {"Labelwsd", {466, 394}, Red, 19, true},
    {"Labellevel", {496, 64}, Yellow, 19, true},
    {"Label1", {465, 362}, Yellow, 19, true},
}};

inline constexpr Point Link{656, 438};
inline constexpr Rect StartButton{496, 104, 129, 33};
inline constexpr Point LevelChoice{568, 64};
inline constexpr int LevelChoiceWidth = 57;
inline constexpr int LevelItemHeight = 23;

} // namespace WindowGeometry
