/*
 * Collects the goal placements of two kinds taken together and has OutwardDistances measure how
 * far every joined placement is from them.
 */
#include "joined_run_distances.h"

#include "outward_distances.h"

#include <algorithm>

namespace {

// Both kinds on runs of their own, with a run of the third beside them.
std::vector<Placement> JoinedGoals(const std::vector<Placement>& firstRuns, const std::vector<Placement>& secondRuns,
                                   const std::vector<Placement>& thirdRuns)
{
    std::vector<Placement> goals;
    for (Placement first : firstRuns)
        for (Placement second : secondRuns) {
            const Placement both = first | second;
            const auto besideBoth = [both](Placement third) { return !(third & both); };
            // Overlapping runs would leave too few cells for both kinds' pieces. With runs 0011
            // and 1100 joined as 1111, a third run 110000 leaves the pair a goal, while 011000
            // shares a cell and does not count.
            if (!(first & second) && std::any_of(thirdRuns.begin(), thirdRuns.end(), besideBoth))
                goals.push_back(both);
        }
    return goals;
}

} // namespace

JoinedRunDistances::JoinedRunDistances(const std::vector<Placement>& firstRuns,
                                       const std::vector<Placement>& secondRuns,
                                       const std::vector<Placement>& thirdRuns)
    : distance_(OutwardDistances(JoinedGoals(firstRuns, secondRuns, thirdRuns)))
{
}
