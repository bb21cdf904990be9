#include "board_text.h"
#include "game.h"
#include "lined_up.h"
#include "move.h"
#include "quiet_view.h"
#include "search/solution_search.h"
#include "recording_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>
#include <set>
#include <string>
#include <unordered_map>

namespace {

constexpr int MostHints = 60;  // far above any plan; a loop past it goes round

const std::vector<Move>& AllMoves()
{
    static const std::vector<Move> moves = [] {
        std::vector<Move> all;
        for (int column = 0; column < Board::Size; ++column)
            for (int row = 0; row < Board::Size; ++row)
                if (const auto move = BorderMove({column, row})) all.push_back(*move);
        return all;
    }();
    return moves;
}

bool Solved(const Board& board, const LevelSettings& level)
{
    const LinedUp found = FindLinedUp(board, level.restriction);
    return (found.triangles || !level.triangles) && (found.rectangles || !level.rectangles) &&
           (found.circles || !level.circles);
}

// Two bits a cell: the whole board in one number, for the plain search.
std::uint64_t Key(const Board& board)
{
    std::uint64_t key = 0;
    for (int column = 0; column < Board::Size; ++column)
        for (int row = 0; row < Board::Size; ++row) key = key << 2 | std::uint64_t(board.At({column, row}));
    return key;
}

// The fewest moves by a plain breadth-first search over whole boards; at
// least one, as the goal is checked after a move.
int FewestMoves(const Board& dealt, const LevelSettings& level)
{
    std::unordered_map<std::uint64_t, int> seen{{Key(dealt), 0}};
    std::deque<Board> open{dealt};
    while (!open.empty()) {
        const Board board = open.front();
        open.pop_front();
        const int moves = seen[Key(board)];
        if (moves > 0 && Solved(board, level)) return moves;
        for (const Move& move : AllMoves()) {
            Board next = board;
            move.ApplyTo(next);
            if (seen.emplace(Key(next), moves + 1).second) open.push_back(next);
        }
    }
    return -1;
}

struct Followed {
    int hints = 0;
    bool completed = false;
    bool repeated = false;
};

// Takes hint after hint, each played as the window plays a move, until the
// game's own goal check ends the level.
Followed FollowHints(Game& game, RecordingView& view)
{
    Followed followed;
    std::set<std::string> positions{BoardToText(game.GameBoard())};
    while (followed.hints < MostHints && !game.State().Finished) {
        const auto hint = game.Hint();
        if (!hint) break;
        ++followed.hints;
        hint->ApplyTo(game.GameBoard());
        followed.repeated |= !positions.insert(BoardToText(game.GameBoard())).second;
        view.calls.clear();
        game.feldClick();
    }
    const auto& calls = view.calls;
    followed.completed = std::any_of(calls.begin(), calls.end(),
                                     [](const std::string& call) { return call.rfind("ShowCompletion", 0) == 0; });
    return followed;
}

struct HintsOfLevel : ::testing::TestWithParam<int> {
    RecordingView view;
    std::uint32_t seed = 1;
    Game game{view, [this] { return seed; }};

