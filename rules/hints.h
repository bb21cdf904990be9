#pragma once

#include "board.h"
#include "move.h"
#include "solution_search.h"

#include <optional>
#include <vector>

// The next move of a short solution from the position on the board. The
// plan found is kept: while the board stands where the plan says it will,
// its next move is given, so hints followed one after another shorten the
// way by one move each and end at the goal. Any other position, as after a
// move of the player's own, is planned anew.
class Hints {
public:
    std::optional<Move> Next(const Board& board, const Goal& goal);

    // A new level: the plan was for another.
    void Forget() { plan_.clear(); }

private:
    SolutionSearch search_;
    std::vector<Move> plan_;  // its first move is the next, from expected_
    Board expected_;
};
