#pragma once

#include "board.h"

#include <optional>
#include <string>
#include <string_view>

// A level and the board it was dealt: what a player plays again or sends.
struct Deal {
    int level = 0;
    Board board;
    bool operator==(const Deal&) const = default;
};

// A deal written as a short text that both front ends read alike: the
// level, "-", the 25 cells row by row from the top left, three to a
// character of the URL-safe base-64 alphabet, and a check character. It is
// written from the board, not from a seed: the page's library and the
// desktop's draw different numbers from the same distributions.
std::string DealCode(const Deal& deal);

struct DealReading {
    std::optional<Deal> deal;
    std::string refusal;  // why a code names no deal: one line, empty when it does
};

// Only a code as DealCode writes it, for a board its level deals.
DealReading ReadDealCode(std::string_view code);
