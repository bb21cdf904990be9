#pragma once

#include "half_byte_table.h"
#include "placement.h"

#include <vector>

// The fewest moves that take the pieces of two kinds, counted as one kind,
// onto a run of each that leave room for a run of the third kind. No
// solution is shorter; and where the two kinds stand in each other's way,
// it is longer than either kind's own distance, which is what the tables
// of one kind cannot tell. Half a byte a placement, as there are millions.
class JoinedRunDistances {
public:
    JoinedRunDistances(const std::vector<Placement>& firstRuns, const std::vector<Placement>& secondRuns,
                       const std::vector<Placement>& thirdRuns);

    // Of both kinds' cells together.
    int Of(Placement joined) const { return distance_.At(std::size_t(PlacementIndex(joined))); }
    std::size_t Bytes() const { return distance_.Bytes(); }

private:
    HalfByteTable distance_;
};
