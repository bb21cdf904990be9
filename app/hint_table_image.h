#pragma once

#include <cstdint>
#include <span>

// The hint's tables of every level, made by the build and carried in the
// program's own file: mapped as it runs, read only where a hint reads, and
// shared by every instance of the game.
std::span<const std::uint8_t> HintTableImage();
