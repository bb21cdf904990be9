// Hints followed from deals whose fewest moves are known, and what a hint
// costs to find: the first of a deal, the same asked again, the next once
// its move is played (a search again, from nearer the goal), and the page
// faults of the first hints.
//   kubrin_hint_benchmark [deals per level to time, default 1000]
//   kubrin_hint_benchmark first LEVEL [built]
//     the wall time of a level's start and its first hint in this fresh
//     process, with the tables of the program's image, or built

#include "board_text.h"
#include "fewest_moves.h"
#include "game.h"
#include "hints.h"
#include "level_table.h"
#include "lined_up.h"
#include "quiet_view.h"
#include "search/solution_search.h"
#ifdef KUBRIN_HINT_TABLE_IMAGE
#include "hint_table_image.h"
#endif

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

// The tables the game reads: natively the program's image; the web page
// builds its own.
std::span<const std::uint8_t> GamesTables()
{
#ifdef KUBRIN_HINT_TABLE_IMAGE
    return HintTableImage();
#else
    return {};
#endif
}

// The levels of one or two kinds, whose hints are shortest.
constexpr int LastShortest = 7;

// Processor time of this thread: on a machine shared with others the wall
// clock measures them as much as the hint. WebAssembly has no such clock,
// so compiled for the web page it is the wall clock.
double ThreadMilliseconds()
{
    timespec now{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) != 0) clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// What a player waits, others' work on the machine included.
double WallMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

long MinorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

double Percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(share * values.size()))];
}

Goal GoalOf(int level)
{
    const LevelSettings& settings = SettingsOf(level);
    return {settings.triangles, settings.rectangles, settings.circles, settings.restriction};
}

bool Reached(const Board& board, const Goal& goal)
{
    const LinedUp found = FindLinedUp(board, goal.restriction);
    return (found.triangles || !goal.triangles) && (found.rectangles || !goal.rectangles) &&
           (found.circles || !goal.circles);
}

// The moves taken by following hints from the board to the goal; 0 when
// they never get there.
int Followed(Hints& hints, Board board, const Goal& goal)
{
    hints.Forget();
    constexpr int mostMoves = 100;
    for (int moves = 1; moves <= mostMoves; ++moves) {
        const auto hint = hints.Next(board, goal);
        if (!hint) return 0;
        hint->ApplyTo(board);
        if (Reached(board, goal)) return moves;
    }
    return 0;
}

struct Timing {
    double median, percentile99, slowest, wall99, again, afterMove99, atStart;
    long faults;
    double meanMoves;  // by hints followed from the deals
};

// First hints of fresh deals as the game deals them, after the level's
// first, asked as it starts: its tables, built aside from the start, are
// then waited for.
Timing TimeFirstHints(int level, int deals)
{
    QuietView view;
    std::uint32_t seed = 0;
    Game game(view, [&] { return seed; }, GamesTables());
    std::vector<double> first, firstWall, again, afterMove;
    Timing timing{};
    Hints followed;
    for (int deal = 0; deal <= deals; ++deal) {
        seed = 7919u * level + deal;
        game.levelwahlChange(std::to_string(level));
        game.StartClick();
        const long faults = MinorFaults();
        const double wallBefore = WallMilliseconds(), before = ThreadMilliseconds();
        const std::optional<Move> hint = game.Hint();
        const double between = ThreadMilliseconds(), wallBetween = WallMilliseconds();
        game.Hint();
        const double after = ThreadMilliseconds();
        if (deal == 0) {
            timing.atStart = wallBetween - wallBefore;
            continue;
        }
        timing.faults += MinorFaults() - faults;
        first.push_back(between - before);
        firstWall.push_back(wallBetween - wallBefore);
        again.push_back(after - between);
        if (level <= LastShortest) timing.meanMoves += double(Followed(followed, game.GameBoard(), GoalOf(level))) / deals;
        if (!hint) continue;
        game.CellClick(hint->BorderCell());
        if (game.State().Finished) continue;
        const double played = ThreadMilliseconds();
        game.Hint();
        afterMove.push_back(ThreadMilliseconds() - played);
    }
    timing.median = Percentile(first, 0.5);
    timing.percentile99 = Percentile(first, 0.99);
    timing.slowest = Percentile(first, 1.0);
    timing.wall99 = Percentile(firstWall, 0.99);
    timing.again = Percentile(again, 0.5);
    timing.afterMove99 = Percentile(afterMove, 0.99);
    return timing;
}

