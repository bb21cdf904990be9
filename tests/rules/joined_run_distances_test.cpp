#include "fewest_moves.h"
#include "lined_up.h"
#include "search/joined_run_distances.h"
#include "search/nearest_run_distances.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::vector<Placement> RunsOf(PieceKind kind, Restriction restriction)
{
    std::vector<Placement> runs;
    for (const std::vector<Cell>& run : GoalRuns(kind, restriction)) runs.push_back(PlacementOfCells(run));
    return runs;
}

// A bound of two kinds together is a bound of the whole position: never
// above the fewest moves an exact search found for a deal. And it must tell
// more than each kind alone, or it would be worth nothing to the search.
TEST(JoinedRunDistances, NeverAboveADealsFewestMovesAndOftenAboveEitherKindAlone)
{
    // One level of each kind of goal the search builds tables for: any
    // direction, rows (columns are rows on the turned board), diagonals.
    for (int level : {9, 11, 12}) {
        const Restriction restriction = SettingsOf(level).restriction;
        const std::vector<Placement> fours = RunsOf(PieceKind::Triangle, restriction);
        const std::vector<Placement> fives = RunsOf(PieceKind::Circle, restriction);
        // Triangles and rectangles have the same runs.
        const JoinedRunDistances twoFours(fours, fours, fives), fourAndFive(fours, fives, fours);
        const NearestRunDistances nearestFour(GoalRuns(PieceKind::Triangle, restriction));
        const NearestRunDistances nearestFive(GoalRuns(PieceKind::Circle, restriction));
        const std::vector<FewestDeal> deals = FewestDeals(level);
        ASSERT_FALSE(deals.empty());
        int above = 0, beyondEither = 0;
        for (const FewestDeal& deal : deals) {
            const Placement triangles = PlacementOf(deal.board, PieceKind::Triangle);
            const Placement rectangles = PlacementOf(deal.board, PieceKind::Rectangle);
            const Placement circles = PlacementOf(deal.board, PieceKind::Circle);
            const int alone = std::max({nearestFour.OfIndex(PlacementIndex(triangles)),
                                        nearestFour.OfIndex(PlacementIndex(rectangles)),
                                        nearestFive.OfIndex(PlacementIndex(circles))});
            const int together = std::max({twoFours.Of(triangles | rectangles), fourAndFive.Of(triangles | circles),
                                           fourAndFive.Of(rectangles | circles)});
            above += together > deal.fewest;
            beyondEither += together > alone;
        }
        EXPECT_EQ(above, 0) << "level " << level;
        EXPECT_GT(beyondEither, int(deals.size()) / 10) << "level " << level;
    }
}

} // namespace
