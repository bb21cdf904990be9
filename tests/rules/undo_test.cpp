#include "board_text.h"
#include "game.h"
#include "move.h"
#include "recording_view.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Each border cell, which makes the move of its line.
std::vector<Cell> BorderCells()
{
    std::vector<Cell> cells;
    for (int column = 0; column < Board::Size; ++column)
        for (int row = 0; row < Board::Size; ++row)
            if (BorderMove({column, row})) cells.push_back({column, row});
    return cells;
}

struct Undo : ::testing::Test {
    RecordingView view;
    Game game{view, [] { return 11u; }};

    void Start(int level)
    {
        game.levelwahlChange(std::to_string(level));
        game.StartClick();
    }

    // Undo takes nothing back, changes no cell and shows nothing.
    void ExpectNothingTakenBack(const char* when)
    {
        const Board before = game.GameBoard();
        view.calls.clear();
        EXPECT_FALSE(game.Undo()) << when;
        EXPECT_EQ(game.GameBoard(), before) << when;
        EXPECT_TRUE(view.calls.empty()) << when;
    }
};

TEST_F(Undo, TakesBackEveryMoveInTurnBackToTheDealWhileTheClockRunsOn)
{
    Start(8);
    std::mt19937 random(5);
    const std::vector<Cell> borders = BorderCells();
    std::vector<Board> before;
    std::vector<Move> played;
    for (int move = 0; move < 12 && !game.State().Finished; ++move) {
        const Cell border = borders[random() % borders.size()];
        before.push_back(game.GameBoard());
        played.push_back(*BorderMove(border));
        game.CellClick(border);
        game.Timer1Timer();
    }
    ASSERT_FALSE(game.State().Finished) << "these moves do not win level 8";
    const int ticks = game.State().Ticks;

    while (!before.empty()) {
        view.calls.clear();
        EXPECT_EQ(game.Undo(), played.back()) << "the move taken back is named";
        EXPECT_EQ(BoardToText(game.GameBoard()), BoardToText(before.back())) << before.size() << " moves left";
        // Shown as any move is: the goal check's results and the board.
        ASSERT_EQ(view.calls.size(), 3u);
        EXPECT_EQ(view.calls[0].rfind("ShowKindResults(", 0), 0u);
        EXPECT_EQ(view.calls[1], "ShowBoard");
        EXPECT_EQ(view.calls[2], "HideCompletion");
        EXPECT_EQ(view.shownBoard, game.GameBoard());
        before.pop_back();
        played.pop_back();
    }
    EXPECT_EQ(game.State().Ticks, ticks) << "the clock is not turned back";
    EXPECT_FALSE(game.State().Finished);

    view.calls.clear();
    const Board dealt = game.GameBoard();
    EXPECT_FALSE(game.Undo()) << "at the deal";
    EXPECT_EQ(game.GameBoard(), dealt);
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(Undo, AMoveTakenBackAndPlayedAgainIsTakenBackAgain)
{
    Start(4);
    const Board dealt = game.GameBoard();
    game.CellClick({2, 0});
    const Board after = game.GameBoard();
    ASSERT_TRUE(game.Undo());
    game.CellClick({2, 0});
    EXPECT_EQ(game.GameBoard(), after);
    EXPECT_EQ(game.Undo(), Move::ShiftColumnUp(2));
    EXPECT_EQ(game.GameBoard(), dealt);
    EXPECT_FALSE(game.Undo());
}

// Once a level has ended nothing is taken back: not the winning move, not
// the moves before a time-out, not the moves that turn the board unseen.
TEST_F(Undo, DoesNothingOnceTheLevelHasEndedOrBeforeItStarted)
{
    EXPECT_FALSE(game.Undo()) << "before the first start";
    game.CellClick({2, 0});
    Start(1);
    EXPECT_FALSE(game.Undo()) << "a move before the start is no move of the level";

    game.LayBoard(BoardFromText({".....", ".....", "DDD..", "...D.", "....."}));
    game.CellClick({3, 0});  // column 3 up brings the fourth triangle beside the others
    ASSERT_TRUE(game.State().Finished);
    game.CellClick({1, 4});
    ExpectNothingTakenBack("after a completion");

    Start(1);
    game.CellClick({0, 2});
    game.CellClick({2, 4});
    while (!game.State().Finished) game.Timer1Timer();
    game.CellClick({1, 0});
    ExpectNothingTakenBack("after the time ran out");
}

TEST_F(Undo, ANewStartForgetsTheMovesOfTheLevelBefore)
{
    Start(2);
    game.CellClick({0, 1});
    game.CellClick({4, 3});
    game.StartClick();
    const Board dealt = game.GameBoard();
    EXPECT_FALSE(game.Undo());
    EXPECT_EQ(game.GameBoard(), dealt);
}

} // namespace
