#include "line_moves.h"

#include <algorithm>
#include <cassert>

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

FollowTable AllFollows()
{
    const std::vector<LineMove>& moves = LineMoves();
    assert(moves.size() == MoveCount);
    FollowTable follows{};
    for (int next = 0; next < MoveCount; ++next) follows[0][next] = true;
    for (int last = 0; last < MoveCount; ++last)
        for (int next = 0; next < MoveCount; ++next) {
            const bool commute = (moves[last].turn.Line() & moves[next].turn.Line()) == 0;
            follows[last + 1][next] = moves[last].opposite != next && (!commute || last < next);
        }
    return follows;
}

} // namespace

const std::vector<LineMove>& LineMoves()
{
    static const std::vector<LineMove> moves = AllLineMoves();
    return moves;
}

const FollowTable& Follows()
{
    static const FollowTable follows = AllFollows();
    return follows;
}
