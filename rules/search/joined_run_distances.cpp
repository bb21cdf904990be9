#include "joined_run_distances.h"

#include "line_moves.h"

#include <algorithm>
#include <bit>
#include <cassert>

JoinedRunDistances::JoinedRunDistances(const std::vector<Placement>& firstRuns,
                                       const std::vector<Placement>& secondRuns,
                                       const std::vector<Placement>& thirdRuns)
    : distance_(PlacementCount(std::popcount(firstRuns.front()) + std::popcount(secondRuns.front())))
{
    std::vector<Placement> reached, next;
    for (Placement first : firstRuns)
        for (Placement second : secondRuns) {
            const Placement both = first | second;
            const auto besideBoth = [both](Placement third) { return !(third & both); };
            if (first & second || std::none_of(thirdRuns.begin(), thirdRuns.end(), besideBoth)) continue;
            if (distance_.At(PlacementIndex(both)) == 0) continue;
            distance_.Set(PlacementIndex(both), 0);
            reached.push_back(both);
        }
    // From the goals outward, since every move's opposite is a move too.
    for (int distance = 1; !reached.empty(); ++distance) {
        assert(distance < HalfByteTable::Unknown);
        next.clear();
        for (Placement from : reached)
            for (const LineMove& move : LineMoves()) {
                const Placement to = move.turn(from);
                if (distance_.At(PlacementIndex(to)) != HalfByteTable::Unknown) continue;
                distance_.Set(PlacementIndex(to), distance);
                next.push_back(to);
            }
        reached.swap(next);
    }
}
