// The check that stands between a catalog and the C library, which trusts
// it: each damaged variant of the shipped German catalog is rejected for
// the one fault it has, and the sound one, with variants the C library reads
// safely, is accepted.
#include "catalog_bytes.h"
#include "catalog_check.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Variant = std::function<void(std::string& mo)>;

// A copy of the table at the header's word, moved behind the end of the
// file at an offset that is not a multiple of four.
void MoveTableOffAlignment(std::string& mo, std::size_t word, std::size_t bytes)
{
    const std::string table = mo.substr(Word(mo, word), bytes);
    mo.resize((mo.size() / 4 + 1) * 4 + 1, '\0');
    SetWord(mo, word, std::uint32_t(mo.size()));
    mo += table;
}

std::uint32_t HashSize(const std::string& mo) { return Word(mo, 20); }

struct CheckCase {
    const char* name;
    Variant variant;
    bool sound;
};

const CheckCase cases[] = {
    {"as shipped", [](std::string&) {}, true},
    {"a minor revision, with system-dependent strings", [](std::string& mo) { SetWord(mo, 4, 1); }, false},
    {"hash table of a size that is not prime", [](std::string& mo) { SetWord(mo, 20, HashSize(mo) - 1); }, false},
    {"hash table without an empty slot",
     [](std::string& mo) {
         for (std::uint32_t slot = 0; slot < HashSize(mo); ++slot) SetWord(mo, Word(mo, 24) + 4 * slot, 1);
     },
     false},
    {"originals table off alignment", [](std::string& mo) { MoveTableOffAlignment(mo, 12, 8 * Count(mo)); }, false},
    {"translations table off alignment", [](std::string& mo) { MoveTableOffAlignment(mo, 16, 8 * Count(mo)); }, false},
    {"hash table off alignment", [](std::string& mo) { MoveTableOffAlignment(mo, 24, 4 * HashSize(mo)); }, false},
    // The C library uses no hash table of two slots or fewer, wherever it points.
    {"no hash table, pointing past the end",
     [](std::string& mo) {
         SetWord(mo, 20, 0);
         SetWord(mo, 24, 0x7ffffff0);
     },
     true},
    {"two slots, pointing past the end",
     [](std::string& mo) {
         SetWord(mo, 20, 2);
         SetWord(mo, 24, 0x7ffffff0);
     },
     true},
};

TEST(CatalogCheck, RejectsEachDamageThatWouldMisleadOrHangTheCLibrary)
{
    const std::string shipped = Bytes(KUBRIN_GAME_LOCALE "/de/LC_MESSAGES/default.mo");
    ASSERT_GT(shipped.size(), 28u);
    ASSERT_GT(HashSize(shipped), 3u) << "a hash table to damage";
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string mo = shipped;
        c.variant(mo);
        EXPECT_EQ(IsSoundCatalog(mo), c.sound);
    }
}

} // namespace
