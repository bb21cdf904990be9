#include "catalog_check.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

namespace {

constexpr std::uint32_t Magic = 0x950412de;

std::uint32_t Swapped(std::uint32_t word)
{
    return (word >> 24) | ((word >> 8) & 0xff00) | ((word << 8) & 0xff0000) | (word << 24);
}

// Reads the catalog's 32-bit words in the byte order its magic number shows.
class Words {
public:
    explicit Words(std::string_view bytes) : bytes_(bytes) {}

    std::optional<std::uint32_t> At(std::uint64_t offset) const
    {
        if (offset > bytes_.size() || bytes_.size() - offset < 4) return std::nullopt;
        std::uint32_t word;
        std::memcpy(&word, bytes_.data() + offset, 4);
        return swap_ ? Swapped(word) : word;
    }

    bool ReadMagic()
    {
        const auto magic = At(0);
        if (!magic) return false;
        swap_ = *magic == Swapped(Magic);
        return *magic == Magic || swap_;
    }

    // A table of count entries of entrySize bytes at offset, aligned as the
    // C library reads it.
    bool TableFits(std::uint64_t offset, std::uint64_t count, std::uint64_t entrySize) const
    {
        return offset % 4 == 0 && offset <= bytes_.size() && count * entrySize <= bytes_.size() - offset;
    }

    // A string of length bytes at offset, with its NUL behind it.
    bool StringFits(std::uint64_t offset, std::uint64_t length) const
    {
        return offset < bytes_.size() && length < bytes_.size() - offset && bytes_[offset + length] == '\0';
    }

private:
    std::string_view bytes_;
    bool swap_ = false;
};

// The C library probes a hash table until it meets an empty slot, with steps
// that visit every slot only when the size is prime.
bool IsPrime(std::uint32_t n)
{
    if (n < 2) return false;
    for (std::uint32_t d = 2; d <= n / d; ++d)
        if (n % d == 0) return false;
    return true;
}

} // namespace

bool IsSoundCatalog(std::string_view bytes)
{
    Words words(bytes);
    if (!words.ReadMagic()) return false;
    const auto revision = words.At(4), count = words.At(8), originals = words.At(12), translations = words.At(16),
               hashSize = words.At(20), hashTable = words.At(24);
    if (!hashTable) return false;  // the header's last word; the others lie before it
    // Major revisions 0 and 1 share the layout; a minor revision adds
    // system-dependent strings, which the game's catalogs never have.
    if ((*revision >> 16) > 1 || (*revision & 0xffff) != 0) return false;

    for (std::uint64_t table : {*originals, *translations}) {
        if (!words.TableFits(table, *count, 8)) return false;
        for (std::uint64_t i = 0; i < *count; ++i)
            if (!words.StringFits(*words.At(table + 8 * i + 4), *words.At(table + 8 * i))) return false;
    }

    // A table of two slots or fewer is not used.
    if (*hashSize <= 2) return true;
    if (!IsPrime(*hashSize) || !words.TableFits(*hashTable, *hashSize, 4)) return false;
    bool emptySlot = false;
    for (std::uint64_t i = 0; i < *hashSize; ++i) {
        const std::uint32_t slot = *words.At(*hashTable + 4 * i);
        if (slot > *count) return false;  // names a string by its index plus one
        emptySlot |= slot == 0;
    }
    return emptySlot;
}

bool IsSoundCatalogFile(const std::filesystem::path& file)
{
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return false;
    std::string bytes;
    struct stat status {};
    // The game's catalogs hold a few dozen texts; anything huge is not one of them.
    constexpr off_t largest = 16 << 20;
    bool complete = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= largest;
    if (complete) {
        bytes.resize(static_cast<std::size_t>(status.st_size));
        std::size_t done = 0;
        while (complete && done < bytes.size()) {
            const ssize_t got = ::read(descriptor, bytes.data() + done, bytes.size() - done);
            if (got > 0)
                done += static_cast<std::size_t>(got);
            else
                complete = got < 0 && errno == EINTR;
        }
    }
    ::close(descriptor);
    return complete && IsSoundCatalog(bytes);
}
