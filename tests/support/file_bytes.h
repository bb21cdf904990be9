#pragma once

// A file's bytes, as the tests compare and damage them.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

inline std::string Bytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
