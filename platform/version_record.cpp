#include "version_record.h"

#include <elf.h>

#include <algorithm>
#include <cstring>
#include <fstream>

namespace {

struct Section {
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
};

template <typename T>
bool ReadAt(std::ifstream& file, std::uint64_t offset, T& value)
{
    file.seekg(static_cast<std::streamoff>(offset));
    return static_cast<bool>(file.read(reinterpret_cast<char*>(&value), sizeof value));
}

// Every offset and size comes from the file and is checked against it, so
// a malformed or truncated program file reads as one without a record.
std::optional<Section> FindVersionSection(const std::filesystem::path& program)
{
    std::error_code error;
    const std::uint64_t fileSize = std::filesystem::file_size(program, error);
    std::ifstream file(program, std::ios::binary);
    Elf64_Ehdr header{};
    if (error || !file || !ReadAt(file, 0, header)) return std::nullopt;
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64 ||
        header.e_shentsize != sizeof(Elf64_Shdr) || header.e_shstrndx >= header.e_shnum)
        return std::nullopt;
    const auto inFile = [fileSize](std::uint64_t offset, std::uint64_t size) {
        return offset <= fileSize && size <= fileSize - offset;
    };
    if (!inFile(header.e_shoff, std::uint64_t(header.e_shnum) * sizeof(Elf64_Shdr))) return std::nullopt;

    Elf64_Shdr names{};
    if (!ReadAt(file, header.e_shoff + header.e_shstrndx * sizeof(Elf64_Shdr), names) ||
        !inFile(names.sh_offset, names.sh_size))
        return std::nullopt;

    const std::size_t wanted = std::strlen(VersionSectionName) + 1;
    for (unsigned i = 0; i < header.e_shnum; ++i) {
        Elf64_Shdr section{};
        if (!ReadAt(file, header.e_shoff + i * sizeof(Elf64_Shdr), section)) return std::nullopt;
        if (section.sh_type == SHT_NOBITS || section.sh_name >= names.sh_size ||
            names.sh_size - section.sh_name < wanted)
            continue;
        char name[32] = {};
        file.seekg(static_cast<std::streamoff>(names.sh_offset + section.sh_name));
        if (!file.read(name, static_cast<std::streamsize>(wanted))) return std::nullopt;
        if (std::memcmp(name, VersionSectionName, wanted) == 0)
            return inFile(section.sh_offset, section.sh_size) ? std::optional(Section{section.sh_offset, section.sh_size})
                                                              : std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::size_t VersionRecordSize(const std::filesystem::path& program)
{
    const auto section = FindVersionSection(program);
    return section ? static_cast<std::size_t>(section->size) : 0;
}

bool ReadVersionRecord(const std::filesystem::path& program, std::vector<char>& buffer)
{
    const auto section = FindVersionSection(program);
    if (!section || section->size != buffer.size()) return false;
    std::ifstream file(program, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(section->offset));
    return static_cast<bool>(file.read(buffer.data(), static_cast<std::streamsize>(buffer.size())));
}

std::optional<std::string> LookupVersionValue(const std::vector<char>& record, std::string_view key)
{
    const auto end = record.end();
    // Only pairs whose key and value both end inside the record count.
    for (auto it = record.begin(); it != end;) {
        const auto keyEnd = std::find(it, end, '\0');
        if (keyEnd == end) break;
        const auto valueEnd = std::find(keyEnd + 1, end, '\0');
        if (valueEnd == end) break;
        if (std::string_view(&*it, keyEnd - it) == key) return std::string(keyEnd + 1, valueEnd);
        it = valueEnd + 1;
    }
    return std::nullopt;
}
