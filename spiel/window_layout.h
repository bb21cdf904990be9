#pragma once

#include "accessible_texts.h"
#include "board.h"
#include "window_geometry.h"
#include "window_texts.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QSize>

#include <array>
#include <cstddef>
#include <optional>

// The window's geometry in Qt's types, with what it shows and says on top:
// every control listed from the bottom of the stacking order to the top,
// in client pixels.
namespace WindowLayout {

using WindowGeometry::As;

inline constexpr const char* WindowName = "Form1";
inline constexpr QSize DesignedClient = As<QSize>(WindowGeometry::DesignedClient);
inline constexpr QSize ShownClient = As<QSize>(WindowGeometry::ShownClient);

struct Arrow {
    const char* name;
    QRect geometry;
    const char* picture;
    Cell border;  // the border cell it points to; both make that cell's move
    int ring;     // its place in the keyboard's ring, clockwise from the top left
    const char* spokenName;  // catalog text; %1 is spokenLine
    const char* hintName;    // the same as the hint words it when it lands there
    int spokenLine;          // the row or column it rotates, counted from 1; 0 for a diagonal
};

// What is said of an arrow follows from the line its border cell rotates.
constexpr Arrow Spoken(const WindowGeometry::Arrow& arrow)
{
    namespace Texts = AccessibleTexts;
    constexpr int last = Board::Size - 1;
    const Cell border{arrow.column, arrow.row};
    const auto saying = [&](const char* spokenName, const char* hintName, int spokenLine) {
        return Arrow{arrow.name, As<QRect>(arrow.place), arrow.picture, border, arrow.ring,
                     spokenName, hintName, spokenLine};
    };
    if (border == Cell{0, 0}) return saying(Texts::DiagonalToTopLeft, Texts::HintDiagonalToTopLeft, 0);
    if (border == Cell{last, last}) return saying(Texts::DiagonalToBottomRight, Texts::HintDiagonalToBottomRight, 0);
    if (border == Cell{last, 0}) return saying(Texts::AntiDiagonalToTopRight, Texts::HintAntiDiagonalToTopRight, 0);
    if (border == Cell{0, last}) return saying(Texts::AntiDiagonalToBottomLeft, Texts::HintAntiDiagonalToBottomLeft, 0);
    if (border.column == 0) return saying(Texts::RowLeft, Texts::HintRowLeft, border.row + 1);
    if (border.column == last) return saying(Texts::RowRight, Texts::HintRowRight, border.row + 1);
    if (border.row == 0) return saying(Texts::ColumnUp, Texts::HintColumnUp, border.column + 1);
    return saying(Texts::ColumnDown, Texts::HintColumnDown, border.column + 1);
}

static_assert(WindowGeometry::Arrows.size() == Board::BorderCells);
inline constexpr std::array<Arrow, Board::BorderCells> Arrows = [] {
    std::array<Arrow, Board::BorderCells> arrows{};
    for (std::size_t i = 0; i < arrows.size(); ++i) arrows[i] = Spoken(WindowGeometry::Arrows[i]);
    return arrows;
}();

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

inline constexpr QRect Board = As<QRect>(WindowGeometry::Board);
using WindowGeometry::CellHeight;
using WindowGeometry::CellWidth;
using WindowGeometry::CellX;
using WindowGeometry::CellY;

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

inline constexpr QPoint Link = As<QPoint>(WindowGeometry::Link);
inline constexpr QColor LinkColour(39, 172, 216);
inline constexpr QRect StartButton = As<QRect>(WindowGeometry::StartButton);
inline constexpr QPoint LevelChoice = As<QPoint>(WindowGeometry::LevelChoice);
using WindowGeometry::LevelChoiceWidth;
using WindowGeometry::LevelItemHeight;

} // namespace WindowLayout
