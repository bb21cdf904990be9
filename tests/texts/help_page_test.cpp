#include "catalog_environment.h"
#include "program_location.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct PageCase {
    std::string language;
    std::vector<std::string> pages;  // the translated pages beside the program
    std::string expected;             // relative to the program's folder
};

TEST(HelpPage, PageOfTheLanguageElseEnglish)
{
    const std::vector<PageCase> cases{
        {"de", {"de", "fr"}, "help/de/kubrin.html"},
        {"pt_BR", {"pt_BR", "pt"}, "help/pt_BR/kubrin.html"},
        {"pt_BR", {"pt"}, "help/pt/kubrin.html"},
        {"de_AT", {"de"}, "help/de/kubrin.html"},
        {"ja", {"de"}, "kubrin.html"},
        {"", {"de"}, "kubrin.html"},
        {"pt", {"pt_BR"}, "kubrin.html"},
        {"..", {"de"}, "kubrin.html"},
        {"de/../..", {"de"}, "kubrin.html"},
    };
    int n = 0;
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.language + " -> " + c.expected);
        const fs::path folder = fs::path(KUBRIN_TEST_DIR) / "help-pages" / std::to_string(n++);
        fs::remove_all(folder);
        for (const std::string& page : c.pages) {
            fs::create_directories(folder / "help" / page);
            std::ofstream(folder / "help" / page / "kubrin.html") << "<!DOCTYPE html>";
        }
        EXPECT_EQ(HelpPage(folder, c.language), folder / c.expected);
    }
}

TEST(HelpPage, FolderWithoutAPageIsNoPage)
{
    const fs::path folder = fs::path(KUBRIN_TEST_DIR) / "help-pages" / "folder-only";
    fs::remove_all(folder);
    fs::create_directories(folder / "help" / "de" / "kubrin.html");
    EXPECT_EQ(HelpPage(folder, "de"), folder / "kubrin.html");
}

TEST(CatalogLanguage, NamesTheCatalogInUse)
{
    SpeakLanguage("pt_BR", KUBRIN_GAME_LOCALE);
    EXPECT_EQ(CatalogLanguage(), "pt_BR");
    SpeakLanguage("xx:fr:de", KUBRIN_GAME_LOCALE);
    EXPECT_EQ(CatalogLanguage(), "fr") << "the first language that has a catalog";
    SpeakLanguage("ja", KUBRIN_GAME_LOCALE);
    EXPECT_EQ(CatalogLanguage(), "") << "no catalog: the texts stay English";
    SpeakLanguage("de", fs::path(KUBRIN_TEST_DIR) / "no-catalogs-here");
    EXPECT_EQ(CatalogLanguage(), "");
    SpeakLanguage("de", KUBRIN_GAME_LOCALE);
    EXPECT_EQ(CatalogLanguage(), "de");
}

} // namespace
