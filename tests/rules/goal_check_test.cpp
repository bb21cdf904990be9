#include "board_text.h"
#include "game.h"
#include "recording_view.h"

#include <gtest/gtest.h>

namespace {

// A game whose level has been started and whose board is then laid by hand.
struct GoalCheck : ::testing::Test {
    RecordingView view;
    Game game{view, [] { return 1u; }};

    void Play(int level, const std::array<std::string, Board::Size>& rows)
    {
        game.levelwahlChange(std::to_string(level));
        game.StartClick();
        game.LayBoard(BoardFromText(rows));
        view.calls.clear();
    }
};

TEST_F(GoalCheck, LevelOneCompletesWithFourTrianglesSideBySide)
{
    Play(1, {".....", ".....", "DDDD.", ".....", "....."});
    game.feldClick();
    const std::vector<std::string> expected{"ShowKindResults(0,1,0)", "ShowBoard", "ShowCompletion(1)",
                                            "ShowLevelChoice(2)"};
    EXPECT_EQ(view.calls, expected);
    EXPECT_TRUE(game.State().Finished);
    EXPECT_EQ(game.State().Level, 2);
    EXPECT_EQ(view.shownBoard, game.GameBoard());
}

TEST_F(GoalCheck, GapInTheMiddleKeepsTheLevelRunning)
{
    Play(1, {".....", ".....", "DD.DD", ".....", "....."});
    game.feldClick();
    const std::vector<std::string> expected{"ShowKindResults(0,0,0)", "ShowBoard", "HideCompletion"};
    EXPECT_EQ(view.calls, expected);
    EXPECT_FALSE(game.State().Finished);
    EXPECT_EQ(game.State().Level, 1);
}

struct CompletionCase {
    const char* name;
    int level;
    std::array<std::string, Board::Size> rows;
    const char* kindResults;
    bool completes;
};

TEST_F(GoalCheck, LevelsCompleteOnlyInTheirAllowedDirections)
{
    const CompletionCase cases[] = {
        {"level 3 anti-diagonal", 3, {"....O", "...O.", "..O..", ".O...", "O...."}, "ShowKindResults(1,0,0)", true},
        {"level 3 column", 3, {"O....", "O....", "O....", "O....", "O...."}, "ShowKindResults(0,0,0)", false},
        {"level 2 bottom row", 2, {".....", ".....", ".....", ".....", ".RRRR"}, "ShowKindResults(0,0,1)", true},
        {"level 2 column", 2, {".....", "....R", "....R", "....R", "....R"}, "ShowKindResults(0,0,0)", false},
        {"level 5 two columns", 5, {"D....", "D..R.", "D..R.", "D..R.", "...R."}, "ShowKindResults(0,1,1)", true},
        {"level 5 two rows", 5, {"DDDD.", ".....", ".RRRR", ".....", "....."}, "ShowKindResults(0,0,0)", false},
        {"level 8 without circles", 8, {"DDDD.", "O....", ".RRRR", "O.O..", "O.O.."}, "ShowKindResults(0,1,1)", false},
        {"level 8 all lined up", 8, {"DDDD.", "OOOOO", ".RRRR", ".....", "....."}, "ShowKindResults(1,1,1)", true},
    };
    for (const CompletionCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingView caseView;
        Game caseGame(caseView, [] { return 1u; });
        caseGame.levelwahlChange(std::to_string(c.level));
        caseGame.StartClick();
        caseGame.LayBoard(BoardFromText(c.rows));
        caseView.calls.clear();

        caseGame.feldClick();
        ASSERT_GE(caseView.calls.size(), 3u);
        EXPECT_EQ(caseView.calls[0], c.kindResults);
        EXPECT_EQ(caseView.calls[1], "ShowBoard");
        EXPECT_EQ(caseView.calls[2], c.completes ? "ShowCompletion(" + std::to_string(c.level) + ")"
                                                 : std::string("HideCompletion"));
        EXPECT_EQ(caseGame.State().Finished, c.completes);
        EXPECT_EQ(caseGame.State().Level, c.completes ? c.level + 1 : c.level);
    }
}

TEST_F(GoalCheck, CompletingTheLastLevelCrownsTheBossAndStaysAtTwelve)
{
    Play(12, {"O..D.", ".OD.R", ".DOR.", "D.RO.", ".R..O"});
    game.feldClick();
    const std::vector<std::string> expected{"ShowKindResults(1,1,1)", "ShowBoard", "ShowCompletion(12)",
                                            "ShowFinalCompletion", "ShowLevelChoice(12)"};
    EXPECT_EQ(view.calls, expected);
    EXPECT_EQ(game.State().Level, 12);
}

TEST_F(GoalCheck, ChoiceTypedDuringPlayIsTheLevelCompleted)
{
    Play(1, {".....", ".....", "DDDD.", ".....", "....."});
    game.levelwahlChange("7");
    game.feldClick();
    const std::vector<std::string> expected{"ShowKindResults(0,1,0)", "ShowBoard", "ShowCompletion(7)",
                                            "ShowLevelChoice(8)"};
    EXPECT_EQ(view.calls, expected);
    EXPECT_EQ(game.State().Level, 8);
}

TEST_F(GoalCheck, NothingHappensOnceFinished)
{
    Play(4, {"DDDD.", ".....", "RRRR.", ".....", "....."});
    game.feldClick();
    view.calls.clear();
    ASSERT_TRUE(game.feldSelectCell({0, 2}));
    game.feldClick();
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(game.State().Level, 5);

    game.StartClick();
    EXPECT_EQ(game.State().TimeLimit, 180) << "the next start plays level 5";
}

// What every front end forwards for a click on a cell or its arrow: the
// border cell's move and then the check; an inner cell does neither, not
// even the check that would complete this level, lined up before the click.
TEST_F(GoalCheck, ACellClickIsTheBorderCellsMoveThenTheCheckAndNothingForAnInnerCell)
{
    for (int column = 0; column < Board::Size; ++column)
        for (int row = 0; row < Board::Size; ++row) {
            SCOPED_TRACE(std::to_string(column) + "," + std::to_string(row));
            Play(1, {".....", ".DDDD", ".....", ".....", "....."});
            Board expected = game.GameBoard();
            const auto& move = BorderMove({column, row});
            if (move) move->ApplyTo(expected);
            game.CellClick({column, row});
            EXPECT_EQ(game.GameBoard(), expected);
            if (!move) {
                EXPECT_TRUE(view.calls.empty());
                EXPECT_FALSE(game.State().Finished);
                continue;
            }
            ASSERT_GE(view.calls.size(), 2u);
            EXPECT_EQ(view.calls[1], "ShowBoard");
            EXPECT_EQ(view.shownBoard, expected) << "checked after the move";
        }
}

TEST(GoalCheckBeforeFirstStart, MovesAreNotCheckedUntilALevelStarts)
{
    RecordingView view;
    Game game(view);
    ASSERT_TRUE(game.feldSelectCell({2, 0}));
    game.feldClick();
    game.levelwahlChange("3");
    game.feldClick();
    EXPECT_TRUE(view.calls.empty());
    EXPECT_FALSE(game.State().Finished);
    EXPECT_EQ(game.State().Level, 3);
}

} // namespace
