#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The version record of a program file: an ELF section of its own, written
// at build time, holding "key\0value\0" pairs such as
// "StringFileInfo\040904E4\FileVersion" and "0.1.0.42".
inline constexpr const char* VersionSectionName = ".kubrin_version";

// The record's size in bytes; 0 when the file has none or is not a
// well-formed ELF file.
std::size_t VersionRecordSize(const std::filesystem::path& program);

// Reads the record into buffer, which has the size given above; false
// when the file can not be read.
bool ReadVersionRecord(const std::filesystem::path& program, std::vector<char>& buffer);

// The value named by key, or nothing.
std::optional<std::string> LookupVersionValue(const std::vector<char>& record, std::string_view key);
