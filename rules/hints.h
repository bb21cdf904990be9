#pragma once

#include "board.h"
#include "goal.h"
#include "move.h"

#include <memory>
#include <optional>
#include <vector>

class SolutionSearch;

// The next move of a short solution from the position on the board. The
// plan found is kept: while the board stands on it, asked again or after
// any of its moves played, its next move is given at once, so hints
// followed one after another shorten the way by one move each and end at
// the goal. Any other position, as after a move of the player's own, is
// planned anew. The search, its tables and its buffers stay behind this.
class Hints {
public:
    Hints();
    ~Hints();

    std::optional<Move> Next(const Board& board, const Goal& goal);

    // A new level: the plan was for another.
    void Forget() { plan_.clear(); }

private:
    std::unique_ptr<SolutionSearch> search_;
    std::vector<Move> plan_;  // from start_
    Board start_;
};
