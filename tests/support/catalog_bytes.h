#pragma once

// A compiled catalog's bytes and its header's words, little-endian as
// msgfmt writes them here: 4 revision, 8 count, 12 originals,
// 16 translations, 20 hash size, 24 hash table.
#include "file_bytes.h"

#include <cstdint>
#include <cstring>
#include <string>

inline std::uint32_t Word(const std::string& mo, std::size_t offset)
{
    std::uint32_t word;
    std::memcpy(&word, mo.data() + offset, 4);
    return word;
}

inline void SetWord(std::string& mo, std::size_t offset, std::uint32_t word) { std::memcpy(mo.data() + offset, &word, 4); }

inline std::uint32_t Count(const std::string& mo) { return Word(mo, 8); }
inline std::size_t LastTranslation(const std::string& mo) { return Word(mo, 16) + 8 * (Count(mo) - 1); }
