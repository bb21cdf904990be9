#pragma once

#include "translate_text.h"

#include <cstdlib>
#include <filesystem>
#include <string>

// The user's language as a player would set it. The locale is a real one
// (locales-all): glibc ignores LANGUAGE under C, and since 2.41 under
// C.UTF-8 too.
inline void SpeakLanguage(const std::string& language, const std::filesystem::path& catalogs)
{
    ::setenv("LANG", "en_US.UTF-8", 1);
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    ::setenv("LANGUAGE", language.c_str(), 1);
    UseCatalogFolder(catalogs);
}

inline void SpeakGerman(const std::filesystem::path& catalogs) { SpeakLanguage("de", catalogs); }
