#include "search/nearest_run_distances.h"
#include "lined_up.h"
#include "search/each_run_distances.h"

#include <gtest/gtest.h>

namespace {

// Most runs' distances are copied from a run the board, turned or mirrored,
// makes them of; they must be what a search from each run alone finds.
TEST(EachEachRunDistances, EveryRunAsASearchFromItAloneFindsIt)
{
    for (PieceKind kind : {PieceKind::Triangle, PieceKind::Circle}) {
        const std::vector<std::vector<Cell>> runs = GoalRuns(kind, Restriction::None);
        const EachRunDistances each(runs);
        for (std::size_t run = 0; run < runs.size(); ++run) {
            const NearestRunDistances alone({runs[run]});
            const int placements = PlacementCount(int(runs[run].size()));
            int differing = 0;
            for (int index = 0; index < placements; ++index) differing += each.Row(index)[run] != alone.OfIndex(index);
            EXPECT_EQ(differing, 0) << "run " << run << " of " << runs.size() << " for kind " << int(kind);
        }
    }
}

} // namespace
