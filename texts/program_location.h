#pragma once

#include <filesystem>

// The running program's real file, symbolic links resolved, and its folder.
std::filesystem::path ProgramFile();
std::filesystem::path ProgramFolder();
