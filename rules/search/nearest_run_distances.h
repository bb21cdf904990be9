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
    // Read in place; the bytes Stored() gave for as many pieces.
    explicit NearestRunDistances(std::span<const std::uint8_t> stored) : distance_(stored) {}
    static bool Fits(std::span<const std::uint8_t> stored, int pieces)
    {
        return stored.size() == HalfByteTable::BytesOf(std::size_t(PlacementCount(pieces)));
    }

    int OfIndex(int index) const { return distance_.At(std::size_t(index)); }
    std::size_t Bytes() const { return distance_.Bytes(); }
    std::span<const std::uint8_t> Stored() const { return distance_.Stored(); }

private:
    HalfByteTable distance_;
};