// As a player meets it who presses H the moment the level starts.
int FirstHintOfAFreshProcess(int level, bool built)
{
    QuietView view;
    Game game(view, [] { return 1u; }, built ? std::span<const std::uint8_t>{} : GamesTables());
    game.levelwahlChange(std::to_string(level));
    const double before = WallMilliseconds();
    game.StartClick();
    const bool hinted = game.Hint().has_value();
    std::printf("level %d, tables %s: start and first hint %.1f ms\n", level, built ? "built" : "of the image",
                WallMilliseconds() - before);
    return hinted ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && std::strcmp(argv[1], "first") == 0)
        return FirstHintOfAFreshProcess(std::atoi(argv[2]), argc > 3 && std::strcmp(argv[3], "built") == 0);
    const int deals = argc > 1 ? std::atoi(argv[1]) : 1000;
    std::printf("| level | deals with known fewest | mean of moves by hints / fewest | hints shortest | worst deal "
                "| first hint, median | 99th percentile | slowest | 99th percentile, wall clock | asked again, median "
                "| after its move, 99th percentile | minor faults of %d first hints "
                "| first hint asked as the level starts, wall clock |\n"
                "|---|---|---|---|---|---|---|---|---|---|---|---|---|\n",
                deals);
    for (int level = FirstLevel; level <= LastLevel; ++level) {
        const Goal goal = GoalOf(level);
        Hints hints;
        double ratios = 0, worst = 0;
        int shortest = 0, worstMoves = 0, worstFewest = 0;
        const std::vector<FewestDeal> known = FewestDeals(level);
        for (const FewestDeal& deal : known) {
            const int moves = Followed(hints, deal.board, goal);
            if (moves == 0) {
                std::printf("level %d: a deal not solved by hints: %s\n", level, BoardToText(deal.board).c_str());
                return 1;
            }
            const double ratio = double(moves) / deal.fewest;
            ratios += ratio;
            shortest += moves == deal.fewest;
            if (ratio > worst) worst = ratio, worstMoves = moves, worstFewest = deal.fewest;
        }
        const Timing timing = TimeFirstHints(level, deals);
        if (known.empty())
            std::printf("| %d | none; moves by hints %.2f, median fewest %d | | | | ", level, timing.meanMoves,
                        MedianFewest[level - 1]);
        else
            std::printf("| %d | %zu | %.3f | %.0f %% | %d / %d (%.2f) | ", level, known.size(), ratios / known.size(),
                        100.0 * shortest / known.size(), worstMoves, worstFewest, worst);
        std::printf("%.2f ms | %.2f ms | %.2f ms | %.2f ms | %.4f ms | %.2f ms | %ld | %.1f ms |\n", timing.median,
                    timing.percentile99, timing.slowest, timing.wall99, timing.again, timing.afterMove99,
                    timing.faults, timing.atStart);
        std::fflush(stdout);
    }
    // A search apart from the game's, for the size of every level's tables.
    SolutionSearch search;
    for (int level = FirstLevel; level <= LastLevel; ++level) {
        QuietView view;
        Game game(view, [] { return 1u; });
        game.levelwahlChange(std::to_string(level));
        game.StartClick();
        search.Solve(game.GameBoard(), GoalOf(level));
    }
    std::printf("\nThe tables of every level: %.0f kB\n", search.Tables().Bytes() / 1e3);
}
