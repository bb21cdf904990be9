#include "board_text.h"
#include "game.h"
#include "recording_view.h"

#include <gtest/gtest.h>

#include <set>

namespace {

int Count(const Board& board, PieceKind kind)
{
    int count = 0;
    for (int column = 0; column < Board::Size; ++column)
        for (int row = 0; row < Board::Size; ++row) count += board.At({column, row}) == kind;
    return count;
}

struct LevelCase {
    int level;
    int triangles, rectangles, circles;
    int directionsText;  // 0 all, 1 diagonal, 2 top to bottom, 3 horizontal
    int minutes;
};

const LevelCase levelCases[] = {
    {1, 4, 0, 0, 0, 5},  {2, 0, 4, 0, 3, 4},  {3, 0, 0, 5, 1, 3},  {4, 4, 4, 0, 0, 4},
    {5, 4, 4, 0, 2, 3},  {6, 4, 4, 0, 1, 3},  {7, 4, 0, 5, 3, 2},  {8, 4, 4, 5, 0, 5},
    {9, 4, 4, 5, 3, 4},  {10, 4, 4, 5, 2, 3}, {11, 4, 4, 5, 0, 2}, {12, 4, 4, 5, 1, 1},
};

TEST(LevelStart, EachLevelDealsItsKindsAndShowsItsDirections)
{
    for (const LevelCase& c : levelCases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        RecordingView view;
        Game game(view, [] { return 7u; });
        game.levelwahlChange(std::to_string(c.level));
        game.StartClick();

        const GameState& state = game.State();
        EXPECT_EQ(state.Level, c.level);
        EXPECT_EQ(state.NeedTriangles, c.triangles > 0);
        EXPECT_EQ(state.NeedRectangles, c.rectangles > 0);
        EXPECT_EQ(state.NeedCircles, c.circles > 0);
        EXPECT_EQ(state.OnlyDiagonal, c.directionsText == 1);
        EXPECT_EQ(state.OnlyTopToBottom, c.directionsText == 2);
        EXPECT_EQ(state.OnlyHorizontal, c.directionsText == 3);
        EXPECT_EQ(state.TimeLimit, c.minutes * 60);
        EXPECT_EQ(state.Ticks, 0);
        EXPECT_FALSE(state.Finished);

        const std::vector<std::string> expected{
            "StartClock", "ShowDirections(" + std::to_string(c.directionsText) + ")",
            "ShowKindResults(0,0,0)", "HideCompletion", "ShowBoard"};
        EXPECT_EQ(view.calls, expected);

        const Board& board = view.shownBoard;
        EXPECT_EQ(board, game.GameBoard());
        EXPECT_EQ(Count(board, PieceKind::Triangle), c.triangles);
        EXPECT_EQ(Count(board, PieceKind::Rectangle), c.rectangles);
        EXPECT_EQ(Count(board, PieceKind::Circle), c.circles);
    }
}

TEST(LevelStart, FirstStartWithoutChoicePlaysLevelOne)
{
    RecordingView view;
    Game game(view);
    game.StartClick();
    EXPECT_EQ(game.State().Level, 1);
    EXPECT_EQ(game.State().TimeLimit, 300);
    EXPECT_EQ(Count(game.GameBoard(), PieceKind::Triangle), 4);
}

TEST(LevelStart, LevelTwelveAlwaysDealsThirteenPiecesOnDistinctCells)
{
    RecordingView view;
    std::uint32_t seed = 0;
    Game game(view, [&seed] { return seed++; });
    game.levelwahlChange("12");
    for (int deal = 0; deal < 200; ++deal) {
        game.StartClick();
        const Board& board = game.GameBoard();
        ASSERT_EQ(Count(board, PieceKind::Triangle), 4) << "seed " << seed - 1;
        ASSERT_EQ(Count(board, PieceKind::Rectangle), 4) << "seed " << seed - 1;
        ASSERT_EQ(Count(board, PieceKind::Circle), 5) << "seed " << seed - 1;
    }
}

TEST(LevelStart, GeneratorIsSeededAfreshAtEveryStart)
{
    RecordingView view;
    int seeded = 0;
    std::uint32_t seed = 42;
    Game game(view, [&] { ++seeded; return seed; });
    game.levelwahlChange("8");
    game.StartClick();
    const Board first = game.GameBoard();
    game.StartClick();
    EXPECT_EQ(seeded, 2);
    EXPECT_EQ(game.GameBoard(), first) << "the same seed deals the same board";

    std::set<std::string> deals;
    for (seed = 0; seed < 20; ++seed) {
        game.StartClick();
        deals.insert(BoardToText(game.GameBoard()));
    }
    EXPECT_GT(deals.size(), 15u) << "different seeds deal different boards";
}

TEST(LevelStart, RestartDuringPlayDealsAnewAndCountsFromZero)
{
    RecordingView view;
    Game game(view);
    game.StartClick();
    for (int i = 0; i < 10; ++i) game.Timer1Timer();
    game.StartClick();
    EXPECT_EQ(game.State().Ticks, 0);
    EXPECT_FALSE(game.State().Finished);
}

struct ChoiceCase {
    const char* text;
    int level;
    bool choiceRewritten;
};

TEST(LevelChoice, TextReadsAsClampedLeadingNumber)
{
    const ChoiceCase cases[] = {
        {"7", 7, false},           {"12", 12, false},         {" 5", 5, false},
        {"+3", 3, false},          {"10x", 10, false},        {"0", 1, true},
        {"13", 12, true},          {"abc", 1, true},          {"-4", 1, true},
        {"", 1, true},             {" ", 1, true},            {"-", 1, true},
        {"99999999999", 12, true}, {"-99999999999", 1, true}, {"4294967297", 12, true},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        RecordingView view;
        Game game(view);
        game.levelwahlChange(c.text);
        EXPECT_EQ(game.State().Level, c.level);
        const std::vector<std::string> rewritten{"ShowLevelChoice(" + std::to_string(c.level) + ")"};
        EXPECT_EQ(view.calls, c.choiceRewritten ? rewritten : std::vector<std::string>{});
    }
}

TEST(LevelChoice, TypingOneThenZeroGivesLevelTen)
{
    RecordingView view;
    Game game(view);
    game.levelwahlChange("1");
    EXPECT_EQ(game.State().Level, 1);
    game.levelwahlChange("10");
    EXPECT_EQ(game.State().Level, 10);
    EXPECT_TRUE(view.calls.empty());
}

TEST(LevelChoice, ChoiceDuringPlayLeavesTheLevelInPlayAlone)
{
    RecordingView view;
    Game game(view, [] { return 3u; });
    game.levelwahlChange("2");
    game.StartClick();
    const Board dealt = game.GameBoard();
    game.levelwahlChange("7");
    EXPECT_EQ(game.State().Level, 7);
    EXPECT_EQ(game.GameBoard(), dealt);
    EXPECT_TRUE(game.State().NeedRectangles);
    EXPECT_FALSE(game.State().NeedCircles);
    EXPECT_EQ(game.State().TimeLimit, 240);
}

} // namespace
