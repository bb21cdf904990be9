// Writes the hint's tables of every level as one image, and a source file
// that puts the image in the program's own file, where it is read in place:
//   kubrin_write_table_image IMAGE SOURCE
// Both are written only when they change, so that an unchanged image
// rebuilds nothing.
#include "level_table.h"
#include "solution_search.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

// FNV-1a: the source names the image's contents, so that a compiler cache
// keyed on the source tells one image from another.
std::uint64_t Digest(const std::vector<std::uint8_t>& bytes)
{
    std::uint64_t digest = 0xcbf29ce484222325u;
    for (std::uint8_t byte : bytes) digest = (digest ^ byte) * 0x100000001b3u;
    return digest;
}

std::string Embedding(const std::string& image, std::uint64_t digest)
{
    char digestText[17];
    std::snprintf(digestText, sizeof digestText, "%016llx", static_cast<unsigned long long>(digest));
    std::ostringstream source;
    source << "// Written by the build: the hint's tables, read in place from the program's file.\n"
              "#include \"hint_table_image.h\"\n\n"
              "asm(R\"(\n"
              "    .section .rodata.kubrin_hint_tables,\"a\"\n"
              "    .balign 64\n"
              "    .globl kubrin_hint_tables_start, kubrin_hint_tables_end\n"
              "    .hidden kubrin_hint_tables_start, kubrin_hint_tables_end\n"
              "kubrin_hint_tables_start:\n"
              "    .incbin \""
           << image
           << "\"\n"
              "kubrin_hint_tables_end:\n"
              "    .previous\n"
              "    # contents "
           << digestText
           << "\n)\");\n\n"
              "extern \"C\" const std::uint8_t kubrin_hint_tables_start[], kubrin_hint_tables_end[];\n\n"
              "std::span<const std::uint8_t> HintTableImage()\n"
              "{\n"
              "    return {kubrin_hint_tables_start, kubrin_hint_tables_end};\n"
              "}\n";
    return source.str();
}

bool WriteIfChanged(const std::string& path, const std::string& contents)
{
    std::ifstream existing(path, std::ios::binary);
    if (existing && std::string(std::istreambuf_iterator<char>(existing), {}) == contents) return true;
    const std::string written = path + ".new";
    std::ofstream out(written, std::ios::binary | std::ios::trunc);
    out << contents;
    out.close();
    return out && std::rename(written.c_str(), path.c_str()) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s IMAGE SOURCE\n", argv[0]);
        return 2;
    }
    SolutionSearch search;
    for (int level = FirstLevel; level <= LastLevel; ++level) {
        const LevelSettings& settings = SettingsOf(level);
        search.Prepare({settings.triangles, settings.rectangles, settings.circles, settings.restriction});
    }
    const std::vector<std::uint8_t> image = search.ImageOfTables();
    if (!WriteIfChanged(argv[1], {image.begin(), image.end()}) ||
        !WriteIfChanged(argv[2], Embedding(argv[1], Digest(image)))) {
        std::perror(argv[0]);
        return 1;
    }
}
