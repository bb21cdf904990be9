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
    // Read in place; the bytes Stored() gave for as many pieces of both kinds.
    explicit JoinedRunDistances(std::span<const std::uint8_t> stored) : distance_(stored) {}
    static bool Fits(std::span<const std::uint8_t> stored, int pieces)
    {
        return stored.size() == HalfByteTable::BytesOf(std::size_t(PlacementCount(pieces)));
    }

    // Of both kinds' cells together.
    int Of(Placement joined) const { return distance_.At(std::size_t(PlacementIndex(joined))); }
    std::size_t Bytes() const { return distance_.Bytes(); }
    std::span<const std::uint8_t> Stored() const { return distance_.Stored(); }

private:
    HalfByteTable distance_;
};
