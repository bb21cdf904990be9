#pragma once

#include "board.h"
#include "move.h"

#include <array>
#include <cstdint>
#include <vector>

// The cells one kind occupies, one bit per cell, numbered column * 5 + row
// as the board numbers them. A search turns these, not whole boards.
using Placement = std::uint32_t;

constexpr int CellCount = Board::Size * Board::Size;

constexpr int CellBit(Cell cell) { return cell.column * Board::Size + cell.row; }

Placement PlacementOf(const Board& board, PieceKind kind);
Placement PlacementOfCells(const std::vector<Cell>& cells);

// Where a placement stands among all placements of as many pieces: the
// combinatorial number system, so that a table of C(25, k) entries holds
// one per placement.
int PlacementIndex(Placement placement);
int PlacementCount(int pieces);

// A move acting on placements.
class PlacementMove {
public:
    explicit PlacementMove(const Move& move);

    // The line's cells lie evenly spaced among the bits, so the line shifts
    // as a whole by one spacing, and its first cell's bit comes back at its end.
    Placement operator()(Placement placement) const
    {
        const Placement inLine = placement & line_;
        const Placement shifted = step_ > 0 ? inLine >> step_ : inLine << -step_;
        return (placement & ~line_) | (shifted & line_) | ((placement >> first_ & 1u) << last_);
    }
    Placement Line() const { return line_; }

private:
    int first_ = 0, last_ = 0, step_ = 0;
    Placement line_ = 0;
};
