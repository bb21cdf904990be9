#pragma once

#include "board.h"
#include "level_table.h"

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
