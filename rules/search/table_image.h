#pragma once

#include <cstdint>
#include <span>
#include <vector>

// The hint's tables as one block of bytes: written once by the build and
// read in place, from the program's own file, so that a run builds none.
// Each table is found by its kind and the runs it measures to.
class TableImage {
public:
    enum class Kind : std::uint32_t { NearestRun = 1, EachRun = 2, Joined = 3 };
    using Key = std::vector<std::uint32_t>;

    // One that is damaged or of another format holds nothing: every table
    // is then built as if there were none.
    explicit TableImage(std::span<const std::uint8_t> bytes = {});

    // Empty where the image has no such table.
    std::span<const std::uint8_t> Find(Kind kind, const Key& key) const;
    std::size_t Tables() const { return entries_.size(); }

    class Writer {
    public:
        void Add(Kind kind, const Key& key, std::span<const std::uint8_t> table);
        std::vector<std::uint8_t> Bytes() const;

    private:
        struct Table {
            Kind kind;
            Key key;
            std::vector<std::uint8_t> bytes;
        };
        std::vector<Table> tables_;
    };

private:
    bool Read(std::span<const std::uint8_t> bytes);

    struct Entry {
        Kind kind;
        Key key;
        std::span<const std::uint8_t> bytes;
    };
    std::vector<Entry> entries_;
};
