#include "line_moves.h"

#include <algorithm>

namespace {

std::vector<LineMove> AllLineMoves()
{
    std::vector<LineMove> moves;
    for (int column = 0; column < Board::Size; ++column)
        for (int row = 0; row < Board::Size; ++row)
            if (const auto move = BorderMove({column, row})) moves.push_back({*move, PlacementMove(*move), -1});
    for (LineMove& move : moves)
        for (std::size_t other = 0; other < moves.size(); ++other) {
            Move::Line reversed = moves[other].move.Cells();
            std::reverse(reversed.begin(), reversed.end());
            if (reversed == move.move.Cells()) move.opposite = int(other);
        }
    return moves;
}

} // namespace

const std::vector<LineMove>& LineMoves()
{
    static const std::vector<LineMove> moves = AllLineMoves();
    return moves;
}

bool MayFollow(int previous, int next)
{
    if (previous < 0) return true;
    const LineMove& before = LineMoves()[previous];
    if (before.opposite == next) return false;
    const bool commute = (before.turn.Line() & LineMoves()[next].turn.Line()) == 0;
    return !commute || previous < next;
}
