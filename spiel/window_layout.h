#pragma once

#include "accessible_texts.h"
#include "board.h"
#include "keyboard_ring.h"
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
    AccessibleTexts::ArrowWords words;  // what a screen reader says of it, and of a hint that lands there
};

// What is said of an arrow follows from the line its border cell rotates.
constexpr Arrow Spoken(std::size_t index)
{
    const WindowGeometry::Arrow& arrow = WindowGeometry::Arrows[index];
    return Arrow{arrow.name, As<QRect>(arrow.place), arrow.picture, {arrow.column, arrow.row},
                 KeyboardRing::PlaceOf[index], AccessibleTexts::WordsFor(arrow.column, arrow.row, Board::Size)};
}

static_assert(WindowGeometry::Arrows.size() == Board::BorderCells);
inline constexpr std::array<Arrow, Board::BorderCells> Arrows = [] {
    std::array<Arrow, Board::BorderCells> arrows{};
    for (std::size_t i = 0; i < arrows.size(); ++i) arrows[i] = Spoken(i);
    return arrows;
}();

// The arrow that points to a border cell.
inline const Arrow& ArrowAt(Cell border) { return Arrows[*WindowGeometry::ArrowAt(border.column, border.row)]; }

struct Label {
    const char* name;
    QPoint place;
    const char* text;
    QColor colour;
    int pixelSize;
    bool shown;
};

constexpr QColor AsColour(WindowGeometry::Colour colour) { return QColor(colour.red, colour.green, colour.blue); }
inline constexpr QColor Yellow = AsColour(WindowGeometry::Yellow);

inline constexpr std::array<Label, WindowGeometry::Labels.size()> Labels = [] {
    std::array<Label, WindowGeometry::Labels.size()> labels{};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const WindowGeometry::Label& label = WindowGeometry::Labels[i];
        labels[i] = {label.name, As<QPoint>(label.place), WindowTexts::LabelText(label.name), AsColour(label.colour),
                     label.pixelSize, label.shown};
    }
    return labels;
}();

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
