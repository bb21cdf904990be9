// Emscripten's libc stands in for musl's __map_file with a stub that fails
// with -1 where musl expects a null pointer, so musl's gettext would read
// each catalog from address -1. This gives it what it asks for: the file's
// bytes, read once and kept, as a mapping that is never unmapped would be.
#include <cstddef>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

extern "C" const unsigned char* __map_file(const char* path, std::size_t* size)
{
    // musl keeps the catalogs it found but looks for a missing one anew at
    // every lookup, each a failed open in the page's file system, which cost
    // a move milliseconds. The catalogs are part of the page: a file missing
    // once stays missing.
    static std::set<std::string> missing;
    if (missing.contains(path)) return nullptr;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        missing.insert(path);
        return nullptr;
    }
    auto* bytes = new std::vector<unsigned char>(std::istreambuf_iterator<char>(file), {});
    *size = bytes->size();
    return bytes->data();
}
