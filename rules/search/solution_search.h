#pragma once

#include "beam_search.h"
#include "board.h"
#include "goal.h"
#include "move.h"
#include "search_tables.h"
#include "shortest_search.h"

#include <cstdint>
#include <span>
#include <vector>

// Finds short solutions: the moves that take a board to a position the goal
// check accepts. With one or two kinds a shortest one; with all three a
// near-shortest one, from a search of bounded work, so that a hint comes
// before the player would wait for it.
class SolutionSearch {
public:
    // The tables come from the image where it has them.
    explicit SolutionSearch(std::span<const std::uint8_t> tableImage = {}, Aside::Launch launch = Aside::Native);
    ~SolutionSearch();

    // Has the goal's tables made ready aside: building them takes far
    // longer than a search.
    void Prepare(const Goal& goal);

    std::vector<Move> Solve(const Board& board, const Goal& goal);

    const SearchTables& Tables() const { return tables_; }
    // Those of every goal prepared or solved, as an image to read them from.
    std::vector<std::uint8_t> ImageOfTables() const { return tables_.Image(); }

private:
    std::vector<int> NearShortest(const KindsInPlay& kinds);
    void ShortenEnd(std::vector<int>& plan, const KindsInPlay& kinds);

    SearchTables tables_;
    BeamSearch beam_;
    ShortestSearch shortest_;
};
