#include "hints.h"

#include "game.h"

std::optional<Move> Hints::Next(const Board& board, const Goal& goal)
{
    if (plan_.empty() || board != expected_) {
        plan_ = search_.Solve(board, goal);
        expected_ = board;
    }
    if (plan_.empty()) return std::nullopt;
    const Move next = plan_.front();
    plan_.erase(plan_.begin());
    next.ApplyTo(expected_);
    return next;
}

std::optional<Move> Game::Hint()
{
    if (!state_.LevelStarted() || state_.Finished) return std::nullopt;
    const Goal goal{state_.NeedTriangles, state_.NeedRectangles, state_.NeedCircles, state_.Restricted()};
    return hints_.Next(board_, goal);
}
