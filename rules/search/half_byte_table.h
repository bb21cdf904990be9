#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Small counts for millions of placements, two to a byte: the distances a
// search fills in, each below Unknown, which marks a placement not reached.
class HalfByteTable {
public:
    static constexpr int Unknown = 0xF;

    explicit HalfByteTable(std::size_t count) : halves_((count + 1) / 2, 0xFF) {}

    int At(std::size_t index) const { return halves_[index / 2] >> (index % 2 * 4) & 0xF; }
    void Set(std::size_t index, int value)
    {
        const int shift = int(index % 2 * 4);
        halves_[index / 2] = std::uint8_t((halves_[index / 2] & ~(0xF << shift)) | value << shift);
    }
    std::size_t Bytes() const { return halves_.size(); }

private:
    std::vector<std::uint8_t> halves_;
};
