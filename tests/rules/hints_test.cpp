#include "board_text.h"
#include "fewest_moves.h"
#include "game.h"
#include "hints.h"
#include "lined_up.h"
#include "move.h"
#include "quiet_view.h"
#include "search/solution_search.h"
#include "recording_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>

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
        game.feldSelectCell(hint->BorderCell());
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
    for (int deal = 0; deal < 4; ++deal) {
        Start(1000u * level + deal);
        const Board dealt = game.GameBoard();
        const Followed followed = FollowHints(game, view);
        EXPECT_TRUE(followed.completed) << "level " << level << ", deal\n" << BoardToText(dealt);
        EXPECT_FALSE(followed.repeated) << "level " << level << ", deal\n" << BoardToText(dealt);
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
        game.CellClick(AllMoves()[random() % AllMoves().size()].BorderCell());
    }
    if (game.State().Finished) return;  // the player's own moves won
    const Followed followed = FollowHints(game, view);
    EXPECT_TRUE(followed.completed);
    EXPECT_FALSE(followed.repeated);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, HintsOfLevel, ::testing::Range(FirstLevel, LastLevel + 1));

// Deals of the levels with one or two kinds, with their fewest moves as a
// plain breadth-first search over whole boards found them.
struct KnownFewest {
    int level;
    std::array<std::string, Board::Size> rows;
    int fewest;
};

const KnownFewest knownFewest[] = {
    {1, {"D....", ".....", "D..D.", "....D", "....."}, 4},
    {1, {"..D..", "....D", ".....", ".....", "D..D."}, 5},
    {2, {".....", "..R..", "..R..", ".R...", "..R.."}, 5},
    {2, {"..R..", ".....", "RR...", "R....", "....."}, 5},
    {3, {"O....", "..O..", "..O..", ".....", "O...O"}, 4},
    {3, {"O....", ".O...", "....O", ".O...", "O...."}, 5},
    {4, {".R...", ".D..R", ".RD..", "D....", "R..D."}, 5},
    {4, {"..D..", "R..R.", "D.R..", "D..R.", "...D."}, 5},
    {5, {".D...", ".R.RR", "D.D..", "....R", ".D..."}, 5},
    {5, {"R....", "..R..", ".DR..", ".R.D.", ".DD.."}, 5},
    {6, {"R....", "...D.", ".D..D", "..DR.", ".R..R"}, 5},
    {6, {".D...", ".R.R.", "..RR.", "...DD", "...D."}, 5},
    {7, {"DD.DO", ".D...", "..O..", "...O.", "O.O.."}, 5},
    {7, {".....", "DOD..", "OD.DO", ".O...", "O...."}, 4},
};

// With one or two kinds the plans are shortest.
TEST(Hints, WithOneOrTwoKindsFollowedHintsTakeTheFewestMoves)
{
    for (const KnownFewest& known : knownFewest) {
        const LevelSettings& settings = SettingsOf(known.level);
        const Goal goal{settings.triangles, settings.rectangles, settings.circles, settings.restriction};
        Hints hints;
        Board board = BoardFromText(known.rows);
        int moves = 0;
        while (moves == 0 || (!Solved(board, settings) && moves < MostHints)) {
            const auto hint = hints.Next(board, goal);
            ASSERT_TRUE(hint) << "level " << known.level << ", deal\n" << BoardToText(BoardFromText(known.rows));
            hint->ApplyTo(board);
            ++moves;
        }
        EXPECT_EQ(moves, known.fewest) << "level " << known.level << ", deal\n" << BoardToText(BoardFromText(known.rows));
    }
}

