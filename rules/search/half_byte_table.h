#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Small counts for millions of placements, two to a byte: the distances a
// search fills in, each below Unknown, which marks a placement not reached.
// Either its own, while built, or read in place from a table image.
class HalfByteTable {
public:
    static constexpr int Unknown = 0xF;

    explicit HalfByteTable(std::size_t count) : owned_((count + 1) / 2, 0xFF), halves_(owned_) {}
    explicit HalfByteTable(std::span<const std::uint8_t> halves) : halves_(halves) {}
    HalfByteTable(HalfByteTable&&) = default;  // the bytes stay where they are
    HalfByteTable& operator=(HalfByteTable&&) = default;

    static std::size_t BytesOf(std::size_t count) { return (count + 1) / 2; }

    int At(std::size_t index) const { return halves_[index / 2] >> (index % 2 * 4) & 0xF; }
    // Only a table of its own is written.
    void Set(std::size_t index, int value)
    {
        const int shift = int(index % 2 * 4);
        owned_[index / 2] = std::uint8_t((owned_[index / 2] & ~(0xF << shift)) | value << shift);
    }
    std::span<const std::uint8_t> Stored() const { return halves_; }
    std::size_t Bytes() const { return halves_.size(); }

private:
    std::vector<std::uint8_t> owned_;
    std::span<const std::uint8_t> halves_;
};
