#pragma once

#include "each_run_distances.h"
#include "joined_run_distances.h"
#include "line_moves.h"
#include "nearest_run_distances.h"
#include "placement.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

using Placements = std::array<Placement, 3>;
using Indexes = std::array<int, 3>;

inline Indexes IndexesOf(const Placements& placements, int count)
{
    Indexes indexes{};
    for (int kind = 0; kind < count; ++kind) indexes[kind] = PlacementIndex(placements[kind]);
    return indexes;
}

// The kinds in play, each with its placement and its distance tables. With
// one or two kinds, one table a kind, to the nearest of its runs, is enough
// for a quick exact search. All three kinds compete for the few runs that
// leave room for the others, so then each kind also has a table to each of
// its runs, and a position is judged by the assignment of a run to each
// kind, no two sharing a cell, that suits it best, and by how far each two
// kinds together are from runs that leave room for the third.
struct KindsInPlay {
    int count = 0;
    Placements at{};
    std::array<const NearestRunDistances*, 3> nearestRun{};  // to the nearest of the kind's runs, for one or two kinds
    std::array<const EachRunDistances*, 3> eachRun{};        // to each run, nearest first, for three kinds
    std::array<const JoinedRunDistances*, 3> joined{};       // of the pairs in JoinedPairs, for three kinds
    static constexpr std::array<std::array<int, 2>, 3> JoinedPairs{{{0, 1}, {0, 2}, {1, 2}}};

    struct Estimate {
        int lowerBound;  // no solution is shorter
        int score;       // for ranking positions, nearer the real distance
    };
    Estimate Of(const Placements& placements) const { return Judged(placements, true); }
    // Without weighing which runs the kinds take, for a first sifting of
    // many positions: cheaper, and never above Of.
    Estimate Sifted(const Placements& placements) const { return Judged(placements, false); }

private:
    using Rows = std::array<const EachRunDistances::RunDistance*, 3>;  // of each kind's EachRunDistances

    // Inline, as the exact search asks it for every position it meets.
    Estimate Judged(const Placements& placements, bool assigned) const
    {
        const Indexes indexes = IndexesOf(placements, count);
        if (count == 3) return OfThree(placements, indexes, assigned);
        std::array<int, 3> nearest{};
        for (int kind = 0; kind < count; ++kind) nearest[kind] = nearestRun[kind]->OfIndex(indexes[kind]);
        return OfNearest(nearest);
    }

    // Kinds far from their runs weigh most; the largest breaks ties among
    // equal sums toward the position no one kind holds back.
    Estimate OfNearest(const std::array<int, 3>& nearest) const
    {
        int lowerBound = 0, sum = 0;
        for (int kind = 0; kind < count; ++kind) {
            lowerBound = std::max(lowerBound, nearest[kind]);
            sum += nearest[kind];
        }
        return {lowerBound, sum + lowerBound};
    }

    const std::vector<Placement>& RunsOf(int kind) const { return eachRun[kind]->Runs(); }
    Estimate OfThree(const Placements& placements, const Indexes& indexes, bool assigned) const;
    bool AnyDisjoint(const Rows& nearestFirst, const std::array<int, 3>& nearest) const;
    Estimate BestAssignment(const Rows& nearestFirst, const std::array<int, 3>& nearest) const;
    void WeighJoined(const Placements& placements, const std::array<int, 3>& nearest, Estimate& estimate) const;
};

inline Placements Turned(const Placements& placements, int count, const LineMove& move)
{
    Placements turned{};
    for (int kind = 0; kind < count; ++kind) turned[kind] = move.turn(placements[kind]);
    return turned;
}
