#include "board_text.h"
#include "game.h"
#include "recording_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What every start shows, for a level of the directions text given.
std::vector<std::string> StartCalls(int directionsText)
{
    return {"StartClock", "ShowDirections(" + std::to_string(directionsText) + ")", "ShowKindResults(0,0,0)",
            "HideCompletion", "ShowBoard"};
}

struct Restart : ::testing::Test {
    RecordingView view;
    int seeded = 0;
    Game game{view, [this] { return std::uint32_t(++seeded); }};

    void Start(int level)
    {
        game.levelwahlChange(std::to_string(level));
        game.StartClick();
    }

    void Play(Cell border)
    {
        game.feldSelectCell(border);
        game.feldClick();
    }
};

TEST_F(Restart, DuringPlayGivesTheSameDealWithTheClockAsAStartSetsIt)
{
    Start(9);
    const Board dealt = game.GameBoard();
    Play({0, 2});
    Play({2, 0});
    for (int tick = 0; tick < 30; ++tick) game.Timer1Timer();
    ASSERT_NE(game.GameBoard(), dealt);

    view.calls.clear();
    game.RestartClick();
    EXPECT_EQ(BoardToText(game.GameBoard()), BoardToText(dealt));
    EXPECT_EQ(view.shownBoard, dealt);
    EXPECT_EQ(view.calls, StartCalls(3));
    EXPECT_EQ(seeded, 1) << "no new deal is drawn";
    EXPECT_EQ(game.State().Level, 9);
    EXPECT_EQ(game.State().Ticks, 0);
    EXPECT_EQ(game.State().TimeLimit, 240);
    EXPECT_FALSE(game.State().Finished);
    EXPECT_FALSE(game.Undo()) << "the moves before are gone with the clock";

    view.calls.clear();
    game.Timer1Timer();
    EXPECT_EQ(view.calls, std::vector<std::string>{"ShowRemaining(239)"});
}

TEST_F(Restart, AfterTheTimeRanOutPlaysTheLostDealAgain)
{
    Start(12);
    const Board dealt = game.GameBoard();
    Play({4, 4});
    while (!game.State().Finished) game.Timer1Timer();

    game.RestartClick();
    EXPECT_EQ(game.GameBoard(), dealt);
    EXPECT_FALSE(game.State().Finished);
    EXPECT_EQ(game.State().Ticks, 0);
    EXPECT_EQ(game.State().Level, 12);
}

// A win has moved the choice on; the same deal again is the won level's.
TEST_F(Restart, AfterAWinChoosesTheWonLevelAgainWithItsDeal)
{
    for (const int level : {1, 12}) {
        SCOPED_TRACE("level " + std::to_string(level));
        Start(level);
        const Board laid = level == 1 ? BoardFromText({".....", ".....", "DDD..", "...D.", "....."})
                                      : BoardFromText({"OD...", "ROD..", ".R.D.", ".OROD", "...RO"});
        game.LayBoard(laid);
        // Column 3 up, or the anti-diagonal toward the top right, lines the last kind up.
        Play(level == 1 ? Cell{3, 0} : Cell{4, 0});
        ASSERT_TRUE(game.State().Finished);

        view.calls.clear();
        game.RestartClick();
        std::vector<std::string> expected = StartCalls(level == 1 ? 0 : 1);
        if (level == 1) expected.insert(expected.begin(), "ShowLevelChoice(1)");
        EXPECT_EQ(view.calls, expected) << "level 12, the last, leaves the choice as it is";
        EXPECT_EQ(game.State().Level, level);
        EXPECT_EQ(game.GameBoard(), laid);
        EXPECT_FALSE(game.State().Finished);
    }
}

TEST_F(Restart, DoesNothingBeforeTheFirstStart)
{
    game.RestartClick();
    EXPECT_TRUE(view.calls.empty());
    EXPECT_FALSE(game.State().LevelStarted());
    EXPECT_FALSE(game.Dealt());
}

// A choice made while a level runs is for the next start; the same deal
// again is the level in play.
TEST_F(Restart, KeepsTheLevelInPlayOverAChoiceMadeSince)
{
    Start(3);
    const Board dealt = game.GameBoard();
    game.levelwahlChange("7");
    game.RestartClick();
    EXPECT_EQ(game.State().Level, 3);
    EXPECT_EQ(game.GameBoard(), dealt);
    EXPECT_TRUE(game.State().NeedCircles);
    EXPECT_FALSE(game.State().NeedTriangles);
}

// A deal's code read at the program's start: the first start plays it, the
// starts after it deal anew.
TEST_F(Restart, AnOfferedDealIsTheFirstStartsOnly)
{
    const Board offered = BoardFromText({"O....", ".O.D.", "..O..", "D..O.", "DD..O"});
    game.OfferDeal({7, offered});
    EXPECT_EQ(view.calls, std::vector<std::string>{"ShowLevelChoice(7)"});
    EXPECT_EQ(game.State().Level, 7);
    EXPECT_FALSE(game.State().LevelStarted()) << "chosen, not started";

    game.StartClick();
    EXPECT_EQ(BoardToText(game.GameBoard()), BoardToText(offered));
    EXPECT_EQ(seeded, 0);
    EXPECT_EQ(game.State().TimeLimit, 120);
    EXPECT_EQ(game.Dealt(), (Deal{7, offered}));
    game.RestartClick();
    EXPECT_EQ(game.GameBoard(), offered) << "the same deal again";

    game.StartClick();
    EXPECT_EQ(seeded, 1);
    EXPECT_NE(game.GameBoard(), offered);
}

TEST_F(Restart, AnOfferedDealGivesWayToAnotherLevelChosenBeforeTheStart)
{
    game.OfferDeal({7, BoardFromText({"O....", ".O.D.", "..O..", "D..O.", "DD..O"})});
    game.levelwahlChange("4");
    game.StartClick();
    EXPECT_EQ(seeded, 1);
    EXPECT_EQ(game.State().Level, 4);
    game.levelwahlChange("7");
    game.StartClick();
    EXPECT_EQ(seeded, 2) << "the offer was for the first start";
}

} // namespace
