#include "outward_distances.h"

#include "line_moves.h"

#include <bit>
#include <cassert>

HalfByteTable OutwardDistances(const std::vector<Placement>& goals)
{
    HalfByteTable distance(PlacementCount(std::popcount(goals.front())));
    std::vector<Placement> reached, next;
    for (Placement goal : goals)
        if (distance.At(PlacementIndex(goal)) != 0) {
            distance.Set(PlacementIndex(goal), 0);
            reached.push_back(goal);
        }
    for (int steps = 1; !reached.empty(); ++steps) {
        assert(steps < HalfByteTable::Unknown);
        next.clear();
        for (Placement from : reached)
            for (const LineMove& move : LineMoves()) {
                const Placement to = move.turn(from);
                if (distance.At(PlacementIndex(to)) != HalfByteTable::Unknown) continue;
                distance.Set(PlacementIndex(to), steps);
                next.push_back(to);
            }
        reached.swap(next);
    }
    return distance;
}
