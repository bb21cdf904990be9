#pragma once

#include "translate_text.h"

#include <gtest/gtest.h>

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

// The fixture of every test that speaks a language: English again when the
// test ends, however it ends (a failed ASSERT skips the test's last lines),
// so the next test in the process starts in English. Base: the test's own
// fixture.
template <typename Base = ::testing::Test>
struct SpeaksLanguages : Base {
    void TearDown() override
    {
        ::unsetenv("LANGUAGE");
        UseCatalogFolder(std::filesystem::path(KUBRIN_TEST_DIR) / "no-catalogs-here");
        Base::TearDown();
    }
};
