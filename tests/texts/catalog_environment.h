#pragma once

#include "translate_text.h"

#include <cstdlib>
#include <filesystem>

// The user's language as a German player would set it, without needing
// generated locales: glibc honours LANGUAGE under C.UTF-8 but not under C.
inline void SpeakGerman(const std::filesystem::path& catalogs)
{
    ::setenv("LANG", "C.UTF-8", 1);
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    ::setenv("LANGUAGE", "de", 1);
    UseCatalogFolder(catalogs);
}
