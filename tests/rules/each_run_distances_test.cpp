#include "search/nearest_run_distances.h"
#include "lined_up.h"
#include "search/each_run_distances.h"

#include <gtest/gtest.h>

namespace {

// Most runs' distances are copied from a run the board, turned or mirrored,
// makes them of; they must be what a search from each run alone finds, and
// every placement's row must hold each run once, the nearest first.
TEST(EachRunDistances, EveryRunNearestFirstAsASearchFromItAloneFindsIt)
{
    for (PieceKind kind : {PieceKind::Triangle, PieceKind::Circle}) {
        const std::vector<std::vector<Cell>> runs = GoalRuns(kind, Restriction::None);
        const EachRunDistances each(runs);
        const int placements = PlacementCount(int(runs.front().size()));
        std::vector<std::vector<int>> distance(runs.size(), std::vector<int>(placements, -1));
        int unsorted = 0;
        for (int index = 0; index < placements; ++index) {
            const EachRunDistances::RunDistance* row = each.NearestFirst(index);
            for (std::size_t place = 0; place < runs.size(); ++place) {
                distance.at(row[place].run).at(index) = row[place].distance;
                unsorted += place > 0 && row[place].distance < row[place - 1].distance;
            }
        }
        EXPECT_EQ(unsorted, 0) << "kind " << int(kind);
        for (std::size_t run = 0; run < runs.size(); ++run) {
            const NearestRunDistances alone({runs[run]});
            int differing = 0;
            for (int index = 0; index < placements; ++index) differing += distance[run][index] != alone.OfIndex(index);
            EXPECT_EQ(differing, 0) << "run " << run << " of " << runs.size() << " for kind " << int(kind);
        }
    }
}

} // namespace
