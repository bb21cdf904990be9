#include "arrow_cases.h"
#include "window_fixture.h"

#include <QComboBox>

#include <fstream>
#include <random>

namespace {

long ResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

std::vector<QString> ClickableControls()
{
    std::vector<QString> names;
    for (const ArrowCase& arrow : arrowCases) names.push_back(arrow.name);
    names.insert(names.end(), {"Image22", "Image13"});
    for (int i = 0; i < 5; ++i)
        for (const auto& [row, column] : {std::pair{0, i}, {4, i}, {i, 0}, {i, 4}})
            names.push_back(QString("Image%1%2").arg(row).arg(column));
    return names;
}

// AddressSanitizer holds freed memory back on purpose, so resident memory
// says nothing there; its leak check does the work instead.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool FreedMemoryIsQuarantined = true;
#else
constexpr bool FreedMemoryIsQuarantined = false;
#endif

using Soak = WindowFixture;

// Random play through the real window: clicks everywhere, starts, typed
// choices and clock ticks driven past time-outs, the cells showing the
// rules' board whenever a level is in play. The sanitizer build checks
// that nothing leaks; here the memory must stay flat once warmed up.
TEST_F(Soak, ThousandsOfRandomActionsKeepTheGameSoundAndMemoryFlat)
{
    Open(11);
    auto* choice = Find<QComboBox>("levelwahl");
    // A hint on every level reads the pages of the tables it needs, which
    // stay mapped for the rest of the run, before the memory is watched.
    for (int level = 1; level <= 12; ++level) {
        choice->setEditText(QString::number(level));
        Click("Start");
        ASSERT_TRUE(window->Rules().Hint()) << "level " << level;
    }
    const std::vector<QString> controls = ClickableControls();
    const char* choices[] = {"1", "3", "7", "8", "12", "", "abc", "99", "-2", " 5"};
    std::mt19937 random(2026);
    const auto pick = [&random](std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); };

    constexpr int actions = 3000, warmUp = 600;
    long warmedUp = 0;
    for (int action = 0; action < actions; ++action) {
        if (action == warmUp) warmedUp = ResidentKilobytes();
        switch (pick(10)) {
        case 0: Click("Start"); break;
        case 1: choice->setEditText(choices[pick(std::size(choices))]); break;
        case 2:
            for (std::size_t tick = pick(120); tick > 0; --tick) window->Timer1Timer();
            break;
        default: Click(controls[pick(controls.size())]); break;
        }
        const GameState& state = window->Rules().State();
        ASSERT_GE(state.Level, 1) << "action " << action;
        ASSERT_LE(state.Level, 12) << "action " << action;
        ASSERT_FALSE(choice->currentText().isEmpty()) << "action " << action;
        // At the end of a level the cells keep its last position while the hidden board turns on.
        if (!state.Finished) {
            ASSERT_TRUE(CellsShow(window->Rules().GameBoard())) << "action " << action;
        }
    }
    EXPECT_TRUE(errors.empty());
    const long growth = ResidentKilobytes() - warmedUp;
    if (!FreedMemoryIsQuarantined) {
        EXPECT_LT(growth, 2048) << "resident memory grew by " << growth << " kB after warm-up";
    }
}

} // namespace
