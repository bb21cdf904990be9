#pragma once

#include "move.h"
#include "placement.h"

#include <vector>

// The sixteen moves as a search takes them, each with what tells which
// others it may follow.
struct LineMove {
    Move move;
    PlacementMove turn;
    int opposite;  // the index of the move that undoes it
};

const std::vector<LineMove>& LineMoves();

// Whether a search may take next right after previous (-1: none yet): never
// the move that undoes it, and of two moves on lines without a common cell,
// which give the same position in either order, only the lower first.
bool MayFollow(int previous, int next);
