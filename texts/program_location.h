#pragma once

#include <filesystem>
#include <string_view>

// The running program's real file, symbolic links resolved, and its folder.
std::filesystem::path ProgramFile();
std::filesystem::path ProgramFolder();

// The help page beside the program in folder: help/<language>/kubrin.html
// for a language ("pt_BR", or else its "pt"), or the English kubrin.html
// where there is no page in that language.
std::filesystem::path HelpPage(const std::filesystem::path& folder, std::string_view language);
