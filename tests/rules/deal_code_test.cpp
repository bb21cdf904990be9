#include "board_text.h"
#include "deal_code.h"
#include "game.h"
#include "quiet_view.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

const Deal levelTwelve{12, BoardFromText({"OD...", "ROD..", ".R.D.", ".OROD", "...RO"})};
// Written by hand from the board above: O D . → 3·16 + 1·4 + 0 = 52 → "0", and so on.
constexpr const char* levelTwelveCode = "12-0C0CEO0Cwo";

TEST(DealCode, IsWrittenFromTheBoardThreeCellsToACharacterWithACheck)
{
    EXPECT_EQ(DealCode(levelTwelve), levelTwelveCode);
    const DealReading read = ReadDealCode(levelTwelveCode);
    EXPECT_EQ(read.refusal, "");
    ASSERT_TRUE(read.deal);
    EXPECT_EQ(BoardToText(read.deal->board), BoardToText(levelTwelve.board));
    EXPECT_EQ(read.deal->level, 12);
}

TEST(DealCode, EveryLevelsDealsComeBackFromTheirCodes)
{
    for (int level = FirstLevel; level <= LastLevel; ++level)
        for (std::uint32_t seed = 0; seed < 25; ++seed) {
            QuietView view;
            Game game(view, [&] { return seed * 7919u + level; });
            game.levelwahlChange(std::to_string(level));
            game.StartClick();
            const std::optional<Deal> dealt = game.Dealt();
            ASSERT_TRUE(dealt);
            const std::string code = DealCode(*dealt);
            SCOPED_TRACE(code);
            EXPECT_EQ(code.size(), std::to_string(level).size() + 11);
            EXPECT_EQ(code.find_first_not_of(Alphabet), std::string::npos) << "safe in an address as it stands";
            const DealReading read = ReadDealCode(code);
            EXPECT_EQ(read.refusal, "");
            EXPECT_EQ(read.deal, dealt);
        }
}

std::string Replaced(std::string code, std::size_t at, char c)
{
    code[at] = c;
    return code;
}

struct Refusal {
    const char* what;
    std::string code;
    const char* reason;  // a part of the line that refuses it
};

TEST(DealCode, DamagedOrForeignCodesAreRefusedWithTheirReason)
{
    const std::string good = levelTwelveCode;
    std::string swapped = good;
    std::swap(swapped[5], swapped[6]);
    // The deal of level 12 named as a level that deals other kinds or fewer.
    const Refusal cases[] = {
        {"empty", "", "starts with its level"},
        {"no level", "-0C0CEO0Cwo", "a level from 1 to 12"},
        {"level 0", DealCode({0, levelTwelve.board}), "a level from 1 to 12"},
        {"level 13", DealCode({13, levelTwelve.board}), "a level from 1 to 12"},
        {"a leading zero", "012-0C0CEO0Cwo", "a level from 1 to 12"},
        {"a sign", "+1-0C0CEO0Cwo", "a level from 1 to 12"},
        {"a seed", "seed=42", "starts with its level"},
        {"a character short", good.substr(0, good.size() - 1), "10 characters after"},
        {"a character over", good + "A", "10 characters after"},
        {"the cells cut off", "12-", "10 characters after"},
        {"an encoded character", "12-0C0CEO0%20", "only letters, digits"},
        {"a blank", Replaced(good, 4, ' '), "only letters, digits"},
        {"a plus", Replaced(good, 7, '+'), "only letters, digits"},
        {"a byte past ASCII", Replaced(good, 3, '\xC4'), "only letters, digits"},
        {"a character mistyped", Replaced(good, 8, 'A'), "check character"},
        {"two neighbours swapped", swapped, "check character"},
        {"the check mistyped", Replaced(good, good.size() - 1, 'x'), "check character"},
        {"level 1 holds triangles only", DealCode({1, levelTwelve.board}), "pieces level 1 deals"},
        {"level 7 has no rectangles", DealCode({7, levelTwelve.board}), "pieces level 7 deals"},
        {"a triangle short", DealCode({12, BoardFromText({"O....", "ROD..", ".R.D.", ".OROD", "...RO"})}),
         "pieces level 12 deals"},
        {"a circle over", DealCode({12, BoardFromText({"ODO..", "ROD..", ".R.D.", ".OROD", "...RO"})}),
         "pieces level 12 deals"},
        {"an empty board", DealCode({8, Board{}}), "pieces level 8 deals"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ": \"" + c.code + "\"");
        const DealReading read = ReadDealCode(c.code);
        EXPECT_FALSE(read.deal);
        EXPECT_NE(read.refusal.find(c.reason), std::string::npos) << read.refusal;
        EXPECT_EQ(read.refusal.find('\n'), std::string::npos) << "one line";
    }
}

// The last character holds the 25th cell and room for two more, which a
// code must leave empty.
TEST(DealCode, CellsPastTheBoardAreRefused)
{
    const std::string good = levelTwelveCode;
    const std::size_t last = good.size() - 2;
    int cellsPast = 0;
    for (char beyond : Alphabet.substr(1, 15)) {  // the 25th cell empty, the two after it not
        for (char check : Alphabet) {
            std::string code = good;
            code[last] = beyond;
            code.back() = check;
            const DealReading read = ReadDealCode(code);
            EXPECT_FALSE(read.deal) << code;
            cellsPast += read.refusal.find("beyond the board") != std::string::npos;
        }
    }
    EXPECT_EQ(cellsPast, 15) << "one check character matches each";
}

// Every single character mistyped, anywhere in the code, is caught.
TEST(DealCode, NoMistypedCharacterNamesAnotherDeal)
{
    const std::string good = levelTwelveCode;
    for (std::size_t at = 0; at < good.size(); ++at)
        for (char c : Alphabet) {
            if (c == good[at]) continue;
            const std::string code = Replaced(good, at, c);
            EXPECT_FALSE(ReadDealCode(code).deal) << code;
        }
}

} // namespace
