#include "placement.h"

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

std::vector<Placement> PlacementsOf(const std::vector<std::vector<Cell>>& runs)
{
    std::vector<Placement> placements;
    for (const std::vector<Cell>& run : runs) placements.push_back(PlacementOfCells(run));
    return placements;
}

PlacementMove::PlacementMove(const Move& move)
{
    const Move::Line& cells = move.Cells();
    first_ = CellBit(cells.front());
    last_ = CellBit(cells.back());
    step_ = CellBit(cells[1]) - first_;
    for (Cell cell : cells) line_ |= 1u << CellBit(cell);
}
