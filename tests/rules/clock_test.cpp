#include "clock_text.h"
#include "game.h"
#include "recording_view.h"

#include <gtest/gtest.h>

namespace {

struct Clock : ::testing::Test {
    RecordingView view;
    Game game{view};

    void Start(int level)
    {
        game.levelwahlChange(std::to_string(level));
        game.StartClick();
        view.calls.clear();
    }
    void Tick(int times)
    {
        for (int i = 0; i < times; ++i) game.Timer1Timer();
    }
};

TEST_F(Clock, CountsDownFromTheLevelsMinutes)
{
    Start(1);
    Tick(1);
    EXPECT_EQ(view.Take(), std::vector<std::string>{"ShowRemaining(299)"});
    Tick(298);
    EXPECT_EQ(view.calls.back(), "ShowRemaining(1)");
    EXPECT_FALSE(game.State().Finished);

    view.calls.clear();
    Tick(1);
    const std::vector<std::string> timeUp{"ShowRemaining(0)", "ShowTimeUp"};
    EXPECT_EQ(view.Take(), timeUp);
    EXPECT_TRUE(game.State().Finished);
    EXPECT_EQ(game.State().Level, 1) << "a lost level is played again";

    Tick(5);
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(game.State().Ticks, 300);
}

TEST_F(Clock, FirstTickOfTheOneMinuteLevel)
{
    Start(12);
    Tick(1);
    EXPECT_EQ(view.calls, std::vector<std::string>{"ShowRemaining(59)"});
}

TEST_F(Clock, LevelEightAfterSeventyFiveTicks)
{
    Start(8);
    Tick(75);
    EXPECT_EQ(view.calls.back(), "ShowRemaining(225)");
    EXPECT_EQ(ClockText(225), "03:45 ");
}

TEST_F(Clock, StopsAfterACompletion)
{
    Start(1);
    Tick(3);
    Board lined;
    for (int column = 0; column < 4; ++column) lined.Put({column, 0}, PieceKind::Triangle);
    game.LayBoard(lined);
    game.feldClick();
    ASSERT_TRUE(game.State().Finished);
    view.calls.clear();
    Tick(10);
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(Clock, RestartAfterTimeOutCountsAfresh)
{
    Start(12);
    Tick(60);
    ASSERT_TRUE(game.State().Finished);
    game.StartClick();
    view.calls.clear();
    Tick(1);
    EXPECT_EQ(view.calls, std::vector<std::string>{"ShowRemaining(59)"});
}

TEST(ClockBeforeFirstStart, TicksDoNothing)
{
    RecordingView view;
    Game game(view);
    game.Timer1Timer();
    EXPECT_TRUE(view.calls.empty());
    EXPECT_FALSE(game.State().Finished);
}

TEST(ClockText, MinutesAndSecondsHaveTwoDigits)
{
    const std::pair<int, const char*> cases[] = {
        {299, "04:59 "}, {1, "00:01 "}, {0, "00:00 "}, {59, "00:59 "}, {60, "01:00 "}, {600, "10:00 "}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(ClockText(seconds), text) << seconds;
}

} // namespace
