#pragma once

#include "board.h"
#include "goal.h"
#include "kind_distances.h"
#include "move.h"
#include "run_distances.h"

#include <map>
#include <memory>
#include <vector>

struct KindsInPlay;

// Finds short solutions: the moves that take a board to a position the goal
// check accepts. With one or two kinds a shortest one; with all three a
// near-shortest one, found within a few tens of milliseconds. Its tables,
// each at most a few hundred kilobytes, are built the first time a kind and
// direction need them, and those of every level take about 3.3 MB.
class SolutionSearch {
public:
    SolutionSearch();
    ~SolutionSearch();

    std::vector<Move> Solve(const Board& board, const Goal& goal);

    std::size_t TableBytes() const;

private:
    KindsInPlay KindsOf(const Board& board, const Goal& goal);
    const KindDistances& Distances(const std::vector<std::vector<Cell>>& runs);
    const RunDistances& DistancesToEach(const std::vector<std::vector<Cell>>& runs);

    // By the cells of the runs each table measures to.
    std::map<std::vector<Placement>, std::unique_ptr<KindDistances>> tables_;
    std::map<std::vector<Placement>, std::unique_ptr<RunDistances>> runTables_;
};
