#pragma once

#include "beam_search.h"
#include "board.h"
#include "each_run_distances.h"
#include "goal.h"
#include "joined_run_distances.h"
#include "move.h"
#include "nearest_run_distances.h"
#include "shortest_search.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

// Finds short solutions: the moves that take a board to a position the goal
// check accepts. With one or two kinds a shortest one; with all three a
// near-shortest one, from a search of bounded work, so that a hint comes
// before the player would wait for it. Its tables are built the first time
// a kind and direction need them and kept, as a level's hints all need them.
class SolutionSearch {
public:
    SolutionSearch();
    ~SolutionSearch();

    std::vector<Move> Solve(const Board& board, const Goal& goal);

    std::size_t TableBytes() const;

private:
    KindsInPlay KindsOf(const Board& board, const Goal& goal);
    std::vector<int> NearShortest(const KindsInPlay& kinds);
    void ShortenEnd(std::vector<int>& plan, const KindsInPlay& kinds);

    // By the cells of the runs each table measures to.
    template <typename Table>
    using Tables = std::map<std::vector<Placement>, std::unique_ptr<Table>>;
    Tables<NearestRunDistances> nearestRunTables_;
    Tables<EachRunDistances> eachRunTables_;
    // By the runs of the two kinds joined, then of the third.
    using JoinedRuns = std::array<std::vector<Placement>, 3>;
    std::map<JoinedRuns, std::unique_ptr<JoinedRunDistances>> joinedRunTables_;

    BeamSearch beam_;
    ShortestSearch shortest_;
};
