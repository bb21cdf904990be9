#include "hints.h"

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
