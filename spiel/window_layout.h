#pragma once

#include "accessible_texts.h"
#include "board.h"
#include "window_texts.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QSize>

#include <array>
#include <optional>

// Where every control of the window stands, listed from the bottom of the
// stacking order to the top, in client pixels.
namespace WindowLayout {

inline constexpr const char* WindowName = "Form1";
inline constexpr QSize DesignedClient(1047, 462);
inline constexpr QSize ShownClient(772, 462);  // 780 outside less a 4-pixel frame each side

struct Arrow {
    const char* name;
    QRect geometry;
    const char* picture;
    Cell border;  // the border cell it points to; both make that cell's move
    int ring;     // its place in the keyboard's ring, clockwise from the top left
    const char* spokenName;  // catalog text; %1 is spokenLine
    int spokenLine;          // the row or column it rotates, counted from 1; 0 for a diagonal
};

inline constexpr std::array<Arrow, Board::BorderCells> Arrows{{
    {"ImageL1", {16, 136, 41, 41}, "arrow-left.bmp", {0, 1}, 15, AccessibleTexts::RowLeft, 2},
    {"ImageL2", {16, 200, 41, 41}, "arrow-left.bmp", {0, 2}, 14, AccessibleTexts::RowLeft, 3},
    {"ImageL3", {16, 264, 41, 41}, "arrow-left.bmp", {0, 3}, 13, AccessibleTexts::RowLeft, 4},
    {"ImageR1", {384, 136, 41, 41}, "arrow-right.bmp", {4, 1}, 5, AccessibleTexts::RowRight, 2},
    {"ImageR2", {384, 200, 41, 41}, "arrow-right.bmp", {4, 2}, 6, AccessibleTexts::RowRight, 3},
    {"ImageR3", {384, 264, 41, 41}, "arrow-right.bmp", {4, 3}, 7, AccessibleTexts::RowRight, 4},
    {"ImageO1", {144, 16, 33, 41}, "arrow-up.bmp", {1, 0}, 1, AccessibleTexts::ColumnUp, 2},
    {"ImageO2", {200, 16, 33, 41}, "arrow-up.bmp", {2, 0}, 2, AccessibleTexts::ColumnUp, 3},
    {"ImageO3", {264, 16, 33, 41}, "arrow-up.bmp", {3, 0}, 3, AccessibleTexts::ColumnUp, 4},
    {"ImageU1", {144, 384, 33, 41}, "arrow-down.bmp", {1, 4}, 11, AccessibleTexts::ColumnDown, 2},
    {"ImageU2", {208, 384, 33, 41}, "arrow-down.bmp", {2, 4}, 10, AccessibleTexts::ColumnDown, 3},
    {"ImageU3", {264, 382, 33, 41}, "arrow-down.bmp", {3, 4}, 9, AccessibleTexts::ColumnDown, 4},
    {"ImageLO", {16, 16, 41, 41}, "arrow-up-left.bmp", {0, 0}, 0, AccessibleTexts::DiagonalToTopLeft, 0},
    {"ImageRO", {384, 16, 41, 41}, "arrow-up-right.bmp", {4, 0}, 4, AccessibleTexts::AntiDiagonalToTopRight, 0},
    {"ImageLU", {16, 384, 41, 41}, "arrow-down-left.bmp", {0, 4}, 12, AccessibleTexts::AntiDiagonalToBottomLeft, 0},
    {"ImageRU", {384, 384, 41, 41}, "arrow-down-right.bmp", {4, 4}, 8, AccessibleTexts::DiagonalToBottomRight, 0},
}};

struct Label {
    const char* name;
    QPoint place;
    const char* text;
    QColor colour;
    int pixelSize;
    bool shown;
};

inline constexpr QColor Yellow(255, 255, 0), Red(255, 0, 0);

inline constexpr std::array<Label, 8> Labels{{
    {"Labelfuenf", {464, 224}, WindowTexts::CirclesOk, Yellow, 19, false},
    {"Labelvier", {464, 256}, WindowTexts::TrianglesOk, Yellow, 19, false},
    {"LabelGewonnen", {472, 16}, WindowTexts::Completed, Yellow, 19, false},
    {"Labelvie4", {464, 288}, WindowTexts::RectanglesOk, Yellow, 19, false},
    {"LabelTime", {464, 160}, WindowTexts::Remaining, Red, 32, true},
    {"Labelwsd", {466, 394}, WindowTexts::Directions, Red, 19, true},
    {"Labellevel", {496, 64}, WindowTexts::LevelHead, Yellow, 19, true},
    {"Label1", {465, 362}, WindowTexts::DirectionsHead, Yellow, 19, true},
}};

inline constexpr QRect Board(64, 64, 313, 313);

// The cell pictures' columns and rows; the widths differ as the designed
// board's tiles do.
inline constexpr std::array<int, Board::Size> CellX{64, 126, 190, 252, 314};
inline constexpr std::array<int, Board::Size> CellWidth{63, 65, 62, 64, 63};
inline constexpr std::array<int, Board::Size> CellY{64, 126, 188, 250, 314};
inline constexpr int CellHeight = 64;

// A cell picture is named by its row digit, then its column digit: Image01 is (1, 0).
inline QString CellName(Cell cell) { return QString("Image%1%2").arg(cell.row).arg(cell.column); }
// And back: the cell a control's name names, if any.
inline std::optional<Cell> CellNamed(const QString& name)
{
    if (name.size() != 7 || !name.startsWith(QLatin1String("Image"))) return std::nullopt;
    const int row = name[5].digitValue(), column = name[6].digitValue();
    if (row < 0 || row >= Board::Size || column < 0 || column >= Board::Size) return std::nullopt;
    return Cell{column, row};
}

inline constexpr QPoint Link(656, 438);
inline constexpr QColor LinkColour(39, 172, 216);
inline constexpr QRect StartButton(496, 104, 129, 33);
inline constexpr QPoint LevelChoice(568, 64);
inline constexpr int LevelChoiceWidth = 57;
inline constexpr int LevelItemHeight = 23;

} // namespace WindowLayout
