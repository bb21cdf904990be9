#pragma once

#include "kinds_in_play.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// The positions a search has met, by their placements' indexes: open
// addressing, as the beam meets a hundred thousand of them in a hint. Its
// slots are kept from search to search; a new search marks them all empty
// at once by a generation of its own, written into every key.
class PositionSet {
public:
    void Clear()
    {
        used_ = 0;
        if (++generation_ < GenerationCount) return;
        std::fill(slots_.begin(), slots_.end(), 0);
        generation_ = 1;
    }

    bool Insert(const Indexes& indexes)
    {
        if (2 * (used_ + 1) > slots_.size()) Grow();
        return Place(Packed(indexes));
    }

private:
    // Each index is below 2^16: three take 48 bits, the generation the 16 above.
    static constexpr int GenerationShift = 48;
    static constexpr std::uint64_t GenerationCount = 1u << 16;

    std::uint64_t Packed(const Indexes& indexes) const
    {
        return std::uint64_t(indexes[0]) | std::uint64_t(indexes[1]) << 16 | std::uint64_t(indexes[2]) << 32 |
               generation_ << GenerationShift;
    }

    bool Place(std::uint64_t key)
    {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t slot = (key * 0x9E3779B97F4A7C15u >> 20) & mask;; slot = (slot + 1) & mask) {
            if (slots_[slot] == key) return false;
            if (slots_[slot] >> GenerationShift != generation_) {
                slots_[slot] = key;
                ++used_;
                return true;
            }
        }
    }

    void Grow()
    {
        std::vector<std::uint64_t> old(std::max<std::size_t>(1 << 17, 2 * slots_.size()));
        old.swap(slots_);
        used_ = 0;
        for (std::uint64_t key : old)
            if (key >> GenerationShift == generation_) Place(key);
    }

    std::vector<std::uint64_t> slots_;
    std::size_t used_ = 0;
    std::uint64_t generation_ = 1;  // 0 is the slots' own when made
};
