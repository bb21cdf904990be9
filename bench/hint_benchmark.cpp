// Hints followed from fresh deals: how many moves they take, beside the
// median fewest moves of every level, and what one hint costs to find.
//   kubrin_hint_benchmark [deals per level, default 1000]
#include "game.h"
#include "level_table.h"
#include "quiet_view.h"
#include "solution_search.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

// The medians of the fewest moves, measured outside the game by an exact solver.
constexpr int MedianFewest[LastLevel] = {3, 4, 6, 6, 7, 7, 8, 9, 10, 10, 9, 11};

// Processor time of this thread: on a machine shared with others the wall
// clock measures them as much as the hint. WebAssembly has no such clock,
// so compiled for the web page it is the wall clock.
double ThreadMilliseconds()
{
    timespec now{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) != 0) clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double Percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(share * values.size()))];
}

} // namespace

int main(int argc, char** argv)
{
    const int deals = argc > 1 ? std::atoi(argv[1]) : 1000;
    constexpr int mostMoves = 100;
    std::printf("| level | median fewest | mean moves by hints | mean / median | most moves by hints | "
                "first hint, median | first hint, 99th percentile | "
                "first hint, slowest | first hint of the level, tables built |\n"
                "|---|---|---|---|---|---|---|---|---|\n");
    // Apart from the game's own, for the size of every level's tables.
    SolutionSearch search;
    for (int level = FirstLevel; level <= LastLevel; ++level) {
        const LevelSettings& settings = SettingsOf(level);
        const Goal goal{settings.triangles, settings.rectangles, settings.circles, settings.restriction};
        QuietView view;
        std::uint32_t seed = 0;
        Game game(view, [&] { return seed; });
        std::vector<double> firstHints;
        double withTables = 0;
        long moves = 0;
        int most = 0;
        for (int deal = 0; deal < deals; ++deal) {
            seed = 7919u * level + deal;
            game.levelwahlChange(std::to_string(level));
            game.StartClick();
            if (deal == 0) search.Solve(game.GameBoard(), goal);
            int taken = 0;
            while (!game.State().Finished && taken < mostMoves) {
                const double before = ThreadMilliseconds();
                const auto hint = game.Hint();
                // The tables are built at the first hint of a level: apart.
                if (taken == 0) (deal > 0 ? firstHints.push_back(ThreadMilliseconds() - before)
                                          : void(withTables = ThreadMilliseconds() - before));
                if (!hint) break;
                game.feldSelectCell(hint->Cells().front());  // the border cell that makes the move
                game.feldClick();
                ++taken;
            }
            if (!game.State().Finished) {
                std::printf("level %d, deal %d: not solved by hints\n", level, deal);
                return 1;
            }
            moves += taken;
            most = std::max(most, taken);
        }
        const double mean = double(moves) / deals;
        std::printf("| %d | %d | %.2f | %.2f | %d | %.2f ms | %.2f ms | %.2f ms | %.1f ms |\n", level,
                    MedianFewest[level - 1], mean, mean / MedianFewest[level - 1], most,
                    Percentile(firstHints, 0.5), Percentile(firstHints, 0.99), Percentile(firstHints, 1.0), withTables);
        std::fflush(stdout);
    }
    std::printf("\nThe tables of every level: %.0f kB\n", search.TableBytes() / 1e3);
}
