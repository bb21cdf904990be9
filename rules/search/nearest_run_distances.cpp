#include "nearest_run_distances.h"

#include "line_moves.h"

#include <deque>

NearestRunDistances::NearestRunDistances(const std::vector<std::vector<Cell>>& runs)
{
    constexpr std::uint8_t unknown = 0xFF;
    distance_.assign(PlacementCount(int(runs.front().size())), unknown);

    // From the goals outward, since every move's opposite is a move too.
    std::deque<Placement> reached;
    for (const std::vector<Cell>& run : runs) {
        const Placement goal = PlacementOfCells(run);
        distance_[PlacementIndex(goal)] = 0;
        reached.push_back(goal);
    }
    while (!reached.empty()) {
        const Placement from = reached.front();
        reached.pop_front();
        const std::uint8_t next = distance_[PlacementIndex(from)] + 1;
        for (const LineMove& move : LineMoves()) {
            const Placement to = move.turn(from);
            if (distance_[PlacementIndex(to)] != unknown) continue;
            distance_[PlacementIndex(to)] = next;
            reached.push_back(to);
        }
    }
}
