#include "lined_up.h"
#include "search/line_moves.h"
#include "search/outward_distances.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>

namespace {

// What the fewest moves to the nearest goal are: none for a goal; else one
// more than after the best move, so some move leads one nearer and none
// further than one nearer.
int Unsound(const HalfByteTable& distance, const std::vector<Placement>& goals)
{
    const int pieces = std::popcount(goals.front());
    int unsound = 0;
    Placement placement = (1u << pieces) - 1;
    for (int index = 0; index < PlacementCount(pieces); ++index, placement = NextWithAsMany(placement)) {
        const int here = distance.At(std::size_t(index));
        int nearestNext = HalfByteTable::Unknown;
        for (const LineMove& move : LineMoves())
            nearestNext = std::min(nearestNext, distance.At(std::size_t(PlacementIndex(move.turn(placement)))));
        const bool goal = std::find(goals.begin(), goals.end(), placement) != goals.end();
        unsound += goal ? here != 0 : here != nearestNext + 1;
    }
    return unsound;
}

TEST(OutwardDistances, EachPlacementIsOneMoveFartherThanItsNearestNext)
{
    for (Restriction restriction : {Restriction::None, Restriction::OnlyDiagonal, Restriction::OnlyHorizontal})
        for (PieceKind kind : {PieceKind::Triangle, PieceKind::Circle}) {
            const std::vector<Placement> runs = PlacementsOf(GoalRuns(kind, restriction));
            EXPECT_EQ(Unsound(OutwardDistances(runs), runs), 0)
                << "kind " << int(kind) << ", restriction " << int(restriction);
        }
    // Two kinds of four joined, as the search's largest tables are built.
    std::vector<Placement> joined;
    const std::vector<Placement> fours = PlacementsOf(GoalRuns(PieceKind::Triangle, Restriction::OnlyDiagonal));
    for (Placement one : fours)
        for (Placement other : fours)
            if (!(one & other)) joined.push_back(one | other);
    EXPECT_EQ(Unsound(OutwardDistances(joined), joined), 0);
}

} // namespace
