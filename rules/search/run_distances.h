#pragma once

#include "board.h"
#include "placement.h"

#include <cstdint>
#include <vector>

// The fewest moves that take one kind from each of its placements to each
// one of several runs, as if no other kind were on the board. A placement's
// distances to all the runs lie side by side, so that a search weighing
// every run for a position reads one or two cache lines, not a table each.
class RunDistances {
public:
    // The runs are all as long as the kind has pieces.
    explicit RunDistances(const std::vector<std::vector<Cell>>& runs);

    const std::uint8_t* Row(int placementIndex) const { return &distance_[std::size_t(placementIndex) * runs_]; }
    std::size_t Bytes() const { return distance_.size(); }

private:
    std::size_t runs_;
    std::vector<std::uint8_t> distance_;
};
