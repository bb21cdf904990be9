#include "placement.h"

#include <bit>

namespace {

constexpr int MostPieces = 5;

constexpr auto Binomials()
{
    std::array<std::array<int, MostPieces + 1>, CellCount + 1> binomial{};
    for (int n = 0; n <= CellCount; ++n) {
        binomial[n][0] = 1;
        for (int k = 1; k <= MostPieces && k <= n; ++k) binomial[n][k] = binomial[n - 1][k - 1] + binomial[n - 1][k];
    }
    return binomial;
}

constexpr auto Binomial = Binomials();

} // namespace

// One binomial per piece, by its cell and how many pieces lie below it.
int PlacementIndex(Placement placement)
{
    int index = 0;
    for (int piece = 1; placement; placement &= placement - 1, ++piece)
        index += Binomial[std::countr_zero(placement)][piece];
    return index;
}

Placement PlacementOf(const Board& board, PieceKind kind)
{
    Placement placement = 0;
    for (int column = 0; column < Board::Size; ++column)
        for (int row = 0; row < Board::Size; ++row)
            if (board.At({column, row}) == kind) placement |= 1u << CellBit({column, row});
    return placement;
}

Placement PlacementOfCells(const std::vector<Cell>& cells)
{
    Placement placement = 0;
    for (Cell cell : cells) placement |= 1u << CellBit(cell);
    return placement;
}

int PlacementCount(int pieces) { return Binomial[CellCount][pieces]; }

PlacementMove::PlacementMove(const Move& move)
{
    const Move::Line& cells = move.Cells();
    first_ = CellBit(cells.front());
    last_ = CellBit(cells.back());
    step_ = CellBit(cells[1]) - first_;
    for (Cell cell : cells) line_ |= 1u << CellBit(cell);
}
