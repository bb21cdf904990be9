#include "nearest_run_distances.h"

#include "line_moves.h"

#include <cassert>
#include <deque>

NearestRunDistances::NearestRunDistances(const std::vector<std::vector<Cell>>& runs)
    : distance_(PlacementCount(int(runs.front().size())))
{
    // From the goals outward, since every move's opposite is a move too.
    std::deque<Placement> reached;
    for (const std::vector<Cell>& run : runs) {
        const Placement goal = PlacementOfCells(run);
        distance_.Set(PlacementIndex(goal), 0);
        reached.push_back(goal);
    }
    while (!reached.empty()) {
        const Placement from = reached.front();
        reached.pop_front();
        const int next = distance_.At(PlacementIndex(from)) + 1;
        for (const LineMove& move : LineMoves()) {
            const Placement to = move.turn(from);
            if (distance_.At(PlacementIndex(to)) != HalfByteTable::Unknown) continue;
            assert(next < HalfByteTable::Unknown);
            distance_.Set(PlacementIndex(to), next);
            reached.push_back(to);
        }
    }
}
