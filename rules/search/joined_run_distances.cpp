#include "joined_run_distances.h"

#include "line_moves.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace {

// The largest half a byte holds marks the placements not reached yet.
constexpr int Unknown = 0xF;

} // namespace

JoinedRunDistances::JoinedRunDistances(const std::vector<Placement>& firstRuns,
                                       const std::vector<Placement>& secondRuns,
                                       const std::vector<Placement>& thirdRuns)
{
    const int pieces = std::popcount(firstRuns.front()) + std::popcount(secondRuns.front());
    distance_.assign((PlacementCount(pieces) + 1) / 2, 0xFF);
    std::vector<Placement> reached, next;
    for (Placement first : firstRuns)
        for (Placement second : secondRuns) {
            const Placement both = first | second;
            const auto besideBoth = [both](Placement third) { return !(third & both); };
            if (first & second || std::none_of(thirdRuns.begin(), thirdRuns.end(), besideBoth)) continue;
            if (At(PlacementIndex(both)) == 0) continue;
            Set(PlacementIndex(both), 0);
            reached.push_back(both);
        }
    // From the goals outward, since every move's opposite is a move too.
    for (int distance = 1; !reached.empty(); ++distance) {
        assert(distance < Unknown);
        next.clear();
        for (Placement from : reached)
            for (const LineMove& move : LineMoves()) {
                const Placement to = move.turn(from);
                if (At(PlacementIndex(to)) != Unknown) continue;
                Set(PlacementIndex(to), distance);
                next.push_back(to);
            }
        reached.swap(next);
    }
}

void JoinedRunDistances::Set(int index, int distance)
{
    const int shift = index % 2 * 4;
    distance_[index / 2] = std::uint8_t((distance_[index / 2] & ~(0xF << shift)) | distance << shift);
}
