#pragma once

#include "board.h"
#include "level_table.h"

#include <vector>

// Which kinds stand complete in a line that counts for the restriction:
// five circles filling a whole line, four triangles or four rectangles
// side by side.
struct LinedUp {
    bool circles = false;
    bool triangles = false;
    bool rectangles = false;
    bool operator==(const LinedUp&) const = default;
};

LinedUp FindLinedUp(const Board& board, Restriction restriction);

// The runs of cells that all of a kind's pieces must fill for it to count
// as lined up under the restriction: one kind alone is lined up exactly
// when its pieces stand on one of these.
std::vector<std::vector<Cell>> GoalRuns(PieceKind kind, Restriction restriction);
