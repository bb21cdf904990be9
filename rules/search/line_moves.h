#pragma once

#include "move.h"
#include "placement.h"

#include <array>
#include <vector>

// The sixteen moves as a search takes them, each with what tells which
// others it may follow.
struct LineMove {
    Move move;
    PlacementMove turn;
    int opposite;  // the index of the move that undoes it
};

inline constexpr int MoveCount = 4 * (Board::Size - 2) + 4;

const std::vector<LineMove>& LineMoves();

// Whether a search may take a move right after the last, by the last's
// index plus one (0: none yet): never the move that undoes it, and of two
// moves on lines without a common cell, which give the same position in
// either order, only the lower first.
using FollowTable = std::array<std::array<bool, MoveCount>, MoveCount + 1>;
const FollowTable& Follows();
