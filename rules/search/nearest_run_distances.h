#pragma once

#include "board.h"
#include "half_byte_table.h"
#include "placement.h"

#include <vector>

// The fewest moves that take one kind from each of its placements to one of
// the goals, as if no other kind were on the board: exact for that kind
// alone, and so never more than a whole position needs.
class NearestRunDistances {
public:
    // To the nearest of the runs, which are all as long as the kind has
    // pieces: those of GoalRuns, or one of them.
    explicit NearestRunDistances(const std::vector<std::vector<Cell>>& runs);

    int OfIndex(int index) const { return distance_.At(std::size_t(index)); }
    std::size_t Bytes() const { return distance_.Bytes(); }

private:
    HalfByteTable distance_;
};
