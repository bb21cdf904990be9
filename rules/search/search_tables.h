#pragma once

#include "board.h"
#include "each_run_distances.h"
#include "goal.h"
#include "joined_run_distances.h"
#include "kinds_in_play.h"
#include "nearest_run_distances.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

// The distance tables of every goal searched, built the first time a goal
// needs them and kept, as all of a level's hints need them.
class SearchTables {
public:
    // The kinds the goal asks for, where the board has them, with their
    // tables; those missing are built first.
    KindsInPlay KindsOf(const Board& board, const Goal& goal);
    void Build(const Goal& goal) { KindsOf(Board{}, goal); }

    std::size_t Bytes() const;

private:
    // By the cells of the runs each table measures to.
    template <typename Table>
    using ByRuns = std::map<std::vector<Placement>, std::unique_ptr<Table>>;
    ByRuns<NearestRunDistances> nearestRun_;
    ByRuns<EachRunDistances> eachRun_;
    // By the runs of the two kinds joined, then of the third.
    using JoinedRuns = std::array<std::vector<Placement>, 3>;
    std::map<JoinedRuns, std::unique_ptr<JoinedRunDistances>> joined_;
};
