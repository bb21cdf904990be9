#pragma once

#include "level_table.h"
#include "piece_kind.h"
#include "placement.h"

#include <cstdint>
#include <vector>

// The fewest moves that line up one kind from each of its placements, as if
// no other kind were on the board: exact for that kind alone, and so never
// more than a whole position needs. Its goal is the game's own goal check.
class KindDistances {
public:
    KindDistances(PieceKind kind, int pieces, Restriction restriction);

    int Of(Placement placement) const { return distance_[PlacementIndex(placement)]; }
    std::size_t Bytes() const { return distance_.size(); }

private:
    std::vector<std::uint8_t> distance_;
};
