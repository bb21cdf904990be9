// A move as the player feels it, through the real window on the offscreen
// platform, against the limit of reading and decoding the 25 cell pictures
// alone; and the rules on their own, for the record.
#include "game.h"
#include "hint_table_image.h"
#include "move.h"
#include "picture_files.h"
#include "picture_control.h"
#include "quiet_view.h"
#include "t_form1.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>

namespace {

namespace fs = std::filesystem;

// A started level 12 in a real window, its pictures in a scratch folder.
struct PlayedWindow {
    TForm1 window;

    static TForm1::Options Options()
    {
        const fs::path folder = fs::temp_directory_path() / "kubrin-bench";
        fs::create_directories(folder);
        TForm1::Options options;
        options.programFile = folder / "kubrin";
        options.reportError = [](const QString& message) { std::fprintf(stderr, "%s\n", qPrintable(message)); };
        options.seeder = [] { return 12u; };
        options.hintTables = HintTableImage();
        return options;
    }

    PlayedWindow() : window(Options())
    {
        window.show();
        window.Rules().levelwahlChange("12");
        window.StartClick();
        QApplication::processEvents();
    }
};

void PlayerMove(benchmark::State& state)
{
    PlayedWindow played;
    auto* arrow = played.window.findChild<PictureControl*>("ImageL2");
    for (auto _ : state) {
        QTest::mouseClick(arrow, Qt::LeftButton);
        // Paints what the move made dirty, as the event loop would.
        QApplication::processEvents();
    }
}
BENCHMARK(PlayerMove)->Unit(benchmark::kMicrosecond);

void ReadAndDecodeTheCellPictures(benchmark::State& state)
{
    PlayedWindow played;
    const Board board = played.window.Rules().GameBoard();
    for (auto _ : state)
        for (int column = 0; column < Board::Size; ++column)
            for (int row = 0; row < Board::Size; ++row)
                benchmark::DoNotOptimize(ReadPictureFile(played.window.Paths().Of(board.At({column, row}))));
}
BENCHMARK(ReadAndDecodeTheCellPictures)->Unit(benchmark::kMicrosecond);

// The rules' part of a click on a border cell: its move found and made.
void RulesMove(benchmark::State& state)
{
    QuietView view;
    Game game(view, [] { return 12u; });
    game.levelwahlChange("12");
    game.StartClick();
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.feldSelectCell({0, 2}));
        // The board is written through the rules: keep that write.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(RulesMove);

void RulesGoalCheck(benchmark::State& state)
{
    QuietView view;
    Game game(view, [] { return 12u; });
    game.levelwahlChange("8");
    game.StartClick();
    for (auto _ : state) game.feldClick();
}
BENCHMARK(RulesGoalCheck);

void RulesStartLevel12(benchmark::State& state)
{
    QuietView view;
    std::uint32_t seed = 0;
    Game game(view, [&seed] { return seed++; });
    game.levelwahlChange("12");
    for (auto _ : state) game.StartClick();
}
BENCHMARK(RulesStartLevel12);

// Keeps each benchmark's time per iteration for the ratios printed at the end.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> microseconds;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            microseconds[run.benchmark_name()] =
                run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kMicrosecond) /
                benchmark::GetTimeUnitMultiplier(run.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    // Times on a shared machine are noisy: by default the benchmarks run
    // interleaved, repeatedly, and the ratio is taken of the medians.
    std::vector<char*> arguments(argv, argv + argc);
    char repetitions[] = "--benchmark_repetitions=9";
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    char aggregates[] = "--benchmark_report_aggregates_only=true";
    arguments.insert(arguments.begin() + 1, {repetitions, interleaving, aggregates});
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double move = reporter.microseconds["PlayerMove_median"];
    const double limit = reporter.microseconds["ReadAndDecodeTheCellPictures_median"];
    if (move > 0 && limit > 0)
        std::printf("\nplayer move %.0f us = %.2f x reading and decoding the 25 pictures (%.0f us); "
                    "%.1f%% of a 60 Hz frame\n",
                    move, move / limit, limit, move / (1e6 / 60) * 100);
    benchmark::Shutdown();
    return 0;
}
