#include "game.h"

#include "level_table.h"

#include <algorithm>
#include <string>

namespace {

// Reads a leading whole number the forgiving way a typed text deserves:
// blanks first, an optional sign, then digits up to the first other
// character; no number at all reads as 0. Long numbers saturate instead of
// overflowing, as only their side of the level range matters.
int LeadingNumber(std::string_view text)
{
    constexpr int saturation = 1000;
    auto it = std::find_if_not(text.begin(), text.end(),
                               [](char c) { return c == ' ' || c == '\t'; });
    bool negative = false;
    if (it != text.end() && (*it == '+' || *it == '-')) negative = *it++ == '-';
    int value = 0;
    for (; it != text.end() && *it >= '0' && *it <= '9'; ++it)
        value = std::min(value * 10 + (*it - '0'), saturation);
    return negative ? -value : value;
}

} // namespace

void Game::levelwahlChange(std::string_view choiceText)
{
    state_.Level = LeadingNumber(choiceText);
    if (state_.Level < FirstLevel) {
        state_.Level = FirstLevel;
        view_.ShowLevelChoice(state_.Level);
    }
    if (state_.Level > LastLevel) {
        state_.Level = LastLevel;
        view_.ShowLevelChoice(state_.Level);
    }
}
