#include "kinds_in_play.h"

#include <algorithm>
#include <limits>

KindsInPlay::Estimate KindsInPlay::OfThree(const Placements& placements, const Indexes& indexes, bool assigned) const
{
    const Rows nearestFirst = {eachRun[0]->NearestFirst(indexes[0]), eachRun[1]->NearestFirst(indexes[1]),
                               eachRun[2]->NearestFirst(indexes[2])};
    const std::array<int, 3> nearest = {nearestFirst[0][0].distance, nearestFirst[1][0].distance,
                                        nearestFirst[2][0].distance};
    Estimate estimate = OfNearest(nearest);
    // Most often the nearest runs leave room for each other, and no
    // assignment can do better.
    if (assigned && !AnyDisjoint(nearestFirst, nearest)) estimate = BestAssignment(nearestFirst, nearest);
    WeighJoined(placements, nearest, estimate);
    return estimate;
}

bool KindsInPlay::AnyDisjoint(const Rows& nearestFirst, const std::array<int, 3>& nearest) const
{
    // Each row begins with the runs at the kind's nearest distance.
    const auto nearestRuns = [&](int kind) {
        std::size_t runs = 0;
        while (runs < RunsOf(kind).size() && nearestFirst[kind][runs].distance == nearest[kind]) ++runs;
        return runs;
    };
    const auto run = [&](int kind, std::size_t place) { return RunsOf(kind)[nearestFirst[kind][place].run]; };
    const std::size_t firsts = nearestRuns(0), seconds = nearestRuns(1), thirds = nearestRuns(2);
    for (std::size_t f = 0; f < firsts; ++f)
        for (std::size_t s = 0; s < seconds; ++s) {
            if (run(0, f) & run(1, s)) continue;
            for (std::size_t t = 0; t < thirds; ++t)
                if (!((run(0, f) | run(1, s)) & run(2, t))) return true;
        }
    return false;
}

// Each kind's runs nearest first, so that a branch that cannot beat the
// best found ends its loop.
KindsInPlay::Estimate KindsInPlay::BestAssignment(const Rows& nearestFirst, const std::array<int, 3>& nearest) const
{
    Estimate best{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    const auto beats = [&](int first, int second, int third) {
        const int most = std::max({first, second, third});
        return most < best.lowerBound || first + second + third + most < best.score;
    };
    for (std::size_t f = 0; f < RunsOf(0).size(); ++f) {
        const int d0 = nearestFirst[0][f].distance;
        const Placement first = RunsOf(0)[nearestFirst[0][f].run];
        if (!beats(d0, nearest[1], nearest[2])) break;
        for (std::size_t s = 0; s < RunsOf(1).size(); ++s) {
            const int d1 = nearestFirst[1][s].distance;
            const Placement second = RunsOf(1)[nearestFirst[1][s].run];
            if (!beats(d0, d1, nearest[2])) break;
            if (first & second) continue;
            // The nearest third run beside both is the best for this pair.
            for (std::size_t t = 0; t < RunsOf(2).size(); ++t)
                if (!((first | second) & RunsOf(2)[nearestFirst[2][t].run])) {
                    const int d2 = nearestFirst[2][t].distance;
                    const int most = std::max({d0, d1, d2});
                    best = {std::min(best.lowerBound, most), std::min(best.score, d0 + d1 + d2 + most)};
                    break;
                }
        }
    }
    return best;
}

// Two kinds that need more moves together than either alone are in each
// other's way: the bound rises to theirs, and the ranking counts the moves
// beyond the farther kind's as it counts each kind's own.
void KindsInPlay::WeighJoined(const Placements& placements, const std::array<int, 3>& nearest,
                              Estimate& estimate) const
{
    for (std::size_t pair = 0; pair < JoinedPairs.size(); ++pair) {
        const auto [one, other] = JoinedPairs[pair];
        const int together = joined[pair]->Of(placements[one] | placements[other]);
        estimate.lowerBound = std::max(estimate.lowerBound, together);
        estimate.score += std::max(0, together - std::max(nearest[one], nearest[other]));
    }
}
