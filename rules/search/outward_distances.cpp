#include "outward_distances.h"

#include "line_moves.h"

#include <algorithm>
#include <bit>

HalfByteTable OutwardDistances(const std::vector<Placement>& goals)
{
    const int pieces = std::popcount(goals.front());
    const std::size_t count = std::size_t(PlacementCount(pieces));
    HalfByteTable distance(count);
    std::vector<Placement> reached, next;
    for (Placement goal : goals)
        if (distance.At(PlacementIndex(goal)) != 0) {
            distance.Set(PlacementIndex(goal), 0);
            reached.push_back(goal);
        }
    std::size_t unreached = count - reached.size();
    int steps = 1;
    // Half a byte holds no more steps: any placement farther is left
    // Unknown, which is still no more than its distance.
    const auto representable = [&] { return steps < HalfByteTable::Unknown; };
    // From the placements reached last, each trying its sixteen moves, while
    // they are few against those not reached yet...
    for (; !reached.empty() && reached.size() * 4 <= unreached && representable(); ++steps) {
        next.clear();
        for (Placement from : reached)
            for (const LineMove& move : LineMoves()) {
                const Placement to = move.turn(from);
                if (distance.At(PlacementIndex(to)) != HalfByteTable::Unknown) continue;
                distance.Set(PlacementIndex(to), steps);
                next.push_back(to);
            }
        unreached -= next.size();
        reached.swap(next);
    }
    // ...then from each not reached, which by then most often finds one
    // reached last among its first few moves.
    for (bool any = !reached.empty(); any && representable(); ++steps) {
        any = false;
        Placement placement = (1u << pieces) - 1;
        for (std::size_t index = 0; index < count; ++index, placement = NextWithAsMany(placement)) {
            if (distance.At(index) != HalfByteTable::Unknown) continue;
            const auto reachedLast = [&](const LineMove& move) {
                return distance.At(PlacementIndex(move.turn(placement))) == steps - 1;
            };
            if (std::any_of(LineMoves().begin(), LineMoves().end(), reachedLast)) {
                distance.Set(index, steps);
                any = true;
            }
        }
    }
    return distance;
}
