#pragma once

#include "board.h"
#include "goal.h"
#include "move.h"

#include <memory>
#include <optional>
#include <vector>

class SolutionSearch;

// The next move of a short solution from the position on the board. The
// plan found is kept: asked again on the same board, its next move is given
// at once. Once the player has played moves of it, a search from there,
// nearer the goal, may shorten the rest; so hints followed one after
// another shorten the way by at least one move each and end at the goal.
// Any other position, as after a move of the player's own, is planned
// anew. The search, its tables and its buffers stay behind this.
class Hints {
public:
    Hints();
    ~Hints();

    std::optional<Move> Next(const Board& board, const Goal& goal);

    // A new level: the plan was for another.
    void Forget() { plan_.clear(); }
    // The goal's tables, which take far longer than a hint, are built from
    // now on aside, so that the first hint need not wait for them.
    void Prepare(const Goal& goal);

private:
    std::unique_ptr<SolutionSearch> search_;
    std::vector<Move> plan_;  // from start_
    Board start_;
};
