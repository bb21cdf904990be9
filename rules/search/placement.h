#pragma once

#include "board.h"
#include "move.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

// The cells one kind occupies, one bit per cell, numbered column * 5 + row
// as the board numbers them. A search turns these, not whole boards.
using Placement = std::uint32_t;

constexpr int CellCount = Board::Size * Board::Size;

constexpr int CellBit(Cell cell) { return cell.column * Board::Size + cell.row; }

Placement PlacementOf(const Board& board, PieceKind kind);
Placement PlacementOfCells(const std::vector<Cell>& cells);
std::vector<Placement> PlacementsOf(const std::vector<std::vector<Cell>>& runs);

namespace placement_index {

// Two kinds joined: four and five pieces.
constexpr int MostPieces = 9;

constexpr auto Binomials()
{
    std::array<std::array<int, MostPieces + 1>, CellCount + 1> binomial{};
    for (int n = 0; n <= CellCount; ++n) {
        binomial[n][0] = 1;
        for (int k = 1; k <= MostPieces && k <= n; ++k) binomial[n][k] = binomial[n - 1][k - 1] + binomial[n - 1][k];
    }
    return binomial;
}

inline constexpr auto Binomial = Binomials();

} // namespace placement_index

// Where a placement stands among all placements of as many pieces: the
// combinatorial number system, so that a table of C(25, k) entries holds
// one per placement. One binomial per piece, by its cell and how many
// pieces lie below it; inline, as a search asks it several times a position.
inline int PlacementIndex(Placement placement)
{
    int index = 0;
    for (int piece = 1; placement; placement &= placement - 1, ++piece)
        index += placement_index::Binomial[std::countr_zero(placement)][piece];
    return index;
}

inline int PlacementCount(int pieces) { return placement_index::Binomial[CellCount][pieces]; }

// The next larger placement with as many pieces, which is the one of the
// next index; the first is the lowest cells' (1 << pieces) - 1.
inline Placement NextWithAsMany(Placement placement)
{
    const Placement lowest = placement & -placement, carried = placement + lowest;
    return carried | (((placement ^ carried) >> 2) / lowest);
}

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
