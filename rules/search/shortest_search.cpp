#include "shortest_search.h"

#include <algorithm>
#include <limits>

ShortestSearch::Outcome ShortestSearch::Run(const KindsInPlay& kinds, const Placements& start, int most, long budget)
{
    kinds_ = &kinds;
    budget_ = budget;
    const int lowerBound = LowerBound(start);
    for (int bound = lowerBound; bound <= most; bound = nextBound_) {
        nextBound_ = std::numeric_limits<int>::max();
        path_.clear();
        if (Deepen(start, lowerBound, bound, -1, -1)) return Outcome::Found;
        if (budget_ < 0) return Outcome::OutOfBudget;
    }
    return Outcome::NoneThatShort;
}

bool ShortestSearch::Deepen(const Placements& at, int lowerBound, int bound, int beforeLast, int last)
{
    if (lowerBound == 0) return true;
    if (--budget_ < 0) return false;
    const int depth = int(path_.size()) + 1;
    const FollowTable& follows = Follows();
    const std::vector<LineMove>& moves = LineMoves();
    for (int next = 0; next < MoveCount; ++next) {
        // Three turns of one line one way are two the other way.
        if (!follows[last + 1][next] || (next == last && last == beforeLast)) continue;
        const Placements turned = Turned(at, kinds_->count, moves[next]);
        // A line without any of the pieces in play turns for nothing.
        if (turned == at) continue;
        const int after = LowerBound(turned);
        if (depth + after > bound) {
            nextBound_ = std::min(nextBound_, depth + after);
            continue;
        }
        path_.push_back(next);
        if (Deepen(turned, after, bound, last, next)) return true;
        path_.pop_back();
        if (budget_ < 0) return false;
    }
    return false;
}
