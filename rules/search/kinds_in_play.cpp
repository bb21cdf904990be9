#include "kinds_in_play.h"

#include <algorithm>
#include <bit>
#include <limits>

KindsInPlay::Estimate KindsInPlay::OfThree(const Indexes& indexes, const std::array<int, 3>& nearest,
                                           Estimate lowest) const
{
    // Most often the nearest runs leave room for each other, and no
    // assignment can do better.
    std::array<std::uint32_t, 3> nearestRuns{};
    for (int kind = 0; kind < count; ++kind) nearestRuns[kind] = nearestRun[kind]->NearestOfIndex(indexes[kind]);
    if (AnyDisjoint(nearestRuns)) return lowest;
    return BestAssignment(indexes, nearest);
}

bool KindsInPlay::AnyDisjoint(const std::array<std::uint32_t, 3>& runs) const
{
    for (std::uint32_t firsts = runs[0]; firsts; firsts &= firsts - 1)
        for (std::uint32_t seconds = runs[1]; seconds; seconds &= seconds - 1) {
            const Placement first = RunsOf(0)[std::countr_zero(firsts)];
            const Placement second = RunsOf(1)[std::countr_zero(seconds)];
            if (first & second) continue;
            for (std::uint32_t thirds = runs[2]; thirds; thirds &= thirds - 1)
                if (!((first | second) & RunsOf(2)[std::countr_zero(thirds)])) return true;
        }
    return false;
}

// Each kind's runs nearest first, so that a branch that cannot beat the
// best found ends its loop.
KindsInPlay::Estimate KindsInPlay::BestAssignment(const Indexes& indexes, const std::array<int, 3>& nearest) const
{
    const std::array<const std::uint16_t*, 3> nearestFirst = {
        eachRun[0]->NearestFirst(indexes[0]), eachRun[1]->NearestFirst(indexes[1]), eachRun[2]->NearestFirst(indexes[2])};
    Estimate best{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    const auto beats = [&](int first, int second, int third) {
        const int most = std::max({first, second, third});
        return most < best.lowerBound || first + second + third + most < best.score;
    };
    for (std::size_t f = 0; f < RunsOf(0).size(); ++f) {
        const int d0 = nearestFirst[0][f] >> 8;
        const Placement first = RunsOf(0)[nearestFirst[0][f] & 0xFF];
        if (!beats(d0, nearest[1], nearest[2])) break;
        for (std::size_t s = 0; s < RunsOf(1).size(); ++s) {
            const int d1 = nearestFirst[1][s] >> 8;
            const Placement second = RunsOf(1)[nearestFirst[1][s] & 0xFF];
            if (!beats(d0, d1, nearest[2])) break;
            if (first & second) continue;
            // The nearest third run beside both is the best for this pair.
            for (std::size_t t = 0; t < RunsOf(2).size(); ++t)
                if (!((first | second) & RunsOf(2)[nearestFirst[2][t] & 0xFF])) {
                    const int d2 = nearestFirst[2][t] >> 8;
                    const int most = std::max({d0, d1, d2});
                    best = {std::min(best.lowerBound, most), std::min(best.score, d0 + d1 + d2 + most)};
                    break;
                }
        }
    }
    return best;
}
