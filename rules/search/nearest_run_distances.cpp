#include "nearest_run_distances.h"

#include "line_moves.h"

#include <deque>

NearestRunDistances::NearestRunDistances(const std::vector<std::vector<Cell>>& runs)
{
    constexpr std::uint8_t unknown = 0xFF;
    distance_.assign(PlacementCount(int(runs.front().size())), unknown);
    nearest_.assign(distance_.size(), 0);

    // From the goals outward, since every move's opposite is a move too.
    std::deque<Placement> reached;
    for (std::size_t run = 0; run < runs.size(); ++run) {
        const Placement goal = PlacementOfCells(runs[run]);
        distance_[PlacementIndex(goal)] = 0;
        nearest_[PlacementIndex(goal)] = 1u << run;
        reached.push_back(goal);
    }
    while (!reached.empty()) {
        const Placement from = reached.front();
        reached.pop_front();
        const int fromIndex = PlacementIndex(from);
        const std::uint8_t next = distance_[fromIndex] + 1;
        for (const LineMove& move : LineMoves()) {
            const Placement to = move.turn(from);
            const int toIndex = PlacementIndex(to);
            if (distance_[toIndex] == unknown) {
                distance_[toIndex] = next;
                reached.push_back(to);
            }
            // Every placement one nearer is taken before any at this distance.
            if (distance_[toIndex] == next) nearest_[toIndex] |= nearest_[fromIndex];
        }
    }
}
