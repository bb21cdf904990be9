#pragma once

#include "kinds_in_play.h"

#include <vector>

// Iterative deepening on the estimate that no solution can beat: the first
// solution found is a shortest one. Its path is kept from search to search.
class ShortestSearch {
public:
    enum class Outcome { Found, NoneThatShort, OutOfBudget };

    // A shortest way of at most most moves from start, meeting at most
    // budget positions on the way; Path() holds it when Found.
    Outcome Run(const KindsInPlay& kinds, const Placements& start, int most, long budget);
    const std::vector<int>& Path() const { return path_; }

private:
    int LowerBound(const Placements& at) const { return kinds_->Of(at).lowerBound; }
    bool Deepen(const Placements& at, int lowerBound, int bound, int beforeLast, int last);

    const KindsInPlay* kinds_ = nullptr;
    std::vector<int> path_;
    int nextBound_ = 0;  // the least estimate beyond the bound met
    long budget_ = 0;
};
