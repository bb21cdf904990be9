#pragma once

#include "level_table.h"

#include <cstdint>

// The game's variables; all zero or false until the player acts.
struct GameState {
    std::int32_t Level = 0;
    bool Finished = false;
    bool NeedTriangles = false;
    bool NeedRectangles = false;
    bool NeedCircles = false;
    bool OnlyHorizontal = false;
    bool OnlyTopToBottom = false;
    bool OnlyDiagonal = false;
    std::int32_t Ticks = 0;
    std::int32_t TimeLimit = 0;

    // Every start sets a time limit of at least a minute, so a zero limit
    // tells that no level has been started yet.
    bool LevelStarted() const { return TimeLimit > 0; }

    Restriction Restricted() const
    {
        if (OnlyDiagonal) return Restriction::OnlyDiagonal;
        if (OnlyTopToBottom) return Restriction::OnlyTopToBottom;
        if (OnlyHorizontal) return Restriction::OnlyHorizontal;
        return Restriction::None;
    }
};
