#pragma once

#include "beam_search.h"
#include "board.h"
#include "goal.h"
#include "move.h"
#include "search_tables.h"
#include "shortest_search.h"

#include <future>
#include <vector>

// Finds short solutions: the moves that take a board to a position the goal
// check accepts. With one or two kinds a shortest one; with all three a
// near-shortest one, from a search of bounded work, so that a hint comes
// before the player would wait for it.
class SolutionSearch {
public:
    SolutionSearch();
    ~SolutionSearch();

    // Has the goal's tables built aside: where there are threads, on
    // others; else by the goal's first search. Building them takes far
    // longer than a search.
    void Prepare(const Goal& goal);

    std::vector<Move> Solve(const Board& board, const Goal& goal);

    std::size_t TableBytes();

private:
    // What is being built is waited for, not built again; and while
    // nothing is, the tables are this thread's alone.
    void AwaitBuilding();

    std::vector<int> NearShortest(const KindsInPlay& kinds);
    void ShortenEnd(std::vector<int>& plan, const KindsInPlay& kinds);

    SearchTables tables_;
    BeamSearch beam_;
    ShortestSearch shortest_;
    // After the tables, so that a build ends before they go.
    std::future<void> building_;
};
