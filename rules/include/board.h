#pragma once

#include "piece_kind.h"

#include <array>

struct Cell {
    int column;
    int row;
    bool operator==(const Cell&) const = default;
};

// The cell steps times step away from from, along a straight line.
constexpr Cell Along(Cell from, Cell step, int steps)
{
    return {from.column + steps * step.column, from.row + steps * step.row};
}

// 5 by 5 cells, addressed (column, row) from the top left.
class Board {
public:
    static constexpr int Size = 5;
    // The cells around the edge, each with a move and an arrow of its own.
    static constexpr int BorderCells = 4 * (Size - 1);

    PieceKind At(Cell cell) const { return cells_[Index(cell)]; }
    void Put(Cell cell, PieceKind kind) { cells_[Index(cell)] = kind; }
    std::string_view Code(Cell cell) const { return CellCode(At(cell)); }
    void Clear() { cells_.fill(PieceKind::Empty); }

    bool operator==(const Board&) const = default;

private:
    static int Index(Cell cell) { return cell.column * Size + cell.row; }

    std::array<PieceKind, Size * Size> cells_{};
};
