#pragma once

#include <filesystem>
#include <string_view>

// Whether a compiled message catalog is safe to hand to the C library's
// gettext, which trusts every offset in it: the magic number in either byte
// order, a revision without system-dependent strings, and every table,
// every string with its terminating NUL and every hash slot inside the file.
bool IsSoundCatalog(std::string_view bytes);

// The same for a file; anything but a regular file fails, and opening
// never waits (a named pipe there would block gettext for good).
bool IsSoundCatalogFile(const std::filesystem::path& file);