// With all three kinds the plans are near-shortest, measured on deals whose
// fewest moves were found outside the game: none half as long again, and
// few longer at all.
TEST(Hints, WithAllThreeKindsFollowedHintsStayNearTheFewest)
{
    constexpr std::size_t deals = 2;
    double ratios = 0;
    Hints hints;  // one for every level, as the game keeps one: the tables are kept too
    for (int level = 8; level <= LastLevel; ++level) {
        const LevelSettings& settings = SettingsOf(level);
        const Goal goal{settings.triangles, settings.rectangles, settings.circles, settings.restriction};
        const std::vector<FewestDeal> known = FewestDeals(level);
        ASSERT_GE(known.size(), deals);
        hints.Forget();
        for (std::size_t deal = 0; deal < deals; ++deal) {
            Board board = known[deal].board;
            int moves = 0;
            while (!Solved(board, settings) && moves < MostHints) {
                const auto hint = hints.Next(board, goal);
                ASSERT_TRUE(hint) << "level " << level << ", deal\n" << BoardToText(known[deal].board);
                hint->ApplyTo(board);
                ++moves;
            }
            EXPECT_LE(moves, 1.5 * known[deal].fewest) << "level " << level << ", deal\n" << BoardToText(known[deal].board);
            ratios += double(moves) / known[deal].fewest;
        }
    }
    EXPECT_LE(ratios / (deals * (LastLevel - 8 + 1)), 1.06);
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
    EXPECT_GT(search.Tables().Bytes(), 0u);
    EXPECT_LE(search.Tables().Bytes(), 8'000'000u);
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
            game.CellClick(hint->BorderCell());
            ++hints;
        }
        EXPECT_TRUE(game.State().Finished) << "level " << level;
        EXPECT_EQ(hints, followedOnce) << "level " << level;
    }
}

// A move taken back puts the board where it was: the hint there is the
// hint of that position, whether the kept plan passes through it or not.
TEST(Hints, AfterAnUndoTheHintIsThatOfThePositionTakenBackTo)
{
    for (int level : {5, 9}) {
        SCOPED_TRACE("level " + std::to_string(level));
        RecordingView view;
        Game game{view, [level] { return 40u + level; }};
        game.levelwahlChange(std::to_string(level));
        game.StartClick();
        const Board dealt = game.GameBoard();
        const LevelSettings& settings = SettingsOf(level);
        const Goal goal{settings.triangles, settings.rectangles, settings.circles, settings.restriction};
        const auto hint = Hints().Next(dealt, goal);
        ASSERT_TRUE(hint);
        ASSERT_EQ(game.Hint(), hint);

        // A move of the player's own and back: the plan holds from the deal.
        const Move own = *hint == Move::ShiftRowLeft(2) ? Move::ShiftRowRight(3) : Move::ShiftRowLeft(2);
        game.feldSelectCell(own.Cells().front());
        game.feldClick();
        ASSERT_NE(game.Hint(), std::nullopt);
        ASSERT_EQ(game.Undo(), own);
        EXPECT_EQ(game.Hint(), hint);

        // The hint played and a hint asked after it, then taken back: the
        // plan now starts after the deal, and the deal is planned anew.
        game.feldSelectCell(hint->Cells().front());
        game.feldClick();
        const auto next = game.Hint();
        ASSERT_EQ(game.Undo(), hint);
        ASSERT_EQ(game.GameBoard(), dealt);
        EXPECT_EQ(game.Hint(), hint);
        game.feldSelectCell(hint->Cells().front());
        game.feldClick();
        EXPECT_EQ(game.Hint(), next);

        const Followed followed = FollowHints(game, view);
        EXPECT_TRUE(followed.completed);
        EXPECT_FALSE(followed.repeated);
    }
}

TEST(Hints, ADealLinedUpAlreadyGetsAMoveThatKeepsItSo)
{
    RecordingView view;
    Game game{view, [] { return 5u; }};
    game.StartClick();
    game.LayBoard(BoardFromText({"D....", ".D...", "..D..", "...D.", "....."}));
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

    game.LayBoard(BoardFromText({".....", ".....", "DDDD.", ".....", "....."}));
    game.feldClick();
    ASSERT_TRUE(game.State().Finished);
    EXPECT_FALSE(game.Hint()) << "after a completion";

    game.StartClick();
    for (int tick = 0; tick < game.State().TimeLimit; ++tick) game.Timer1Timer();
    ASSERT_TRUE(game.State().Finished);
    EXPECT_FALSE(game.Hint()) << "after the time ran out";
}

} // namespace
