// The hint's tables: each made once, however the levels are started, and
// read from an image in place of being built, unless the image is damaged.
#include "board_text.h"
#include "search/solution_search.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <random>
#include <string>

namespace {

Goal GoalOf(int level)
{
    const LevelSettings& settings = SettingsOf(level);
    return {settings.triangles, settings.rectangles, settings.circles, settings.restriction};
}

// The level's pieces on cells of a seeded engine's choosing.
Board Dealt(int level, std::uint32_t seed)
{
    std::mt19937 random(seed);
    const Goal goal = GoalOf(level);
    Board board;
    const auto deal = [&](bool needed, PieceKind kind, int count) {
        for (int piece = 0; needed && piece < count;) {
            const Cell cell{int(random() % Board::Size), int(random() % Board::Size)};
            if (board.At(cell) == PieceKind::Empty) board.Put(cell, kind), ++piece;
        }
    };
    deal(goal.triangles, PieceKind::Triangle, 4);
    deal(goal.rectangles, PieceKind::Rectangle, 4);
    deal(goal.circles, PieceKind::Circle, 5);
    return board;
}

// Levels started as the game starts them, some with a hint asked: every
// level twice over, then one level fifty times in a row, as F2 held does.
// Kinds with the same runs, and joined pairs that are one, share a table.
TEST(SearchTables, EachIsBuiltOnceWhateverTheLevelsStarted)
{
    SolutionSearch search;
    std::size_t known = 0;
    for (int round = 0; round < 2; ++round) {
        for (int level = FirstLevel; level <= LastLevel; ++level) {
            search.Prepare(GoalOf(level));
            if (level % 4 == round) {
                EXPECT_FALSE(search.Solve(Dealt(level, level), GoalOf(level)).empty());
            }
        }
        search.ImageOfTables();  // waits for every build
        EXPECT_EQ(search.Tables().Built(), search.Tables().Known()) << "after round " << round;
        if (round == 1) {
            EXPECT_EQ(search.Tables().Known(), known) << "the second round asked for new tables";
        }
        known = search.Tables().Known();
    }
    for (int start = 0; start < 50; ++start) search.Prepare(GoalOf(11));
    EXPECT_FALSE(search.Solve(Dealt(11, 5), GoalOf(11)).empty());
    EXPECT_EQ(search.Tables().Built(), known);
    EXPECT_EQ(search.Tables().Known(), known);
}

// Run when awaited, the builds show that a start only asks for them: the
// first hint runs them, and gives the move a search that built them gives.
TEST(SearchTables, AStartAsksForThemAndTheFirstHintAwaitsThem)
{
    for (int level : {5, 10, 12}) {
        SolutionSearch held({}, Aside::Launch::WhenAwaited), plain;
        held.Prepare(GoalOf(level));
        EXPECT_EQ(held.Tables().Built(), 0u) << "level " << level;
        EXPECT_GT(held.Tables().Known(), 0u) << "level " << level;
        const Board board = Dealt(level, 7);
        EXPECT_EQ(held.Solve(board, GoalOf(level)), plain.Solve(board, GoalOf(level))) << "level " << level;
        EXPECT_EQ(held.Tables().Built(), held.Tables().Known()) << "level " << level;
    }
}

// The image of the tables of some levels, and the search that made it.
struct Imaged {
    SolutionSearch maker;
    std::vector<std::uint8_t> image;
    explicit Imaged(std::initializer_list<int> levels)
    {
        for (int level : levels) maker.Prepare(GoalOf(level));
        image = maker.ImageOfTables();
    }
};

// One level of two kinds with one table for both, and one of three.
constexpr int ImagedLevels[] = {4, 12};

TEST(SearchTables, ReadFromTheirImageTheyGiveTheSameHintsAndNoneIsBuilt)
{
    Imaged made{4, 12};
    SolutionSearch reader(made.image);
    for (int level : ImagedLevels) {
        for (std::uint32_t deal = 0; deal < 3; ++deal) {
            const Board board = Dealt(level, deal);
            EXPECT_EQ(reader.Solve(board, GoalOf(level)), made.maker.Solve(board, GoalOf(level)))
                << "level " << level << ", deal\n"
                << BoardToText(board);
        }
    }
    EXPECT_EQ(reader.Tables().Built(), 0u);
    EXPECT_EQ(reader.Tables().Known(), made.maker.Tables().Known());
    EXPECT_EQ(reader.Tables().Bytes(), made.maker.Tables().Bytes());
    // Level 1's one table is level 4's; level 3's, of circles, the image lacks and it is built.
    EXPECT_FALSE(reader.Solve(Dealt(1, 1), GoalOf(1)).empty());
    EXPECT_EQ(reader.Tables().Built(), 0u);
    EXPECT_FALSE(reader.Solve(Dealt(3, 1), GoalOf(3)).empty());
    EXPECT_EQ(reader.Tables().Built(), 1u);
}

// Where the image puts the first table's words: after the magic and the
// count, its kind, its key's length, its key, its offset and its size.
std::size_t FirstTableWord(const std::vector<std::uint8_t>& image, int word)
{
    std::uint32_t keyLength;
    std::memcpy(&keyLength, image.data() + 16, sizeof keyLength);
    return 20 + 4 * (keyLength + std::size_t(word));
}

void PutWord(std::vector<std::uint8_t>& image, std::size_t at, std::uint32_t word)
{
    std::memcpy(image.data() + at, &word, sizeof word);
}

struct Damage {
    std::string what;
    std::function<void(std::vector<std::uint8_t>&)> done;
    bool onlyOneTableBuilt;  // else the image is refused whole
};

const Damage damages[] = {
    {"empty", [](auto& image) { image.clear(); }, false},
    {"another format's magic", [](auto& image) { image[7] ^= 1; }, false},
    {"cut within the index", [](auto& image) { image.resize(30); }, false},
    {"cut within the last table", [](auto& image) { image.resize(image.size() - 100); }, false},
    {"a count of tables beyond the index", [](auto& image) { PutWord(image, 8, 0xFFFF'FFFF); }, false},
    {"a table beyond the end", [](auto& image) { PutWord(image, FirstTableWord(image, 0), 0xFFFF'FFF0); }, false},
    {"a table too short", [](auto& image) { PutWord(image, FirstTableWord(image, 1), 64); }, true},
};

// Two small tables, of one kind each, so that building them again is cheap.
constexpr int DamagedLevels[] = {1, 3};

TEST(SearchTables, ADamagedImageIsNeverReadAmissAndTheTablesAreBuilt)
{
    Imaged made{1, 3};
    std::vector<std::vector<Move>> hints;
    for (int level : DamagedLevels) hints.push_back(made.maker.Solve(Dealt(level, 9), GoalOf(level)));
    for (const Damage& damage : damages) {
        std::vector<std::uint8_t> image = made.image;
        damage.done(image);
        SolutionSearch reader(image);
        for (std::size_t level = 0; level < std::size(DamagedLevels); ++level)
            EXPECT_EQ(reader.Solve(Dealt(DamagedLevels[level], 9), GoalOf(DamagedLevels[level])), hints[level])
                << damage.what << ", level " << DamagedLevels[level];
        EXPECT_EQ(reader.Tables().Built(), damage.onlyOneTableBuilt ? 1u : 2u) << damage.what;
    }
}

} // namespace
