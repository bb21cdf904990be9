#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Where the game's own files are: one place, so that nothing else composes
// such paths.

// The running program's real file, symbolic links resolved, and its folder.
std::filesystem::path ProgramFile();
std::filesystem::path ProgramFolder();

// The game's folder in the user's cache, with a separator at its end:
// $XDG_CACHE_HOME/kubrin/, else ~/.cache/kubrin/; empty when neither is known.
std::string UserCacheFolder();

// The folders that may hold the picture folder, each with a separator at its
// end, in the order they are tried: the program's own folder, then the
// user's cache folder for an install the user can not write to. A folder
// that is not known is left out rather than taken as the root.
std::vector<std::string> PictureFolderParents(const std::filesystem::path& programFile);

// The help page beside the program in folder: help/<language>/kubrin.html
// for a language ("pt_BR", or else its "pt"), or the English kubrin.html
// where there is no page in that language.
std::filesystem::path HelpPage(const std::filesystem::path& folder, std::string_view language);