    void Start(std::uint32_t dealSeed)
    {
        seed = dealSeed;
        game.levelwahlChange(std::to_string(GetParam()));
        game.StartClick();
    }
};

TEST_P(HintsOfLevel, FollowedFromDealsTheyReachTheGoalWithoutGoingRound)
{
    const int level = GetParam();
    const LevelSettings& settings = SettingsOf(level);
    const bool shortest = !(settings.triangles && settings.rectangles && settings.circles);
    // A plain search is cheap up to five moves, so the shortest are checked
    // against it on the first deals whose hints take that few.
    constexpr int plainlySearched = 5, toCompare = 3;
    int followedDeals = 0, compared = 0;
    for (int deal = 0; deal < 600 && (followedDeals < 4 || (shortest && compared < toCompare)); ++deal) {
        Start(1000u * level + deal);
        const Board dealt = game.GameBoard();
        const Followed followed = FollowHints(game, view);
        ++followedDeals;
        EXPECT_TRUE(followed.completed) << "level " << level << ", deal\n" << BoardToText(dealt);
        EXPECT_FALSE(followed.repeated) << "level " << level << ", deal\n" << BoardToText(dealt);
        if (!shortest || followed.hints > plainlySearched || compared == toCompare) continue;
        EXPECT_EQ(followed.hints, FewestMoves(dealt, settings)) << "level " << level << ", deal\n" << BoardToText(dealt);
        ++compared;
    }
    if (shortest) {
        EXPECT_EQ(compared, toCompare) << "too few deals short enough to search plainly";
    }
}

TEST_P(HintsOfLevel, AfterMovesOfTheirOwnTheHintsStillLeadToTheGoal)
{
    std::mt19937 random(GetParam());
    Start(77u + GetParam());
    for (int own = 0; own < 3; ++own) {
        if (own > 0) {
            ASSERT_TRUE(game.Hint());  // a plan is kept, then the player goes elsewhere
        }
        AllMoves()[random() % AllMoves().size()].ApplyTo(game.GameBoard());
        game.feldClick();
    }
    if (game.State().Finished) return;  // the player's own moves won
    const Followed followed = FollowHints(game, view);
    EXPECT_TRUE(followed.completed);
    EXPECT_FALSE(followed.repeated);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, HintsOfLevel, ::testing::Range(FirstLevel, LastLevel + 1));

// With all three kinds the plans are near-shortest: on average at most a
// quarter above the median of the fewest moves, measured outside the game.
TEST(Hints, WithAllThreeKindsFollowedHintsTakeAtMostAQuarterAboveTheFewest)
{
    const std::pair<int, int> medianFewest[] = {{8, 9}, {9, 10}, {10, 10}, {11, 9}, {12, 11}};
    constexpr int deals = 12;
    for (const auto& [level, median] : medianFewest) {
        RecordingView view;
        std::uint32_t seed = 0;
        Game game{view, [&] { return seed; }};
        int hints = 0;
        for (int deal = 0; deal < deals; ++deal) {
            seed = 500u * level + deal;
            game.levelwahlChange(std::to_string(level));
            game.StartClick();
            const Followed followed = FollowHints(game, view);
            ASSERT_TRUE(followed.completed) << "level " << level << ", deal " << deal;
            hints += followed.hints;
        }
        EXPECT_LE(double(hints) / deals, 1.25 * median) << "level " << level;
    }
}

TEST(Hints, TheTablesOfEveryLevelTakeAtMostEightMegabytes)
{
    SolutionSearch search;
    for (int level = FirstLevel; level <= LastLevel; ++level) {
        QuietView view;
        Game game{view, [] { return 3u; }};
        game.levelwahlChange(std::to_string(level));
        game.StartClick();
        const LevelSettings& settings = SettingsOf(level);
        EXPECT_FALSE(search.Solve(game.GameBoard(), {settings.triangles, settings.rectangles, settings.circles,
                                                     settings.restriction})
                         .empty());
    }
    EXPECT_GT(search.TableBytes(), 0u);
    EXPECT_LE(search.TableBytes(), 8u << 20);
}

// Asked again on the same board, the hint is the kept plan's move, and the
// plan goes on once it is played: the whole way is as long as hints followed
// without asking twice.
TEST(Hints, AskedAgainTheyGiveTheSameMoveAndThePlanGoesOn)
{
    for (int level : {6, 12}) {
        RecordingView view, onceView;
        Game game{view, [] { return 9u; }}, once{onceView, [] { return 9u; }};
        for (Game* each : {&game, &once}) {
            each->levelwahlChange(std::to_string(level));
            each->StartClick();
        }
        const int followedOnce = FollowHints(once, onceView).hints;
        int hints = 0;
        while (!game.State().Finished && hints < MostHints) {
            const Board before = game.GameBoard();
            const auto hint = game.Hint();
            ASSERT_TRUE(hint) << "level " << level;
            EXPECT_EQ(game.Hint(), hint) << "level " << level << ", asked again after " << hints << " moves";
            EXPECT_EQ(game.GameBoard(), before);
            hint->ApplyTo(game.GameBoard());
            game.feldClick();
            ++hints;
        }
        EXPECT_TRUE(game.State().Finished) << "level " << level;
        EXPECT_EQ(hints, followedOnce) << "level " << level;
    }
}

TEST(Hints, ADealLinedUpAlreadyGetsAMoveThatKeepsItSo)
{
    RecordingView view;
    Game game{view, [] { return 5u; }};
    game.StartClick();
    game.GameBoard() = BoardFromText({"D....", ".D...", "..D..", "...D.", "....."});
    const Followed followed = FollowHints(game, view);
    EXPECT_TRUE(followed.completed);
    EXPECT_EQ(followed.hints, 1);
}

TEST(Hints, OnlyWhileALevelRuns)
{
    RecordingView view;
    Game game{view, [] { return 5u; }};
    EXPECT_FALSE(game.Hint()) << "before the first start";

    game.StartClick();
    const Board dealt = game.GameBoard();
    ASSERT_TRUE(game.Hint());
    EXPECT_EQ(game.GameBoard(), dealt) << "a hint makes no move";
    EXPECT_EQ(game.State().Ticks, 0);

    game.GameBoard() = BoardFromText({".....", ".....", "DDDD.", ".....", "....."});
    game.feldClick();
    ASSERT_TRUE(game.State().Finished);
    EXPECT_FALSE(game.Hint()) << "after a completion";

    game.StartClick();
    for (int tick = 0; tick < game.State().TimeLimit; ++tick) game.Timer1Timer();
    ASSERT_TRUE(game.State().Finished);
    EXPECT_FALSE(game.Hint()) << "after the time ran out";
}

} // namespace
