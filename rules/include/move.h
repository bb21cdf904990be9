#pragma once

#include "board.h"

#include <array>
#include <optional>

// A move rotates one line of five cells by one step: every code moves one
// place toward the line's first cell and the first one comes back at the end.
class Move {
public:
    using Line = std::array<Cell, Board::Size>;

    // column and row are 1 to 3: the outer lines have no move of their own.
    static Move ShiftColumnUp(int column);
    static Move ShiftColumnDown(int column);
    static Move ShiftRowLeft(int row);
    static Move ShiftRowRight(int row);
    static Move ShiftDiagonalToTopLeft();
    static Move ShiftDiagonalToBottomRight();
    static Move ShiftAntiDiagonalToTopRight();
    static Move ShiftAntiDiagonalToBottomLeft();

    const Line& Cells() const { return line_; }
    // The border cell whose click makes this move: its line's first, which
    // the pieces are pushed toward.
    Cell BorderCell() const { return line_.front(); }
    void ApplyTo(Board& board) const;
    // The same line rotated the other way: it undoes this move.
    Move Opposite() const;

    bool operator==(const Move&) const = default;

private:
    // from is the first cell of the line, step leads to the next one.
    Move(Cell from, Cell step);

    Line line_;
};

// The move that pushes the pieces of a border cell's line toward that cell;
// nothing for the nine inner cells.
const std::optional<Move>& BorderMove(Cell cell);
