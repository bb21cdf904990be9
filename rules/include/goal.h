#pragma once

#include "level_table.h"

// What a level asks for: the kinds to line up and the directions that count.
struct Goal {
    bool triangles = false;
    bool rectangles = false;
    bool circles = false;
    Restriction restriction = Restriction::None;
};
