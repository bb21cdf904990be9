/*
 * Finds the move for a border cell and shifts that cell's whole line by one place, the piece at
 * the front end coming back in at the far end. A move is held only as its line of cells, listed
 * from the end the pieces travel toward, and both ApplyTo and Opposite rely on that order.
 * BorderMove looks moves up in a table built on its first call.
 */
#include "move.h"

#include <array>
#include <cassert>

namespace {

constexpr int Last = Board::Size - 1;

[[maybe_unused]] bool IsInnerLine(int index) { return index >= 1 && index <= Last - 1; }

std::optional<Move> FindBorderMove(int column, int row)
{
    const bool top = row == 0, bottom = row == Last;
    const bool left = column == 0, right = column == Last;

    // Corners are tested first, since each also lies on an outer row and column, which the shifts
    // below refuse by assertion.
    if (top && left) return Move::ShiftDiagonalToTopLeft();
    if (top && right) return Move::ShiftAntiDiagonalToTopRight();
    if (bottom && left) return Move::ShiftAntiDiagonalToBottomLeft();
    if (bottom && right) return Move::ShiftDiagonalToBottomRight();
    if (top) return Move::ShiftColumnUp(column);
    if (bottom) return Move::ShiftColumnDown(column);
    if (left) return Move::ShiftRowLeft(row);
    if (right) return Move::ShiftRowRight(row);
    return std::nullopt;
}

} // namespace

Move::Move(Cell from, Cell step)
{
    for (int i = 0; i < Board::Size; ++i) line_[i] = Along(from, step, i);
}

Move Move::ShiftColumnUp(int column)
{
    assert(IsInnerLine(column));
    return Move({column, 0}, {0, 1});
}

Move Move::ShiftColumnDown(int column)
{
    assert(IsInnerLine(column));
    return Move({column, Last}, {0, -1});
}

Move Move::ShiftRowLeft(int row)
{
    assert(IsInnerLine(row));
    return Move({0, row}, {1, 0});
}

Move Move::ShiftRowRight(int row)
{
    assert(IsInnerLine(row));
    return Move({Last, row}, {-1, 0});
}

Move Move::ShiftDiagonalToTopLeft() { return Move({0, 0}, {1, 1}); }
Move Move::ShiftDiagonalToBottomRight() { return Move({Last, Last}, {-1, -1}); }
Move Move::ShiftAntiDiagonalToTopRight() { return Move({Last, 0}, {-1, 1}); }
Move Move::ShiftAntiDiagonalToBottomLeft() { return Move({0, Last}, {1, -1}); }

Move Move::Opposite() const
{
    // The step is not stored, so it is taken from the last two cells. A column shifted up ends in
    // rows 3 and 4, which gives the step (0, -1) from row 4: the shift down.
    return Move(line_[Last], {line_[Last - 1].column - line_[Last].column, line_[Last - 1].row - line_[Last].row});
}

void Move::ApplyTo(Board& board) const
{
    // Saved because the first step of the loop overwrites it; after that, each cell is read before
    // it is written.
    const PieceKind first = board.At(line_[0]);
    for (int i = 0; i < Last; ++i)
        board.Put(line_[i], board.At(line_[i + 1]));
    board.Put(line_[Last], first);
}

const std::optional<Move>& BorderMove(Cell cell)
{
    // Found once for every cell, so that a click costs the move alone.
    static const std::optional<Move> none;
    static const auto moves = [] {
        std::array<std::optional<Move>, Board::Size * Board::Size> found;
        for (int column = 0; column <= Last; ++column)
            for (int row = 0; row <= Last; ++row) found[column * Board::Size + row] = FindBorderMove(column, row);
        return found;
    }();
    const auto [column, row] = cell;
    // Checked before indexing, as a cell off the board could land on another's entry: column 0,
    // row 5 would read index 5, which is column 1, row 0.
    if (column < 0 || column > Last || row < 0 || row > Last) return none;
    return moves[column * Board::Size + row];
}
