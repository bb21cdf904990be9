// Emscripten's libc stands in for musl's __map_file with a stub that fails
// with -1 where musl expects a null pointer, so musl's gettext would read
// each catalog from address -1. This gives it what it asks for: the file's
// bytes, read once and kept, as a mapping that is never unmapped would be.
#include <cstddef>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" const unsigned char* __map_file(const char* path, std::size_t* size)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) return nullptr;
    auto* bytes = new std::vector<unsigned char>(std::istreambuf_iterator<char>(file), {});
    *size = bytes->size();
    return bytes->data();
}
