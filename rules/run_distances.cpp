/*
 * Measures how many moves each placement is from each run, with one breadth-first search per run.
 * A placement's distances to all runs lie next to each other in one table.
 */
#include "run_distances.h"

#include "line_moves.h"

#include <deque>

RunDistances::RunDistances(const std::vector<std::vector<Cell>>& runs) : runs_(runs.size())
{
    constexpr std::uint8_t unknown = 0xFF;
    // The first run's length sizes the table for all of them.
    distance_.assign(PlacementCount(int(runs.front().size())) * runs_, unknown);
    for (std::size_t run = 0; run < runs_; ++run) {
        const auto distance = [&](Placement placement) -> std::uint8_t& {
            return distance_[std::size_t(PlacementIndex(placement)) * runs_ + run];
        };
        // From the run outward, since every move's opposite is a move too.
        std::deque<Placement> reached{PlacementOfCells(runs[run])};
        distance(reached.front()) = 0;
        while (!reached.empty()) {
            const Placement from = reached.front();
            reached.pop_front();
            const std::uint8_t next = distance(from) + 1;
            for (const LineMove& move : LineMoves())
                if (std::uint8_t& to = distance(move.turn(from)); to == unknown) {
                    // Set on queueing, so no placement enters twice; the queue runs in order of
                    // distance, so the first value is the least.
                    to = next;
                    reached.push_back(move.turn(from));
                }
        }
    }
}
