#include "catalog_environment.h"
#include "file_bytes.h"
#include "message_table.h"
#include "translate_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Texts(const MessageTable& table)
{
    std::vector<std::string> texts;
    for (int i = 0; i < MessageTable::Count; ++i) texts.push_back(table.Text(i));
    return texts;
}

const std::vector<std::string> english{
    "all directions    ", "only diagonal!     ", "only top to bottom!     ", "only horizontal!     ",
    "Level ", " completed ", "You are the Boss!    ", "Rest: ", "You loose ! ", "bmp"};

TEST(MessageTable, WithoutCatalogEveryTextIsEnglish)
{
    SpeakGerman(fs::path(KUBRIN_TEST_DIR) / "no-catalogs-here");
    EXPECT_EQ(Texts(MessageTable(TranslateText)), english);
}

TEST(MessageTable, ShippedGermanCatalogTranslatesAllButTheFixedFragments)
{
    SpeakGerman(KUBRIN_GAME_LOCALE);
    const std::vector<std::string> german{
        "alle Richtungen    ", "nur diagonal!     ", "nur von oben nach unten!     ", "nur waagerecht!     ",
        "Level ", " geschafft ", "Du bist der Boss!    ", "Rest: ", "Verloren! ", "bmp"};
    EXPECT_EQ(Texts(MessageTable(TranslateText)), german);
}

TEST(MessageTable, FixedFragmentsAndPaddedIdentifiersAreNeverLookedUp)
{
    SpeakGerman(KUBRIN_TRAP_LOCALE);
    const MessageTable table(TranslateText);
    EXPECT_EQ(table.Text(0), "überallhin    ");
    EXPECT_EQ(table.Text(4), "Level ");
    EXPECT_EQ(table.Text(7), "Rest: ");
    EXPECT_EQ(table.Text(9), "bmp");
}

TEST(MessageTable, AsksForEachTranslatedSourceTextOnceInOrder)
{
    std::vector<std::string> asked;
    const MessageTable table([&](std::string_view text) {
        asked.emplace_back(text);
        return "<" + std::string(text) + ">";
    });
    const std::vector<std::string> expected{"all directions", "only diagonal! ", "only top to bottom! ",
                                            "only horizontal! ", " completed ", "You are the Boss!",
                                            "You loose ! "};
    EXPECT_EQ(asked, expected);
    EXPECT_EQ(table.Text(1), "<only diagonal! >    ") << "blanks go behind the translation";
    EXPECT_EQ(table.Text(5), "< completed >");
}

TEST(TranslateFilled, PutsEachValueAtEveryMarkOfItsNumberInTheTranslation)
{
    SpeakGerman(KUBRIN_GAME_LOCALE);
    EXPECT_EQ(TranslateFilled("Row %1, column %2: %3", {"2", "5", "Kreis"}), "Zeile 2, Spalte 5: Kreis");
    EXPECT_EQ(TranslateFilled("Rotate row %1 left", {"4"}), "Zeile 4 nach links drehen");
    SpeakGerman(fs::path(KUBRIN_TEST_DIR) / "no-catalogs-here");
    const struct {
        const char* text;
        std::initializer_list<std::string> values;
        const char* filled;
    } cases[] = {
        {"%2 before %1", {"one", "two"}, "two before one"},
        {"%1 and %1 again", {"it"}, "it and it again"},
        {"a value %1 that reads like a mark", {"%2"}, "a value %2 that reads like a mark"},
        {"no mark for %1 of %2", {"it"}, "no mark for it of %2"},
        {"a diagonal has no line", {"0"}, "a diagonal has no line"},
        {"100% at the end %", {"x"}, "100% at the end %"},
    };
    for (const auto& c : cases) EXPECT_EQ(TranslateFilled(c.text, c.values), c.filled) << c.text;
}

TEST(MessageText, ProgramTableIsFilledOnceAndKeepsItsLanguage)
{
    SpeakGerman(KUBRIN_GAME_LOCALE);
    const std::string& first = MessageText(8);
    EXPECT_EQ(first, "Verloren! ");
    SpeakGerman(fs::path(KUBRIN_TEST_DIR) / "no-catalogs-here");
    EXPECT_EQ(TranslateText("You loose ! "), "You loose ! ");
    EXPECT_EQ(&MessageText(8), &first);
    EXPECT_EQ(MessageText(8), "Verloren! ") << "the table is not filled again";
}

// A catalog folder holding nothing but a broken German catalog.
fs::path BrokenCatalog(const std::string& name, const std::string& content)
{
    const fs::path folder = fs::path(KUBRIN_TEST_DIR) / name;
    fs::create_directories(folder / "de/LC_MESSAGES");
    std::ofstream(folder / "de/LC_MESSAGES/default.mo", std::ios::binary) << content;
    return folder;
}

std::string ShippedCatalogBytes()
{
    return Bytes(fs::path(KUBRIN_GAME_LOCALE) / "de/LC_MESSAGES/default.mo");
}

TEST(TranslateText, BrokenCatalogsLeaveTheTextsEnglish)
{
    const std::string shipped = ShippedCatalogBytes();
    ASSERT_GT(shipped.size(), 100u);
    const std::pair<std::string, std::string> catalogs[] = {
        {"garbage", std::string(512, '\x5a')},
        {"empty", ""},
        {"truncated-header", shipped.substr(0, 20)},
        {"truncated-tables", shipped.substr(0, shipped.size() / 3)},
    };
    for (const auto& [name, content] : catalogs) {
        SCOPED_TRACE(name);
        SpeakGerman(BrokenCatalog(name, content));
        EXPECT_EQ(TranslateText("Start Level"), "Start Level");
        EXPECT_EQ(TranslateText("You loose ! "), "You loose ! ");
    }
}

TEST(TranslateText, DamagedCatalogLeavesTheSoundOnesBesideItInUse)
{
    const std::string shipped = ShippedCatalogBytes();
    const fs::path folder = BrokenCatalog("beside-a-sound-one", shipped.substr(0, shipped.size() / 2));
    fs::create_directories(folder / "fr/LC_MESSAGES");
    std::ofstream(folder / "fr/LC_MESSAGES/default.mo", std::ios::binary) << shipped;

    SpeakGerman(folder);
    EXPECT_EQ(TranslateText("You loose ! "), "You loose ! ");
    ::setenv("LANGUAGE", "de:fr", 1);  // German first, then French (whose catalog happens to be German)
    UseCatalogFolder(folder);
    EXPECT_EQ(TranslateText("You loose ! "), "Verloren! ");
}

TEST(TranslateText, EmptyTextStaysEmpty)
{
    SpeakGerman(KUBRIN_GAME_LOCALE);
    EXPECT_EQ(TranslateText(""), "") << "not the catalog's header";
}

} // namespace
